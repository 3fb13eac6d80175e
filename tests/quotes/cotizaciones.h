#pragma once
// The quotations' world: the signed-in desk of the demo salesperson, with helpers that read back
// what a save stored and build the line lists the wizard hands the record.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/xarray.h"
#include "platform/vb/variant.h"
#include "quotes/v_cotiza_e.h"
#include "tests/support/desk.h"
#include "tests/support/vb_error.h"

namespace zen::testing {

class Cotizaciones : public Desk {
 protected:
  void exec(const std::string& sql) const { database_.exec(sql); }
  int cuenta(const std::string& where) const { return std::stoi(valor("SELECT count(*) FROM " + where)); }

  // The equipment lines stored under `folio`, "partida|clave_num|clave_alf|present|codigo|descrip|
  // p_venta" each, joined by ";" in line order; "" when there are none.
  std::string equipo(int folio) const {
    return agrega("SELECT string_agg(concat_ws('|', partida, clave_num, clave_alf, present, codigo, descrip,"
                  " p_venta), ';' ORDER BY partida) FROM v_cotiza_p WHERE folio = " + std::to_string(folio));
  }
  // The concept lines stored under `folio`, "partida|adic|descripcion|total|iva|precio" each.
  std::string conceptos(int folio) const {
    return agrega("SELECT string_agg(concat_ws('|', partida, adic, descripcion, total, iva, precio), ';'"
                  " ORDER BY partida) FROM v_cotiza_a WHERE folio = " + std::to_string(folio));
  }
  // A column of the stored header `folio`.
  std::string columna(int folio, const std::string& nombre) const {
    return valor("SELECT " + nombre + " FROM v_cotiza_e WHERE folio = " + std::to_string(folio));
  }

  // A list as the wizard's grids hold it: one row per initializer, its cells in column order.
  static std::shared_ptr<forms::XArray> lista(int columnas, std::initializer_list<std::vector<vb::Variant>> filas) {
    auto arreglo = std::make_shared<forms::XArray>(0, static_cast<int>(filas.size()) - 1, 0, columnas - 1);
    int r = 0;
    for (const auto& fila : filas) {
      for (int c = 0; c < static_cast<int>(fila.size()); ++c) (*arreglo)(r, c) = fila[static_cast<std::size_t>(c)];
      ++r;
    }
    return arreglo;
  }
  // The text of every cell of `arreglo`, "|" between cells and ";" between rows.
  static std::string celdas(const forms::XArray& arreglo) {
    std::string texto;
    for (int r = arreglo.LowerBound(1); r <= arreglo.UpperBound(1); ++r) {
      if (r > arreglo.LowerBound(1)) texto += ";";
      for (int c = arreglo.LowerBound(2); c <= arreglo.UpperBound(2); ++c) {
        if (c > arreglo.LowerBound(2)) texto += "|";
        texto += arreglo(r, c).isEmpty() ? "" : arreglo(r, c).toString();
      }
    }
    return texto;
  }

  // A new-unit quotation of the RIO LX for prospect 31 as the wizard fills it before saving: the
  // amounts of a 329,900.00 price at 16 %, no lines.
  static V_Cotiza_E nueva() {
    V_Cotiza_E c;
    c.localidad = 1;
    c.IDAgente = 12;
    c.Fecha = Publico::vg_FechaServidor;
    c.Vigencia = vb::DateAdd("d", 15, Publico::vg_FechaServidor);
    c.IDProspecto = 31;
    c.Nombre = "MARIA JOSE HERNANDEZ RUIZ";
    c.Direccion = "BLVD. CAMPESTRE 1201";
    c.Colonia = "JARDINES DEL MORAL";
    c.Ciudad = "LEON";
    c.Estado = "GUANAJUATO";
    c.CP = "37160";
    c.Telefono = "4777150011";
    c.IvaDesgl = "S";
    c.TipoUnidad = "N";
    c.PresNume = 26;
    c.PresAlfa = "RIO";
    c.Presenta = "L";
    c.Color_E = "BLA";
    c.Color_I = "NEG";
    c.piva = vb::Currency::fromInt(16);
    c.PrecioBase(*vb::Currency::parse("284396.55"));
    c.IVAUnidad(*vb::Currency::parse("45503.45"));
    c.ISANUnidad(*vb::Currency::parse("5687.93"));
    c.TotalUnidad(*vb::Currency::parse("335587.93"));
    c.TotalCotizacion(*vb::Currency::parse("335587.93"));
    c.PlanVenta = 1;
    c.IDProceso = 1;
    c.oCotizaP.Arreglo(lista(5, {}));
    c.oCotizaA.Arreglo(lista(6, {}));
    return c;
  }

 private:
  std::string agrega(const std::string& sql) const {
    const std::string texto = valor(sql);
    return texto == "(null)" ? "" : texto;
  }
};

// An amount written as the database and the tests write it ("1234.56").
inline vb::Currency monto(const char* texto) { return *vb::Currency::parse(texto); }

}  // namespace zen::testing

#pragma once
// The signed-in desk as the customer records meet it: the user signed in as "ventas1" (typed in
// small letters), at workstation 10.0.0.7, on 14/06/2025 by the server's date; a table of the
// customer columns with two sets of values; and spies on the two customer functions of the
// database, which record each call before doing the real work.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/login_state.h"
#include "customers/a_client.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"
#include "tests/support/desk.h"

namespace zen::testing {

// One column of a_client, the property that holds it, and who writes it in a save.
enum class Escritura { Fila, Domicilio, Usuario, Ninguna };
using Propiedad = std::variant<std::string a_client::*, vb::Date a_client::*, std::int16_t a_client::*>;
struct ColumnaCliente {
  const char* columna;
  Propiedad propiedad;
  Escritura escritura;
  const char* valor;  // as the database shows it: dates yyyy-mm-dd
  const char* otro;   // a second value, different from the first
};

inline const std::vector<ColumnaCliente>& columnasCliente() {
  using E = Escritura;
  using C = a_client;
  static const std::vector<ColumnaCliente> columnas = {
      {"clave", &C::Clave, E::Fila, "71", "71"},
      {"razon", &C::Razon, E::Fila, "ACME SA", "ACME SA DE CV"},
      {"abrev", &C::abrev, E::Fila, "ACME", "ACMESA"},
      {"direccio", &C::Direccio, E::Domicilio, "AV. JUAREZ", "CALLE HIDALGO"},
      {"ciudad", &C::Ciudad, E::Domicilio, "LEON", "SILAO"},
      {"cp", &C::CP, E::Domicilio, "37000", "36100"},
      {"represen", &C::represen, E::Fila, "PEDRO SOLIS", "PABLO SOLIS"},
      {"puesto", &C::PUESTO, E::Fila, "DIRECTOR", "GERENTE"},
      {"fecalt", &C::fecalt, E::Fila, "2019-02-03", "2020-03-04"},
      {"rfc", &C::RFC, E::Fila, "ACM-990101-AB1", "ACM-990101-AB2"},
      {"telofic", &C::telofic, E::Domicilio, "4771110001", "4772220001"},
      {"fax", &C::Fax, E::Fila, "4771110002", "4772220002"},
      {"zona", &C::zona, E::Fila, "Z1", "Z2"},
      {"telcasa", &C::telcasa, E::Domicilio, "4771110003", "4772220003"},
      {"e_civil", &C::e_civil, E::Fila, "C", "S"},
      {"fech_nac", &C::fech_nac, E::Fila, "1970-05-06", "1971-04-03"},
      {"fech_mat", &C::fech_mat, E::Fila, "1995-07-08", "1996-08-09"},
      {"sexo", &C::sexo, E::Fila, "M", "F"},
      {"nomconyu", &C::nomconyu, E::Fila, "ROSA LUNA", "ROSA SOL"},
      {"fnac_con", &C::fnac_con, E::Fila, "1972-09-10", "1973-10-11"},
      {"empre_cl", &C::empre_cl, E::Fila, "FABRICA", "TALLER"},
      {"dom_emp", &C::dom_emp, E::Fila, "PARQUE IND", "ZONA CENTRO"},
      {"giro_emp", &C::giro_emp, E::Fila, "AUTOPARTES", "MUEBLES"},
      {"profesio", &C::profesio, E::Fila, "INGENIERO", "ABOGADO"},
      {"stat", &C::stat, E::Fila, "A", "B"},
      {"tipopers", &C::tipopers, E::Fila, "M", "F"},
      {"aval", &C::AVAL, E::Fila, "JUAN AVAL", "JOSE AVAL"},
      {"carapli", &C::carapli, E::Fila, "CV", "CF"},
      {"opcom_num1", &C::opcom_num1, E::Fila, "7", "8"},
      {"opcom_alf1", &C::opcom_alf1, E::Fila, "EXTRA", "OTRO EXTRA"},
      {"opcom_pre1", &C::opcom_pre1, E::Fila, "Q", "R"},
      {"agente", &C::agente, E::Fila, "12", "15"},
      {"prefijo", &C::Prefijo, E::Fila, "LIC.", "ING."},
      {"estado", &C::Estado, E::Domicilio, "GUANAJUATO", "JALISCO"},
      {"colonia", &C::Colonia, E::Domicilio, "CENTRO", "OBREGON"},
      {"apepat", &C::apepat, E::Fila, "SOLIS", "SOSA"},
      {"apemat", &C::apemat, E::Fila, "RUIZ", "RIOS"},
      {"nombre", &C::Nombre, E::Fila, "PEDRO", "PABLO"},
      {"autcre", &C::autcre, E::Fila, "AU", "AV"},
      {"calexp", &C::calexp, E::Fila, "CX", "CY"},
      {"nivmoro", &C::nivmoro, E::Fila, "3", "4"},
      {"numfirmas", &C::numfirmas, E::Fila, "2", "5"},
      {"claveant", &C::claveant, E::Ninguna, "OLD71", "OLD72"},
      {"numext", &C::NumExt, E::Domicilio, "100", "200"},
      {"numint", &C::NumInt, E::Domicilio, "B", "C"},
      {"pais", &C::Pais, E::Domicilio, "MEXICO", "ESPAÑA"},
      {"telcel", &C::Telcel, E::Domicilio, "4771110004", "4772220004"},
      {"email", &C::Email, E::Domicilio, "acme@correo.mx", "ventas@correo.mx"},
      {"tarjeta", &C::Tarjeta, E::Fila, "TARJ", "TARJ2"},
      {"usuario", &C::sUsuario, E::Usuario, "OTRO", "TERCERO"},
      {"tipocliente", &C::TipoCliente, E::Fila, "P", "Q"},
      {"adenda", &C::Adenda, E::Fila, "ADD", "ADD2"},
      {"notas", &C::Notas, E::Fila, "Nota libre", "Otra nota"},
      {"seguimiento", &C::Seguimiento, E::Fila, "N", "S"},
  };
  return columnas;
}

// A property as the database shows its column.
inline std::string leida(const a_client& c, const Propiedad& p) {
  if (auto t = std::get_if<std::string a_client::*>(&p)) return c.*(*t);
  if (auto d = std::get_if<vb::Date a_client::*>(&p)) return vb::Format(vb::Variant(c.*(*d)), "yyyy-mm-dd");
  return std::to_string(c.*std::get<std::int16_t a_client::*>(p));
}

// Sets a property from its column's text as the database shows it.
inline void asigna(a_client& c, const Propiedad& p, const std::string& valor) {
  if (auto t = std::get_if<std::string a_client::*>(&p))
    c.*(*t) = valor;
  else if (auto d = std::get_if<vb::Date a_client::*>(&p))
    c.*(*d) = vb::CDate(vb::Variant(valor));
  else
    c.*std::get<std::int16_t a_client::*>(p) = static_cast<std::int16_t>(std::stoi(valor));
}

class Clientes : public Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    entra("ventas1");
    Publico::vg_IP = "10.0.0.7";
    Publico::vg_FechaServidor = diaDeLogin();
  }

  static vb::Date fecha(int y, int m, int d) { return *vb::Date::fromParts(y, m, d); }
  static vb::Date diaDeLogin() { return fecha(2025, 6, 14); }

  std::string cuenta(const std::string& tabla) const { return valor("SELECT count(*) FROM " + tabla); }

  // The customer `clave` with the first value of every column (the key aside), or the second.
  void clienteCompleto(const std::string& clave, bool otros = false) {
    std::string columnas, valores;
    db::Params params;
    for (const ColumnaCliente& c : columnasCliente()) {
      columnas += std::string(columnas.empty() ? "" : ", ") + c.columna;
      params.add(std::string(c.columna) == "clave" ? clave : (otros ? c.otro : c.valor));
      valores += std::string(valores.empty() ? "$" : ", $") + std::to_string(params.size());
    }
    Publico::vg_Conexion->execute("INSERT INTO a_client (" + columnas + ") VALUES (" + valores + ")", params);
  }
  // Rows written by a module of the suite that leaves these columns Null.
  void permiteNulos(const std::string& tabla, const std::vector<std::string>& columnas) {
    for (const std::string& c : columnas) database_.exec("ALTER TABLE " + tabla + " ALTER " + c + " DROP NOT NULL");
  }

  // Replaces the database function `funcion` by one that records its arguments (as texts) in
  // llamadas and then runs the real one.
  void espia(const std::string& funcion, bool devuelve) {
    database_.exec("CREATE TABLE IF NOT EXISTS llamadas (n serial, funcion text, args text[])");
    const std::string llamada = "'SELECT " + funcion +
                                "_real(' || (SELECT string_agg(quote_nullable(x), ', ' ORDER BY i)"
                                " FROM unnest(a) WITH ORDINALITY u(x, i)) || ')'";
    database_.exec("ALTER FUNCTION " + funcion + " RENAME TO " + funcion + "_real");
    database_.exec("CREATE FUNCTION " + funcion + "(VARIADIC a text[]) RETURNS " + (devuelve ? "text" : "void") +
                   " LANGUAGE plpgsql AS $f$ DECLARE r text; BEGIN"
                   " INSERT INTO llamadas (funcion, args) VALUES ('" + funcion + "', a);"
                   " EXECUTE " + llamada + (devuelve ? " INTO r; RETURN r;" : ";") + " END $f$");
  }
  void espiaFunciones() {
    espia("g_actual_datos_cliente", false);
    espia("a_agrega_cliente", true);
  }
  // The arguments of each recorded call of `funcion`, in order.
  std::vector<std::vector<std::string>> llamadas(const std::string& funcion) {
    std::vector<std::vector<std::string>> todas;
    db::Connection otra;
    otra.openConnInfo(database_.conninfo());
    db::Resultset rs = otra.openResultset("SELECT n, i, x FROM llamadas, unnest(args) WITH ORDINALITY u(x, i)"
                                          " WHERE funcion = $1 ORDER BY n, i",
                                          {funcion}, db::CursorType::ForwardOnly);
    std::int64_t actual = -1;
    for (; !rs.eof(); rs.moveNext()) {
      if (rs.value(0).toLong() != actual) {
        todas.emplace_back();
        actual = rs.value(0).toLong();
      }
      todas.back().push_back(rs.value(2).isNull() ? "(null)" : rs.value(2).toString());
    }
    return todas;
  }
};

}  // namespace zen::testing

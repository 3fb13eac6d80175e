#pragma once
// The quotation header: one row of V_Cotiza_E, a written offer of a vehicle to a prospect within
// one of the prospect's sales processes, keyed by the folio the database assigns on its first
// save. It owns the quotation's two line lists, the optional equipment (oCotizaP) and the
// additional concepts (oCotizaA), and computes its own amounts and taxes.
//
// Status: "E" emitted (every new quotation), "P" order (set by nothing here), "C" cancelled.
// TipoUnidad: "N" new unit (version and colours; base price and ISAN from the database's
// procedures v_calculo_PBase and v_calculo_ISAN), "U" used, "O" other (concepts only).
//
// Amounts are currency; PrecioBase, IVAUnidad, ISANUnidad, TotalUnidad, TotalAdicional,
// IVAAdicionales, Adicionales and TotalCotizacion store whatever they are given rounded to cents
// (a tie to the even cent); piva, the branch's IVA rate in percent, is stored as given.
//
// Runs on the shared connection with result sets of its own; every value is bound.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/xarray.h"
#include "platform/vb/currency.h"
#include "platform/vb/date.h"
#include "quotes/v_cotiza_a.h"
#include "quotes/v_cotiza_p.h"

namespace db {
template <class R>
class Columns;
}

class V_Cotiza_E {
 public:
  // The array ListaxProspecto fills, made empty at the first read when none was set; mvarArreglo
  // and Arreglo are one and the same array.
  std::shared_ptr<forms::XArray> mvarArreglo() { return Arreglo(); }
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }
  // The quotation's lines: Trae fills them, Guarda gives them the folio and saves them.
  V_Cotiza_P oCotizaP;
  V_Cotiza_A oCotizaA;

  // The columns of V_Cotiza_E, in the order of the record's properties.
  std::int32_t IDProceso = 0;  // the prospect's sales process
  std::int32_t PlanVenta = 0;  // the sale (operation) type
  vb::Currency TotalCotizacion() const { return totalCotizacion_; }
  void TotalCotizacion(vb::Currency valor) { totalCotizacion_ = valor.round(2); }
  vb::Currency TotalAdicional() const { return totalAdicional_; }  // the concepts including IVA
  void TotalAdicional(vb::Currency valor) { totalAdicional_ = valor.round(2); }
  vb::Currency IVAAdicionales() const { return ivaAdicionales_; }
  void IVAAdicionales(vb::Currency valor) { ivaAdicionales_ = valor.round(2); }
  vb::Currency Adicionales() const { return adicionales_; }  // the concepts net of IVA
  void Adicionales(vb::Currency valor) { adicionales_ = valor.round(2); }
  std::string Observaciones;  // stored cleaned (Publico::LimpiaCadena)
  vb::Currency piva;          // the IVA rate in percent (16 for 16 %)
  vb::Currency TotalUnidad() const { return totalUnidad_; }
  void TotalUnidad(vb::Currency valor) { totalUnidad_ = valor.round(2); }
  vb::Currency ISANUnidad() const { return isanUnidad_; }
  void ISANUnidad(vb::Currency valor) { isanUnidad_ = valor.round(2); }
  vb::Currency IVAUnidad() const { return ivaUnidad_; }
  void IVAUnidad(vb::Currency valor) { ivaUnidad_ = valor.round(2); }
  vb::Currency PrecioBase() const { return precioBase_; }
  void PrecioBase(vb::Currency valor) { precioBase_ = valor.round(2); }
  std::string Color_I;
  std::string Color_E;
  std::string Presenta;        // the version code
  std::string PresAlfa;        // the model code
  std::int16_t PresNume = 0;   // the model number
  std::string TipoUnidad;      // "N", "U" or "O"
  std::string Status;          // "E", "P" or "C"
  std::string IvaDesgl;        // "S" the printed quotation shows the IVA apart, "N" it does not
  std::string Telefono;        // the prospect as printed: written by the first save only
  std::string CP;
  std::string Estado;
  std::string Ciudad;
  std::string Colonia;
  std::string Direccion;
  std::string Nombre;
  std::int32_t IDProspecto = 0;  // written by the first save only
  vb::Date Vigencia;             // the last day the offer holds
  vb::Date Fecha;
  std::int32_t IDAgente = 0;     // the salesperson (v_agente.nume)
  std::int16_t localidad = 0;    // the branch (v_locali.clave)
  std::int32_t Folio = 0;

  // Loads the quotation `folio` with its equipment and concept lines: True when it exists. Not
  // found: False, the numbers, amounts and texts emptied, Fecha and Vigencia the login's server
  // date, and the two line lists as they were. Errors reach the caller.
  bool Trae(std::int32_t folio);
  // Fills Arreglo with the quotations of the prospect, newest first (of every process and status):
  // rows 0.., four text columns: the date, the folio, the validity and the status label ("E -
  // Emitido", "P - Pedido", "C - Cancelada"; empty for any other status). Errors reach the caller
  // with the array as it was.
  void ListaxProspecto(std::int32_t prospecto);
  // Marks the quotation iFolio cancelled ("C"), by itself, outside any transaction. False for
  // folio 0 (nothing written); True once the statement ran, whether or not such a quotation exists.
  // A failure shows "Se Generó el Siguiente Error: " with its description and answers False.
  bool Cancela(std::int32_t iFolio);
  // Saves the quotation in one transaction: the header, its equipment lines and, when
  // bGuardaAdicionales, its concept lines (otherwise the stored concept lines stay as they were).
  // iFolio 0, or a folio no longer in the table, inserts a new quotation with status "E" (whatever
  // Status holds) and leaves its folio, this insert's own, in Folio. A folio in the table is
  // updated, keeping its prospect, the prospect's name and address and its status. The line
  // lists are saved under the folio with the version key the unit's kind gives (a used unit's
  // under 0 / "USADO" / "0", another unit's under 0 / "OTROS" / "0"). True when everything was
  // committed; otherwise nothing of this save is stored, Folio is as it was, the failure has been
  // shown ("Se Generó el Siguiente Error: " with its description, once) and the answer is False.
  bool Guarda(std::int32_t iFolio, bool bGuardaAdicionales = false);

  // ---- Amounts and taxes. The IVA contained in a gross amount G at rate R is G minus the
  // currency value of the double quotient G / (R / 100 + 1), rounded to cents; a rate of -100
  // raises vb::Error 11 (division by zero) and changes nothing of that step.

  // IVAAdicionales := the IVA contained in TotalAdicional at the rate piva.
  void CalculaIVAAdicionales();
  // Adicionales := TotalAdicional - IVAAdicionales.
  void CalculaAdicionales();
  // The unit's amounts from its sale price cPrecioVenta (IVA included): IVAUnidad the IVA it
  // contains; for a new unit (nuevo) the base price from v_calculo_PBase given the price net of
  // IVA, and the ISAN from v_calculo_ISAN when AplicaISAN is exactly "S" (otherwise 0); for any
  // other unit the price net of IVA as base price and no ISAN. Then TotalUnidad := PrecioBase +
  // IVAUnidad + ISANUnidad and TotalCotizacion := TotalUnidad + TotalAdicional as it stands.
  // sTipoUnidad and sTipoVenta (the model's type and origin) go to both procedures unchanged.
  // An error stops it there: the amounts written before it stay, the others keep their values.
  void CalculaTotalesCotizacion(bool nuevo, std::string_view AplicaISAN, vb::Currency cPrecioVenta,
                                std::string_view sTipoUnidad, std::string_view sTipoVenta);
  // PrecioBase := what v_calculo_PBase hands back for the price net of IVA cPrecioVent.
  void CalculaPBase(vb::Currency cPrecioVent, std::string_view sTipoUni, std::string_view sTipoVta);
  // ISANUnidad := what v_calculo_ISAN hands back for PrecioBase. Answers 0.
  vb::Currency CalculaISAN(std::string_view sTipoUni, std::string_view sTipoVta);

 private:
  static const db::Columns<V_Cotiza_E>& Columnas();

  std::shared_ptr<forms::XArray> arreglo_;
  vb::Currency totalCotizacion_;
  vb::Currency totalAdicional_;
  vb::Currency ivaAdicionales_;
  vb::Currency adicionales_;
  vb::Currency totalUnidad_;
  vb::Currency isanUnidad_;
  vb::Currency ivaUnidad_;
  vb::Currency precioBase_;
};

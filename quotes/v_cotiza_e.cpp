/*
 * Loads, lists, cancels and saves quotation headers in v_cotiza_e, and computes their amounts.
 * Trae reads one row through the column map, trims the dates and rounds the amounts, then has the
 * two owned line lists load under the same folio. Guarda writes the header inside one transaction,
 * hands the folio and version key to the line lists, and lets their saves join it. The amount
 * methods chain: the IVA contained in the sale price gives the net price, the net price gives the
 * base price, and the base price gives the ISAN. The totals are then rebuilt from the stored
 * parts.
 */
#include "quotes/v_cotiza_e.h"

#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/vb/error.h"
#include "quotes/partidas.h"

namespace {

// The IVA contained in the gross amount `bruto` at `tasa` percent, to cents: the gross amount
// less the currency value of the double quotient, neither rounded to cents before.
vb::Currency IVAContenido(vb::Currency bruto, vb::Currency tasa) {
  // Example: tasa 16 gives divisor 1.16.
  const double divisor = tasa.toDouble() / 100 + 1;
  // A double division by zero would yield infinity instead of failing, so a zero divisor is raised
  // explicitly.
  if (divisor == 0) throw vb::Error(vb::ErrorNumber::DivisionByZero, "Division by zero");
  // Only the difference is rounded. Example: 1,000.00 at 16 gives 1,000.00 / 1.16 ≈ 862.07, so the
  // IVA is 137.93; 1,160.00 gives exactly 160.00.
  return (bruto - vb::Currency::fromDouble(bruto.toDouble() / divisor)).round(2);
}

// Calls one of the database's amount procedures with its four positional values (the third, the
// result, sent as 0) and reads the third back as an amount; a Null raises vb::Error 94.
vb::Currency LlamaCalculo(const char* sql, vb::Currency monto, std::string_view tipo, std::string_view proce) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      sql, {monto, std::string(tipo), std::int16_t{0}, std::string(proce)}, db::CursorType::ForwardOnly);
  // The answer is taken from column 0 of the first row.
  return rs.value(0).toCurrency();
}

std::string EtiquetaStatus(std::string_view status) {
  // Turns the one-letter status into the label shown in the prospect's list. Any other value gives
  // an empty label, including the empty text a Null is read as.
  if (status == "E") return "E - Emitido";
  if (status == "P") return "P - Pedido";
  if (status == "C") return "C - Cancelada";
  return "";
}

}  // namespace

// The map is built once, on the first call, and is shared by every later read.
const db::Columns<V_Cotiza_E>& V_Cotiza_E::Columnas() {
  // The prospect's name and address and the interior colour read a Null as empty; every other
  // column must hold a value. Amounts are read as they are stored and rounded by Trae.
  static const db::Columns<V_Cotiza_E> columnas{
      {"folio", &V_Cotiza_E::Folio},
      {"localidad", &V_Cotiza_E::localidad},
      {"idagente", &V_Cotiza_E::IDAgente},
      {"fecha", &V_Cotiza_E::Fecha},
      {"vigencia", &V_Cotiza_E::Vigencia},
      {"idprospecto", &V_Cotiza_E::IDProspecto},
      {"nombre", &V_Cotiza_E::Nombre, db::NullAsEmpty},
      {"direccion", &V_Cotiza_E::Direccion, db::NullAsEmpty},
      {"colonia", &V_Cotiza_E::Colonia, db::NullAsEmpty},
      {"ciudad", &V_Cotiza_E::Ciudad, db::NullAsEmpty},
      {"estado", &V_Cotiza_E::Estado, db::NullAsEmpty},
      {"cp", &V_Cotiza_E::CP, db::NullAsEmpty},
      {"telefono", &V_Cotiza_E::Telefono, db::NullAsEmpty},
      {"ivadesgl", &V_Cotiza_E::IvaDesgl},
      {"status", &V_Cotiza_E::Status},
      {"tipounidad", &V_Cotiza_E::TipoUnidad},
      {"presnume", &V_Cotiza_E::PresNume},
      {"presalfa", &V_Cotiza_E::PresAlfa},
      {"presenta", &V_Cotiza_E::Presenta},
      {"color_e", &V_Cotiza_E::Color_E},
      {"color_i", &V_Cotiza_E::Color_I, db::NullAsEmpty},
      {"preciobase", &V_Cotiza_E::precioBase_},
      {"ivaunidad", &V_Cotiza_E::ivaUnidad_},
      {"isanunidad", &V_Cotiza_E::isanUnidad_},
      {"totalunidad", &V_Cotiza_E::totalUnidad_},
      {"piva", &V_Cotiza_E::piva},
      {"observaciones", &V_Cotiza_E::Observaciones},
      {"adicionales", &V_Cotiza_E::adicionales_},
      {"ivaadicionales", &V_Cotiza_E::ivaAdicionales_},
      {"totaladicional", &V_Cotiza_E::totalAdicional_},
      {"totalcotizacion", &V_Cotiza_E::totalCotizacion_},
      {"planventa", &V_Cotiza_E::PlanVenta},
      {"idproceso", &V_Cotiza_E::IDProceso},
  };
  return columnas;
}

std::shared_ptr<forms::XArray> V_Cotiza_E::Arreglo() {
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

bool V_Cotiza_E::Trae(std::int32_t folio) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_cotiza_e WHERE folio = $1", {folio},
                                                         db::CursorType::ForwardOnly);
  // A missing row resets the record by building a fresh one and moving the array and both line
  // lists into it, so these three survive the reset.
  if (rs.bof() && rs.eof()) {
    V_Cotiza_E vacia;
    vacia.arreglo_ = std::move(arreglo_);
    vacia.oCotizaP = std::move(oCotizaP);
    vacia.oCotizaA = std::move(oCotizaA);
    vacia.Fecha = Publico::vg_FechaServidor;
    vacia.Vigencia = Publico::vg_FechaServidor;
    *this = std::move(vacia);
    return false;
  }
  Columnas().read(rs, *this);
  // Any time of day read from the table is dropped.
  Fecha = Fecha.dateOnly();
  Vigencia = Vigencia.dateOnly();
  // The map writes the amount fields directly, bypassing the rounding setters, so each of the
  // eight amounts is rounded here through a member pointer.
  for (auto monto : {&V_Cotiza_E::precioBase_, &V_Cotiza_E::ivaUnidad_, &V_Cotiza_E::isanUnidad_,
                     &V_Cotiza_E::totalUnidad_, &V_Cotiza_E::adicionales_, &V_Cotiza_E::ivaAdicionales_,
                     &V_Cotiza_E::totalAdicional_, &V_Cotiza_E::totalCotizacion_})
    this->*monto = (this->*monto).round(2);
  // The header's result set is closed before the line lists open their own on the same connection.
  rs.close();
  // Both loads use Folio as read from the row. Their answers are ignored, so a quotation without
  // lines still counts as found.
  oCotizaP.TraePartidasCotiza(Folio);
  oCotizaA.TraeAdicionalesCotiza(Folio);
  return true;
}

void V_Cotiza_E::ListaxProspecto(std::int32_t prospecto) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT fecha, folio, vigencia, status FROM v_cotiza_e WHERE idprospecto = $1 ORDER BY fecha DESC, folio DESC",
      {prospecto}, db::CursorType::ForwardOnly);
  // The date, folio and validity go in as text, and the status goes through EtiquetaStatus.
  core::LlenaLista(*Arreglo(), rs,
                   {{"fecha", db::NullFails, quotes::ComoTexto},
                    {"folio", db::NullFails, quotes::ComoTexto},
                    {"vigencia", db::NullFails, quotes::ComoTexto},
                    {"status", db::NullAsEmpty, EtiquetaStatus}});
}

bool V_Cotiza_E::Cancela(std::int32_t iFolio) {
  if (iFolio == 0) return false;
  try {
    // Only the status column changes; the amounts and lines stay as stored.
    Publico::vg_Conexion->execute("UPDATE v_cotiza_e SET status = 'C' WHERE folio = $1", {iFolio});
    return true;
  } catch (const std::exception& e) {
    quotes::MuestraErrorGuardado(e);
    return false;
  }
}

bool V_Cotiza_E::Guarda(std::int32_t iFolio, bool bGuardaAdicionales) {
  // A save that does not commit leaves no folio of a row that was rolled back.
  const std::int32_t folioAnterior = Folio;
  try {
    db::Connection& cn = *Publico::vg_Conexion;
    db::Transaction transaccion(cn);
    bool existe = false;
    // Folio 0 skips the lookup, so existe stays false and the save inserts.
    if (iFolio != 0)
      existe = !cn.openResultset("SELECT folio FROM v_cotiza_e WHERE folio = $1", {iFolio}, db::CursorType::ForwardOnly)
                    .eof();
    // The cleaned text is what gets written; Observaciones itself keeps the text as given.
    const std::string observaciones = Publico::LimpiaCadena(Observaciones);
    std::int32_t folio = iFolio;
    if (existe) {
      // descripeqopcional is cleared on every update. The amounts bind through their getters, so
      // they are written rounded to cents.
      cn.execute(
          "UPDATE v_cotiza_e SET localidad = $1, idagente = $2, fecha = $3, vigencia = $4, ivadesgl = $5,"
          " tipounidad = $6, presnume = $7, presalfa = $8, presenta = $9, color_e = $10, color_i = $11,"
          " preciobase = $12, ivaunidad = $13, isanunidad = $14, totalunidad = $15, piva = $16,"
          " observaciones = $17, adicionales = $18, ivaadicionales = $19, totaladicional = $20,"
          " totalcotizacion = $21, planventa = $22, idproceso = $23, descripeqopcional = ''"
          " WHERE folio = $24",
          {localidad, IDAgente, Fecha, Vigencia, IvaDesgl, TipoUnidad, PresNume, PresAlfa, Presenta, Color_E,
           Color_I, PrecioBase(), IVAUnidad(), ISANUnidad(), TotalUnidad(), piva, observaciones, Adicionales(),
           IVAAdicionales(), TotalAdicional(), TotalCotizacion(), PlanVenta, IDProceso, iFolio});
    } else {
      // Status 'E' is fixed in the statement text. RETURNING hands back the new folio from within
      // this transaction.
      db::Resultset nuevo = cn.openResultset(
          "INSERT INTO v_cotiza_e (localidad, idagente, fecha, vigencia, idprospecto,"
          " nombre, direccion, colonia, ciudad, estado, cp, telefono,"
          " ivadesgl, status, tipounidad, presnume, presalfa, presenta,"
          " color_e, color_i, preciobase, ivaunidad, isanunidad, totalunidad,"
          " piva, observaciones, adicionales, ivaadicionales, totaladicional,"
          " totalcotizacion, planventa, idproceso)"
          " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, 'E', $14, $15, $16, $17, $18, $19,"
          " $20, $21, $22, $23, $24, $25, $26, $27, $28, $29, $30, $31)"
          " RETURNING folio AS LastCotizacion",
          {localidad, IDAgente, Fecha, Vigencia, IDProspecto, Nombre, Direccion, Colonia, Ciudad, Estado, CP,
           Telefono, IvaDesgl, TipoUnidad, PresNume, PresAlfa, Presenta, Color_E, Color_I, PrecioBase(),
           IVAUnidad(), ISANUnidad(), TotalUnidad(), piva, observaciones, Adicionales(), IVAAdicionales(),
           TotalAdicional(), TotalCotizacion(), PlanVenta, IDProceso},
          db::CursorType::ForwardOnly);
      // Folio takes the new key at once. The failure paths below restore folioAnterior if anything
      // later fails.
      Folio = nuevo.value("LastCotizacion").toLong();
      folio = Folio;
    }
    // Both lists get the folio just updated or inserted before either one saves.
    oCotizaP.Folio = folio;
    oCotizaA.Folio = folio;
    // Example: a new unit gives the lines its model number, model code and version; "U" gives 0,
    // "USADO", "0". A TipoUnidad other than "N", "U" or "O" leaves the lists' keys as they were.
    if (TipoUnidad == "N") {
      oCotizaP.Clave_Num = PresNume;
      oCotizaP.Clave_Alf = PresAlfa;
      oCotizaP.Present = Presenta;
    } else if (TipoUnidad == "U" || TipoUnidad == "O") {
      oCotizaP.Clave_Num = 0;
      oCotizaP.Clave_Alf = TipoUnidad == "U" ? "USADO" : "OTROS";
      oCotizaP.Present = "0";
    }
    // A line save that fails has shown its message and doomed the transaction, which rolls back
    // as it goes out of scope.
    if (!oCotizaP.GuardaPartidas() || (bGuardaAdicionales && !oCotizaA.GuardaAdicionales())) {
      // Evaluation stops at the first failing save, so no concept line is written once the
      // equipment lines have failed. Folio is restored before the transaction goes out of scope.
      Folio = folioAnterior;
      return false;
    }
    // Only this commit stores anything. Every return before it leaves the transaction to roll
    // back.
    transaccion.commit();
    return true;
  } catch (const std::exception& e) {
    // A header statement that throws lands here. By then the transaction has left the try scope,
    // and the message is shown once.
    Folio = folioAnterior;
    quotes::MuestraErrorGuardado(e);
    return false;
  }
}

// Example: TotalAdicional 1,160.00 at piva 16 gives IVAAdicionales 160.00.
void V_Cotiza_E::CalculaIVAAdicionales() { IVAAdicionales(IVAContenido(TotalAdicional(), piva)); }

// Reads IVAAdicionales as it stands, so it belongs after CalculaIVAAdicionales. Continuing the
// example, 1,160.00 - 160.00 gives 1,000.00.
void V_Cotiza_E::CalculaAdicionales() { Adicionales(TotalAdicional() - IVAAdicionales()); }

void V_Cotiza_E::CalculaTotalesCotizacion(bool nuevo, std::string_view AplicaISAN, vb::Currency cPrecioVenta,
                                          std::string_view sTipoUnidad, std::string_view sTipoVenta) {
  // The IVA is taken first because both branches derive the base from the price less it. Example:
  // 116,000.00 at 16 gives IVAUnidad 16,000.00 and a net price of 100,000.00.
  IVAUnidad(IVAContenido(cPrecioVenta, piva));
  if (nuevo) {
    // CalculaISAN reads PrecioBase, so the base price is computed before it.
    CalculaPBase(cPrecioVenta - IVAUnidad(), sTipoUnidad, sTipoVenta);
    if (AplicaISAN == "S")
      CalculaISAN(sTipoUnidad, sTipoVenta);
    else
      ISANUnidad(vb::Currency());
  } else {
    // A unit that is not new takes the net price as its base and carries no ISAN, whatever
    // AplicaISAN says.
    PrecioBase(cPrecioVenta - IVAUnidad());
    ISANUnidad(vb::Currency());
  }
  // The totals are rebuilt last from the stored, rounded parts. Concept amounts changed after this
  // call are not in TotalCotizacion until it runs again.
  TotalUnidad(PrecioBase() + IVAUnidad() + ISANUnidad());
  TotalCotizacion(TotalUnidad() + TotalAdicional());
}

void V_Cotiza_E::CalculaPBase(vb::Currency cPrecioVent, std::string_view sTipoUni, std::string_view sTipoVta) {
  // The procedure's third value comes back as the base price and is rounded by the setter.
  PrecioBase(LlamaCalculo("SELECT * FROM v_calculo_PBase($1, $2, $3, $4)", cPrecioVent, sTipoUni, sTipoVta));
}

vb::Currency V_Cotiza_E::CalculaISAN(std::string_view sTipoUni, std::string_view sTipoVta) {
  // Uses PrecioBase as it stands, so the ISAN follows the last base price set, whether or not
  // CalculaPBase produced it.
  ISANUnidad(LlamaCalculo("SELECT * FROM v_calculo_ISAN($1, $2, $3, $4)", PrecioBase(), sTipoUni, sTipoVta));
  return vb::Currency();
}

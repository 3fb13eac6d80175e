/*
 * Reads, writes and queries one inventory unit of v_unidad, keyed by sale kind, first number and
 * second number. Trae loads a row and divides the sale-currency amounts by the reception-date
 * exchange rate, and Guarda writes a copy rounded to cents. The reception, equipment and
 * assignment steps call server functions with positional parameters. The queries fill XArray lists
 * that each accessor creates on first use and then reuses, and Arreglo() is shared by the
 * equipment list, the inventory query and the sales query, so each of them replaces what the last
 * one left. ins_equipop writes whatever Arreglo() holds, so it depends on trae_equipo (or the
 * caller) having filled that list with the equipment layout first.
 */
#include "inventory/v_unidad.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalogs/numero_serie.h"
#include "catalogs/operaciones_unidad.h"
#include "catalogs/unidad.h"
#include "core/aviso.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

namespace {

// The 83 columns of v_unidad, in the order Guarda writes them. Texts read a Null as empty;
// numbers, amounts and dates must hold a value. The key is written by Guarda and never loaded by
// Trae, whose statement leaves it out (so its three columns may be absent).
const db::Columns<v_unidad> kColumnas{
    {"numinv1", &v_unidad::NumInv1, db::Optional},
    {"numinv2", &v_unidad::NumInv2, db::Optional},
    {"tipovta", &v_unidad::TIPOVTA, db::NullAsEmpty, db::Optional},
    {"feasigna", &v_unidad::feasigna},
    {"ferecep", &v_unidad::FERECEP},
    {"fepedido", &v_unidad::fepedido},
    {"feventa", &v_unidad::feventa},
    {"nummod", &v_unidad::nummod},
    {"cvemod", &v_unidad::cvemod, db::NullAsEmpty},
    {"presenta", &v_unidad::Presenta, db::NullAsEmpty},
    {"descpres", &v_unidad::descpres, db::NullAsEmpty},
    {"cvecext", &v_unidad::cvecext, db::NullAsEmpty},
    {"desccext", &v_unidad::desccext, db::NullAsEmpty},
    {"cvecint", &v_unidad::cvecint, db::NullAsEmpty},
    {"desccint", &v_unidad::desccint, db::NullAsEmpty},
    {"transmi", &v_unidad::TRANSMI, db::NullAsEmpty},
    {"formapag", &v_unidad::formapag, db::NullAsEmpty},
    {"ordenvta", &v_unidad::ORDENVTA},
    {"numfactu", &v_unidad::NUMFACTU},
    {"numremi", &v_unidad::NUMREMI},
    {"pediment", &v_unidad::pediment, db::NullAsEmpty},
    {"nummotor", &v_unidad::NUMMOTOR, db::NullAsEmpty},
    {"numserie", &v_unidad::NumSerie, db::NullAsEmpty},
    {"localida", &v_unidad::localida},
    {"estado", &v_unidad::Estado, db::NullAsEmpty},
    {"p_basev", &v_unidad::P_BASEV},
    {"p_based", &v_unidad::p_based},
    {"e_opciv", &v_unidad::E_OPCIV},
    {"e_opcid", &v_unidad::e_opcid},
    {"sumav", &v_unidad::SUMAV},
    {"sumad", &v_unidad::SUMAD},
    {"acondicv", &v_unidad::ACONDICV},
    {"acondicd", &v_unidad::acondicd},
    {"trasladv", &v_unidad::TRASLADV},
    {"trasladd", &v_unidad::trasladd},
    {"imptov", &v_unidad::IMPTOV},
    {"imptod", &v_unidad::IMPTOD},
    {"adic1", &v_unidad::ADIC1},
    {"desc1", &v_unidad::DESC1, db::NullAsEmpty},
    {"pven1", &v_unidad::PVEN1},
    {"pdis1", &v_unidad::pdis1},
    {"adic2", &v_unidad::ADIC2},
    {"desc2", &v_unidad::DESC2, db::NullAsEmpty},
    {"pven2", &v_unidad::PVEN2},
    {"pdis2", &v_unidad::pdis2},
    {"adic3", &v_unidad::ADIC3},
    {"desc3", &v_unidad::DESC3, db::NullAsEmpty},
    {"pven3", &v_unidad::PVEN3},
    {"pdis3", &v_unidad::pdis3},
    {"adic4", &v_unidad::ADIC4},
    {"desc4", &v_unidad::DESC4, db::NullAsEmpty},
    {"pven4", &v_unidad::PVEN4},
    {"pdis4", &v_unidad::pdis4},
    {"adic5", &v_unidad::ADIC5},
    {"desc5", &v_unidad::DESC5, db::NullAsEmpty},
    {"pven5", &v_unidad::PVEN5},
    {"pdis5", &v_unidad::pdis5},
    {"suma2v", &v_unidad::suma2v},
    {"suma2d", &v_unidad::suma2d},
    {"piva", &v_unidad::piva},
    {"impto2v", &v_unidad::impto2v},
    {"impto2d", &v_unidad::impto2d},
    {"totalv", &v_unidad::TOTALV},
    {"totald", &v_unidad::TOTALD},
    {"observac", &v_unidad::OBSERVAC, db::NullAsEmpty},
    {"descuent", &v_unidad::DESCUENT},
    {"equipopc", &v_unidad::equipopc, db::NullAsEmpty},
    {"financ", &v_unidad::financ, db::NullAsEmpty},
    {"fecapart", &v_unidad::FecApart},
    {"claven", &v_unidad::claven},
    {"comadic", &v_unidad::comadic},
    {"dispint", &v_unidad::dispint, db::NullAsEmpty},
    {"taparta", &v_unidad::taparta, db::NullAsEmpty},
    {"fechpedi", &v_unidad::FECHPEDI},
    {"lugapedi", &v_unidad::lugapedi, db::NullAsEmpty},
    {"folio", &v_unidad::Folio, db::NullAsEmpty},
    {"mes", &v_unidad::mes},
    {"semana", &v_unidad::semana},
    {"motorn", &v_unidad::motorn, db::NullAsEmpty},
    {"legaliza", &v_unidad::legaliza, db::NullAsEmpty},
    {"economi", &v_unidad::economi},
    {"diasinin", &v_unidad::diasinin},
    {"intpiso", &v_unidad::intpiso},
};

// The amounts kept in the currency of the sale: Trae divides them by the exchange rate.
constexpr std::array<vb::Currency v_unidad::*, 28> kImportesEnMoneda{
    &v_unidad::TOTALD,   &v_unidad::TOTALV,   &v_unidad::impto2d,  &v_unidad::impto2v, &v_unidad::suma2d,
    &v_unidad::suma2v,   &v_unidad::pdis5,    &v_unidad::PVEN5,    &v_unidad::pdis4,   &v_unidad::PVEN4,
    &v_unidad::pdis3,    &v_unidad::PVEN3,    &v_unidad::pdis2,    &v_unidad::PVEN2,   &v_unidad::pdis1,
    &v_unidad::PVEN1,    &v_unidad::IMPTOD,   &v_unidad::IMPTOV,   &v_unidad::trasladd, &v_unidad::TRASLADV,
    &v_unidad::acondicd, &v_unidad::ACONDICV, &v_unidad::SUMAD,    &v_unidad::SUMAV,   &v_unidad::e_opcid,
    &v_unidad::E_OPCIV,  &v_unidad::p_based,  &v_unidad::P_BASEV,
};

// "SELECT <every column but the key> FROM v_unidad".
std::string seleccionSinLlave() {
  // Builds the comma list from the column table, so the select always follows kColumnas and a new
  // column needs no second edit here.
  std::string lista;
  for (std::string_view nombre : kColumnas.names()) {
    // These three are the key. Trae already knows them from its arguments, so leaving them out
    // keeps the loaded key fields as they were.
    if (nombre == "numinv1" || nombre == "numinv2" || nombre == "tipovta") continue;
    if (!lista.empty()) lista += ", ";
    lista += nombre;
  }
  // For example, with columns feasigna and ferecep left after the key this gives "SELECT feasigna,
  // ferecep FROM v_unidad".
  return "SELECT " + lista + " FROM v_unidad";
}

// The placeholders run second number, first number, sale kind. Every caller that appends this
// clause passes its parameters in that order, as {NumInv2, NumInv1, TIPOVTA}.
constexpr const char* kPorLlave = " WHERE numinv2 = $1 AND numinv1 = $2 AND tipovta = $3";

// A 128-bit integer holds importe * 100 for any 64-bit raw amount, so the numerator cannot
// overflow before the division.
__extension__ typedef __int128 Entero128;

// `importe` / `tasa`, rounded half to even to cents, computed exactly.
vb::Currency entreTasa(vb::Currency importe, vb::Currency tasa) {
  // A zero rate raises the division error instead of dividing. Trae passes a rate of 1 when no
  // exchange applies.
  if (tasa.raw() == 0) throw vb::Error(vb::ErrorNumber::DivisionByZero, "División entre cero");
  // Both hold ten-thousandths: the quotient in cents is importe * 100 / tasa.
  Entero128 numerador = static_cast<Entero128>(importe.raw()) * 100;
  Entero128 denominador = tasa.raw();
  // The sign moves to the numerator so that the denominator is positive and the half-way test
  // below compares magnitudes only.
  if (denominador < 0) {
    numerador = -numerador;
    denominador = -denominador;
  }
  // Division truncates toward zero. For 100.00 / 3.0000 the raw values are 1,000,000 and 30,000,
  // the numerator is 100,000,000, the quotient 3333 and the remainder 10,000.
  Entero128 cociente = numerador / denominador;
  const Entero128 resto = numerador % denominador;  // the sign of the numerator
  const Entero128 doble = 2 * (resto < 0 ? -resto : resto);
  // The doubled remainder is compared with the denominator to round. In the example 20,000 <
  // 30,000, so 3333 cents stays and the result is 33.33. For 0.07 / 2 the numerator is 70,000, the
  // quotient 3 and the remainder 10,000, which is exactly half, and since 3 is odd the quotient
  // becomes 4, giving 0.04. For 0.05 / 2 the quotient 2 is even and stays, giving 0.02. A negative
  // remainder moves the quotient away from zero, downward.
  if (doble > denominador || (doble == denominador && cociente % 2 != 0)) cociente += resto < 0 ? -1 : 1;
  // Multiplying by 100 turns cents back into the ten-thousandths that Currency stores.
  return vb::Currency::fromRaw(static_cast<std::int64_t>(cociente * 100));
}

// Rounds an amount to two decimals through Currency's own round.
vb::Currency centavos(vb::Currency importe) { return importe.round(2); }

// A copy of the record whose amounts go to the table: every Currency column rounded to cents.
v_unidad enCentavos(const v_unidad& u) {
  // Only the copy is rounded. The record keeps its full precision after Guarda.
  v_unidad copia = u;
  for (auto importe : kImportesEnMoneda) copia.*importe = centavos(u.*importe);
  copia.DESCUENT = centavos(u.DESCUENT);
  copia.comadic = centavos(u.comadic);
  return copia;
}

// The key of the unit with the serial (cleaned; the first by key when several have it).
std::optional<ClaveUnidad> porSerie(std::string_view serie) {
  // The serial is cleaned before the lookup. With several matches, the ORDER BY makes the first
  // row the lowest key.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT tipovta, numinv1, numinv2 FROM v_unidad WHERE numserie = $1 ORDER BY tipovta, numinv1, numinv2",
      {Publico::LimpiaCadena(serie)}, db::CursorType::ForwardOnly);
  // Empty on both ends means no row, and callers turn that into "NA" or into no change.
  if (rs.bof() && rs.eof()) return std::nullopt;
  return ClaveUnidad{rs.value("tipovta").toString(), rs.value("numinv1").toInteger(), rs.value("numinv2").toLong()};
}

// "$1, $2, ... $n".
std::string marcas(int n) {
  std::string out;
  // For n = 3 this gives "$1, $2, $3". The server-function calls pass exactly n values in the same
  // order.
  for (int i = 1; i <= n; ++i) out += (i > 1 ? ", $" : "$") + std::to_string(i);
  return out;
}

// A new row at the end of `lista`, its cells empty; its number.
int nuevaFila(forms::XArray& lista) {
  // UpperBound of an array dimensioned 0 to -1 is -1, so the first row added is row 0 and each
  // later one follows the last.
  const int fila = lista.UpperBound(1) + 1;
  lista.Insert(1, fila);
  return fila;
}

// An equipment list into `arreglo` (see trae_equipo), its columns named; nothing when it has
// no row. `redondea`: prices in cents.
bool llenaEquipo(forms::XArray& arreglo, db::Resultset& rs, const char* marca, const char* distribuidor,
                 bool redondea) {
  // When no row is found the target array keeps what it held and false is returned, which
  // trae_equipo turns into Tag "NO".
  if (rs.bof() && rs.eof()) return false;
  // The list is built in a local array and moved in only at the end, after the loop has read every
  // row.
  forms::XArray leido(0, -1, 0, 5);
  const auto precio = [&](const char* columna) -> vb::Variant {
    const vb::Variant v = rs.value(columna);
    // With rounding off, or on a Null, the value goes through ValidaNulo unchanged. Otherwise the
    // price is rounded to cents first.
    if (!redondea || v.isNull()) return Publico::ValidaNulo(v);
    return Publico::ValidaNulo(vb::Variant(centavos(v.toCurrency())));
  };
  for (; !rs.eof(); rs.moveNext()) {
    const int i = nuevaFila(leido);
    // Column 0 is a running number starting at 1: row 0 gets "1", row 1 gets "2".
    leido(i, 0) = std::to_string(i + 1);
    leido(i, 1) = Publico::ValidaNulo(rs.value("codigo"));
    leido(i, 2) = Publico::ValidaNulo(rs.value("descrip"));
    leido(i, 3) = precio("p_venta");
    leido(i, 4) = precio(distribuidor);
    // Column 5 holds "-1" for a marked item and "0" otherwise. ins_equipop compares this with
    // vb::True to choose which items it marks and sums.
    leido(i, 5) = std::string(Publico::ValidaNulo(rs.value(marca)) == "X" ? "-1" : "0");
  }
  // The new array replaces the whole target, including its bounds.
  arreglo = std::move(leido);
  return true;
}

// Whether some row of `sql` exists; when one does, `aviso` shows (information).
bool revisa(const std::string& sql, const db::Params& valores, std::string_view aviso) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::ForwardOnly);
  // When nothing matches, false comes back with no message.
  if (rs.bof() && rs.eof()) return false;
  rs.close();
  // The message shows only when a row exists, and true tells the caller to stop.
  Publico::Aviso(aviso, forms::vbInformation);
  return true;
}

// The inventory's own state labels: a unit with a closed sale order is "PEDIDA" here, and an
// invoiced one has none in the inventory list (the dossier labels it itself).
std::string etiquetaInventario(std::string_view estado) {
  // Any other code, such as "F", gets an empty label here.
  if (estado == "A") return "A - ASIGNADA";
  if (estado == "R") return "R - DISPONIBLE";
  if (estado == "Z") return "Z - APARTADA";
  if (estado == "P") return "P - PEDIDA";
  if (estado == "C") return "C - CANCELADA";
  if (estado == "E") return "E - ENTREGADA";
  return {};
}

std::shared_ptr<forms::XArray>& arreglo(std::shared_ptr<forms::XArray>& guardado) {
  // The array is created on the first request and the same object is returned afterwards, so every
  // holder of the pointer sees later refills.
  if (!guardado) guardado = std::make_shared<forms::XArray>();
  return guardado;
}

// One cell of a dossier row from the current row of `rs`.
class Celdas {
 public:
  // Holds only a reference, so the result set must outlive the Celdas. Each call reads the row the
  // set is on at that moment.
  explicit Celdas(const db::Resultset& rs) : rs_(rs) {}
  vb::Variant valor(const char* columna) const { return rs_.value(columna); }
  // The value as text (a Null raises vb::Error 94).
  std::string texto(const char* columna) const { return vb::CStr(valor(columna)); }
  // Formatted; a Null gives the empty text.
  std::string formato(const char* columna, std::string_view patron) const {
    const vb::Variant v = valor(columna);
    // A Null gives empty text, and any other value is formatted with the pattern, for example
    // 1234.5 as "#,##0.00" gives "1,234.50".
    return v.isNull() ? std::string() : vb::Format(v, patron);
  }
  std::string importe(const char* columna) const { return formato(columna, "#,##0.00"); }
  std::string pesos(const char* columna) const { return formato(columna, "$#,##0.00"); }
  std::string fecha(const char* columna) const { return formato(columna, "dd/mm/yyyy"); }

 private:
  const db::Resultset& rs_;
};

}  // namespace

// ---- The lists.

std::shared_ptr<forms::XArray> v_unidad::ArregloTraslados() { return arreglo(traslados_); }
// Each accessor hands out its own lazily created list. Callers hold a shared pointer, not a copy.
std::shared_ptr<forms::XArray> v_unidad::ArregloVales() { return arreglo(vales_); }
std::shared_ptr<forms::XArray> v_unidad::ArregloCostos() { return arreglo(costos_); }
std::shared_ptr<forms::XArray> v_unidad::ArregloFinancieros() { return arreglo(financieros_); }
std::shared_ptr<forms::XArray> v_unidad::ArregloNotas() { return arreglo(notas_); }
std::shared_ptr<forms::XArray> v_unidad::ArregloFacturas() { return arreglo(facturas_); }
std::shared_ptr<forms::XArray> v_unidad::ArregloEqOpc() { return arreglo(eqOpc_); }
std::shared_ptr<forms::XArray> v_unidad::ArregloComprasCXP() { return arreglo(comprasCxp_); }
std::shared_ptr<forms::XArray> v_unidad::ArregloComprasCartera() { return arreglo(comprasCartera_); }
std::shared_ptr<forms::XArray> v_unidad::ArregloCompras() { return arreglo(compras_); }
std::shared_ptr<forms::XArray> v_unidad::ArregloGrales() { return arreglo(grales_); }
std::shared_ptr<forms::XArray> v_unidad::ArregloExcel() { return arreglo(excel_); }
// The general list is shared by trae_equipo, ins_equipop, Trae_InvUnidades and
// Trae_Ventas_Unidades, so each use replaces the layout the previous one left.
std::shared_ptr<forms::XArray> v_unidad::Arreglo() { return arreglo(arreglo_); }

// ---- Load and list.

db::Resultset v_unidad::lista() {
  // A static cursor over every unit in key order, for browsing.
  return Publico::vg_Conexion->openResultset("SELECT * FROM v_unidad ORDER BY tipovta, numinv1, numinv2", {},
                                             db::CursorType::Static);
}

bool v_unidad::Trae(std::string_view strtipovta, std::int16_t intnuminv1, std::int32_t intnuminv2) {
  // The statement is built once, on the first call, from the column table and the key clause.
  static const std::string kSeleccion = seleccionSinLlave() + kPorLlave;
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      kSeleccion, {intnuminv2, intnuminv1, Publico::LimpiaCadena(strtipovta)}, db::CursorType::ForwardOnly);
  // When the key is not found, the fields are reset and false is returned. The key fields and
  // ExisteTipoCambio keep their previous values.
  if (rs.bof() && rs.eof()) {
    // Text fields are set to "0", not emptied. Only the six descriptions below are cleared.
    for (std::string* texto : {&legaliza, &motorn, &Folio, &lugapedi, &taparta, &dispint, &financ, &equipopc,
                               &OBSERVAC, &Estado, &NumSerie, &NUMMOTOR, &pediment, &formapag, &TRANSMI, &desccint,
                               &cvecint, &desccext, &cvecext, &descpres, &Presenta, &cvemod})
      *texto = "0";
    for (std::string* descripcion : {&DESC1, &DESC2, &DESC3, &DESC4, &DESC5, &DESC6}) descripcion->clear();
    for (std::int16_t* numero : {&diasinin, &economi, &semana, &mes, &claven, &ADIC1, &ADIC2, &ADIC3, &ADIC4, &ADIC5,
                                 &ADIC6, &localida, &nummod})
      *numero = 0;
    NUMFACTU = NUMREMI = ORDENVTA = 0;
    intpiso = piva = 0;
    for (auto importe : kImportesEnMoneda) this->*importe = vb::Currency();
    comadic = DESCUENT = pdis6 = PVEN6 = vb::Currency();
    // Dates other than the assignment date take noDate1980. The assignment date takes the server's
    // date.
    for (vb::Date* fecha : {&FECHPEDI, &FecApart, &feventa, &fepedido, &FERECEP}) *fecha = vb::Date::noDate1980();
    feasigna = Publico::vg_FechaServidor;
    return false;
  }

  // The rate of the reception date, when the sale amounts are kept in a foreign currency.
  vb::Currency tasa = vb::Currency::fromInt(1);
  {
    db::Resultset parametros =
        Publico::vg_Conexion->openResultset("SELECT monpre FROM v_parame", {}, db::CursorType::ForwardOnly);
    // Only when the parameter table says "S" are the amounts read through an exchange rate.
    // Otherwise the rate stays 1 and the division leaves them unchanged, apart from rounding to
    // cents.
    if (Publico::ValidaNulo(parametros.value("monpre")) == "S") {
      parametros.close();
      db::Resultset cambio = Publico::vg_Conexion->openResultset(
          "SELECT cambio FROM g_cambiomoneda WHERE fecha = $1", {rs.value("ferecep").toDate().dateOnly()},
          db::CursorType::Static);
      ExisteTipoCambio = !(cambio.bof() && cambio.eof());
      // Without a rate for that date the rate stays 1 and ExisteTipoCambio tells the caller that
      // none was found.
      if (ExisteTipoCambio) tasa = cambio.value("cambio").toCurrency();
    } else {
      ExisteTipoCambio = true;
    }
  }
  kColumnas.read(rs, *this);
  // For example, a stored total of 185,000.00 at a rate of 18.5000 loads as 10,000.00. The
  // division runs after the read so that it works on the values just loaded.
  for (auto importe : kImportesEnMoneda) this->*importe = entreTasa(this->*importe, tasa);
  return true;
}

// ---- Look-ups.

std::string v_unidad::trae_serie(std::string_view strserie) {
  const std::optional<ClaveUnidad> encontrada = porSerie(strserie);
  // The key text comes from ClaveUnidad::Texto, and "NA" means no unit has the serial.
  return encontrada ? encontrada->Texto() : "NA";
}

std::string v_unidad::trae_serieF(std::string_view strserie) {
  const std::optional<ClaveUnidad> encontrada = porSerie(strserie);
  if (!encontrada) return "NA";
  // For sale kind N, first number 3 and second number 1502 this gives "N-3-1502".
  return encontrada->TIPOVTA + "-" + std::to_string(encontrada->NumInv1) + "-" + std::to_string(encontrada->NumInv2);
}

void v_unidad::trae_inventario(std::string_view strserie) {
  const std::optional<ClaveUnidad> encontrada = porSerie(strserie);
  // When nothing is found, the key fields keep their values.
  if (!encontrada) return;
  TIPOVTA = encontrada->TIPOVTA;
  NumInv1 = encontrada->NumInv1;
  NumInv2 = encontrada->NumInv2;
}

bool v_unidad::trae_equipo() {
  // The parameters follow kPorLlave's order.
  const db::Params llave{NumInv2, NumInv1, TIPOVTA};
  // The model's catalog of optional equipment, by model code and number, is what fills Arreglo()
  // when the unit has no saved list or the user asks to update it.
  const auto catalogo = [&](bool redondea) {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT sel1, codigo, descrip, p_venta, p_distr FROM v_eqiopc WHERE clave_alf = $1 AND clave_num = $2"
        " ORDER BY partida",
        {cvemod, nummod}, db::CursorType::ForwardOnly);
    return llenaEquipo(*Arreglo(), rs, "sel1", "p_distr", redondea);
  };
  db::Resultset propia = Publico::vg_Conexion->openResultset(
      "SELECT 1 FROM v_uninue WHERE numinv2 = $1 AND numinv1 = $2 AND tipovta = $3 LIMIT 1", llave,
      db::CursorType::ForwardOnly);
  // A unit with no saved equipment gets the catalog with prices unrounded. Tag records whether the
  // catalog had items, and false means the unit has no list of its own.
  if (propia.bof() && propia.eof()) {
    Tag = catalogo(false) ? "SI" : "NO";
    return false;
  }
  propia.close();
  // With a saved list, the user chooses between the current catalog and the unit's own rows. Both
  // are rounded to cents, and true is returned either way.
  if (Publico::Aviso("Desea Actualizar el Equipo Opcional de esta Unidad?", forms::vbYesNo | forms::vbQuestion) ==
      forms::vbYes) {
    catalogo(true);
  } else {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT selec, codigo, descrip, p_venta, p_distri FROM v_uninue"
        " WHERE numinv2 = $1 AND numinv1 = $2 AND tipovta = $3 ORDER BY partida",
        llave, db::CursorType::ForwardOnly);
    llenaEquipo(*Arreglo(), rs, "selec", "p_distri", true);
  }
  return true;
}

// ---- Save and delete.

void v_unidad::Guarda() {
  // A record with no sale kind is not saved.
  if (TIPOVTA.empty()) return;
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_unidad" + std::string(kPorLlave),
                                                         {NumInv2, NumInv1, TIPOVTA}, db::CursorType::Keyset);
  // A keyset cursor allows the edit. A missing row is added, so the call both inserts and updates.
  if (rs.bof() && rs.eof())
    rs.addNew();
  else
    rs.edit();
  // The rounded copy is written, and the key columns come from the record itself.
  kColumnas.write(enCentavos(*this), rs);
  rs.update();
}

void v_unidad::elimina() {
  if (TIPOVTA.empty()) return;
  // An execute count of zero means the row was already gone, which is reported to the user.
  // Otherwise nothing is shown.
  if (Publico::vg_Conexion->execute("DELETE FROM v_unidad" + std::string(kPorLlave), {NumInv2, NumInv1, TIPOVTA}) == 0)
    Publico::Aviso("Este Registro ya fue Eliminado...", forms::vbInformation);
}

void v_unidad::borra_comision() {
  // The commission is zeroed in the table only. The record's comadic keeps its value, and the
  // message shows even when no row matched.
  Publico::vg_Conexion->execute("UPDATE v_unidad SET comadic = 0" + std::string(kPorLlave),
                                {NumInv2, NumInv1, TIPOVTA});
  Publico::Aviso("Se Eliminó la Comisión...", forms::vbInformation);
}

// ---- Reception and equipment.

void v_unidad::insertaa() {
  // The hourglass lasts until the function returns, covering the server call.
  forms::Hourglass espera;
  Publico::vg_Conexion->execute(
      "SELECT v_ins_recep_nueva_a(" + marcas(16) + ")",
      {TIPOVTA, NumInv1, NumInv2, FERECEP, ORDENVTA, NUMFACTU, NUMREMI, pediment, NUMMOTOR, NumSerie, localida,
       FECHPEDI, lugapedi, legaliza, Folio, motorn});
}

void v_unidad::insertab() {
  {
    forms::Hourglass espera;
    // Amounts are rounded to cents before they are sent. The counts, descriptions, codes and dates
    // go as they are.
    const auto c = centavos;
    Publico::vg_Conexion->execute(
        "SELECT v_ins_recep_nueva_b(" + marcas(52) + ")",
        {TIPOVTA,       NumInv1,       NumInv2,       c(P_BASEV),    c(p_based),    c(E_OPCIV),   c(e_opcid),
         c(SUMAV),      c(SUMAD),      c(ACONDICV),   c(acondicd),   c(TRASLADV),   c(IMPTOV),    c(IMPTOD),
         ADIC1,         ADIC2,         ADIC3,         ADIC4,         ADIC5,         ADIC6,        DESC1,
         DESC2,         DESC3,         DESC4,         DESC5,         DESC6,         c(PVEN1),     c(PVEN2),
         c(PVEN3),      c(PVEN4),      c(PVEN5),      c(PVEN6),      c(pdis1),      c(pdis2),     c(pdis3),
         c(pdis4),      c(pdis5),      c(pdis6),      c(suma2v),     c(suma2d),     c(impto2v),   c(impto2d),
         c(TOTALV),     c(TOTALD),     nummod,        cvemod,        Presenta,      cvecext,      FERECEP,
         cvecint,       Estado,        c(trasladd)});
  }
  Publico::Aviso("Proceso Realizado...", forms::vbInformation);
}

void v_unidad::ins_equipop() {
  std::shared_ptr<forms::XArray> lista = Arreglo();
  // An empty list, with upper bound below lower bound, deletes the unit's saved equipment instead
  // of saving it.
  if (lista->UpperBound(1) < lista->LowerBound(1)) {
    Publico::vg_Conexion->execute("DELETE FROM v_uninue WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3",
                                  {TIPOVTA, NumInv1, NumInv2});
    Publico::Aviso("Equipo Opcional Eliminado...", forms::vbInformation);
    return;
  }
  vb::Currency venta, distribuidor;
  {
    forms::Hourglass espera;
    // Every row insert and the totals update run in one transaction, committed only after the last
    // statement.
    db::Transaction transaccion(*Publico::vg_Conexion);
    for (int i = lista->LowerBound(1); i <= lista->UpperBound(1); ++i) {
      const forms::XArray& l = *lista;
      // Column 5 carries llenaEquipo's "-1" for a marked item. Marked rows are stored with "X" and
      // add their sale (column 3) and distributor (column 4) prices to the totals.
      const bool marcada = vb::CDbl(l(i, 5)) == vb::True;
      Publico::vg_Conexion->execute("SELECT v_ins_equipoop(" + marcas(9) + ")",
                                    {TIPOVTA, NumInv1, NumInv2, l(i, 0), std::string(marcada ? "X" : ""), l(i, 1),
                                     l(i, 2), l(i, 3), l(i, 4)});
      if (marcada) {
        venta += l(i, 3).toCurrency();
        distribuidor += l(i, 4).toCurrency();
      }
    }
    // The server recomputes the unit's totals from the base prices and the sums of the marked
    // items, all sent in cents.
    Publico::vg_Conexion->execute("SELECT v_actualiza_tots_unidad(" + marcas(7) + ")",
                                  {TIPOVTA, NumInv1, NumInv2, centavos(P_BASEV), centavos(p_based), centavos(venta),
                                   centavos(distribuidor)});
    transaccion.commit();
  }
  Publico::Aviso("Equipo Adicional Grabado...", forms::vbInformation);
  // The record is brought in line with what was sent. For example, a base of 100,000.00 and marked
  // items of 5,000.00 give E_OPCIV 5,000.00 and SUMAV 105,000.00.
  E_OPCIV = centavos(venta);
  e_opcid = centavos(distribuidor);
  SUMAV = centavos(P_BASEV + E_OPCIV);
  SUMAD = centavos(p_based + e_opcid);
}

// ---- Searches.

db::Resultset v_unidad::lista_serie(std::string_view strserie) {
  // A substring match on the serial. Wildcard characters in the argument are taken as wildcards by
  // LIKE.
  return Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_unidad WHERE numserie LIKE '%' || $1 || '%' ORDER BY tipovta, numinv1, numinv2",
      {std::string(strserie)}, db::CursorType::Static);
}

db::Resultset v_unidad::lista_motor(std::string_view strmotor) {
  return Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_unidad WHERE nummotor LIKE '%' || $1 || '%' ORDER BY tipovta, numinv1, numinv2",
      {std::string(strmotor)}, db::CursorType::Static);
}

// An exact key match, at most the rows of one key.
db::Resultset v_unidad::lista_inventario(std::string_view pm_tipovta, std::int16_t pm_numinv1,
                                         std::int32_t pm_numinv2) {
  return Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_unidad WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3 ORDER BY tipovta, numinv1, numinv2",
      {std::string(pm_tipovta), pm_numinv1, pm_numinv2}, db::CursorType::Static);
}

// ---- Assignment, removal and movement log.

void v_unidad::graba_asigna_nuevos(std::string_view nvo) {
  // The assignment date is sent as dd/mm/yyyy text, and the other 22 values after the first
  // argument go as they are held.
  Publico::vg_Conexion->execute(
      "SELECT v_graba_asigna_nuevos(" + marcas(24) + ")",
      {std::string(nvo), TIPOVTA, NumInv1, NumInv2, vb::Format(vb::Variant(feasigna), "dd/mm/yyyy"), nummod, cvemod,
       Presenta, descpres, economi, cvecext, desccext, cvecint, desccint, NumSerie, TRANSMI, formapag, OBSERVAC,
       claven, FecApart, taparta, financ, diasinin, localida});
}

void v_unidad::elimina_unidad() {
  OperacionesUnidad::Elimina({TIPOVTA, NumInv1, NumInv2},
                             {.estado = Estado, .nummod = nummod, .cvemod = cvemod, .presenta = Presenta,
                              .cvecext = cvecext, .ferecep = FERECEP});
}

void v_unidad::registra_kardex(std::string_view vTipoVta, std::int16_t vNumInv1, std::int32_t vNumInv2,
                               std::string_view vMovto) {
  OperacionesUnidad::RegistraKardex({std::string(vTipoVta), vNumInv1, vNumInv2}, vMovto);
}

// ---- The inventory query and the state changes.

bool v_unidad::Trae_InvUnidades(std::string_view sPresen, std::string_view sColor, std::string_view sTipoUni,
                                std::string_view sEstado, std::int16_t iLocali, std::int16_t iUbicacion) {
  // Each value is appended, and valor returns its placeholder, so the numbers follow the order in
  // which the conditions are built.
  db::Params valores;
  const auto valor = [&](db::Param p) {
    valores.add(std::move(p));
    return "$" + std::to_string(valores.size());
  };
  std::string sql = "SELECT * FROM v_invunidad WHERE ";
  // "T" means every state except F and C, and any other code is matched exactly. For example,
  // state "R", presentation "ABC" and locality 2 give $1 for the state, $2 used twice for the
  // presentation, and $3 for the locality.
  sql += sEstado == "T" ? "estado NOT IN ('F', 'C')" : "estado = " + valor(std::string(sEstado));
  // Unit kinds other than T, N, U and D add no filter.
  if (sTipoUni == "T")
    sql += " AND tipovta IN ('N', 'I', 'A', 'U')";
  else if (sTipoUni == "N")
    sql += " AND tipovta IN ('N', 'I', 'A')";
  else if (sTipoUni == "U")
    sql += " AND tipovta = 'U'";
  else if (sTipoUni == "D")
    sql += " AND demo = 'D'";
  if (!sPresen.empty()) {
    const std::string p = valor(std::string(sPresen));
    sql += " AND (descpres LIKE '%' || " + p + " || '%' OR numserie LIKE '%' || " + p + " || '%')";
  }
  if (!sColor.empty()) {
    const std::string c = valor(std::string(sColor));
    sql += " AND (desccext LIKE '%' || " + c + " || '%' OR desccint LIKE '%' || " + c + " || '%')";
  }
  if (iLocali != 0) {
    sql += " AND localida = " + valor(iLocali);
    // A location filters only when a locality is also given.
    if (iUbicacion != 0) sql += " AND idubicacion = " + valor(iUbicacion);
  }
  sql += " ORDER BY descpres, tipovta, numinv1, numinv2";
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::ForwardOnly);

  forms::XArray& lista = *Arreglo();
  // The list is emptied before the loop, so no match leaves it empty and the function returns
  // false.
  lista.ReDim(0, -1, 0, 11);
  for (; !rs.eof(); rs.moveNext()) {
    const auto texto = [&](const char* columna) { return Publico::ValidaNulo(rs.value(columna)); };
    const std::string tipovta = texto("tipovta");
    const int fila = nuevaFila(lista);
    lista(fila, 0) = texto("descpres");
    lista(fila, 1) = texto("desccext");
    lista(fila, 2) = texto("desccint");
    lista(fila, 3) = texto("numserie");
    lista(fila, 4) = tipovta + "-" + texto("numinv1") + "-" + texto("numinv2");
    lista(fila, 5) = texto("ubicacion");
    lista(fila, 6) = etiquetaInventario(texto("estado"));
    // A used unit ("U") reads USADO, a demo unit reads DEMO, and every other unit reads NUEVO.
    lista(fila, 7) = std::string(tipovta == "U" ? "USADO" : texto("demo") == "D" ? "DEMO" : "NUEVO");
    lista(fila, 8) = Transmision::Etiqueta(texto("transmi"));
    lista(fila, 9) = tipovta;
    lista(fila, 10) = texto("numinv1");
    lista(fila, 11) = texto("numinv2");
  }
  return lista.UpperBound(1) >= 0;
}

void v_unidad::Desbloquea_Unidad(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2) {
  // The state is chosen inside the closure passed to OperacionesUnidad::Actualiza.
  OperacionesUnidad::Actualiza([&] {
    const db::Params llave{std::string(sTipoVta), iNuminv1, iNuminv2};
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT sumad FROM v_unidad WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3", llave,
        db::CursorType::ForwardOnly);
    if (rs.bof() && rs.eof()) return;
    const vb::Variant suma = rs.value("sumad");
    rs.close();
    // A positive distributor sum makes the unit available ("R"). A Null or a sum of zero or less
    // makes it assigned ("A"). An unknown key changes nothing.
    const bool costeada = !suma.isNull() && suma.toCurrency() > vb::Currency();
    Publico::vg_Conexion->execute("UPDATE v_unidad SET estado = $4 WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3",
                                  {std::string(sTipoVta), iNuminv1, iNuminv2, std::string(costeada ? "R" : "A")});
  });
}

void v_unidad::Actualiza_Estado(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2,
                                std::string_view sEstado) {
  OperacionesUnidad::Actualiza([&] {
    Publico::vg_Conexion->execute("UPDATE v_unidad SET estado = $4 WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3",
                                  {std::string(sTipoVta), iNuminv1, iNuminv2, std::string(sEstado)});
  });
}

void v_unidad::Actualiza_Localidad(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2,
                                   std::int16_t iLocalidad) {
  OperacionesUnidad::Actualiza([&] {
    Publico::vg_Conexion->execute(
        "UPDATE v_unidad SET localida = $4 WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3",
        {std::string(sTipoVta), iNuminv1, iNuminv2, iLocalidad});
  });
}

void v_unidad::Exporta_Datos(std::string_view, std::string_view, std::string_view, std::string_view, std::int16_t,
                             std::int16_t) {}

// ---- The dossier.

bool v_unidad::Trae_DatosUnidad(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2) {
  // Several rows can match. Each adds a row to the general list, and CostoAdic keeps the last
  // row's value.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_datosgeneralesunidad WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3",
      {std::string(sTipoVta), iNuminv1, iNuminv2}, db::CursorType::ForwardOnly);
  forms::XArray& grales = *ArregloGrales();
  // The list is emptied first, so a unit with no data leaves it empty and returns false.
  grales.ReDim(0, -1, 0, 24);
  if (rs.bof() && rs.eof()) return false;
  for (; !rs.eof(); rs.moveNext()) {
    const Celdas c(rs);
    const auto nulo = [&](const char* columna) { return Publico::ValidaNulo(c.valor(columna)); };
    const std::string transmi = nulo("transmi");
    const int f = nuevaFila(grales);
    grales(f, 0) = nulo("tipovta") + "-" + nulo("numinv1") + "/" + nulo("numinv2");
    grales(f, 1) = c.fecha("feasigna");
    // The reception date is formatted with a one-digit month pattern, while the assignment date
    // uses dd/mm/yyyy.
    grales(f, 2) = c.formato("ferecep", "dd/m/yyyy");
    // texto raises on a Null, while the columns read through nulo give ValidaNulo's text.
    grales(f, 3) = c.texto("descpres");
    grales(f, 4) = c.texto("desccext");
    grales(f, 5) = c.texto("desccint");
    grales(f, 6) = std::string(transmi == "A" ? "AUTOMATICO" : transmi == "M" ? "MANUAL" : transmi == "H" ? "HIBRIDO" : "");
    grales(f, 7) = c.texto("nummotor");
    grales(f, 8) = c.texto("numserie");
    grales(f, 9) = c.texto("nomlocali");
    // The dossier adds the invoiced label "F" that the inventory labels leave out.
    grales(f, 10) = nulo("estado") == "F" ? std::string("F - FACTURADA") : etiquetaInventario(nulo("estado"));
    grales(f, 11) = c.texto("marca");
    grales(f, 12) = nulo("tipounidad") + " - " + nulo("tipouni");
    grales(f, 13) = c.texto("procedencia");
    grales(f, 14) = nulo("capacida") + " " + nulo("tipocapaci");
    grales(f, 15) = c.texto("cilindro");
    grales(f, 16) = std::string(nulo("apliisan") == "S" ? "SI" : "NO");
    grales(f, 17) = c.texto("combustible");
    grales(f, 18) = c.texto("clasific");
    grales(f, 19) = c.texto("puertas");
    grales(f, 20) = c.texto("interior");
    grales(f, 21) = c.texto("descripmodconta");
    grales(f, 22) = c.texto("observac");
    grales(f, 23) = c.texto("ubicacion");
    grales(f, 24) = nulo("cveisan");
    CostoAdic = c.valor("costoadic").toCurrency();
  }
  return true;
}

bool v_unidad::Trae_DatosComprasUnidad(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2) {
  const db::Params llave{std::string(sTipoVta), iNuminv1, iNuminv2};
  forms::XArray& compras = *ArregloCompras();
  // Only row 0 is filled, with 30 columns. When no purchase row is found, false is returned before
  // the wallet list is touched.
  compras.ReDim(0, -1, 0, 29);
  {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT * FROM v_datoscompras_unidades WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3", llave,
        db::CursorType::ForwardOnly);
    if (rs.bof() && rs.eof()) return false;
    const Celdas c(rs);
    nuevaFila(compras);
    compras(0, 0) = c.texto("financiera");
    compras(0, 1) = c.importe("preciobase");
    compras(0, 2) = c.importe("eq_opcional");
    compras(0, 3) = c.importe("sumad");
    compras(0, 4) = c.importe("acondicionamiento");
    compras(0, 5) = c.importe("traslado");
    const char* adicionales[5][3] = {{"adic1", "desc1", "pdis1"}, {"adic2", "desc2", "pdis2"},
                                     {"adic3", "desc3", "pdis3"}, {"adic4", "desc4", "pdis4"},
                                     {"adic5", "desc5", "pdis5"}};
    // Each extra charge takes three columns from 6 + 3i. The fifth one (i = 4) fills 18, 19 and
    // 20.
    for (int i = 0; i < 5; ++i) {
      compras(0, 6 + 3 * i) = c.texto(adicionales[i][0]);
      compras(0, 7 + 3 * i) = c.texto(adicionales[i][1]);
      compras(0, 8 + 3 * i) = c.importe(adicionales[i][2]);
    }
    // The subtotal is stored as a Currency in cents rather than as formatted text.
    compras(0, 21) = vb::Variant(centavos(c.valor("subtotal").toCurrency()));
    compras(0, 22) = c.formato("piva", "#0.00") + " %";
    compras(0, 23) = c.pesos("iva");
    compras(0, 24) = c.pesos("total");
    compras(0, 25) = c.texto("tipoadq");
    compras(0, 29) = c.fecha("fechacompra");
  }
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_datoscartera_unidad WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3", llave,
      db::CursorType::ForwardOnly);
  forms::XArray& cartera = *ArregloComprasCartera();
  cartera.ReDim(0, -1, 0, 9);
  for (; !rs.eof(); rs.moveNext()) {
    const Celdas c(rs);
    const int f = nuevaFila(cartera);
    // Columns 26 to 28 of the purchase row are written on every wallet row, so the last row read
    // is the one left.
    compras(0, 26) = c.texto("cartera") + " - " + c.texto("tipomov") + " - " + c.texto("docto") + " - " +
                     c.texto("alfdoc");
    compras(0, 27) = c.fecha("fecha");
    compras(0, 28) = c.pesos("totaimporte");
    const std::string status = Publico::ValidaNulo(c.valor("status"));
    const vb::Variant vence = c.valor("vencimto");
    cartera(f, 0) = c.texto("serie");
    cartera(f, 1) = c.importe("totalpartida");
    cartera(f, 2) = c.fecha("vencimto");
    cartera(f, 3) = c.importe("pagado");
    // The pending code "0" is shown as "P - PENDIENTE", and an unknown status is left blank.
    cartera(f, 4) = std::string(status == "P"   ? "P - PAGADO"
                                : status == "C" ? "C - CANCELADO"
                                : status == "0" ? "P - PENDIENTE"
                                                : "");
    std::string plazo;
    // Only a pending item gets a term. It reads POR VENCER when the due date is after the server's
    // date, and VENCIDO on or before it.
    if (status == "0") plazo = vb::CDate(vence) > Publico::vg_FechaServidor ? "POR VENCER" : "VENCIDO";
    cartera(f, 5) = plazo;
    cartera(f, 6) = c.texto("cartera");
    cartera(f, 7) = c.texto("tipomov");
    cartera(f, 8) = c.texto("docto");
    cartera(f, 9) = c.texto("alfdoc");
  }
  // True once the purchase row exists, even if the unit has no wallet rows.
  return true;
}

void v_unidad::Trae_Pagos_ComprasUnidad(std::string_view sCartera, std::string_view sTipoMov, std::int32_t iDocto,
                                        std::string_view sAlfDoc, std::string_view sSerie) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM p_abonos WHERE cartera = $1 AND movtipo = $2 AND referencia = $3 AND docalf = $4 AND serie = $5",
      {std::string(sCartera), std::string(sTipoMov), iDocto, std::string(sAlfDoc), std::string(sSerie)},
      db::CursorType::ForwardOnly);
  forms::XArray& pagos = *ArregloComprasCXP();
  // The payments list is emptied first, so a document with no payments leaves it empty. Every
  // column goes through texto, which raises on a Null.
  pagos.ReDim(0, -1, 0, 4);
  for (; !rs.eof(); rs.moveNext()) {
    const Celdas c(rs);
    const int f = nuevaFila(pagos);
    pagos(f, 0) = c.texto("tipomov");
    pagos(f, 1) = c.texto("docto");
    pagos(f, 2) = c.texto("alfdoc");
    pagos(f, 3) = c.texto("fecha");
    pagos(f, 4) = c.texto("pago");
  }
}

void v_unidad::Trae_Equipo_Opcional(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2) {
  // Only the items marked "X" are listed, in item order.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_uninue WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3 AND selec = 'X' ORDER BY partida",
      {std::string(sTipoVta), iNuminv1, iNuminv2}, db::CursorType::ForwardOnly);
  forms::XArray& equipo = *ArregloEqOpc();
  equipo.ReDim(0, -1, 0, 4);
  for (; !rs.eof(); rs.moveNext()) {
    const Celdas c(rs);
    const int f = nuevaFila(equipo);
    equipo(f, 0) = c.texto("partida");
    equipo(f, 1) = c.texto("codigo");
    equipo(f, 2) = c.texto("descrip");
    equipo(f, 3) = c.texto("p_venta");
    equipo(f, 4) = c.texto("p_distri");
  }
}

void v_unidad::Trae_Doctos_Relacionados(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_doctosrelacion_unidades WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3"
      " ORDER BY tipodocto, factura",
      {std::string(sTipoVta), iNuminv1, iNuminv2}, db::CursorType::ForwardOnly);
  forms::XArray& facturas = *ArregloFacturas();
  forms::XArray& notas = *ArregloNotas();
  forms::XArray& financieros = *ArregloFinancieros();
  forms::XArray& costos = *ArregloCostos();
  forms::XArray& vales = *ArregloVales();
  forms::XArray& traslados = *ArregloTraslados();
  // All six lists are emptied before reading, so a unit with no related documents leaves every one
  // of them empty.
  for (forms::XArray* a : {&facturas, &notas, &financieros}) a->ReDim(0, -1, 0, 8);
  costos.ReDim(0, -1, 0, 4);
  vales.ReDim(0, -1, 0, 8);
  traslados.ReDim(0, -1, 0, 8);
  for (; !rs.eof(); rs.moveNext()) {
    const Celdas c(rs);
    const auto nulo = [&](const char* columna) { return Publico::ValidaNulo(c.valor(columna)); };
    const std::string tipo = nulo("tipodocto");
    // The document kind picks the list, and rows of any other kind are skipped.
    forms::XArray* destino = tipo == "F"   ? &facturas
                             : tipo == "N" ? &notas
                             : tipo == "I" ? &financieros
                             : tipo == "A" ? &costos
                             : tipo == "V" ? &vales
                             : tipo == "T" ? &traslados
                                           : nullptr;
    if (!destino) continue;
    forms::XArray& a = *destino;
    const int f = nuevaFila(a);
    a(f, 0) = c.texto("factura");
    a(f, 1) = c.fecha("fecha");
    // Cost rows have 5 columns and the other lists have 9. Vouchers fill 8 of theirs, and
    // transfers keep customer code and name in separate columns.
    if (destino == &costos) {
      a(f, 2) = c.texto("localida");
      a(f, 3) = nulo("agente") + " - " + nulo("tipoplan");
      a(f, 4) = c.pesos("total");
    } else if (destino == &vales) {
      a(f, 2) = std::string(nulo("status") == "A" ? "APLICADO" : "CANCELADO");
      a(f, 3) = c.texto("nomlocali");
      a(f, 4) = c.texto("condpago");
      a(f, 5) = nulo("cvecliente") + " - " + nulo("nomcliente");
      a(f, 6) = c.texto("nomagente");
      a(f, 7) = c.texto("tipoplan");
    } else if (destino == &traslados) {
      a(f, 2) = c.texto("status");
      a(f, 3) = c.texto("nomlocali");
      a(f, 4) = c.texto("condpago");
      a(f, 5) = c.texto("cvecliente");
      a(f, 6) = c.texto("nomcliente");
      a(f, 7) = c.texto("nomagente");
      a(f, 8) = c.texto("tipoplan");
    } else {
      a(f, 2) = c.texto("status");
      a(f, 3) = c.texto("nomlocali");
      a(f, 4) = c.texto("condpago");
      a(f, 5) = nulo("cvecliente") + " - " + nulo("nomcliente");
      a(f, 6) = c.pesos("total");
      a(f, 7) = c.texto("nomagente");
      a(f, 8) = c.texto("tipoplan");
    }
  }
}

bool v_unidad::Trae_Ventas_Unidades(std::string_view sPresen, std::string_view sCliente, std::int16_t iLocalidad,
                                    std::int16_t iAgente, std::int32_t iTipoPlan, bool bRangoFechas,
                                    const vb::Date& dFecInicial, const vb::Date& dFecFinal) {
  db::Params valores;
  std::vector<std::string> filtros;
  // Each condition's first "?" becomes the next placeholder. For example, a customer and an agent
  // give "cliente LIKE '%' || $1 || '%'" and "agente = $2".
  const auto filtro = [&](const std::string& condicion, db::Param valor) {
    valores.add(std::move(valor));
    std::string texto = condicion;
    texto.replace(texto.find('?'), 1, "$" + std::to_string(valores.size()));
    filtros.push_back(std::move(texto));
  };
  if (!sPresen.empty()) filtro("numserie LIKE '%' || ? || '%'", std::string(sPresen));
  if (!sCliente.empty()) filtro("cliente LIKE '%' || ? || '%'", std::string(sCliente));
  if (iLocalidad != 0) filtro("localida = ?", iLocalidad);
  if (iAgente != 0) filtro("agente = ?", iAgente);
  // The plan type is compared as text.
  if (iTipoPlan != 0) filtro("tipoplan = ?", std::to_string(iTipoPlan));
  if (bRangoFechas) {
    // Both ends are date only and inclusive.
    filtro("fecha >= ?", dFecInicial.dateOnly());
    filtro("fecha <= ?", dFecFinal.dateOnly());
  }
  std::string sql = "SELECT * FROM v_facturas_unidad";
  // The first condition opens with WHERE and each later one joins with AND. With no filters, every
  // invoice is listed.
  for (std::size_t i = 0; i < filtros.size(); ++i) sql += (i ? " AND " : " WHERE ") + filtros[i];
  sql += " ORDER BY factura, fecha, cliente";
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::ForwardOnly);
  forms::XArray& ventas = *Arreglo();
  // The general list is replaced with a 12-column layout, and false means no invoice matched.
  ventas.ReDim(0, -1, 0, 11);
  for (; !rs.eof(); rs.moveNext()) {
    const Celdas c(rs);
    const auto nulo = [&](const char* columna) { return Publico::ValidaNulo(c.valor(columna)); };
    const std::string status = nulo("status");
    const int f = nuevaFila(ventas);
    ventas(f, 0) = nulo("tipovta") + "-" + nulo("numinv1") + "-" + nulo("numinv2");
    ventas(f, 1) = c.texto("factura");
    ventas(f, 2) = c.fecha("fecha");
    ventas(f, 3) = c.texto("numserie");
    ventas(f, 4) = c.texto("clave") + " - " + c.texto("cliente");
    ventas(f, 5) = nulo("nomlocali");
    ventas(f, 6) = std::string(status == "F" ? "F - FACTURADA" : status == "C" ? "C - CANCELADA" : "");
    ventas(f, 7) = nulo("nomagente");
    ventas(f, 8) = nulo("desctipoplan");
    ventas(f, 9) = c.texto("tipovta");
    ventas(f, 10) = c.texto("numinv1");
    ventas(f, 11) = c.texto("numinv2");
  }
  return ventas.UpperBound(1) >= 0;
}

// ---- Checks.

bool v_unidad::Revisa_Taller(std::string_view strTipoServ, std::string_view strserie) {
  const db::Params valores{std::string(strserie), std::string(strTipoServ)};
  {
    db::Resultset abiertas = Publico::vg_Conexion->openResultset(
        "SELECT status FROM s_ordens WHERE numserie = $1 AND tiposerv = $2 AND status IN ('P', 'T')", valores,
        db::CursorType::ForwardOnly);
    // An order in P or T makes the unit pending. The labor and parts totals are zeroed and not
    // summed.
    if (!(abiertas.bof() && abiertas.eof())) {
      Stas = "P";
      Mano = Refa = vb::Currency();
      return true;
    }
  }
  // The left join keeps orders with no invoice, and coalesce makes the sums 0 when nothing
  // matches. The status is then "R", and the function returns true in both cases.
  db::Resultset totales = Publico::vg_Conexion->openResultset(
      "SELECT coalesce(sum(f.totameca + f.totamant + f.totahoja + f.totapint + f.totaotrm + f.totaotrp + f.totaarco"
      " + f.totavari), 0) AS mano, coalesce(sum(f.totarefa), 0) AS refa"
      " FROM s_ordens o LEFT JOIN s_fact_f f ON o.taller = f.taller AND o.numorden = f.numorden"
      " WHERE o.numserie = $1 AND o.tiposerv = $2",
      valores, db::CursorType::ForwardOnly);
  Stas = "R";
  Mano = totales.value("mano").toCurrency();
  Refa = totales.value("refa").toCurrency();
  return true;
}

bool v_unidad::Revisa_Previa(std::string_view strserie) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT status FROM s_ordens WHERE numserie = $1 AND tiposerv = 'V' AND status = 'R'",
      {std::string(strserie)}, db::CursorType::ForwardOnly);
  // No order of type "V" in status "R" gives "N" and false.
  if (rs.bof() && rs.eof()) {
    Stas = "N";
    return false;
  }
  // The invoiced pre-delivery order is itself an order in neither "T" nor "P": every unit that
  // has one reads as pending.
  Stas = "P";
  return true;
}

bool v_unidad::Revisa_CxP(std::string_view vTipoVta, std::int16_t vNumInv1, std::int32_t vNumInv2) {
  return OperacionesUnidad::Revisa_CxP({std::string(vTipoVta), vNumInv1, vNumInv2});
}

bool v_unidad::Revisa_Costos_Unidad(std::string_view vTipoVta, std::int16_t vNumInv1, std::int32_t vNumInv2) {
  // Only additional costs other than zero count. Finding one shows the message and returns true.
  return revisa("SELECT 1 FROM v_unidadp WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3 AND costo <> 0",
                {std::string(vTipoVta), vNumInv1, vNumInv2},
                "La Unidad Tiene Costos Adicionales Cancelar Orden de Servicio/Orden de Compra...");
}

bool v_unidad::Revisa_Notas_Unidad(std::string_view vTipoVta, std::int16_t vNumInv1, std::int32_t vNumInv2) {
  return revisa("SELECT 1 FROM v_notcom WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3",
                {std::string(vTipoVta), vNumInv1, vNumInv2},
                "¡Atención!, La Unidad Ya Tiene Aplicada una Nota de Compra...");
}

// ---- The serial rule.

bool v_unidad::validaNumserie(std::string_view vVin) {
  // The checking and the messages come from NumeroSerie. This method only shows the failure,
  // critical or informational as the check says, and returns false.
  const NumeroSerie::Revision revision = NumeroSerie::RevisaNueva(vVin);
  if (!revision.valida()) {
    Publico::Aviso(revision.falla, revision.critica ? forms::vbCritical : forms::vbInformation);
    return false;
  }
  // On success the model year from the check is kept in anomod.
  anomod = revision.anio;
  return true;
}

/*
 * Loads and saves the used units of v_usadas on the shared connection. Trae reads one row by
 * inventory number through the kColumnas table, or resets every field to its reception defaults
 * when no row matches. graba_usadas binds 54 values to the procedure v_graba_recep_usadas, and
 * trae_serie and trae_inventario find a unit by its cleaned serial. Deleting, the movement log,
 * the payables check and the three single-column updates go through OperacionesUnidad, and the
 * updates run inside its Actualiza wrapper.
 */
#include "catalogs/v_usadas.h"

#include <string>

#include "catalogs/numero_serie.h"
#include "catalogs/operaciones_unidad.h"

#include "core/aviso.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"

namespace {

// The columns Trae loads, in its order. Texts read a Null as empty; numbers, amounts and dates
// must hold a value.
const db::Columns<v_usadas> kColumnas{
    {"ferecep", &v_usadas::FERECEP},
    {"numfactu", &v_usadas::NUMFACTU},
    {"numremi", &v_usadas::NUMREMI},
    {"descrip1", &v_usadas::DESCRIP1, db::NullAsEmpty},
    {"descrip2", &v_usadas::DESCRIP2, db::NullAsEmpty},
    {"descrip3", &v_usadas::DESCRIP3, db::NullAsEmpty},
    {"descrip4", &v_usadas::DESCRIP4, db::NullAsEmpty},
    {"colext", &v_usadas::COLEXT, db::NullAsEmpty},
    {"colint", &v_usadas::COLINT, db::NullAsEmpty},
    {"tipouni", &v_usadas::tipouni, db::NullAsEmpty},
    {"transmi", &v_usadas::TRANSMI, db::NullAsEmpty},
    {"nummotor", &v_usadas::NUMMOTOR, db::NullAsEmpty},
    {"numserie", &v_usadas::NumSerie, db::NullAsEmpty},
    {"localida", &v_usadas::localida},
    {"costo", &v_usadas::costo},
    {"precio", &v_usadas::PRECIO},
    {"estado", &v_usadas::Estado, db::NullAsEmpty},
    {"rfa", &v_usadas::RFA, db::NullAsEmpty},
    {"iva", &v_usadas::IVA},
    {"total", &v_usadas::Total},
    {"financ", &v_usadas::financ, db::NullAsEmpty},
    {"consig", &v_usadas::CONSIG, db::NullAsEmpty},
    {"comadic", &v_usadas::comadic},
    {"adic1", &v_usadas::ADIC1},
    {"desc1", &v_usadas::DESC1, db::NullAsEmpty},
    {"pven1", &v_usadas::PVEN1},
    {"pdis1", &v_usadas::pdis1},
    {"adic2", &v_usadas::ADIC2},
    {"desc2", &v_usadas::DESC2, db::NullAsEmpty},
    {"pven2", &v_usadas::PVEN2},
    {"pdis2", &v_usadas::pdis2},
    {"p_basev", &v_usadas::PBASEV},
    {"p_based", &v_usadas::PBASED},
    {"sumav", &v_usadas::SUMAV},
    {"sumad", &v_usadas::SUMAD},
    {"imptov", &v_usadas::IMPTOV},
    {"imptod", &v_usadas::IMPTOD},
    {"totalv", &v_usadas::TOTALV},
    {"totald", &v_usadas::TOTALD},
    {"piva", &v_usadas::piva},
    {"anomod", &v_usadas::anomod},
    {"marca", &v_usadas::Marca, db::NullAsEmpty},
    {"pediment", &v_usadas::pediment, db::NullAsEmpty},
    {"lugapedi", &v_usadas::lugapedi, db::NullAsEmpty},
    {"fechpedi", &v_usadas::FECHPEDI},
    {"observac", &v_usadas::OBSERVAC, db::NullAsEmpty},
    {"kilometros", &v_usadas::Kilometros},
    {"cvemodconta", &v_usadas::cvemodconta, db::NullAsEmpty},
    {"interior", &v_usadas::interior, db::NullAsEmpty},
    {"puertas", &v_usadas::puertas, db::NullAsEmpty},
    {"responsable", &v_usadas::responsable, db::NullAsEmpty},
    {"alias", &v_usadas::Alias, db::NullAsEmpty},
};

// A date as the procedures take it.
std::string fecha(const vb::Date& d) { return vb::Format(vb::Variant(d), "dd/mm/yyyy"); }

// "$1, $2, ... $n".
std::string marcas(int n) {
  std::string out;
  // The first mark has no leading comma, so marcas(3) gives "$1, $2, $3" and marcas(0) gives an
  // empty string.
  for (int i = 1; i <= n; ++i) out += (i > 1 ? ", $" : "$") + std::to_string(i);
  return out;
}


}  // namespace

bool v_usadas::Trae(std::int16_t intnuminv1, std::int32_t intnuminv2) {
  // The binding follows the WHERE clause, not the argument order: intnuminv2 is $1 and intnuminv1
  // is $2.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_usadas WHERE numinv2 = $1 AND numinv1 = $2", {intnuminv2, intnuminv1},
      db::CursorType::ForwardOnly);
  // A result set that is at both its start and its end holds no row.
  if (rs.bof() && rs.eof()) {
    // Today's date without its time, which also gives anomod its year below.
    const vb::Date hoy = forms::Now().dateOnly();
    FERECEP = hoy;
    NUMFACTU = 0;
    NUMREMI = 0;
    // These sixteen texts take "0" rather than empty. The nine texts cleared further down are the
    // only ones left empty.
    for (std::string* texto : {&DESCRIP1, &DESCRIP2, &DESCRIP3, &DESCRIP4, &COLEXT, &COLINT, &tipouni, &TRANSMI,
                               &NUMMOTOR, &NumSerie, &Estado, &RFA, &financ, &CONSIG, &DESC1, &DESC2})
      *texto = "0";
    localida = 0;
    comadic = 0;
    ADIC1 = 0;
    ADIC2 = 0;
    for (vb::Currency* importe : {&costo, &PRECIO, &IVA, &Total, &PVEN1, &pdis1, &PVEN2, &pdis2, &PBASEV, &PBASED,
                                  &SUMAV, &SUMAD, &IMPTOV, &IMPTOD, &TOTALV, &TOTALD, &piva})
      *importe = vb::Currency();
    anomod = static_cast<std::int16_t>(hoy.year());
    for (std::string* texto : {&Marca, &pediment, &lugapedi, &OBSERVAC, &cvemodconta, &interior, &puertas,
                               &responsable, &Alias})
      texto->clear();
    // FECHPEDI has no date of its own here, so it takes the fixed 1980 date.
    FECHPEDI = vb::Date::noDate1980();
    Kilometros = 0;
    return false;
  }
  // The columns are read in kColumnas order. NumInv1, NumInv2 and AnioMod are not in the table, so
  // they keep whatever the caller set.
  kColumnas.read(rs, *this);
  return true;
}

void v_usadas::graba_usadas(std::string_view nvo) {
  // The order is the procedure's parameter order, which differs from kColumnas (lugapedi comes
  // before pediment here). Total and AnioMod are not sent.
  const db::Params valores{
      std::string(nvo), NumInv1, NumInv2, fecha(FERECEP), NUMFACTU, NUMREMI, DESCRIP1, DESCRIP2, DESCRIP3, DESCRIP4,
      COLEXT, COLINT, tipouni, TRANSMI, NUMMOTOR, NumSerie, localida, costo, PRECIO, Estado, RFA, IVA, financ, CONSIG,
      comadic, ADIC1, DESC1, PVEN1, pdis1, ADIC2, DESC2, PVEN2, pdis2, PBASEV, PBASED, SUMAV, SUMAD, IMPTOV, IMPTOD,
      TOTALV, TOTALD, piva, anomod, Marca, fecha(FECHPEDI), lugapedi, pediment, OBSERVAC, Kilometros, cvemodconta,
      interior, puertas, responsable, Alias};
  // The 54 marks must match the 54 values above. Adding a value means raising this count.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT p_numinv2 FROM v_graba_recep_usadas(" + marcas(54) + ")", valores, db::CursorType::ForwardOnly);
  // The assigned number is read as text before the set is closed. It is only shown and never
  // written back to NumInv2.
  const std::string asignado = Publico::ValidaNulo(rs.value(0));
  rs.close();
  // Only the exact text "S" shows the box. "s" or "S " saves silently.
  if (nvo == "S") Publico::Aviso("Inventario Asignado Número: " + asignado, forms::vbInformation);
}

void v_usadas::elimina() {
  // The third parameter is always sent as an empty string.
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT p_mensaje FROM v_elimina_unidad_usada($1, $2, $3)",
                                                         {NumInv1, NumInv2, std::string()},
                                                         db::CursorType::ForwardOnly);
  const std::string mensaje = Publico::ValidaNulo(rs.value(0));
  rs.close();
  Publico::Aviso(mensaje, forms::vbInformation);
}

void v_usadas::elimina_usadas() {
  // The sale type is always "U" here, and the state and reception date go along with the key.
  OperacionesUnidad::Elimina({"U", NumInv1, NumInv2}, {.estado = Estado, .ferecep = FERECEP});
}

std::string v_usadas::trae_serie(std::string_view strserie) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT numserie, numinv1, numinv2 FROM v_usadas WHERE numserie = $1", {Publico::LimpiaCadena(strserie)},
      db::CursorType::ForwardOnly);
  // "NA" when no unit has the serial. When several do, only the first row read is used.
  if (rs.bof() && rs.eof()) return "NA";
  // Both numbers are joined with no separator or padding: numinv1 7 and numinv2 12345 give
  // "U712345".
  return "U" + std::to_string(rs.value("numinv1").toInteger()) + std::to_string(rs.value("numinv2").toLong());
}

void v_usadas::trae_inventario(std::string_view strserie) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT numinv1, numinv2 FROM v_usadas WHERE numserie = $1",
                                                         {Publico::LimpiaCadena(strserie)},
                                                         db::CursorType::ForwardOnly);
  // No match leaves the current inventory number untouched.
  if (rs.bof() && rs.eof()) return;
  NumInv1 = rs.value("numinv1").toInteger();
  NumInv2 = rs.value("numinv2").toLong();
}

void v_usadas::registra_kardex(std::string_view vTipoVta, std::int16_t vNumInv1, std::int32_t vNumInv2,
                               std::string_view vMovto) {
  // The sale type is forwarded as given, unlike elimina_usadas, which always uses "U".
  OperacionesUnidad::RegistraKardex({std::string(vTipoVta), vNumInv1, vNumInv2}, vMovto);
}

bool v_usadas::Revisa_CxP(std::string_view vTipoVta, std::int16_t vNumInv1, std::int32_t vNumInv2) {
  return OperacionesUnidad::Revisa_CxP({std::string(vTipoVta), vNumInv1, vNumInv2});
}

bool v_usadas::validaNumserie(std::string_view vVin) {
  const NumeroSerie::Revision revision = NumeroSerie::RevisaUsada(vVin);
  // The failure text comes from NumeroSerie and is shown as it is.
  if (!revision.valida()) {
    Publico::Aviso(revision.falla, forms::vbInformation);
    return false;
  }
  // Only AnioMod changes; anomod, the column saved by graba_usadas, is not touched.
  AnioMod = revision.anio;
  return true;
}

void v_usadas::Actualiza_Estado(std::int16_t iNuminv1, std::int32_t iNuminv2, std::string_view sEstado) {
  // Actualiza runs the statement and handles its failure, so nothing reaches the caller.
  OperacionesUnidad::Actualiza([&] {
    Publico::vg_Conexion->execute("UPDATE v_usadas SET estado = $1 WHERE numinv1 = $2 AND numinv2 = $3",
                                  {std::string(sEstado), iNuminv1, iNuminv2});
  });
}

void v_usadas::Desbloquea_Unidad(std::int16_t iNuminv1, std::int32_t iNuminv2) {
  OperacionesUnidad::Actualiza([&] {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT sumad FROM v_usadas WHERE numinv1 = $1 AND numinv2 = $2", {iNuminv1, iNuminv2},
        db::CursorType::ForwardOnly);
    // A missing unit leaves the state unchanged.
    if (rs.bof() && rs.eof()) return;
    // The value is taken before close, since the set is not read again.
    const vb::Variant suma = rs.value("sumad");
    rs.close();
    // A Null sum counts as not costed. A sumad of 1500 gives "R", while Null or 0 gives "A".
    const bool costeada = !suma.isNull() && suma.toCurrency() > vb::Currency();
    Publico::vg_Conexion->execute("UPDATE v_usadas SET estado = $1 WHERE numinv1 = $2 AND numinv2 = $3",
                                  {std::string(costeada ? "R" : "A"), iNuminv1, iNuminv2});
  });
}

void v_usadas::Actualiza_Localidad(std::int16_t iNuminv1, std::int32_t iNuminv2, std::int16_t iLocali) {
  OperacionesUnidad::Actualiza([&] {
    Publico::vg_Conexion->execute("UPDATE v_usadas SET localida = $1 WHERE numinv1 = $2 AND numinv2 = $3",
                                  {iLocali, iNuminv1, iNuminv2});
  });
}

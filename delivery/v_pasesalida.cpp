/*
 * Reads, saves, restatuses and lists exit passes in v_pasesalida on the shared connection. Trae
 * either fills the record from a unit key's row through kColumnas or resets it to a new pass.
 * inserta_pase sends every field but Folio to ins_pase_salida. Actualiza_Status changes only the
 * status column and shows its own errors, so a caller can roll back.
 */
#include "delivery/v_pasesalida.h"

#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/vb/strings.h"

namespace {

// In the record's slot order; the key is read by no load.
const db::Columns<v_pasesalida> kColumnas{
    {"Folio", &v_pasesalida::Folio},
    {"fechapase", &v_pasesalida::fechapase},
    {"zentrolia", &v_pasesalida::zentrolia},
    {"fechaplan", &v_pasesalida::fechaplan},
    {"numfac", &v_pasesalida::numfac},
    {"fechafac", &v_pasesalida::fechafac},
    {"cartafac", &v_pasesalida::cartafac},
    {"numcartafac", &v_pasesalida::numcartafac},
    {"seguro", &v_pasesalida::seguro},
    {"polseguro", &v_pasesalida::polseguro},
    {"gtiaext", &v_pasesalida::gtiaext},
    {"numgtiaext", &v_pasesalida::numgtiaext},
    {"contrato", &v_pasesalida::contrato},
    {"numcontrato", &v_pasesalida::numcontrato},
    {"manual", &v_pasesalida::manual},
    {"pase", &v_pasesalida::pase},
    {"tipocred", &v_pasesalida::tipocred},
    {"tipoope", &v_pasesalida::tipoope},
    {"gtecredito", &v_pasesalida::gtecredito},
    {"gteventas", &v_pasesalida::gteventas},
    {"engcompleto", &v_pasesalida::engcompleto},
    {"comxapert", &v_pasesalida::comxapert},
    {"deposito", &v_pasesalida::deposito},
    {"idvendedor", &v_pasesalida::idvendedor},
    {"idfinanciero", &v_pasesalida::idfinanciero},
    {"idgteventas", &v_pasesalida::idgteventas},
    {"Status", &v_pasesalida::Status},
};

// Dates go to ins_pase_salida as text, day first, with a two-digit day and month and a four-digit
// year.
std::string Dia(const vb::Date& fecha) { return vb::Format(fecha, "dd/mm/yyyy"); }

}  // namespace

bool v_pasesalida::Trae(std::string_view tipovta, std::int16_t numinv1, std::int32_t numinv2) {
  // The bound values follow the placeholders: numinv2, numinv1, then the cleaned sale type.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_pasesalida WHERE numinv2 = $1 AND numinv1 = $2 AND tipovta = $3",
      {numinv2, numinv1, Publico::LimpiaCadena(tipovta)}, db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    // All three dates of a new pass take the same today, read once.
    const vb::Date hoy = core::Hoy();
    Folio = 0;
    fechapase = hoy;
    zentrolia = 0;
    fechaplan = hoy;
    numfac = 0;
    fechafac = hoy;
    cartafac = "0";
    numcartafac = 0;
    seguro = "0";
    polseguro = 0;
    gtiaext = "0";
    numgtiaext = 0;
    contrato = "0";
    numcontrato = 0;
    manual = "0";
    pase = "0";
    // A new pass defaults to finance-company credit on a credit operation, with Status "P".
    tipocred = "F";
    tipoope = "R";
    gtecredito.clear();
    gteventas.clear();
    engcompleto = "0";
    comxapert = "0";
    deposito = "0";
    idvendedor = "0";
    idfinanciero = "0";
    idgteventas = "0";
    Status = "P";
    return false;
  }
  kColumnas.read(rs, *this);
  return true;
}

bool v_pasesalida::inserta_pase() {
  // The 29 values go in the procedure's parameter order, with the unit key first and Status last;
  // Folio is left to the database.
  Publico::vg_Conexion->execute(
      "SELECT ins_pase_salida($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19,"
      " $20, $21, $22, $23, $24, $25, $26, $27, $28, $29)",
      {TIPOVTA,     NumInv1,     NumInv2,    Dia(fechapase), zentrolia,   Dia(fechaplan), numfac,     Dia(fechafac),
       cartafac,    numcartafac, seguro,     polseguro,      gtiaext,     numgtiaext,     contrato,   numcontrato,
       manual,      pase,        tipocred,   tipoope,        gtecredito,  gteventas,      engcompleto, comxapert,
       deposito,    idvendedor,  idfinanciero, idgteventas,  Status});
  // A failure throws before this line, so true is the only answer.
  return true;
}

bool v_pasesalida::Actualiza_Status(std::string_view status) {
  try {
    Publico::vg_Conexion->execute(
        "UPDATE v_pasesalida SET status = $1 WHERE numinv2 = $2 AND numinv1 = $3 AND tipovta = $4",
        {std::string(status), NumInv2, NumInv1, TIPOVTA});
    return true;
  } catch (const db::Error& error) {
    core::MuestraErrorOcurrido(error);
    return false;
  }
}

db::Resultset v_pasesalida::lista() {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_pasesalida ORDER BY tipovta, numinv1, numinv2", {}, db::CursorType::Static);
  // Moving to the last row and back makes the row count known before the set is returned.
  if (!rs.eof()) {
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

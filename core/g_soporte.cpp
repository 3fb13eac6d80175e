/*
 * Loads, deletes and saves support requests of g_soporte. Trae reads one request by number into
 * the members through kColumnas, or resets them to a blank request with status "P" dated today.
 * Guarda sends every member to g_ins_soporte and returns the number it gives back; elimina deletes
 * by NumSolicitud. Database failures in elimina and Guarda do not reach the caller: elimina just
 * returns and Guarda returns 0.
 */
#include "core/g_soporte.h"

#include "core/aviso.h"
#include "core/login_state.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"

namespace {

// Read as the record lists them; no column may be Null.
const db::Columns<G_Soporte> kColumnas{
    {"NumSolicitud", &G_Soporte::NumSolicitud}, {"Fecha", &G_Soporte::Fecha},
    {"Usuario", &G_Soporte::Usuario},           {"NumIP", &G_Soporte::NumIP},
    {"Agencia", &G_Soporte::Agencia},           {"Solicitante", &G_Soporte::Solicitante},
    {"Depto", &G_Soporte::Depto},               {"Modulo", &G_Soporte::Modulo},
    {"solicitud", &G_Soporte::solicitud},       {"Status", &G_Soporte::Status},
    {"Asesor", &G_Soporte::Asesor},             {"FechaResp", &G_Soporte::FechaResp},
    {"respuesta", &G_Soporte::respuesta},       {"Observaciones", &G_Soporte::Observaciones},
};

}  // namespace

bool G_Soporte::Trae(std::int32_t Dato) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM g_soporte WHERE numsolicitud = $1", {Dato},
                                                         db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    // The workstation's clock (forms::Now), not the login's server date, dates a blank request and
    // its response.
    const vb::Date hoy = forms::Now().dateOnly();
    NumSolicitud = 0;
    Fecha = hoy;
    Usuario.clear();
    NumIP.clear();
    Agencia.clear();
    Solicitante.clear();
    Depto.clear();
    Modulo.clear();
    solicitud.clear();
    Status = "P";
    Asesor.clear();
    FechaResp = hoy;
    respuesta.clear();
    Observaciones.clear();
    return false;
  }
  kColumnas.read(rs, *this);
  return true;
}

void G_Soporte::elimina() {
  // 0 means no request is loaded, so nothing is deleted.
  if (NumSolicitud == 0) return;
  std::int64_t borradas = 0;
  try {
    borradas = Publico::vg_Conexion->execute("DELETE FROM g_soporte WHERE numsolicitud = $1", {NumSolicitud});
  } catch (const std::exception&) {
    // The request stays; the record reports nothing of the database.
    return;
  }
  // execute gives the number of rows removed; 0 means the row was already gone.
  if (borradas == 0) Publico::Aviso("Este registro ya fue eliminado...", forms::vbInformation);
}

// `nuevo` is not read; the procedure receives NumSolicitud, which is 0 after a Trae that found
// nothing.
std::int32_t G_Soporte::Guarda(bool /*nuevo*/) {
  try {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT g_ins_soporte($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12)",
        {NumSolicitud, Usuario, NumIP, Agencia, Solicitante, Depto, Modulo, solicitud, Status, Asesor, respuesta,
         Observaciones},
        db::CursorType::ForwardOnly);
    // The first column of the procedure's row is the request number; no row gives 0, the same
    // value a failure returns.
    return rs.eof() ? 0 : rs.value(0).toLong();
  } catch (const std::exception&) {
    return 0;
  }
}

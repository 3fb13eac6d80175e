/*
 * Reads and saves RFC exceptions in g_rfc_exc on the shared connection. Trae looks a row up by RFC
 * and fills every member, or sets the defaults of a new exception. Guarda then looks the row up by
 * IDRegistro, inserting when no row has that id and updating otherwise, so the usual order is
 * Trae, edit the members, Guarda.
 */
#include "core/g_rfcexc.h"

#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"

namespace {

// Every column must be non-Null; the two dates are date columns, without a time of day.
const db::Columns<g_RfcExc> kColumnas{
    {"IDRegistro", &g_RfcExc::IDRegistro}, {"RFC", &g_RfcExc::RFC},           {"Nombre", &g_RfcExc::Nombre},
    {"Motivo", &g_RfcExc::Motivo},         {"Usuario", &g_RfcExc::Usuario},   {"Vigencia", &g_RfcExc::Vigencia},
    {"Fecapli", &g_RfcExc::Fecapli},
};
// What a save writes into a row, new or not.
const db::Columns<g_RfcExc> kGuardadas{
    {"RFC", &g_RfcExc::RFC},
    {"Nombre", &g_RfcExc::Nombre},
    {"Motivo", &g_RfcExc::Motivo},
    {"Vigencia", &g_RfcExc::Vigencia},
};

}  // namespace

bool g_RfcExc::Trae(const std::string& rfc) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM g_rfc_exc WHERE rfc = $1", {rfc},
                                                         db::CursorType::ForwardOnly);
  // RFC is not reset, so the value the caller passed goes into a new row on save.
  if (rs.eof()) {
    IDRegistro = 0;
    Nombre.clear();
    Motivo.clear();
    Usuario.clear();
    Vigencia = Publico::vg_FechaServidor.dateOnly();
    Fecapli = vb::Date::noDate1980();
    return false;
  }
  kColumnas.read(rs, *this);
  return true;
}

void g_RfcExc::Guarda() {
  try {
    db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM g_rfc_exc WHERE idregistro = $1",
                                                           {IDRegistro}, db::CursorType::Keyset);
    // Only a new row gets Usuario and the recording date; an update leaves both as stored, since
    // kGuardadas does not write them.
    if (rs.bof() && rs.eof()) {
      rs.addNew();
      rs.setValue("Usuario", Usuario);
      rs.setValue("Fecapli", Publico::vg_FechaServidor.dateOnly());
    } else {
      rs.edit();
    }
    kGuardadas.write(*this, rs);
    rs.update();
  } catch (const std::exception& e) {
    // The failure is shown here and not passed on; the caller goes on as after a save.
    core::MuestraErrorOcurrido(e);
  }
}

#include "core/g_rfcexc.h"

#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/db/connection.h"

bool g_RfcExc::Trae(const std::string& rfc) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM g_rfc_exc WHERE rfc = $1", {rfc},
                                                         db::CursorType::ForwardOnly);
  if (rs.eof()) {
    IDRegistro = 0;
    Nombre.clear();
    Motivo.clear();
    Usuario.clear();
    Vigencia = Publico::vg_FechaServidor;
    Fecapli = vb::Date::noDate1980();
    return false;
  }
  IDRegistro = rs.value("IDRegistro").toLong();
  RFC = rs.value("RFC").toString();
  Nombre = rs.value("Nombre").toString();
  Motivo = rs.value("Motivo").toString();
  Usuario = rs.value("Usuario").toString();
  Vigencia = rs.value("Vigencia").toDate().dateOnly();
  Fecapli = rs.value("Fecapli").toDate().dateOnly();
  return true;
}

void g_RfcExc::Guarda() {
  try {
    db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM g_rfc_exc WHERE idregistro = $1",
                                                           {IDRegistro}, db::CursorType::Keyset);
    if (rs.bof() && rs.eof()) {
      rs.addNew();
      rs.setValue("Usuario", Usuario);
      rs.setValue("Fecapli", Publico::vg_FechaServidor.dateOnly());
    } else {
      rs.edit();
    }
    rs.setValue("RFC", RFC);
    rs.setValue("Nombre", Nombre);
    rs.setValue("Motivo", Motivo);
    rs.setValue("Vigencia", Vigencia.dateOnly());
    rs.update();
  } catch (const std::exception& e) {
    core::MuestraErrorOcurrido(e);
  }
}

/*
 * Maps the operation type record to v_zentrol through one column table, kColumnas, used for
 * reading, writing and ordering. lista returns all types, Trae loads one by key, elimina deletes
 * by Clave, and Guarda inserts or updates by Clave. Database errors are shown to the person and
 * never reach the caller.
 */
#include "plan/v_zentrol.h"

#include "core/aviso.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace {

// Clave has no Null rule. Every other column reads Null as empty text or 0.
const db::Columns<v_zentrol> kColumnas{
    {"clave", &v_zentrol::Clave},
    {"descripcion", &v_zentrol::Descripcion, db::NullAsEmpty},
    {"tipo", &v_zentrol::Tipo, db::NullAsEmpty},
    {"dias", &v_zentrol::Dias, db::NullAsZero},
    {"cveformapago", &v_zentrol::CveFormaPago, db::NullAsZero},
    {"cvecondpago", &v_zentrol::CveCondpago, db::NullAsZero},
    {"cveleyenda3", &v_zentrol::CveLeyenda3, db::NullAsZero},
    {"tipocomi", &v_zentrol::TipoComi, db::NullAsEmpty},
    {"vtaprov", &v_zentrol::VtaProv, db::NullAsEmpty},
    {"alias", &v_zentrol::Alias, db::NullAsEmpty},
};

constexpr const char* kPorClave = "SELECT * FROM v_zentrol WHERE clave = $1";

// The refusal to delete a type that plans or quotations still name.
constexpr int kTipoEnUso = 50020;

}  // namespace

// When the set is not empty, moving to the last row and back fetches every row, so the row count
// is known while the cursor sits on row 1.
db::Resultset v_zentrol::lista(const std::string& orden) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_zentrol ORDER BY " + kColumnas.orderBy(orden, "v_zentrol", db::OrderForm::ColumnsWithDirection),
      {}, db::CursorType::Static);
  if (!rs.eof()) {
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

bool v_zentrol::Trae(std::int16_t intClave) {
  try {
    db::Resultset rs = Publico::vg_Conexion->openResultset(kPorClave, {intClave}, db::CursorType::ForwardOnly);
    // bof and eof together mean no row.
    if (!(rs.bof() && rs.eof())) {
      kColumnas.read(rs, *this);
      return true;
    }
  } catch (const db::Error& error) {
    // After the error is shown, control falls through to the not-found clearing.
    core::MuestraErrorOcurrido(error);
  }
  Descripcion.clear();
  Tipo.clear();
  TipoComi.clear();
  VtaProv.clear();
  Alias.clear();
  Dias = CveFormaPago = CveCondpago = CveLeyenda3 = 0;
  return false;
}

void v_zentrol::elimina() {
  if (Clave == 0) return;
  try {
    // No row affected means someone else already deleted it.
    if (Publico::vg_Conexion->execute("DELETE FROM v_zentrol WHERE clave = $1", {Clave}) == 0)
      Publico::Aviso("Este Registro ya fue Eliminado...", forms::vbInformation);
  } catch (const db::Error& error) {
    // Error 50020 is the refusal for a type still in use. Any other error is shown unchanged.
    if (error.number() == kTipoEnUso)
      Publico::Aviso("Existen Documentos Pendientes. Imposible Eliminar...", forms::vbCritical);
    else
      core::MuestraErrorOcurrido(error);
  }
}

bool v_zentrol::Guarda() {
  if (Clave == 0) return false;
  try {
    // A keyset cursor lets the found row be edited, and addNew inserts when the key is missing.
    db::Resultset rs = Publico::vg_Conexion->openResultset(kPorClave, {Clave}, db::CursorType::Keyset);
    if (rs.bof() && rs.eof())
      rs.addNew();
    else
      rs.edit();
    kColumnas.write(*this, rs);
    rs.update();
    return true;
  } catch (const db::Error& error) {
    core::MuestraErrorOcurrido(error);
    return false;
  }
}

/*
 * Loads, lists, saves and deletes the branches of v_locali on the shared connection. The column
 * map kColumnas serves both directions: Trae reads a row into the object with it and Guarda writes
 * the object back. kResponsables writes only the five manager columns. Both writers open a keyset
 * cursor on Clave, so the key must be set before either is called. elimina turns the database's
 * refusal codes into message boxes, while CargaCMB and NextFolio read single columns and leave the
 * object untouched.
 */
#include "catalogs/v_locali.h"

#include "core/aviso.h"
#include "core/login_state.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/forms/lists.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

namespace {

// The names, series, legal data, approvals and file references read a Null as empty; every
// other column must hold a value.
const db::Columns<v_locali> kColumnas{
    {"Clave", &v_locali::Clave},
    {"Descrip", &v_locali::Descrip, db::NullAsEmpty},
    {"abre", &v_locali::abre, db::NullAsEmpty},
    {"Facturas", &v_locali::Facturas},
    {"NotaCred", &v_locali::NotaCred},
    {"NotaCarg", &v_locali::NotaCarg},
    {"NotaGast", &v_locali::NotaGast},
    {"Forma", &v_locali::Forma},
    {"piva", &v_locali::piva},
    {"iesp", &v_locali::iesp},
    {"gtegral", &v_locali::gtegral},
    {"gtevent", &v_locali::gtevent},
    {"gtecred", &v_locali::gtecred},
    {"gteadmvo", &v_locali::gteadmvo},
    {"Numope", &v_locali::Numope},
    {"Carfac", &v_locali::Carfac},
    {"tipoloc", &v_locali::tipoloc},
    {"gteusa", &v_locali::gteusa},
    {"Caja", &v_locali::Caja},
    {"Depcia", &v_locali::Depcia},
    {"SerieCfd", &v_locali::SerieCfd, db::NullAsEmpty},
    {"SerieNcr", &v_locali::SerieNcr, db::NullAsEmpty},
    {"SerieAnt", &v_locali::SerieAnt, db::NullAsEmpty},
    {"Status", &v_locali::Status},
    {"NumCopias", &v_locali::NumCopias},
    {"GrupoBon", &v_locali::GrupoBon},
    {"ReqProsUsadas", &v_locali::ReqProsUsadas},
    {"empresa", &v_locali::empresa},
    {"Representante", &v_locali::Representante, db::NullAsEmpty},
    {"correo", &v_locali::correo, db::NullAsEmpty},
    {"Credencial", &v_locali::Credencial, db::NullAsEmpty},
    {"AprobaNuevo", &v_locali::AprobaNuevo, db::NullAsEmpty},
    {"FechaNuevo", &v_locali::FechaNuevo},
    {"AprobaUsado", &v_locali::AprobaUsado, db::NullAsEmpty},
    {"FechaUsado", &v_locali::FechaUsado},
    {"NPoder", &v_locali::NPoder},
    {"ExpedienteN", &v_locali::ExpedienteN, db::NullAsEmpty},
    {"ExpedienteU", &v_locali::ExpedienteU, db::NullAsEmpty},
    {"EscrituraP", &v_locali::EscrituraP, db::NullAsEmpty},
    {"MySales", &v_locali::MySales},
};

// The five managers, which Guarda_Responsables writes alone.
const db::Columns<v_locali> kResponsables{
    {"gtegral", &v_locali::gtegral}, {"gtevent", &v_locali::gtevent}, {"gtecred", &v_locali::gtecred},
    {"gteadmvo", &v_locali::gteadmvo}, {"gteusa", &v_locali::gteusa},
};

constexpr const char* kPorClave = "SELECT * FROM v_locali WHERE clave = $1";

}  // namespace

bool v_locali::Trae(std::int16_t intClave) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_locali WHERE clave = $1", {intClave},
                                                         db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    // Clave survives the reset, so a failed load keeps the caller's current key, not intClave. For
    // example, with Clave 5, Trae(9) not found leaves Clave 5 and the defaults below.
    const std::int16_t clave = Clave;
    *this = v_locali{};
    Clave = clave;
    Status = "A";
    tipoloc = "P";
    Forma = "I";
    ReqProsUsadas = "N";
    FechaNuevo = vb::Date::noDate1980();
    FechaUsado = vb::Date::noDate1980();
    return false;
  }
  kColumnas.read(rs, *this);
  // Any time part stored with the approval dates is dropped, leaving midnight of the same day.
  FechaNuevo = FechaNuevo.dateOnly();
  FechaUsado = FechaUsado.dateOnly();
  return true;
}

db::Resultset v_locali::lista(std::string_view ordenar, bool Configurada) {
  // orderBy checks `ordenar` against the mapped column names before it enters the SQL text, the
  // one part of the statement that is not bound. An unknown name fails here, before anything runs.
  const std::string columna = kColumnas.orderBy(ordenar, "v_locali");
  std::string sql = "SELECT * FROM v_locali WHERE status = 'A'";
  // caja 0 means no cash desk, so Configurada keeps only the branches that have one.
  if (Configurada) sql += " AND caja <> 0";
  sql += " ORDER BY " + columna;
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, {}, db::CursorType::Static);
  if (!rs.eof()) {
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

void v_locali::Guarda() {
  // Key 0 is taken as no branch, and nothing is saved.
  if (Clave == 0) return;
  db::Resultset rs = Publico::vg_Conexion->openResultset(kPorClave, {Clave}, db::CursorType::Keyset);
  // When no row has the key, a new one is added and Clave goes in with the other mapped columns.
  // Otherwise the existing row is edited in place.
  if (rs.bof() && rs.eof())
    rs.addNew();
  else
    rs.edit();
  kColumnas.write(*this, rs);
  rs.update();
}

void v_locali::Guarda_Responsables() {
  if (Clave == 0) return;
  db::Resultset rs = Publico::vg_Conexion->openResultset(kPorClave, {Clave}, db::CursorType::Keyset);
  // Unlike Guarda, this never creates a missing branch.
  if (rs.bof() && rs.eof()) return;
  rs.edit();
  kResponsables.write(*this, rs);
  rs.update();
}

void v_locali::elimina() {
  if (Clave == 0) return;
  try {
    // execute returns the number of rows deleted. 0 means the branch was already removed.
    if (Publico::vg_Conexion->execute("DELETE FROM v_locali WHERE clave = $1", {Clave}) == 0)
      Publico::Aviso("Este Registro ya fue Eliminado...", forms::vbInformation);
  } catch (const db::Error& e) {
    // Only the three refusals for a branch still in use become boxes. Any other error is rethrown
    // unchanged.
    switch (e.number()) {
      case 50010:
        Publico::Aviso("Localidad ya se encuentra en Unidades. No se puede Eliminar...", forms::vbCritical);
        break;
      case 50011:
        Publico::Aviso("Localidad ya se encuentra en Pedidos. No se puede Eliminar...", forms::vbCritical);
        break;
      case 50012:
        Publico::Aviso("Localidad ya se encuentra en Unidades Usadas. No se puede Eliminar...", forms::vbCritical);
        break;
      default: throw;
    }
  }
}

bool v_locali::CargaCMB(forms::ComboBox& cmb) {
  // coalesce keeps a branch with no name in the list, as "7 - " for example, rather than a Null
  // item.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT clave::text || ' - ' || coalesce(descrip, '') AS texto FROM v_locali ORDER BY clave", {},
      db::CursorType::ForwardOnly);
  // Checked before Clear, so an empty table leaves the combo's current items.
  if (rs.bof() && rs.eof()) return false;
  cmb.Clear();
  for (; !rs.eof(); rs.moveNext()) cmb.AddItem(rs.value(0).toString());
  return true;
}

vb::Variant v_locali::NextFolio(std::int16_t iLocali, std::string_view sForma) {
  // For the company-wide scheme "G" the counter is read from v_parame's first row. For any other
  // letter it comes from the branch's own row, with a Null counter read as 1.
  db::Resultset rs =
      sForma == "G"
          ? Publico::vg_Conexion->openResultset("SELECT carfac FROM v_parame", {}, db::CursorType::ForwardOnly)
          : Publico::vg_Conexion->openResultset("SELECT coalesce(carfac, 1) AS carfac FROM v_locali WHERE clave = $1",
                                                {iLocali}, db::CursorType::ForwardOnly);
  // An unknown branch or an empty v_parame gives an Empty variant.
  if (rs.eof()) return vb::Variant();
  return rs.value(0);
}

/*
 * Loads, lists, saves and deletes rows of v_agente on the shared connection. Each lookup opens its
 * own result set and hands it to carga. carga copies the row into the properties through
 * kColumnas, or resets them when the set is empty; descuen is handled beside the map. Guarda and
 * elimina act on the row of the current nume, so nume must be loaded or assigned first.
 */
#include "core/v_agente.h"

#include "core/aviso.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// Every column but descuen, a single-precision number read and written on its own; the texts
// read a Null as empty.
const db::Columns<v_agente> kColumnas{
    {"nume", &v_agente::nume},
    {"nombre", &v_agente::Nombre, db::NullAsEmpty},
    {"base", &v_agente::Base, db::NullAsEmpty},
    {"iniciale", &v_agente::iniciale, db::NullAsEmpty},
    {"usuario", &v_agente::usuarioV, db::NullAsEmpty},
    {"promotor", &v_agente::promotor, db::NullAsEmpty},
    {"status", &v_agente::Status, db::NullAsEmpty},
    {"alias", &v_agente::Alias, db::NullAsEmpty},
    {"mysales", &v_agente::MySales, db::NullAsEmpty},
};

// Every column of the table, descuen included. These are the only names lista accepts for ORDER
// BY, so the column text pasted into the statement always comes from this list.
constexpr std::string_view kColumnasTabla[] = {"nume",    "nombre",   "base",   "descuen", "iniciale",
                                               "usuario", "promotor", "status", "alias",   "mysales"};

}  // namespace

std::shared_ptr<forms::XArray> v_agente::Arreglo() {
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

db::Resultset v_agente::lista(std::string_view str_nume, std::string_view sStatus) {
  const std::string columna = db::requireOrderBy(str_nume, db::OrderForm::Column, kColumnasTabla, "v_agente");
  db::Params parametros;
  std::string sql = "SELECT * FROM v_agente";
  if (!sStatus.empty()) {
    sql += " WHERE status = $1";
    parametros.add(std::string(sStatus));
  }
  sql += " ORDER BY " + columna;
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, parametros, db::CursorType::Static);
  if (!rs.eof()) {
    // Moving to the last row and back makes the static set know its row count before it is
    // returned, positioned on its first row.
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

bool v_agente::carga(db::Resultset& rs) {
  // An empty set resets every property except nume and the list. Status goes back to "A" rather
  // than to empty.
  if (rs.bof() && rs.eof()) {
    Nombre.clear();
    Base.clear();
    descuen = 0;
    iniciale.clear();
    usuarioV.clear();
    promotor.clear();
    Status = "A";
    Alias.clear();
    MySales.clear();
    return false;
  }
  kColumnas.read(rs, *this);
  // descuen is read as a double and narrowed to float.
  descuen = static_cast<float>(rs.value("descuen").toDouble());
  return true;
}

bool v_agente::Trae(std::int16_t intnume) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_agente WHERE nume = $1", {intnume},
                                                         db::CursorType::ForwardOnly);
  return carga(rs);
}

bool v_agente::traeLike(std::string_view NombreCom) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_agente WHERE nombre LIKE '%' || $1 || '%' ORDER BY nume LIMIT 1", {std::string(NombreCom)},
      db::CursorType::ForwardOnly);
  return carga(rs);
}

bool v_agente::Trae_usuario(std::string_view vusur) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_agente WHERE usuario = $1 ORDER BY nume LIMIT 1", {vb::RTrim(vusur)},
      db::CursorType::ForwardOnly);
  return carga(rs);
}

bool v_agente::Existe_usuario_Agente(std::int16_t vnume, std::string_view vusur) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT 1 FROM v_agente WHERE usuario = $1 AND nume <> $2 LIMIT 1", {vb::RTrim(vusur), vnume},
      db::CursorType::ForwardOnly);
  // Any row found means True; no column is read.
  return !(rs.bof() && rs.eof());
}

std::int16_t v_agente::traeMax() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT max(nume) AS maximo FROM v_agente", {},
                                                         db::CursorType::ForwardOnly);
  const vb::Variant maximo = rs.value("maximo");
  // max over an empty table is Null, so the first number is 1. Otherwise the result is the highest
  // plus 1: for example, 41 gives 42.
  if (maximo.isNull()) return 1;
  return vb::CInt(maximo.toLong() + 1);
}

void v_agente::CargaAgente() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT nume, nombre FROM v_agente ORDER BY nombre", {},
                                                         db::CursorType::Static);
  if (rs.bof() && rs.eof()) return;
  const auto comoTexto = [](std::string_view valor) { return std::string(valor); };
  // Each row adds the name as column 0 and the number as column 1, both as text. A Null in either
  // column is not accepted.
  core::LlenaLista(*Arreglo(), rs, {{"nombre", db::NullFails, comoTexto}, {"nume", db::NullFails, comoTexto}});
}

void v_agente::Guarda() {
  if (nume == 0) return;
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_agente WHERE nume = $1", {nume},
                                                         db::CursorType::Keyset);
  // A keyset cursor lets the row be edited in place, or added when the number has no row yet.
  if (rs.bof() && rs.eof())
    rs.addNew();
  else
    rs.edit();
  kColumnas.write(*this, rs);
  // descuen is written outside the map, before the single update that stores the whole row.
  rs.setValue("descuen", descuen);
  rs.update();
}

void v_agente::elimina() {
  if (nume == 0) return;
  try {
    // A delete that affects no row means the row is already gone, so only an information box is
    // shown.
    if (Publico::vg_Conexion->execute("DELETE FROM v_agente WHERE nume = $1", {nume}) == 0)
      Publico::Aviso("Este registro ya fue eliminado...", forms::vbInformation);
  } catch (const db::Error& e) {
    switch (e.number()) {
      case 50013:
        Publico::Aviso("El Agente ya se encuentra en Pedidos. No se puede Eliminar...", forms::vbCritical);
        break;
      case 50014:
        Publico::Aviso("El Agente ya tiene Movimientos en Unidades. No se puede Eliminar...", forms::vbCritical);
        break;
      case 50015:
        Publico::Aviso("El Agente ya tiene Movimientos en Cotizaciones. No se puede Eliminar...", forms::vbCritical);
        break;
      // Any other database error reaches the caller unchanged. An exception that is not a
      // db::Error is not caught here at all.
      default: throw;
    }
  }
}

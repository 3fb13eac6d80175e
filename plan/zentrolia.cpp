/*
 * Sends the plan's writes to the database's stored functions, with every value bound as a numbered
 * placeholder. The 93 plan values, plus the revision as a 94th, go through Enlazados and then
 * either v_ins_zentrol or v_ins_zentrol_y_recibos. The 11 receipt values have some empty texts
 * turned into Null and are queued with executeLater. The overloads without a connection use the
 * shared Publico::vg_Conexion.
 */
#include "plan/zentrolia.h"

#include <string>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/resultset.h"

namespace plan {

namespace {

// "$1, $2, ..., $n".
std::string Marcas(std::size_t n) {
  std::string marcas;
  // For n = 3 this gives "$1, $2, $3"; for n = 0 it gives an empty text.
  for (std::size_t i = 1; i <= n; ++i) marcas += (i > 1 ? ", $" : "$") + std::to_string(i);
  return marcas;
}

// An empty text is the null of a number.
vb::Variant NuloSiVacio(const vb::Variant& valor) {
  // An Empty variant and an empty text both become Null; any other value, including a blank but
  // non-empty text, passes unchanged.
  if (valor.isEmpty()) return vb::Variant(vb::Null);
  const std::string* texto = valor.ifString();
  return texto && texto->empty() ? vb::Variant(vb::Null) : valor;
}

// The 93 values and, 94th, the revision the writer read (null: none to compare).
db::Params Enlazados(const std::vector<vb::Variant>& valores, std::optional<std::int32_t> revision) {
  // The count is checked before anything is sent; the 93 values plus the revision fill exactly the
  // 94 placeholders that Marcas(94) writes.
  if (valores.size() != 93) throw db::Error(db::ErrorKind::Usage, "v_ins_zentrol recibe 93 valores");
  std::vector<vb::Variant> enlazados = valores;
  enlazados.push_back(revision ? vb::Variant(*revision) : vb::Variant(vb::Null));
  return db::Params(enlazados);
}

}  // namespace

std::string UnidadAsignada(std::int32_t numope) {
  return "La Unidad ya está asignada al Zentrolia No. " + std::to_string(numope);
}

std::optional<std::int32_t> PlanConLaUnidad(db::Connection& cn, const std::string& serie, std::int32_t numope) {
  // An empty serial sends no query.
  if (serie.empty()) return std::nullopt;
  db::Resultset rs = cn.openResultset(
      "SELECT numope FROM v_zentrolia WHERE numserie = $1 AND numope <> $2 AND status IN ('V', 'F')"
      " ORDER BY numope LIMIT 1",
      {serie, numope}, db::CursorType::ForwardOnly);
  if (rs.eof()) return std::nullopt;
  return rs.value(0).toLong();
}

std::int32_t v_ins_zentrol(const std::vector<vb::Variant>& valores, std::optional<std::int32_t> revision) {
  return v_ins_zentrol(*Publico::vg_Conexion, valores, revision);
}

std::int32_t v_ins_zentrol(db::Connection& cn, const std::vector<vb::Variant>& valores,
                           std::optional<std::int32_t> revision) {
  db::Params enlazados = Enlazados(valores, revision);
  db::Resultset rs = cn.openResultset("SELECT numope FROM v_ins_zentrol(" + Marcas(94) + ")", enlazados,
                                      db::CursorType::ForwardOnly);
  std::int32_t numope = 0;
  // If the function answers several rows, the last one's numope wins; with no rows the result
  // stays 0.
  for (; !rs.eof(); rs.moveNext()) numope = rs.value(0).toLong();
  return numope;
}

db::Resultset v_ins_zentrol_y_recibos(const std::vector<vb::Variant>& valores,
                                      std::optional<std::int32_t> revision) {
  db::Params enlazados = Enlazados(valores, revision);
  // The LEFT JOIN keeps one row, with retenido false, for a plan that held no receipts.
  return Publico::vg_Conexion->openResultset(
      "SELECT z.numope, a.numficha, a.cajero, coalesce(a.tipomov, '') AS tipomov, a.anticipo,"
      " a.numope IS NOT NULL AS retenido FROM v_ins_zentrol(" +
          Marcas(94) + ") z LEFT JOIN v_zentrolia_ant a ON a.numope = z.numope",
      enlazados, db::CursorType::Static);
}

void V_Ins_Anticipos(const std::vector<vb::Variant>& valores) { V_Ins_Anticipos(*Publico::vg_Conexion, valores); }

void V_Ins_Anticipos(db::Connection& cn, const std::vector<vb::Variant>& valores) {
  if (valores.size() != 11) throw db::Error(db::ErrorKind::Usage, "V_Ins_Anticipos recibe 11 valores");
  std::vector<vb::Variant> enlazados = valores;
  // Positions count from 0; an empty text at any of these six becomes Null, while the others are
  // bound as given.
  for (std::size_t i : {2u, 3u, 4u, 5u, 6u, 8u}) enlazados[i] = NuloSiVacio(enlazados[i]);
  // Outside a transaction this runs at once, so an error raises here; inside one, it rides with
  // the next request.
  cn.executeLater("SELECT v_ins_anticipos(" + Marcas(11) + ")", db::Params(enlazados));
}

}  // namespace plan

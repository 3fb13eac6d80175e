/*
 * Reads G_PARAME rows one query at a time and turns them into the typed answers the desk needs.
 * Lee runs the query, adding the status filter when asked, and hands back the first row's two
 * values. The private helpers apply the shared rules: texto treats Null as missing, direccion
 * keeps a Null text as empty, esBandera matches a flag exactly, and dias rounds and clamps a day
 * count. Each public reader only names its module, number and status rule.
 */
#include "core/parametros.h"

#include <cmath>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace Parametros {
namespace {

// The row's text, or nothing when the row is missing or its text is Null.
std::optional<std::string> texto(std::string_view modulo, int numero, Estado estado) {
  const auto renglon = Lee(modulo, numero, estado);
  // A Null text and a missing row both give nothing, so a caller cannot tell them apart.
  if (!renglon || renglon->Valtext.isNull()) return std::nullopt;
  return renglon->Valtext.toString();
}

// The address of an active row: its text, empty when the text is Null; nothing when the row is
// missing (the client then keeps the address it had).
std::optional<std::string> direccion(std::string_view modulo, int numero) {
  const auto renglon = Lee(modulo, numero, Estado::SoloActivo);
  if (!renglon) return std::nullopt;
  // Unlike texto, a Null text gives the empty text, so a row that exists always yields an address.
  return renglon->Valtext.isNull() ? std::string() : renglon->Valtext.toString();
}

bool esBandera(std::string_view modulo, int numero, Estado estado, std::string_view valor) {
  const auto t = texto(modulo, numero, estado);
  return t && *t == valor;
}

// A number of days as the readers hold it (16 bits); 0 when the row or its number is missing.
std::int16_t dias(std::string_view modulo, int numero, Estado estado) {
  const auto renglon = Lee(modulo, numero, estado);
  if (!renglon || renglon->ValorNum.isNull()) return 0;
  // The number is rounded first, then clamped to the 16-bit range: 12.6 gives 13 and 40000.4 gives
  // 32767.
  const double valor = vb::Round(renglon->ValorNum.toDouble());
  if (valor > 32767.0) return 32767;
  if (valor < -32768.0) return -32768;
  return static_cast<std::int16_t>(valor);
}

}  // namespace

std::optional<Renglon> Lee(std::string_view modulo, int numero, Estado estado) {
  std::string sql = "SELECT valornum, valtext FROM g_parame WHERE modulo = $1 AND numvariable = $2";
  // Only the status filter is appended to the SQL text; module and number travel as parameters $1
  // and $2.
  if (estado == Estado::SoloActivo) sql += " AND status = 'A'";
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      sql, {std::string(modulo), numero}, db::CursorType::ForwardOnly);
  if (rs.eof()) return std::nullopt;
  // Both values are read into the Renglon before the result set is closed, so the answer does not
  // depend on it.
  Renglon renglon{rs.value("ValorNum"), rs.value("Valtext")};
  rs.close();
  return renglon;
}

bool RequiereEmail() { return esBandera("A", 1, Estado::SoloActivo, "S"); }

std::string TraeParametroD2() { return texto("D", 2, Estado::Cualquiera).value_or(""); }

std::string TraeLigaVersion() {
  const auto t = texto("D", 3, Estado::Cualquiera);
  // Only a present, non-Null text is trimmed; otherwise the built-in default address is returned
  // as it stands.
  return t ? vb::Trim(*t) : std::string(kLigaVersionOmision);
}

std::optional<vb::Currency> TraeImporteMinimoAnticipos() {
  const auto renglon = Lee("D", 4, Estado::Cualquiera);
  // A Null number means no minimum, the same as a missing row.
  if (!renglon || renglon->ValorNum.isNull()) return std::nullopt;
  return renglon->ValorNum.toCurrency();
}

bool UsadaACambioPorSelector() { return esBandera("D", 5, Estado::SoloActivo, "S"); }

std::int16_t TraeDiasVigenciaProspecto() { return dias("D", 6, Estado::SoloActivo); }

bool MuestraActualizaCliente() { return esBandera("D", 7, Estado::SoloActivo, "S"); }

std::int16_t TraeDiasUsadas() { return dias("D", 8, Estado::SoloActivo); }

// Unlike the other day counts, this row counts whatever its status.
std::int16_t TraeDiasVencidos() { return dias("D", 9, Estado::Cualquiera); }

std::optional<std::string> TraeRfcGenerico() { return texto("G", 1, Estado::Cualquiera); }

// Lower-casing the missing case's "" leaves it "".
std::string TraeCorreosAuditoria() { return vb::LCase(texto("G", 4, Estado::SoloActivo).value_or("")); }

std::optional<std::string> TraeUrlGateway() { return direccion("G", 5); }

bool EnviaHyundai() { return esBandera("G", 7, Estado::Cualquiera, "S"); }

std::optional<std::string> TraeUrlOrdenesKia() { return direccion("G", 10); }

std::string TraeLigaSAT() { return texto("G", 11, Estado::SoloActivo).value_or(""); }

// The flag looked for is "N", so a row with any other text, or no row, leaves the check running.
bool ValidacionSATApagada() { return esBandera("G", 14, Estado::SoloActivo, "N"); }

bool EnviaOrdenesHyundai() { return esBandera("S", 12, Estado::SoloActivo, "S"); }

}  // namespace Parametros

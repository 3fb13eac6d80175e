#pragma once
// The suite's parameter rows (table G_PARAME), addressed by module letter and number, each with a
// number (ValorNum), a text (Valtext) and an activity letter (STATUS, "A" active). The desk only
// reads them, at every use (nothing is cached), each on a result set of its own on the shared
// connection, so the SQL cursor layer's pending text and cursor stay as they were. Database
// errors reach the caller.
//
// One reader per row the desk uses, each with that row's own rule: whether only an active row
// counts, how the value is taken, and what a missing row means. A flag is compared exactly: "s"
// or "S " is not "S". A Null value counts as a missing row, except in the two gateway addresses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vb/currency.h"
#include "platform/vb/variant.h"

namespace Parametros {

struct Renglon {
  vb::Variant ValorNum;  // Null when the row holds none
  vb::Variant Valtext;   // Null when the row holds none
};

enum class Estado { SoloActivo, Cualquiera };

// The first row of (modulo, numero); with SoloActivo only a row whose STATUS is "A" counts.
// Nothing when there is no such row.
std::optional<Renglon> Lee(std::string_view modulo, int numero, Estado estado);

// A 1 (active): the customer's e-mail is required in the sale plan editor. Missing: optional.
bool RequiereEmail();
// D 2 (any status): a text nothing uses. Missing: "".
std::string TraeParametroD2();
// D 3 (any status), trimmed: the base address new versions are downloaded from; it ends with the
// separator the program's file name needs. Missing: kLigaVersionOmision.
std::string TraeLigaVersion();
inline constexpr std::string_view kLigaVersionOmision = "https://www.velquor.mx/actualizaciones/";
// D 4 (any status): the minimum total of a plan's down payments. Missing: no minimum.
std::optional<vb::Currency> TraeImporteMinimoAnticipos();
// D 5 (active) "S": the trade-in unit is picked in the used-unit picker. Missing: typed.
bool UsadaACambioPorSelector();
// D 6 (active): days a prospect's data stay valid. Missing: 0.
std::int16_t TraeDiasVigenciaProspecto();
// D 7 (active) "S": the sale plan editor shows "Actualizar Datos del Cliente". Missing: hidden.
bool MuestraActualizaCliente();
// D 8 (active): days after its invoice date an invoiced used unit is still offered. Missing: 0.
std::int16_t TraeDiasUsadas();
// D 9 (any status): the age in days from which open plans count as expired, for the caption of
// the expired-plans window. Missing: 0. The lists compare with kSubconsultaDiasVencidos inside
// their own query instead, so that a missing row lists nothing.
std::int16_t TraeDiasVencidos();
inline constexpr std::string_view kSubconsultaDiasVencidos =
    "(SELECT ValorNum FROM G_Parame WHERE Modulo = 'D' AND NumVariable = 9)";
// G 1 (any status): the generic RFC of a plan whose VAT is not itemised. Missing: nothing (the
// RFC field keeps its text).
std::optional<std::string> TraeRfcGenerico();
// G 4 (active), lower case: the recipients of the audit e-mail. Missing: "".
std::string TraeCorreosAuditoria();
// G 5 (active): the address of the makers' gateway service description; "" when its text is
// Null. Missing: nothing (the client keeps the address it had).
std::optional<std::string> TraeUrlGateway();
// G 7 (any status) "S": approvals and cancellations are sent to Hyundai. Missing: not sent.
bool EnviaHyundai();
// G 10 (active): the address of the gateway's Kia service-order interface; "" when its text is
// Null. Missing: nothing.
std::optional<std::string> TraeUrlOrdenesKia();
// G 11 (active): the page on which a person checks an RFC by hand. Missing: "".
std::string TraeLigaSAT();
// G 14 (active) "N": the SAT registry check of an RFC is switched off. Missing: the check runs.
bool ValidacionSATApagada();
// S 12 (active) "S": repair orders are sent to Hyundai. Missing: not sent.
bool EnviaOrdenesHyundai();

}  // namespace Parametros

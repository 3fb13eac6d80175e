#pragma once
// The notices to the maker that follow a plan's authorisation or cancellation, the makers' send
// logs they rely on, the MySales link they read, and the audit e-mail of a credit authorisation
// made without cash-desk receipts. The review window calls them with the values of its fields
// at the moment the action runs (the plan, the branch field, whether its "MySales" button
// shows); nothing here is remembered from one notice to the next.
//
// The maker is the shared company's distributor letter (Publico::vg_Empresa->Tipdis): "K" Kia,
// "H" Hyundai (only while the parameter row G 7 says "S"), any other letter no notice, no
// send-log statement, no call. The send logs (v_kia_bitacora_envios, v_hyd_bitacora_envios) get
// their pending plan rows from the database; a cancellation turns them into a pending
// cancellation, and nothing here ever marks them sent. Every notice carries the dealer code of
// the branch, read again before each call.
//
// The gateway clients show their own boxes when a notice fails; their results change nothing
// here: the plan keeps its new status and the log row stays pending for the re-send window.
// Database errors reach the caller.
//
// A cancellation is two steps: MarcaCancelacion inside the transaction that cancels the plan,
// so that a failed log update leaves the plan as it was; then, once it has committed,
// AvisaCancelacion. An authorisation sends its notices after its own commit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/connection.h"
#include "platform/vb/currency.h"

namespace services {

// The maker's dealer code of the branch's warehouse (v_locali.depcia -> o_depcia.dealercode);
// "" when the branch or its warehouse has none.
std::string Trae_DealerCode(std::int16_t localidad);

// The lead id of the plan's MySales link with `status` ("P" active, "K" cancelled); nothing when
// the plan has no such link.
std::optional<std::string> LeadMySales(std::int32_t numope, std::string_view status);
// Whether the plan has a MySales link row, whatever its status.
bool TieneLigaMySales(std::int32_t numope);

// After an authorisation: Kia sends the contract when the plan's pending plan row is in its send
// log, then, when the "MySales" button shows, the purchase order of `leadid` (the active link's,
// read before the confirmation). Hyundai sends the contract when its switch is on and the
// pending plan row is in its log.
void AvisaAutorizacion(std::int32_t numope, std::int16_t localidad, bool mySales, const std::string& leadid);

// Inside the cancellation's transaction: the plan's send-log rows of the company's maker become a
// pending cancellation (enviado 0, tipo "C"), whether or not there are any; on the shared
// connection or on the one the cancellation writes on.
void MarcaCancelacion(std::int32_t numope);
void MarcaCancelacion(std::int32_t numope, db::Connection& cn);
// After the cancellation has committed: the contract notice (the gateway reads the cancellation
// from the log row), with or without a log row; for Kia, when the "MySales" button shows and the
// plan has a cancelled link, its lead's purchase order.
void AvisaCancelacion(std::int32_t numope, std::int16_t localidad, bool mySales);

// What the audit e-mail says of the plan, as the review window shows it.
struct DatosAuditoria {
  std::int32_t numope = 0;
  std::string cliente;      // the customer's name
  std::string claveModelo;  // the model key box's value: "U..." a used unit
  std::string anio;         // model year field
  std::string version;      // version description field
  std::string asesor;       // salesperson field
  vb::Currency valorVenta;  // sale price field
};

// The audit-notice template of the company web service.
inline constexpr std::string_view kPlantillaAuditoria = "AUD";

// Sends the audit e-mail of a credit authorisation made without cash-desk receipts to the
// recipients of the parameter row G 4, through the company web service (Publico::EnviaCorreo,
// whose box tells a failure). True when the service took it.
bool envia_aviso_auditoria(const DatosAuditoria& datos);

}  // namespace services

#pragma once
// The writes of the decisions taken on a plan, apart from the windows that ask for them, on the
// connection they are given (the windows give the shared one): the review window's "Autoriza",
// "Rechaza" and "Cancela", the salesperson's cancellation (frm_cancela) and the cancellation of
// his expired plans (frm_ver_zentrol).
//
// Each writes only while the plan keeps the status and the revision the desk read (`Leido`;
// db/schema/705: every decision and every save of the editor counts the revision up, so that a
// change that keeps the status, a rejection back to "P" or a save, is seen too): it answers
// False, having written nothing, when another user changed the plan meanwhile, and the window
// then shows "El Zentrolia fue modificado por otro usuario. No se realizó ningún cambio.". Each is one
// transaction (db::runTransaction): a deadlock or serialization failure the server reports is run
// once more from the start; a second one, as any other database error, goes to the caller.
#include <cstdint>
#include <string>

#include "platform/db/connection.h"

namespace review {

// What a desk read of the plan when it loaded it.
struct Leido {
  std::string status;
  std::int32_t revision = 0;
};

// "Autoriza": the plan's status becomes the mode's letter (`origen`, "V" sales, "C" credit). A
// sales approval of a plan with a serial takes the unit (state "Z", among the used units for sale
// type "U") and takes it off every other plan not in "V" or "K", which falls back to "C" with its
// unit columns emptied; the unit's row is locked first, so approvals of one unit run one after the
// other. A unit already on another plan authorised by sales ("V") or invoiced ("F") is not taken
// twice: nothing is written and the answer names that plan.
struct Autorizacion {
  std::int32_t numope = 0;
  Leido leido;
  std::string origen;
  std::string serie;    // the unit's serial as the desk read it ("" none)
  std::string tipovta;  // "U" a used unit, else new
};
struct Autorizada {
  bool escrita = false;
  // Not written because plan planConLaUnidad holds the unit (plan::UnidadAsignada); 0: the plan
  // changed since the desk read it.
  std::int32_t planConLaUnidad = 0;
};
Autorizada EscribeAutorizacion(db::Connection& cn, const Autorizacion& decision);

// "Rechaza": back to "P", `motivo` (already cleaned) appended to the credit manager's remarks
// (`origen` "C") or to the sales remarks.
bool EscribeRechazo(db::Connection& cn, std::int32_t numope, const Leido& leido, const std::string& origen,
                    const std::string& motivo);

// "Cancela" of the review: status "K", `motivo` (already cleaned) as the remarks, the plan's
// receipts freed, its applied receipts and its MySales link dropped, its maker's send-log rows
// turned into a pending cancellation.
bool EscribeCancelacion(db::Connection& cn, std::int32_t numope, const Leido& leido, const std::string& motivo);

// The cancellation of an expired plan from the salesperson's list: status "K", `motivo` as the
// remarks, the plan's receipts freed and its applied receipts dropped as "Cancela" does, and for a
// Kia company (`kia`) its send-log rows turned into a pending cancellation. Its unit and its
// MySales link stay as they are.
bool EscribeCancelacionVencido(db::Connection& cn, std::int32_t numope, const Leido& leido, const std::string& motivo,
                               bool kia);

// The salesperson's cancellation, through the procedure cancela_plan (db/procedures/680): the
// same but the remarks kept; never a plan cancelled or invoiced.
bool CancelaPlan(db::Connection& cn, std::int32_t numope, const Leido& leido);

}  // namespace review

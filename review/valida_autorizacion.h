#pragma once
// The release checks that run before the review window writes an authorisation. A sales
// authorisation (mode "V") looks at the unit's pre-delivery service order (a warning only), the
// balance of charges and credits (exact to the cent) and the price of a used unit against its
// cost (rights 994, then 348). A credit authorisation (any other mode) looks at the sale's
// receivables portfolio and the customer's account in it (valid through the login date), shows
// the payment terms of a plan on documents (operation kind "P") and, unless the kind is "F", "O"
// or "I", at the down payments applied to the plan and their minimum (parameter D 4); going on
// without receipts or below the minimum leaves an audit record (event 1100), and going on
// without receipts marks the opening for the audit e-mail.
//
// The checks read the review window's state and set its vm_sinrecibos; every statement runs on
// the shared connection with bound values, and a Null amount counts as 0. Database errors reach
// the caller. Audit records written by a Yes stay whatever the checks answer in the end.
#include <cstdint>
#include <string>

namespace review {

// What the checks read of the review window, and vm_sinrecibos, which they may set.
struct EstadoRevision {
  std::int32_t Numope = 0;
  std::string NumSerie;
  std::string vm_origen;   // "V" sales authorisation; anything else is checked as credit
  std::string TipoUnidad;  // the text of the unit-type combo (cmb_movs index 1): "USADO" a used unit
  bool vm_sinrecibos = false;
};

// True when the authorisation may go on.
bool valida_autorizacion(EstadoRevision& revision);

// The two halves, by mode.
bool ValidaAutorizacionVentas(const EstadoRevision& revision);
bool ValidaAutorizacionCredito(EstadoRevision& revision);

}  // namespace review

// The review window's decisions, the ribbon's buttons: which of them a mode shows is the opening's
// (frm_cat_plan_cons.cpp); what each one does on the plan lives here.
#include "review/frm_cat_plan_cons.h"

// Authorises the plan in the window's mode, after the release checks.
void frm_cat_plan_cons::Autoriza() {}

// Sends the plan back to preparation with the reason asked for.
void frm_cat_plan_cons::Rechaza() {}

// Cancels the plan with the reason asked for.
void frm_cat_plan_cons::Cancela() {}

// Prints the plan.
void frm_cat_plan_cons::Imprimir() {}

// The release checks an authorisation runs first; until they are written nothing is released.
bool frm_cat_plan_cons::valida_autorizacion() { return false; }

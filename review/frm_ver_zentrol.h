#pragma once
// "Zentrolias Pendientes Con antigüedad mayor a N Días": the salesperson's plans still open (not
// invoiced, not cancelled) at least N days after their date (N the parameter row D 9, compared
// inside the query as the main window's start-up check compares it), new and used units together
// by plan number; a plan whose unit row is gone says so in the unit's columns. A double click or
// Enter opens the plan in the review window in mode "P" (only its cancellation offered) and closes
// this list. "&Salir" and Escape close it.
//
// "Cancelar Todos" cancels every listed plan, one at a time and each in its own transaction: the
// plan's status "K" with its notes replaced and its revision counted up, its cash-desk receipts
// freed and its applied receipts dropped, and for a Kia company its send-log rows as a pending
// cancellation, written only while the plan keeps the status and the revision the list read (a
// plan saved, decided on or cancelled by another desk meanwhile, even one back in the status it
// was listed with, is left as it is and the others go on). A Kia company then sends the
// cancellation of each plan written to the gateway after its commit; a failed call is the
// client's box and the loop goes on. When every plan was cancelled the person is told so and the
// list closes; otherwise one box names the plans left and why, and the list shows again what is
// still expired. A database error stops the loop and is shown: the plans already cancelled stay
// cancelled, the rest as they were, and the list stays open; then, as above, one box names the
// plans another desk had changed before the error, and the list is read again. The cancellation
// releases no unit or MySales link.
//
// The main window's start-up check shows it modally (VentanasMenu::RegistraPlanesVencidos), with
// iAgente the signed-in salesperson's number. It neither sets nor reads vg_VentanaAbierta.
#include <cstdint>
#include <memory>

#include "platform/forms/forms.h"

class frm_ver_zentrol : public forms::Form {
 public:
  // The list's columns: 0 to 8 shown, 9 to 11 carried for the cancellation (the branch, and the
  // plan's status and revision as listed).
  enum Columna { kNumope = 0, kFecha, kNombre, kPresentacion, kColor, kVin, kTipoUnidad, kDias, kStatus, kLocalida,
                 kStatusPlan, kRevision };

  // The salesperson whose plans are listed; the opener sets it before the window loads.
  std::int16_t iAgente = 0;

  forms::DataList lst_zentrol{this, "lst_zentrol"};
  forms::CommandButton cmd_cancelar{this, "cmd_cancelar", "Cancelar Todos"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "&Salir"};

  frm_ver_zentrol();
  void Form_Load() override;

  const forms::XArray& planes() const { return *planes_; }
  // The list's query ($1 the salesperson): served by the index of the plans by salesperson.
  static const char* ConsultaPlanes();

 private:
  void Llena_Planes();
  void AbrePlan();
  void CancelaTodos();

  std::shared_ptr<forms::XArray> planes_ = std::make_shared<forms::XArray>();
};

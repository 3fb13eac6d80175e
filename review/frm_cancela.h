#pragma once
// "Cancelación del Zentrolia": a salesperson cancels one of his own plans by number. The number
// is looked up when its box loses the focus (his plans only; cancelled and invoiced ones are
// refused) and shows the customer and the unit; "&Aceptar" acts only on a number that passed the
// look-up (one typed and not yet looked up is looked up first) and, confirmed, runs
// cancela_plan with the status the look-up read: a plan another user changed meanwhile is left
// as it is and the person is told so. Database errors are shown and leave the window open.
//
// The main window opens it modally from DM03, for a registered salesperson.
#include <cstdint>
#include <string>

#include "platform/forms/array.h"
#include "platform/forms/forms.h"

class frm_cancela : public forms::Form {
 public:
  forms::ControlArray<forms::Label> Label1{this, "Label1"};
  forms::ControlArray<forms::NumberBox> txt_numeros{this, "txt_numeros"};  // 0 salesperson, 1 plan
  forms::ControlArray<forms::Label> lbl_ligas{this, "lbl_ligas"};  // name, customer, serial, unit
  forms::ControlArray<forms::CommandButton> cmd_catalogo{this, "cmd_catalogo"};  // 0 accept, 1 close

  frm_cancela();
  void Form_Load() override;

 private:
  bool Busca();
  void Cancela();
  std::int32_t Numero(int index) const;

  std::int32_t revisado_ = 0;  // the number that last passed the look-up, 0 none
  std::string status_;         // its status as the look-up read it
  std::int32_t revision_ = 0;  // and its revision (review/decisiones.h)
};

#pragma once
// The version notes of the desk in force from the server's date on, shown at login until the user
// accepts them ("&Aceptar", Enter or Escape): one line per note, oldest activation first.
#include <memory>

#include "platform/forms/forms.h"

class frm_lista_notasver : public forms::Form {
 public:
  forms::DataList list_Notas{this, "list_Notas"};
  forms::CommandButton cmd_aceptar{this, "cmd_aceptar", "&Aceptar"};

  frm_lista_notasver();
  void Form_Load() override;

  // Fills the list with the text of every active note of module "D" whose validity date is the
  // login's server date or later, ordered by activation date. Database errors reach the caller.
  void LlenaNotas();

 private:
  std::shared_ptr<forms::XArray> notas_ = std::make_shared<forms::XArray>();
};

#pragma once
// The MDI main window: the menu bar from which every business window opens, the printer and
// preview panels of the report routine, and the start-up housekeeping of its load. Closing it
// closes the database connection and ends the process.
#include "platform/forms/forms.h"

class frm_Zentrolia : public forms::MDIForm {
 public:
  // ---- The printer panel (hidden until a report asks for a printer).
  forms::Panel ss_impresoras{this, "ss_impresoras", "Impresoras"};
  forms::ComboBox cbo_impresoras{ss_impresoras, "cbo_impresoras", forms::vbComboDropdownList};

  frm_Zentrolia();
  void Form_Load() override;
};

#pragma once
// A main window with two menus whose letters, A and R, the keyboard tests' windows inside it
// use or lack (Autorización's Lista a menu of its own): what each menu opened, in order.
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace zen::testing {

class frm_menu_principal : public forms::MDIForm {
 public:
  forms::Menu mnu_autoriza{this, "mnu_autoriza", "&Autorización"};
  forms::Menu mnu_lista{mnu_autoriza, "mnu_lista", "Lista"};
  forms::Menu mnu_pendientes{mnu_lista, "mnu_pendientes", "Pendientes"};
  forms::Menu mnu_reportes{this, "mnu_reportes", "&Reportes"};
  forms::Menu mnu_reporte{mnu_reportes, "mnu_reporte", "Reporte"};
  std::vector<std::string> opened;
  frm_menu_principal() : forms::MDIForm("frm_menu_principal") {
    Caption("Marco");
    mnu_autoriza.Click = [this] { opened.push_back("Autorización"); };
    mnu_reportes.Click = [this] { opened.push_back("Reportes"); };
  }
};

}  // namespace zen::testing

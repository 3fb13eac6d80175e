#include "core/frm_zentrolia.h"

// The shell of the main window: its caption and printer list, which the login fills. The menu,
// the panels and the housekeeping of the load come with the window itself.
frm_Zentrolia::frm_Zentrolia() : MDIForm("frm_Zentrolia") {
  Caption("Zentrolia");
  WindowState(forms::vbMaximized);
  grid(1, 1);
  ss_impresoras.grid(1, 1).Visible(false).place(0, 0);
  cbo_impresoras.place(0, 0);
}

void frm_Zentrolia::Form_Load() {}

#include "core/frm_zentrolia.h"

#include "core/login_state.h"

frm_Zentrolia::frm_Zentrolia() : MDIForm("frm_Zentrolia") {
  Caption("Zentrolia");
  BackColor(0xE0E0E0);
  ss_impresoras.Visible(false);
  // Choosing a printer makes it the process's current printer: the first one with that name.
  cbo_impresoras.Click = [this] {
    for (const forms::PrinterInfo& impresora : forms::Printers()) {
      if (impresora.DeviceName == cbo_impresoras.Text()) {
        forms::CurrentPrinter(impresora.DeviceName);
        break;
      }
    }
  };
}

void frm_Zentrolia::Form_Load() { Publico::vg_Modulo = "D"; }

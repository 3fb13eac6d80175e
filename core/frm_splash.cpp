/*
 * Lays out the splash on a five-row grid. Form_Load writes the version and the server date's year
 * into their labels, and Timer1's tick unloads the window.
 */
#include "core/frm_splash.h"

#include "core/login_state.h"

frmSplash::frmSplash() : Form("frmSplash") {
  Caption("");
  ControlBox(false);
  StartUpPosition(forms::vbStartUpScreen);
  Width(6600);
  Height(3600);
  grid(5, 2);
  lblProducto.Alignment(forms::vbCenter).FontSize(24).FontBold(true).ForeColor(0x8B4513).place(0, 0, 1, 2);
  lblVersion.Alignment(forms::vbCenter).FontSize(12).place(1, 0, 1, 2);
  lblPlatform.Alignment(forms::vbCenter).place(2, 0, 1, 2);
  lblCopyright.place(3, 0);
  lblWarning
      .Caption("Todos los derechos reservados. La protección legal de este programa se describe en "
               "Acerca de ...")
      .WordWrap(true)
      .place(4, 0, 1, 2);
  Timer1.Tick = [this] { Unload(); };
}

void frmSplash::Form_Load() {
  // Each step runs even when one before it failed; a label that fails keeps its design text.
  try {
    lblVersion.Caption("Versión 1.9");
  } catch (...) {
  }
  try {
    lblCopyright.Caption("Copyright " + std::to_string(Publico::vg_FechaServidor.year()));
  } catch (...) {
  }
}

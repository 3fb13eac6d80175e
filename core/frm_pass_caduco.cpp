#include "core/frm_pass_caduco.h"

#include "core/formas.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/connection.h"

frm_pass_caduco::frm_pass_caduco() : Form("frm_pass_caduco") {
  Caption("");
  KeyPreview(true);
  Width(6000);
  Height(2600);
  grid(1, 1);
  fraMainFrame.grid(2, 1).place(0, 0);
  Etiqueta.WordWrap(true).Alignment(forms::vbCenter).FontBold(true).place(0, 0);
  Command1.place(1, 0);

  Timer1.Tick = [this] { Unload(); };
  Timer2.Tick = [this] { Vizavaz_var::Parpadea(*this, fase_); };
  Command1.Click = [this] { EscribeASoporte(); };
}

void frm_pass_caduco::Form_Load() {
  fase_ = false;
  Publico::CentraForma(*this);
}

void frm_pass_caduco::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode == forms::vbKeyEscape) Unload();
}

void frm_pass_caduco::EscribeASoporte() {
  // The first company row the server returns gives the address: the installation has one.
  try {
    db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT coalesce(correo, '') AS cuenta FROM daempres");
    if (rs.eof()) return;
    const std::string cuenta = Publico::ValidaNulo(rs.value("cuenta"));
    rs.close();
    forms::OpenDocument("mailto:" + cuenta, "");
  } catch (const std::exception&) {
    // No address or no mail program: the notice stays as it is, and says nothing.
  }
}

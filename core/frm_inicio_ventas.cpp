#include "core/frm_inicio_ventas.h"

#include "core/login_state.h"
#include "core/version.h"
#include "platform/os/os.h"

frm_inicio_ventas::frm_inicio_ventas() : Form("frm_inicio_ventas") {
  Caption("");
  KeyPreview(true);
  Width(5700);
  Height(2700);
  grid(5, 3);

  Label2.Alignment(forms::vbCenter).FontSize(20).FontBold(true).ForeColor(0x8B4513).place(0, 0, 1, 3);
  Label1.Alignment(forms::vbRightJustify).place(1, 0, 1, 3);
  List1.place(2, 0, 1, 3);
  Label3.place(3, 0);
  txt_Usuario.MaxLength(8).place(3, 1, 1, 2);
  Label4.place(4, 0);
  txt_contraseña.MaxLength(16).PasswordChar("*").place(4, 1, 1, 2);

  txt_Usuario.Change = [this] { Publico::vg_Usuario = txt_Usuario.Text(); };
}

void frm_inicio_ventas::Form_Load() {
  Label1.Caption("Rev. " + App::Version());
  centreOnWorkArea();
  LlenaConfiguraciones();
}

void frm_inicio_ventas::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode == forms::vbKeyEscape) Unload();
}

void frm_inicio_ventas::LlenaConfiguraciones() {
  for (const auto& file : os::listFiles(os::currentFolder(), "*.cfg")) {
    const std::string name = file.filename().string();
    List1.AddItem(name.substr(0, name.find('.')));
  }
  if (List1.ListCount() > 0) List1.ListIndex(0);
  if (List1.ListCount() == 1) List1.Visible(false);
}

// What assistive tools call each control: its caption, else the caption of the label in front of
// it (on its row, or just before it in the tab order, above it), else its name.
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <string>

#include "tests/qtview/screen.h"

using namespace forms;

namespace {

class frm_nombres : public Form {
 public:
  Label lbl_cliente{this, "lbl_cliente", "&Cliente:"};
  TextBox txt_cliente{this, "txt_cliente"};
  Label lbl_notas{this, "lbl_notas", "Notas"};
  TextBox txt_notas{this, "txt_notas"};
  TextBox txt_sin_etiqueta{this, "txt_sin_etiqueta"};
  Label lbl_vacia{this, "lbl_vacia", ""};
  TextBox txt_tras_vacia{this, "txt_tras_vacia"};
  Label lbl_tipo{this, "lbl_tipo", "Tipo"};
  ComboBox cmb_tipo{this, "cmb_tipo", vbComboDropdown};
  CommandButton cmd_guardar{this, "cmd_guardar", "&Guardar"};
  CheckBox chk_activo{this, "chk_activo", "Activo && vigente"};
  Frame fra_datos{this, "fra_datos", "Datos"};
  Label lbl_rfc{fra_datos, "lbl_rfc", "R.F.C."};
  TextBox txt_rfc{fra_datos, "txt_rfc"};
  TextBox txt_fuera{this, "txt_fuera"};
  ControlArray<TextBox> txt_tel{this, "txt_tel"};

  frm_nombres() : Form("frm_nombres") {
    Caption("Nombres");
    grid(8, 3);
    lbl_cliente.place(0, 0);
    txt_cliente.place(0, 1);
    lbl_notas.place(1, 0);   // above its box, just before it in the tab order
    txt_notas.place(2, 0);
    txt_sin_etiqueta.place(2, 1);
    lbl_vacia.place(3, 0);
    txt_tras_vacia.place(3, 1);
    lbl_tipo.place(4, 0);
    cmb_tipo.place(4, 1);
    cmd_guardar.place(5, 0);
    chk_activo.place(5, 1);
    fra_datos.grid(1, 2).place(6, 0, 1, 3);
    lbl_rfc.place(0, 0);
    txt_rfc.place(0, 1);
    txt_fuera.place(7, 1);  // no label on its row of the window: the frame's label is not its
    txt_tel.add(2, this).place(7, 2);
  }
};

class Nombres : public zen::testing::Screen {
 protected:
  frm_nombres& w() { return instance<frm_nombres>(); }
  QString nameOf(const Control& c) { return widgetOf(c)->accessibleName(); }
};

TEST_F(Nombres, EachControlIsNamedByItsCaptionItsLabelOrItsName) {
  run([this] { w().Show(); });
  struct Caso {
    const Control* control;
    const char* name;
  };
  for (const Caso& c : {Caso{&w().txt_cliente, "Cliente:"}, Caso{&w().txt_notas, "Notas"},
                        Caso{&w().txt_sin_etiqueta, "txt_sin_etiqueta"}, Caso{&w().lbl_vacia, "lbl_vacia"},
                        Caso{&w().txt_tras_vacia, "txt_tras_vacia"}, Caso{&w().cmb_tipo, "Tipo"},
                        Caso{&w().cmd_guardar, "Guardar"}, Caso{&w().chk_activo, "Activo & vigente"},
                        Caso{&w().fra_datos, "Datos"}, Caso{&w().lbl_rfc, "R.F.C."}, Caso{&w().txt_rfc, "R.F.C."},
                        Caso{&w().txt_fuera, "txt_fuera"}, Caso{&w().txt_tel[2], "txt_tel(2)"}}) {
    SCOPED_TRACE(c.control->qualifiedName());
    EXPECT_EQ(nameOf(*c.control).toStdString(), c.name);
  }
  // A combo box shows its text as its name on this desktop: what it is for is its description,
  // and its edit box carries the name too.
  auto* combo = widgetOf<QComboBox>(w().cmb_tipo);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->accessibleDescription(), "Tipo");
  ASSERT_NE(combo->lineEdit(), nullptr);
  EXPECT_EQ(combo->lineEdit()->accessibleName(), "Tipo");
}

TEST_F(Nombres, TheNamesFollowTheCaptionsAsTheWindowChangesThem) {
  run([this] { w().Show(); });
  run([this] {
    w().lbl_cliente.Caption("Prospecto:");
    w().cmd_guardar.Caption("&Actualizar");
    w().lbl_vacia.Caption("Referencia");
  });
  EXPECT_EQ(nameOf(w().txt_cliente), "Prospecto:");
  EXPECT_EQ(nameOf(w().cmd_guardar), "Actualizar");
  EXPECT_EQ(nameOf(w().txt_tras_vacia), "Referencia");
  run([this] { w().lbl_cliente.Caption(""); });
  EXPECT_EQ(nameOf(w().txt_cliente), "txt_cliente");
}

}  // namespace

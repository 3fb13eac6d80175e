// Text that assistive software puts into an edit box through its accessible text actions (set the
// text, insert, delete: the accessibility bus calls them) is what the person typed: the box takes
// it under its own rules (MaxLength, the window's KeyPress, Locked) with its Change events, and
// the screen shows what the box made of it. Text the program sets is no person's edit.
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/user.h"
#include "platform/vb/strings.h"
#include "tests/qtview/screen.h"

using namespace forms;

namespace {

class frm_textos : public Form {
 public:
  TextBox txt_nombre{this, "txt_nombre", "JUAN"};
  TextBox txt_clave{this, "txt_clave", "AB"};
  TextBox txt_rfc{this, "txt_rfc"};
  TextBox txt_bloqueado{this, "txt_bloqueado", "FIJO"};
  TextBox txt_inactivo{this, "txt_inactivo", "FIJO"};
  TextBox txt_notas{this, "txt_notas", "uno\r\ndos"};
  ComboBox cbo_marca{this, "cbo_marca"};
  MaskEdBox msk_fecha{this, "msk_fecha", "##/##/####"};
  CommandButton cmd_buscar{this, "cmd_buscar", "&Buscar"};
  std::vector<std::string> log;  // "name: text" at each Change

  frm_textos() : Form("frm_textos") {
    Caption("Textos");
    grid(5, 2);
    txt_nombre.place(0, 0);
    txt_clave.MaxLength(5).place(0, 1);
    txt_rfc.place(1, 0);
    txt_bloqueado.Locked(true).place(1, 1);
    txt_inactivo.Enabled(false).place(2, 0);
    txt_notas.MultiLine(true).place(2, 1);
    cbo_marca.place(3, 0);
    msk_fecha.place(3, 1);
    cmd_buscar.place(4, 0);
    // As the windows do with their upper-case boxes.
    txt_rfc.KeyPress = [](int& keyAscii) {
      if (keyAscii >= 32) keyAscii = vb::Asc(vb::UCase(vb::Chr(keyAscii)));
    };
    for (TextBox* t : {&txt_nombre, &txt_clave, &txt_rfc, &txt_bloqueado, &txt_inactivo, &txt_notas}) {
      t->Change = [this, t] { log.push_back(t->Name() + ": " + t->Text()); };
    }
    cbo_marca.Change = [this] { log.push_back("cbo_marca: " + cbo_marca.Text()); };
    msk_fecha.Change = [this] { log.push_back("msk_fecha: " + msk_fecha.Text()); };
  }
  void Form_Load() override { cbo_marca.AddItem("NISSAN").AddItem("FORD"); }
};

// What the tool does to the text: set it whole, insert at an offset, delete a range.
struct Edicion {
  enum { Pone, Inserta, Borra } que;
  int desde = 0;
  int hasta = 0;
  QString texto;
};

class AccessibleText : public zen::testing::Screen {
 protected:
  frm_textos& w() { return forms::instance<frm_textos>(); }
  void abre() {
    run([&] {
      w().Show();
      user::focus(w().cmd_buscar);
    });
    ASSERT_TRUE(waitFor([&] { return windowOf(w()) && windowOf(w())->isVisible(); }));
    zen::testing::processPendingEvents();
    w().log.clear();
  }
  // The widget the text is edited in: a combo box's edit box, else the control's own widget.
  QWidget* editor(Control& c) {
    QWidget* widget = widgetOf(c);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
    return widget;
  }
  static QString shown(QWidget* widget) {
    if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) return area->toPlainText();
    return qobject_cast<QLineEdit*>(widget)->text();
  }
  void edita(Control& c, const Edicion& e) {
    QWidget* widget = editor(c);
    ASSERT_NE(widget, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    ASSERT_TRUE(iface && iface->editableTextInterface() && iface->textInterface());
    QAccessibleEditableTextInterface* texto = iface->editableTextInterface();
    switch (e.que) {
      case Edicion::Pone: texto->replaceText(0, iface->textInterface()->characterCount(), e.texto); break;
      case Edicion::Inserta: texto->insertText(e.desde, e.texto); break;
      case Edicion::Borra: texto->deleteText(e.desde, e.hasta); break;
    }
    zen::testing::processPendingEvents();
  }
};

TEST_F(AccessibleText, WhatAToolWritesIsTypedIntoTheBox) {
  using Ver = std::function<Control&(frm_textos&)>;
  struct Caso {
    const char* nombre;
    Ver control;
    Edicion edicion;
    std::string texto;               // the box's Text afterwards
    std::vector<std::string> cambios;  // its Change events
  };
  const Ver nombre = [](frm_textos& f) -> Control& { return f.txt_nombre; };
  const Caso casos[] = {
      {"set text", nombre, {Edicion::Pone, 0, 0, "PEDRO"}, "PEDRO",
       {"txt_nombre: P", "txt_nombre: PE", "txt_nombre: PED", "txt_nombre: PEDR", "txt_nombre: PEDRO"}},
      {"insert", nombre, {Edicion::Inserta, 2, 0, "X"}, "JUXAN", {"txt_nombre: JUXAN"}},
      {"delete", nombre, {Edicion::Borra, 1, 3, ""}, "JN", {"txt_nombre: JN"}},
      {"set text, the same but one letter", nombre, {Edicion::Pone, 0, 0, "JUAS"}, "JUAS", {"txt_nombre: JUAS"}},
      {"set text empty", nombre, {Edicion::Pone, 0, 0, ""}, "", {"txt_nombre: "}},
      {"control characters are no text", nombre, {Edicion::Inserta, 4, 0, "\tA"}, "JUANA", {"txt_nombre: JUANA"}},
      {"insert past MaxLength", [](frm_textos& f) -> Control& { return f.txt_clave; }, {Edicion::Inserta, 2, 0, "CDEFG"},
       "ABCDE", {"txt_clave: ABC", "txt_clave: ABCD", "txt_clave: ABCDE"}},
      {"upper-casing KeyPress", [](frm_textos& f) -> Control& { return f.txt_rfc; }, {Edicion::Pone, 0, 0, "ab1"}, "AB1",
       {"txt_rfc: A", "txt_rfc: AB", "txt_rfc: AB1"}},
      {"locked, set text", [](frm_textos& f) -> Control& { return f.txt_bloqueado; }, {Edicion::Pone, 0, 0, "OTRO"}, "FIJO",
       {}},
      {"locked, delete", [](frm_textos& f) -> Control& { return f.txt_bloqueado; }, {Edicion::Borra, 0, 2, ""}, "FIJO", {}},
      {"disabled", [](frm_textos& f) -> Control& { return f.txt_inactivo; }, {Edicion::Pone, 0, 0, "OTRO"}, "FIJO", {}},
      {"multi-line insert", [](frm_textos& f) -> Control& { return f.txt_notas; }, {Edicion::Inserta, 7, 0, "\nx"},
       "uno\r\ndos\r\nx", {"txt_notas: uno\r\ndos\r\n", "txt_notas: uno\r\ndos\r\nx"}},
      {"multi-line delete of a line end", [](frm_textos& f) -> Control& { return f.txt_notas; }, {Edicion::Borra, 3, 4, ""},
       "unodos", {"txt_notas: unodos"}},
      {"combo box's edit text", [](frm_textos& f) -> Control& { return f.cbo_marca; }, {Edicion::Pone, 0, 0, "FORD"},
       "FORD", {"cbo_marca: F", "cbo_marca: FO", "cbo_marca: FOR", "cbo_marca: FORD"}},
      {"mask box, set text", [](frm_textos& f) -> Control& { return f.msk_fecha; }, {Edicion::Pone, 0, 0, "01/02/2027"},
       "01/02/2027",
       {"msk_fecha: 0_/__/____", "msk_fecha: 01/__/____", "msk_fecha: 01/0_/____", "msk_fecha: 01/02/____",
        "msk_fecha: 01/02/2___", "msk_fecha: 01/02/20__", "msk_fecha: 01/02/202_", "msk_fecha: 01/02/2027"}},
      {"mask box", [](frm_textos& f) -> Control& { return f.msk_fecha; }, {Edicion::Inserta, 0, 0, "0102"}, "01/02/____",
       {"msk_fecha: 0_/__/____", "msk_fecha: 01/__/____", "msk_fecha: 01/0_/____", "msk_fecha: 01/02/____"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TearDown();
    SetUp();
    abre();
    Control& control = c.control(w());
    edita(control, c.edicion);
    const std::string texto = control.kind() == Kind::ComboBox ? w().cbo_marca.Text()
                              : control.kind() == Kind::MaskEdBox ? w().msk_fecha.Text()
                                                                  : static_cast<TextBox&>(control).Text();
    EXPECT_EQ(texto, c.texto);
    EXPECT_EQ(w().log, c.cambios);
    // The screen shows what the box holds (a refused edit is undone there too).
    QString esperado = QString::fromStdString(c.texto);
    esperado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(shown(editor(control)), esperado);
  }
}

TEST_F(AccessibleText, TheScreenShowsTheToolsTextOnceTheBoxHasTakenIt) {
  // A long text, as a tool pastes it: the box takes it key by key with its Change events, while
  // the widget shows the tool's text and then what the box made of it, never each key on the way
  // (each would lay the whole text out again).
  abre();
  const QString largo(2000, u'z');
  struct Caso {
    const char* nombre;
    QWidget* widget;
    std::function<std::string()> texto;
    QString guardado;                    // what the box holds afterwards
    std::vector<std::string> mostrados;  // the widget's texts in order, as length and first letter
  };
  const Caso casos[] = {
      {"upper-casing text box", editor(w().txt_rfc), [&] { return w().txt_rfc.Text(); }, largo.toUpper(),
       {"2000 z", "2000 Z"}},
      {"combo box's edit box", editor(w().cbo_marca), [&] { return w().cbo_marca.Text(); }, largo, {"2000 z"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto* line = qobject_cast<QLineEdit*>(c.widget);
    ASSERT_NE(line, nullptr);
    std::vector<std::string> mostrados;
    const auto conexion = QObject::connect(line, &QLineEdit::textChanged, [&](const QString& t) {
      mostrados.push_back(std::to_string(t.size()) + " " + t.left(1).toStdString());
    });
    w().log.clear();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(line);
    iface->editableTextInterface()->replaceText(0, iface->textInterface()->characterCount(), largo);
    zen::testing::processPendingEvents();
    QObject::disconnect(conexion);
    EXPECT_EQ(c.texto(), c.guardado.toStdString());
    EXPECT_EQ(w().log.size(), 2000U) << "the box's Change at each key";
    EXPECT_EQ(mostrados, c.mostrados);
    EXPECT_EQ(line->text(), c.guardado);
  }
}

TEST_F(AccessibleText, TextTheProgramSetsIsNoPersonsEdit) {
  abre();
  // Neither MaxLength nor the window's KeyPress touch text the program sets: were it typed
  // again, the key box would cut it and the RFC box upper-case it.
  run([&] {
    w().txt_clave.Text("ABCDEFGH");
    w().txt_rfc.Text("abc");
    w().txt_notas.Text("uno\r\ndos\r\ntres");
    w().cbo_marca.Text("nissan");
  });
  zen::testing::processPendingEvents();
  EXPECT_EQ(w().log, (std::vector<std::string>{"txt_clave: ABCDEFGH", "txt_rfc: abc", "txt_notas: uno\r\ndos\r\ntres",
                                               "cbo_marca: nissan"}));
  EXPECT_EQ(shown(editor(w().txt_clave)), "ABCDEFGH");
  EXPECT_EQ(shown(editor(w().txt_rfc)), "abc");
  EXPECT_EQ(shown(editor(w().cbo_marca)), "nissan");
  EXPECT_EQ(w().ActiveControl(), &w().cmd_buscar) << "no box took the focus";

  // The person's keys are typed once.
  w().log.clear();
  run([&] { user::focus(w().txt_nombre); });
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == widgetOf(w().txt_nombre); }));
  QTest::keyClicks(widgetOf(w().txt_nombre), "ZY");
  zen::testing::processPendingEvents();
  EXPECT_EQ(w().txt_nombre.Text(), "JUANZY");
  EXPECT_EQ(w().log, (std::vector<std::string>{"txt_nombre: JUANZ", "txt_nombre: JUANZY"}));
}

}  // namespace

// The core's windows of the Help and Zentrolia menus drawn on Qt's offscreen platform over the
// demo installation: the version notices, one notice, the access request and the plan
// administration search with a customer's plans. The pictures are kept in the build tree
// (artifacts/avisos.png, aviso.png, carta_responsiva.png, control_documentos.png); and the
// windows of the sign-in, each as tall as what it holds (artifacts/sign_in_<window>.png).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <string>

#include "core/frm_admon_zentrolia.h"
#include "core/frm_carta_responsiva.h"
#include "core/frm_inicio_ventas.h"
#include "core/frm_lista_cambios.h"
#include "core/frm_lista_notasver.h"
#include "core/frm_usuario.h"
#include "core/login_state.h"
#include "tests/support/pictures.h"

namespace {

class Retratos : public zen::testing::Pictures {
 protected:
  Retratos() {
    usuario_ = "ADMIN";
    fechaServidor_ = *vb::Date::fromParts(2025, 6, 14);
  }
  void SetUp() override {
    Pictures::SetUp();
    Publico::vg_Nivel = 1;
    Publico::vg_Modulo = "D";
  }

  // The window drawn once it shows, saved as artifacts/<nombre>.png.
  QWidget* retrata(forms::Form& forma, const std::string& nombre) {
    QWidget* ventana = windowOf(forma);
    EXPECT_NE(ventana, nullptr) << nombre;
    if (!ventana) return nullptr;
    EXPECT_TRUE(waitFor([&] { return ventana->isVisible(); })) << nombre;
    const QImage imagen = guarda(ventana, nombre + ".png");
    EXPECT_GE(imagen.width(), 300) << nombre;
    EXPECT_GE(imagen.height(), 200) << nombre;
    EXPECT_GT(colores(imagen), 20) << nombre;
    return ventana;
  }
  // The captions of the window's visible buttons, in no particular order.
  static QStringList botones(QWidget* ventana) {
    QStringList r;
    for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>())
      if (b->isVisibleTo(ventana) && !b->text().isEmpty()) r << b->text();
    r.sort();
    return r;
  }
};

TEST_F(Retratos, TheNoticesListAndOneNotice) {
  run([] { forms::get<frm_lista_cambios>().Show(); });
  QWidget* lista = retrata(forms::instance<frm_lista_cambios>(), "avisos");
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->windowTitle(), "Avisos a Usuarios");
  EXPECT_TRUE(botones(lista).contains("Actualizar  Lista"));

  run([] {
    Publico::vg_IdAviso = forms::instance<frm_lista_cambios>().TDBList1.Array()->Value(0, 3).toLong();
    forms::get<frm_cambios_ver>().Show();
  });
  QWidget* aviso = retrata(forms::instance<frm_cambios_ver>(), "aviso");
  ASSERT_NE(aviso, nullptr);
  EXPECT_EQ(aviso->windowTitle(), "Control de Cambios");
  EXPECT_EQ(botones(aviso), (QStringList{"&Salir", "Bloquear", "Eliminar", "Guardar"}));
  bool titulo = false;
  for (QLineEdit* e : aviso->findChildren<QLineEdit*>()) titulo |= e->text() == "Carta Responsiva en línea";
  EXPECT_TRUE(titulo);
}

TEST_F(Retratos, TheAccessRequest) {
  run([] { forms::get<frm_carta_responsiva>().Show(); });
  QWidget* carta = retrata(forms::instance<frm_carta_responsiva>(), "carta_responsiva");
  ASSERT_NE(carta, nullptr);
  EXPECT_EQ(carta->windowTitle(), "Carta Responsiva");
  const auto combos = carta->findChildren<QComboBox*>();
  ASSERT_EQ(combos.size(), 1);
  EXPECT_EQ(combos[0]->currentText(), "15 - ADMINISTRADOR DE VENTAS");
  EXPECT_GE(carta->findChildren<QLineEdit*>().size(), 7);
}

TEST_F(Retratos, ThePlanAdministrationSearchWithACustomersPlans) {
  run([] {
    auto& w = forms::get<frm_Admon_Zentrolia>();
    w.Show();
    w.opt_Criterio[1].Value(true);
    w.txt_cliente.Text("PEREZ");
    w.cmd_buscar.Value(true);
  });
  auto& w = forms::instance<frm_Admon_Zentrolia>();
  EXPECT_EQ(w.listOperaciones.rowCount(), 1);
  QWidget* admon = retrata(w, "control_documentos");
  ASSERT_NE(admon, nullptr);
  EXPECT_EQ(admon->windowTitle(), "Control de Documentos");
  EXPECT_TRUE(botones(admon).contains("Modificar"));
  EXPECT_TRUE(botones(admon).contains("Unidad Nueva"));
}

}  // namespace

namespace {

// The login, the version notes it shows and the re-identification the menu asks for: no band of
// empty window under their last row, nothing hidden, nothing cut short.
TEST_F(Retratos, TheSignInWindowsAreAsTallAsWhatTheyHold) {
  struct Caso {
    const char* nombre;
    forms::Form* ventana;
  } casos[] = {
      {"login", &forms::instance<frm_inicio_ventas>()},
      {"version_notes", &forms::instance<frm_lista_notasver>()},
      {"reidentification", &forms::instance<frm_Usuario>()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    run([&] { c.ventana->Show(); });
    QWidget* ventana = windowOf(*c.ventana);
    ASSERT_NE(ventana, nullptr);
    ASSERT_TRUE(waitFor([&] { return ventana->isVisible(); }));
    EXPECT_GT(colores(guarda(ventana, std::string("sign_in_") + c.nombre + ".png")), 10);
    EXPECT_THAT(sinAcabar(*c.ventana), ::testing::IsEmpty());
    run([&] { c.ventana->Hide(); });  // loaded still: the program lives on for the next one
  }
}

}  // namespace

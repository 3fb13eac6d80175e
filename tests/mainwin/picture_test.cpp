// The main window drawn on Qt's offscreen platform for the demo salesperson: its menu bar with
// the items his permissions allow. The pictures are kept in the build tree
// (artifacts/main_window.png and artifacts/main_window_zentrolia_menu.png).
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "core/frm_zentrolia.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/ventanas_menu.h"
#include "tests/support/pictures.h"

namespace {

QAction* accion(QMenuBar* bar, const QString& nombre) {
  for (QMenu* m : bar->findChildren<QMenu*>())
    for (QAction* a : m->actions())
      if (a->objectName() == nombre) return a;
  for (QAction* a : bar->actions())
    if (a->objectName() == nombre) return a;
  return nullptr;
}

class MainWindowPicture : public zen::testing::Pictures {
 protected:
  MainWindowPicture() { fechaServidor_ = *vb::Date::fromParts(2025, 6, 14); }
  void TearDown() override {
    VentanasMenu::Olvida();
    Pictures::TearDown();
  }
};

TEST_F(MainWindowPicture, TheDemoSalespersonSeesHisMenus) {
  // Every window of the other areas stands in, so that the granted items show enabled.
  for (const char* item : {"DC05", "DM06", "DM09", "DM10", "DM02", "DM11", "DR05", "DM03", "DR06", "DM12", "DM13"})
    VentanasMenu::Registra(item, [] {});

  auto& w = forms::instance<frm_Zentrolia>();
  run([&] {
    w.Show();  // the splash closes itself after three seconds
    Publico::vg_Empresa->Trae(1);
    w.Caption(" Modulo de Zentrolia - V. 1.9 Rev. 1.0 - " + Publico::vg_Empresa->RazonSoc +
              " Usuario: LAURA MENDEZ ORTIZ");
  });
  auto* window = qobject_cast<QMainWindow*>(windowOf(w));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(waitFor([&] { return window->isVisible() && window->menuBar()->actions().size() == 7; }));
  window->resize(1000, 640);
  ASSERT_TRUE(waitFor([&] { return window->menuBar()->width() == window->width(); }));
  QMenuBar* bar = window->menuBar();
  QStringList heads;
  for (QAction* a : bar->actions()) heads << a->text();
  EXPECT_EQ(heads, (QStringList{"&Configuración Inicial", "CRM", "&Zentrolia", "&Autorización", "Reportes", "Ayudas",
                                "&Salir"}));
  struct Estado {
    const char* item;
    bool enabled;
  } estados[] = {{"DM02", true}, {"DM11", true}, {"DR05", true}, {"DR07", false}, {"DM04", false},
                 {"DM05", false}, {"DC01", false}, {"DC05", true}, {"MisReportes", true}, {"mnu_about", true}};
  for (const Estado& e : estados) {
    QAction* a = accion(bar, e.item);
    ASSERT_NE(a, nullptr) << e.item;
    EXPECT_EQ(a->isEnabled(), e.enabled) << e.item;
  }
  EXPECT_FALSE(accion(bar, "DM08")->isVisible());

  const QImage principal = guarda(window, "main_window.png");
  EXPECT_GE(principal.width(), 600);
  EXPECT_GE(principal.height(), 400);
  EXPECT_GT(colores(principal), 20);

  // The "&Zentrolia" menu, open.
  QMenu* menu = bar->actions()[2]->menu();
  ASSERT_NE(menu, nullptr);
  menu->popup(window->mapToGlobal(QPoint(0, bar->height())));
  ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }));
  const QImage abierto = guarda(menu, "main_window_zentrolia_menu.png");
  EXPECT_GT(abierto.height(), 150);
  EXPECT_GT(colores(abierto), 10);
  menu->hide();
}

}  // namespace

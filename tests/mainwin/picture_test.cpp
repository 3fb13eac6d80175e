// The main window drawn on Qt's offscreen platform for the demo salesperson: its menu bar with
// the items his permissions allow. The pictures are kept in the build tree
// (artifacts/main_window.png and artifacts/main_window_zentrolia_menu.png).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSet>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/frm_zentrolia.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/ventanas_menu.h"
#include "platform/forms/runtime.h"
#include "platform/qtview/qt_desktop.h"
#include "tests/support/qt_wait.h"
#include "tests/support/test_database.h"

namespace {

int colores(const QImage& image) {
  QSet<QRgb> vistos;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) vistos.insert(image.pixel(x, y));
  return static_cast<int>(vistos.size());
}

QAction* accion(QMenuBar* bar, const QString& nombre) {
  for (QMenu* m : bar->findChildren<QMenu*>())
    for (QAction* a : m->actions())
      if (a->objectName() == nombre) return a;
  for (QAction* a : bar->actions())
    if (a->objectName() == nombre) return a;
  return nullptr;
}

TEST(MainWindowPicture, TheDemoSalespersonSeesHisMenus) {
  zen::testing::TestDatabase database;
  database.loadDemo();

  core::resetLoginState();
  forms::detail::resetRuntime();
  auto installed = std::make_unique<qtview::QtDesktop>();
  qtview::QtDesktop& qt = *installed;
  auto previous = forms::installDesktop(std::move(installed));

  // Every window of the other areas stands in, so that the granted items show enabled.
  for (const char* item : {"DC05", "DM06", "DM09", "DM10", "DM02", "DM11", "DR05", "DM03", "DR06", "DM12", "DM13"})
    VentanasMenu::Registra(item, [] {});

  Publico::vg_Conexion->open(zen::testing::TestDatabase::serviceName(), database.name(),
                             zen::testing::TestDatabase::user(), "");
  Publico::vg_Usuario = "VENTAS1";
  Publico::vg_FechaServidor = *vb::Date::fromParts(2025, 6, 14);
  auto& w = forms::instance<frm_Zentrolia>();
  qt.run([&] {
    w.Show();  // the splash closes itself after three seconds
    Publico::vg_Empresa->Trae(1);
    w.Caption(" Modulo de Zentrolia - V. 1.9 Rev. 1.0 - " + Publico::vg_Empresa->RazonSoc +
              " Usuario: LAURA MENDEZ ORTIZ");
  });
  auto* window = qobject_cast<QMainWindow*>(qt.windowOf(w));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(zen::testing::waitFor([&] { return window->isVisible() && window->menuBar()->actions().size() == 7; }));
  window->resize(1000, 640);
  ASSERT_TRUE(zen::testing::waitFor([&] { return window->menuBar()->width() == window->width(); }));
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

  const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
  std::filesystem::create_directories(artifacts);
  const QImage principal = window->grab().toImage();
  ASSERT_TRUE(principal.save(QString::fromStdString((artifacts / "main_window.png").string()), "PNG"));
  EXPECT_GE(principal.width(), 600);
  EXPECT_GE(principal.height(), 400);
  EXPECT_GT(colores(principal), 20);

  // The "&Zentrolia" menu, open.
  QMenu* menu = bar->actions()[2]->menu();
  ASSERT_NE(menu, nullptr);
  menu->popup(window->mapToGlobal(QPoint(0, bar->height())));
  ASSERT_TRUE(zen::testing::waitFor([&] { return menu->isVisible(); }));
  const QImage abierto = menu->grab().toImage();
  ASSERT_TRUE(abierto.save(QString::fromStdString((artifacts / "main_window_zentrolia_menu.png").string()), "PNG"));
  EXPECT_GT(abierto.height(), 150);
  EXPECT_GT(colores(abierto), 10);
  menu->hide();

  VentanasMenu::Olvida();
  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

}  // namespace

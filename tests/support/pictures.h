#pragma once
// A picture test: a window of the program drawn by the Qt view on the offscreen platform over the
// demo installation, checked for what it shows and kept as a picture in the build tree
// (build-test/artifacts/).
//
// The suite, in the area's tests/<area>/CMakeLists.txt (built only where the Qt view is; it adds
// the Qt test main, zen_qtview, the database and ZEN_ARTIFACTS_DIR):
//
//     zen_picture_test(prospects_picture_tests SOURCES picture_test.cpp DEPS zen_prospects zen_core)
//
// The test:
//
//     class ProspectPictures : public zen::testing::Pictures {};
//
//     TEST_F(ProspectPictures, TheList) {
//       auto& lista = forms::instance<frm_cat_prospecto>();
//       run([&] { lista.Show(); });
//       auto* filas = widgetOf<QTreeWidget>(lista.listProspectos);
//       ASSERT_TRUE(waitFor([&] { return filas->topLevelItemCount() == 5; }));
//       EXPECT_GT(colores(guarda(windowOf(lista), "prospect_list.png")), 20);
//     }
//
// What the fixture gives (most from tests/qtview/screen.h):
//   run(code)              runs program code as the desktop runs an event handler
//   windowOf(form)         the window on the screen; widgetOf<QTreeWidget>(control) a control's
//   waitFor(condition)     lets Qt's events through until the condition holds (fails after 5 s);
//                          zen::testing::processPendingEvents() lets through only what is pending
//   guarda(widget, file)   the widget as drawn now, saved as artifacts/<file>; returns the picture
//   guardaPagina(form, tab, page, file)
//                          the page chosen as a person chooses it and, once it shows, the window
//                          saved as artifacts/<file>; returns the picture
//   colores(picture)       how many colours it has (a drawn window many, an empty canvas one or two)
//   encabezados(list)      the column titles of a list
//   database_              the test's own database, with the demo loaded
//
// SetUp installs the Qt desktop on a fresh runtime, loads the demo into a fresh database, opens
// the shared connection on it and signs `usuario_` in as the windows read it: his id and the
// server's date. A fixture sets `usuario_` (the demo salesperson "VENTAS1" unless changed; empty:
// nobody has signed in yet) and `fechaServidor_` (today's unless set) in its constructor, and
// what else its windows read (Publico::vg_Agente, vg_Nivel…) in its SetUp after Pictures::SetUp.
// TearDown removes the desktop with the windows still open as they stand (a window that would ask
// before closing is never asked) and resets the sign-in.
//
// From a test written before this fixture: a sleep of settle(ms) becomes a waitFor of what the
// test then asserts; qt.run, qt.windowOf, qobject_cast<T*>(qt.widgetOf(c)) become run, windowOf,
// widgetOf<T>(c); the local colores/guarda and the set-up and clean-up at both ends go.
// Windows of their own may stay open side by side (the view tells its own activations from the
// person's), though a picture is clearer with one window in front.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/forms/user.h"
#include "tests/qtview/screen.h"
#include "tests/support/test_database.h"

namespace zen::testing {

class Pictures : public Screen {
 protected:
  void SetUp() override {
    Screen::SetUp();
    core::resetLoginState();
    database_.loadDemo();
    Publico::vg_Conexion->open(TestDatabase::serviceName(), database_.name(), TestDatabase::user(), "");
    Publico::vg_Usuario = usuario_;
    Publico::vg_FechaServidor =
        fechaServidor_ ? *fechaServidor_ : Publico::vg_Conexion->openResultset("SELECT current_date").value(0).toDate();
  }
  // The windows still open go with the desktop, as they stand: no pending event is let through.
  void TearDown() override {
    restore();
    core::resetLoginState();
  }

  // The widget as drawn now, saved as `archivo` in the artifacts folder.
  static QImage guarda(QWidget* ventana, const std::string& archivo) {
    EXPECT_NE(ventana, nullptr) << archivo;
    if (!ventana) return {};
    const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
    std::filesystem::create_directories(artifacts);
    const QImage imagen = ventana->grab().toImage();
    EXPECT_TRUE(imagen.save(QString::fromStdString((artifacts / archivo).string()), "PNG")) << archivo;
    return imagen;
  }
  // Page `pagina` of the tab control `pestanas` chosen as the person chooses it and, once it shows,
  // the window of `ventana` as drawn then, saved as `archivo`.
  QImage guardaPagina(const forms::Form& ventana, forms::SSTab& pestanas, int pagina, const std::string& archivo) {
    run([&] { forms::user::selectTab(pestanas, pagina); });
    auto* tabs = widgetOf<QTabWidget>(pestanas);
    EXPECT_NE(tabs, nullptr) << archivo;
    if (!tabs) return {};
    EXPECT_TRUE(waitFor([&] { return tabs->currentIndex() == pagina && tabs->currentWidget()->isVisible(); }))
        << archivo << ": page " << tabs->currentIndex() << " shows";
    return guarda(windowOf(ventana), archivo);
  }
  // How many colours the picture has, every other pixel of every other row: a drawn window has
  // many, an empty canvas one or two.
  static int colores(const QImage& imagen) {
    QSet<QRgb> vistos;
    for (int y = 0; y < imagen.height(); y += 2)
      for (int x = 0; x < imagen.width(); x += 2) vistos.insert(imagen.pixel(x, y));
    return static_cast<int>(vistos.size());
  }
  // The column titles of a list.
  static QStringList encabezados(const QTreeWidget* lista) {
    QStringList r;
    for (int c = 0; c < lista->headerItem()->columnCount(); ++c) r << lista->headerItem()->text(c);
    return r;
  }

  std::string usuario_ = "VENTAS1";        // the demo salesperson
  std::optional<vb::Date> fechaServidor_;  // today's when not set
  TestDatabase database_;
};

}  // namespace zen::testing

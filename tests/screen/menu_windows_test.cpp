// The program as a person meets it on a laptop's screen: the login, the main window maximised,
// and every window the menu opens today wholly inside the screen (and inside the main window when
// it is a sub-window), the report preview included; a window wider than the screen scrolls to
// its last buttons. A picture of each window is kept in the
// build tree (artifacts/<screen>/<window>.png) and checked to be a real drawing of that window.
//
// The suite is built once per screen size; its name says which (OnA1024x768Screen…).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "core/confi_velquor.h"
#include "core/frm_about.h"
#include "core/frm_inicio_ventas.h"
#include "core/frm_menurep.h"
#include "core/frm_repview.h"
#include "core/frm_zentrolia.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/report_setup.h"
#include "core/version.h"
#include "identification/frm_cedula_fisica.h"
#include "platform/report/environment.h"
#include "platform/report/windows.h"
#include "tests/support/pictures.h"

namespace {

namespace fs = std::filesystem;
using report::frm_VistaPrevia;

class ZEN_SCREEN_SUITE : public zen::testing::Pictures {
 protected:
  ZEN_SCREEN_SUITE() {
    usuario_.clear();  // the login comes first
    fechaServidor_ = *vb::Date::fromParts(2025, 6, 14);
  }
  void SetUp() override {
    Pictures::SetUp();
    ConfiVelquor::vg_RutaReportes = std::string(ZEN_SOURCE_DIR) + "/reports";
    core::setUpReports();
  }
  void TearDown() override {
    zen::testing::processPendingEvents();
    Pictures::TearDown();
    report::setEnvironment({});
  }

  // The administrator signed in, as the login leaves the main window (its splash closes itself
  // after three seconds).
  QMainWindow* principal() {
    auto& w = forms::instance<frm_Zentrolia>();
    if (!w.isLoaded()) {
      Publico::vg_Usuario = "ADMIN";
      run([&] {
        w.Show();
        Publico::vg_Empresa->Trae(1);
        w.Caption(frm_Zentrolia::TituloUsuario("ADMINISTRADOR DE VENTAS"));
      });
      zen::testing::processPendingEvents();
    }
    return qobject_cast<QMainWindow*>(windowOf(w));
  }
  QMdiArea* area() { return principal()->findChild<QMdiArea*>(); }
  // A person chooses the menu item.
  void elige(const char* nombre) {
    QAction* item = nullptr;
    for (QMenu* m : principal()->menuBar()->findChildren<QMenu*>())
      for (QAction* a : m->actions())
        if (a->objectName() == nombre) item = a;
    ASSERT_NE(item, nullptr) << nombre;
    ASSERT_TRUE(item->isEnabled()) << nombre;
    item->trigger();
    zen::testing::processPendingEvents();  // the item runs from the event loop
  }
  static QRect pantalla() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // The window lies wholly inside the screen and, a sub-window, inside the main window's area.
  void dentro(QWidget* ventana, const std::string& nombre) {
    ASSERT_NE(ventana, nullptr) << nombre;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana)) {
      const QRect visible = sub->mdiArea()->viewport()->rect();
      EXPECT_TRUE(visible.contains(sub->geometry())) << nombre << ": " << texto(sub->geometry()) << " outside "
                                                     << texto(visible);
      const QRect enPantalla(sub->mdiArea()->viewport()->mapToGlobal(sub->pos()), sub->size());
      EXPECT_TRUE(pantalla().contains(enPantalla)) << nombre << ": " << texto(enPantalla);
    } else {
      EXPECT_TRUE(ventana->isWindow()) << nombre;
      EXPECT_TRUE(pantalla().contains(ventana->frameGeometry()))
          << nombre << ": " << texto(ventana->frameGeometry()) << " outside " << texto(pantalla());
    }
  }
  // The window's picture, kept; it is a drawing of the window, titled as the window.
  void retrata(QWidget* ventana, const std::string& nombre, const std::string& titulo) {
    ASSERT_NE(ventana, nullptr) << nombre;
    EXPECT_EQ(ventana->windowTitle().toStdString(), titulo) << nombre;
    EXPECT_EQ(ventana->accessibleName().toStdString(), titulo) << nombre;
    const QImage imagen = guarda(ventana, nombre + ".png");
    EXPECT_GE(imagen.width(), 150) << nombre;
    EXPECT_GE(imagen.height(), 70) << nombre;
    EXPECT_GT(colores(imagen), 12) << nombre << ": an empty canvas";
  }
  static std::string texto(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  }
  // A person presses a key in `ventana` once it has the keyboard (the desktop gives it the focus
  // a moment after it shows). A window that never gets it is a fault; it is closed then, so that
  // nothing waits for ever.
  void pulsa(QWidget* ventana, Qt::Key tecla, forms::Form& forma) {
    const bool tieneFoco = waitFor([&] {
      QWidget* f = QApplication::focusWidget();
      return f && (f == ventana || ventana->isAncestorOf(f));
    });
    if (!tieneFoco) {
      ADD_FAILURE() << forma.Name() << " does not have the keyboard";
      run([&] { forms::Unload(forma); });
      return;
    }
    QTest::keyClick(QApplication::focusWidget(), tecla);
  }
  template <class F>
  void pulsa(Qt::Key tecla) {
    F& forma = forms::instance<F>();
    pulsa(windowOf(forma), tecla, forma);
  }
  // A person double-clicks row `fila` of a list.
  void dobleClic(QListWidget* lista, int fila) {
    ASSERT_NE(lista, nullptr);
    ASSERT_GT(lista->count(), fila);
    const QPoint punto = lista->visualItemRect(lista->item(fila)).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
  }
  // The preview's page scrolls where the window has no room for all of it.
  void paginaVisible(const std::string& nombre) {
    auto& vista = forms::instance<frm_VistaPrevia>();
    auto* pagina = qobject_cast<QScrollArea*>(widgetOf(vista.img_pagina));
    ASSERT_NE(pagina, nullptr);
    const QSize hoja = pagina->widget()->size();
    const QSize sitio = pagina->viewport()->size();
    EXPECT_EQ(pagina->horizontalScrollBar()->maximum() > 0, hoja.width() > sitio.width()) << nombre;
    EXPECT_EQ(pagina->verticalScrollBar()->maximum() > 0, hoja.height() > sitio.height()) << nombre;
  }
  // The whole of `control` can be seen in `ventana` once the person scrolls to it (a window whose
  // contents need more room than the screen has scrolls them): no edge of a container cuts it.
  void alcanza(QWidget* ventana, QWidget* control, const std::string& nombre) {
    ASSERT_NE(control, nullptr) << nombre;
    ASSERT_TRUE(control->isVisible()) << nombre;
    if (auto* scroller = ventana->findChild<QScrollArea*>(QStringLiteral("ScrollArea"))) {
      if (scroller->widget() && scroller->widget()->isAncestorOf(control)) scroller->ensureWidgetVisible(control);
    }
    QRect visible = control->rect();
    for (QWidget* w = control; w != ventana && w->parentWidget(); w = w->parentWidget()) {
      visible = visible.translated(w->pos()).intersected(w->parentWidget()->rect());
    }
    EXPECT_EQ(visible.size(), control->size()) << nombre << ": " << texto(visible) << " of "
                                              << control->width() << "x" << control->height() << " in sight";
  }
  template <class F>
  bool cargada() {
    return forms::isLoaded<F>() && windowOf(forms::instance<F>()) != nullptr;
  }
  static QMessageBox* caja() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }
};

TEST_F(ZEN_SCREEN_SUITE, TheLoginOpensCentredInsideTheScreen) {
  auto& login = forms::instance<frm_inicio_ventas>();
  run([&] { login.Show(); });
  zen::testing::processPendingEvents();
  QWidget* ventana = windowOf(login);
  dentro(ventana, "login");
  const QPoint centro = ventana->frameGeometry().center();
  EXPECT_NEAR(centro.x(), pantalla().center().x(), 2);
  EXPECT_NEAR(centro.y(), pantalla().center().y(), 2);
  retrata(ventana, "login", "Zentrolia");  // the login has no caption: the program names it
  pulsa<frm_inicio_ventas>(Qt::Key_Escape);
  EXPECT_FALSE(login.isLoaded());
}

TEST_F(ZEN_SCREEN_SUITE, TheMainWindowOpensMaximisedOnTheWorkArea) {
  QMainWindow* ventana = principal();
  ASSERT_NE(ventana, nullptr);
  EXPECT_TRUE(ventana->isMaximized());
  EXPECT_EQ(texto(ventana->frameGeometry()), texto(pantalla()));
  retrata(ventana, "main_window", " Módulo de Zentrolia - V. 1.9 Rev. " + std::to_string(App::Major) + "." +
                                      std::to_string(App::Minor) + " - AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V." +
                                      " Usuario: ADMINISTRADOR DE VENTAS");
}

TEST_F(ZEN_SCREEN_SUITE, EveryWindowOfTheMenuOpensInsideTheScreen) {
  principal();

  // Sub-windows: the about box, the report menu and the preview of one of its reports.
  elige("mnu_about");
  QWidget* acerca = windowOf(forms::instance<frm_about>());
  dentro(acerca, "about");
  retrata(acerca, "about", "Acerca de ...");
  QTest::mouseClick(widgetOf(forms::instance<frm_about>().cmd_aceptar), Qt::LeftButton);

  elige("DR11");
  QWidget* emisor = windowOf(forms::instance<frm_menurep>());
  dentro(emisor, "report_menu");
  retrata(emisor, "report_menu", "Emisor de Reportes : Reportes Auditoría");
  dobleClic(qobject_cast<QListWidget*>(widgetOf(forms::instance<frm_menurep>().TDBList1[0])), 0);
  zen::testing::processPendingEvents();
  QWidget* vista = windowOf(forms::instance<frm_VistaPrevia>());
  ASSERT_NE(qobject_cast<QMdiSubWindow*>(vista), nullptr);
  dentro(vista, "report_menu_preview");
  paginaVisible("report_menu_preview");
  retrata(vista, "report_menu_preview", "Vigencia de Cuentas");
  QTest::mouseClick(widgetOf(forms::instance<frm_VistaPrevia>().cmd_cerrar), Qt::LeftButton);
  pulsa<frm_menurep>(Qt::Key_Escape);
  EXPECT_FALSE(forms::isLoaded<frm_menurep>());

  // Modal windows: the report browsers (with the preview of a landscape report) and the
  // person's recent reports.
  struct Modal {
    const char* item;
    const char* nombre;
    const char* titulo;
    int reporte;  // the browser's row run before closing it; -1 none
  } modales[] = {
      {"DR09", "report_browser", "Reportes", 1},  // "Uso de Reportes", a landscape page
      {"mnu_crm_rep", "report_browser_crm", "Reportes", -1},
  };
  for (const Modal& m : modales) {
    SCOPED_TRACE(m.nombre);
    bool visto = false;
    whenReady([&] { return cargada<frm_RepView>(); },
              [&] {
                visto = true;
                QWidget* ventana = windowOf(forms::instance<frm_RepView>());
                dentro(ventana, m.nombre);
                retrata(ventana, m.nombre, m.titulo);
                if (m.reporte >= 0) {
                  whenReady([&] { return cargada<frm_VistaPrevia>(); },
                            [&] {
                              QWidget* previa = windowOf(forms::instance<frm_VistaPrevia>());
                              dentro(previa, std::string(m.nombre) + "_preview");
                              paginaVisible(std::string(m.nombre) + "_preview");
                              retrata(previa, std::string(m.nombre) + "_preview", "Uso de Reportes");
                              QTest::mouseClick(widgetOf(forms::instance<frm_VistaPrevia>().cmd_cerrar), Qt::LeftButton);
                            });
                  dobleClic(qobject_cast<QListWidget*>(widgetOf(forms::instance<frm_RepView>().TDBList1)), m.reporte);
                }
                pulsa<frm_RepView>(Qt::Key_Escape);
              });
    elige(m.item);
    EXPECT_TRUE(visto);
    EXPECT_FALSE(forms::isLoaded<frm_RepView>());
  }

  bool visto = false;
  whenReady([&] { return cargada<frm_MisReportes>(); },
            [&] {
              visto = true;
              QWidget* ventana = windowOf(forms::instance<frm_MisReportes>());
              dentro(ventana, "my_reports");
              retrata(ventana, "my_reports", "Mis Reportes (Top 25)");
              pulsa<frm_MisReportes>(Qt::Key_Escape);
            });
  elige("MisReportes");
  EXPECT_TRUE(visto);

  // The boxes the menu shows.
  QString prompt;
  whenReady([&] { return caja() != nullptr; },
            [&] {
              prompt = caja()->text();
              dentro(caja(), "permissions_box");
              retrata(caja(), "permissions_box", "Velquor");
              QTest::keyClick(caja(), Qt::Key_Return);
            });
  elige("mnu_actualizapermisos");
  EXPECT_EQ(prompt, "Se actualizaron los Permisos del usuario: ADMIN");
}

// "Acerca de..." after other windows have come and gone, three times in a row: each time the box
// is there, inside the main window, in front, and the keys reach it.
TEST_F(ZEN_SCREEN_SUITE, TheAboutBoxOpensEveryTimeAfterOtherWindows) {
  principal();
  elige("DR11");
  dobleClic(qobject_cast<QListWidget*>(widgetOf(forms::instance<frm_menurep>().TDBList1[0])), 0);
  zen::testing::processPendingEvents();
  whenReady([&] { return cargada<frm_MisReportes>(); }, [&] { pulsa<frm_MisReportes>(Qt::Key_Escape); });
  elige("MisReportes");
  QTest::mouseClick(widgetOf(forms::instance<frm_VistaPrevia>().cmd_cerrar), Qt::LeftButton);
  pulsa<frm_menurep>(Qt::Key_Escape);
  zen::testing::processPendingEvents();
  ASSERT_FALSE(forms::isLoaded<frm_menurep>());
  ASSERT_TRUE(area()->subWindowList().isEmpty());

  const std::function<void()> cierres[] = {
      [&] { pulsa<frm_about>(Qt::Key_Escape); },
      [&] { QTest::mouseClick(widgetOf(forms::instance<frm_about>().cmd_aceptar), Qt::LeftButton); },
      [&] { windowOf(forms::instance<frm_about>())->close(); },  // its close box
  };
  int vez = 0;
  for (const auto& cierra : cierres) {
    SCOPED_TRACE(++vez);
    elige("mnu_about");
    zen::testing::processPendingEvents();
    auto& acerca = forms::instance<frm_about>();
    QWidget* ventana = windowOf(acerca);
    ASSERT_NE(ventana, nullptr);
    dentro(ventana, "about");
    EXPECT_EQ(area()->subWindowList().size(), 1);
    EXPECT_EQ(QApplication::activeWindow(), principal());
    EXPECT_TRUE(ventana->windowState().testFlag(Qt::WindowActive));
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(acerca.cmd_aceptar));
    cierra();
    zen::testing::processPendingEvents();
    EXPECT_FALSE(acerca.isLoaded());
    EXPECT_TRUE(area()->subWindowList().isEmpty()) << "the closed box is released";
  }
}

// The natural person identification window, opened as "Continua" opens it (modally over the main
// window, on the demo plan 1001's customer), designed wider than a laptop's screen, lies inside
// the screen with its right column and its "Guardar" button whole in sight.
TEST_F(ZEN_SCREEN_SUITE, TheNaturalPersonWindowShowsItsRightColumnAndSaveButton) {
  principal();
  Publico::vg_Usuario = "VENTAS1";
  auto& fisica = forms::instance<frm_cedula_fisica>();
  fisica.vm_Cliente = "000101";
  fisica.vm_TipoPers = "F";
  fisica.vm_numope = 1001;
  bool visto = false;
  whenReady([&] { return fisica.isLoaded() && windowOf(fisica) != nullptr; },
            [&] {
              visto = true;
              QWidget* ventana = windowOf(fisica);
              dentro(ventana, "natural_person");
              alcanza(ventana, widgetOf(fisica.cmd_guardar[0]), "natural_person");
              alcanza(ventana, widgetOf(fisica.cmd_actualizar), "natural_person");
              retrata(ventana, "natural_person", fisica.Caption());
              run([&] { fisica.Hide(); });  // ends its modal show
            });
  run([&] { fisica.Show(forms::vbModal); });
  EXPECT_TRUE(visto);
}

}  // namespace

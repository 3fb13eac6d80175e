// Every window the administrator's menu opens, as it opens over the demo installation on a
// laptop's screen, looks finished: no control lies under another, every text box is wide enough
// for the text it holds, and no band of empty window stays under the lowest control. The walk
// chooses each item a person can choose, as he would: it signs in again where the program asks
// (the re-identification is one of the windows looked at), answers each box with its first
// button, and closes each window it looked at before the next item. It fails with the list of
// windows and what is wrong with each; a picture of each window is kept
// (artifacts/finished_<window>.png).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ventanas.h"
#include "core/confi_velquor.h"
#include "core/frm_usuario.h"
#include "core/frm_zentrolia.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/report_setup.h"
#include "core/ventana_empleado.h"
#include "core/ventanas_menu.h"
#include "platform/report/environment.h"
#include "tests/support/pictures.h"

namespace {

class FinishedWindows : public zen::testing::Pictures {
 protected:
  FinishedWindows() { usuario_.clear(); }
  void SetUp() override {
    Pictures::SetUp();
    ConfiVelquor::vg_RutaReportes = std::string(ZEN_SOURCE_DIR) + "/reports";
    core::setUpReports();
    app::RegistraVentanas();
  }
  void TearDown() override {
    zen::testing::processPendingEvents();
    Pictures::TearDown();
    report::setEnvironment({});
    VentanasMenu::Olvida();
    VentanaEmpleado::Registra(nullptr);
  }

  // The administrator signed in, as the login leaves the main window.
  QMainWindow* principal() {
    auto& w = forms::instance<frm_Zentrolia>();
    Publico::vg_Usuario = "ADMIN";
    run([&] {
      w.Show();
      Publico::vg_Empresa->Trae(1);
      w.Caption(frm_Zentrolia::TituloUsuario("ADMINISTRADOR DE VENTAS"));
    });
    zen::testing::processPendingEvents();
    return qobject_cast<QMainWindow*>(windowOf(w));
  }

  // The items of the menus a person can choose, with their path ("Zentrolia > Captura"); the
  // program's exit is left for last and not chosen.
  struct Item {
    QAction* accion;
    std::string camino;
  };
  static std::vector<Item> items(QMenuBar* barra) {
    std::vector<Item> r;
    std::function<void(QMenu*, const std::string&)> recorre = [&](QMenu* menu, const std::string& camino) {
      for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
        const std::string nombre = camino + " > " + QString(a->text()).remove(u'&').section(u'\t', 0, 0).toStdString();
        if (a->menu()) {
          recorre(a->menu(), nombre);
        } else if (a->objectName() != "mnu_salir") {
          r.push_back({a, nombre});
        }
      }
    };
    for (QAction* a : barra->actions()) {
      if (a->menu() && a->isVisible() && a->isEnabled()) recorre(a->menu(), QString(a->text()).remove(u'&').toStdString());
    }
    return r;
  }

  // What a person does while an item runs, from inside whichever loop runs then (a modal
  // window's, a box's): every window that shows is looked at once it has settled, then closed (or
  // signed into, the re-identification); every box is answered with its first button. Each
  // action runs as an event of its own, so that a box it shows is answered in turn.
  class Persona {
   public:
    Persona(FinishedWindows& t, std::set<const forms::Form*> antes) : t_(t), antes_(std::move(antes)) {
      QObject::connect(&reloj_, &QTimer::timeout, [this] { mira(); });
      reloj_.start(20);
      quieto_.start();
    }
    // Lets the program run until nothing has shown for a while.
    void esperaCalma() {
      EXPECT_TRUE(t_.waitFor([&] { return quieto_.elapsed() > 800; }, 30000)) << "the windows never settled";
    }
    std::vector<std::string> vistas, problemas;

   private:
    void mira() {
      if (ocupado_) return;
      if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        vistas.push_back("box \"" + caja->text().toStdString() + "\"");
        QAbstractButton* primero = caja->buttons().isEmpty() ? nullptr : caja->buttons().first();
        actua([caja = QPointer<QMessageBox>(caja), primero = QPointer<QAbstractButton>(primero)] {
          if (caja && primero) primero->click();
        });
        return;
      }
      if (auto* pregunta = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
        actua([pregunta = QPointer<QInputDialog>(pregunta)] {
          if (pregunta) pregunta->reject();
        });
        return;
      }
      for (forms::Form* f : forms::Forms()) {
        if (antes_.count(f) || f->isMDIForm() || intentos_[f] > 3) continue;
        QWidget* ventana = t_.windowOf(*f);
        if (!ventana || !ventana->isVisible()) continue;
        quieto_.start();
        // Looked at once it has been on the screen a moment, in front of the windows it may open.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != ventana) continue;
        auto [visto, nuevo] = primeraVez_.try_emplace(f);
        if (nuevo) visto->second.start();
        if (visto->second.elapsed() < 300) return;
        if (!mirados_.count(f)) {
          mirados_.insert(f);
          mirada(*f, ventana);
        }
        cierra(*f);
        return;
      }
    }
    void mirada(forms::Form& f, QWidget* ventana) {
      const std::string titulo = ventana->windowTitle().toStdString();
      vistas.push_back("window \"" + titulo + "\" (" + f.Name() + ")");
      t_.guarda(ventana, "finished_" + f.Name() + ".png");
      for (const std::string& p : t_.sinAcabar(f)) problemas.push_back("\"" + titulo + "\" (" + f.Name() + "): " + p);
    }
    void cierra(forms::Form& f) {
      const int intento = ++intentos_[&f];
      if (intento > 3) {
        problemas.push_back(f.Name() + " would not close");
        return;
      }
      actua([this, &f, intento] {
        if (!f.isLoaded()) return;
        if (f.Name() == "frm_Usuario" && intento == 1) {
          auto& usuario = static_cast<frm_Usuario&>(f);
          forms::user::type(usuario.txt_Usuario, "ADMIN");
          forms::user::type(usuario.txt_password, "admin123\n");
        } else if (intento < 3) {
          forms::Unload(f);
        } else {
          f.Hide();
        }
      });
    }
    // The action as an event of its own.
    void actua(std::function<void()> accion) {
      ocupado_ = true;
      quieto_.start();
      QTimer::singleShot(0, [this, accion = std::move(accion)] {
        ocupado_ = false;
        t_.run(accion);
        quieto_.start();
      });
    }

    FinishedWindows& t_;
    std::set<const forms::Form*> antes_;
    std::set<const forms::Form*> mirados_;
    std::map<const forms::Form*, QElapsedTimer> primeraVez_;
    std::map<const forms::Form*, int> intentos_;
    QTimer reloj_;
    QElapsedTimer quieto_;
    bool ocupado_ = false;
  };
};

TEST_F(FinishedWindows, EveryWindowOfTheAdministratorsMenuLooksFinished) {
  QMainWindow* ventana = principal();
  ASSERT_NE(ventana, nullptr);
  const std::vector<Item> todos = items(ventana->menuBar());
  ASSERT_GT(todos.size(), 10u) << "the administrator's menu";

  std::vector<std::string> vistas, problemas;
  int ventanas = 0;
  for (const Item& item : todos) {
    SCOPED_TRACE(item.camino);
    std::set<const forms::Form*> antes;
    for (forms::Form* f : forms::Forms()) {
      if (windowOf(*f)) antes.insert(f);
    }
    // The item can be chosen once the last item's windows and boxes are gone.
    if (!waitFor([&] { return QApplication::activeModalWidget() == nullptr && item.accion->isEnabled(); })) {
      problemas.push_back(item.camino + ": the item could not be chosen");
      continue;
    }
    Persona persona(*this, antes);
    item.accion->trigger();
    persona.esperaCalma();
    for (const std::string& v : persona.vistas) {
      vistas.push_back(item.camino + ": " + v);
      ventanas += v.rfind("window", 0) == 0;
    }
    for (const std::string& p : persona.problemas) problemas.push_back(item.camino + ": " + p);
    if (forms::endCalled()) break;
  }
  std::string lista;
  for (const std::string& v : vistas) lista += "\n  " + v;
  std::cerr << "what the menu opened:" << lista << "\n";
  EXPECT_GT(ventanas, 20) << "windows looked at:" << lista;
  std::string mal;
  for (const std::string& p : problemas) mal += "\n  " + p;
  EXPECT_TRUE(problemas.empty()) << "windows that do not look finished:" << mal;
}

}  // namespace

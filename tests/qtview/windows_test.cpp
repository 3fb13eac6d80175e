// Windows on the Qt screen: modal windows nested in handlers, message and input boxes, the MDI
// main window with its menu bar and sub-windows, closing, timers on real time, End.
#include <QAction>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QCursor>
#include <QGuiApplication>
#include <string>
#include <utility>
#include <vector>

#include "platform/vb/error.h"
#include "tests/qtview/screen.h"

using namespace forms;

namespace {

std::vector<std::string> journal;

class frm_dato : public Form {
 public:
  TextBox txt_dato{this, "txt_dato"};
  CommandButton cmd_ok{this, "cmd_ok", "&OK"};
  CommandButton cmd_fin{this, "cmd_fin", "&Fin"};
  std::string result;
  frm_dato() : Form("frm_dato") {
    Caption("Dato");
    txt_dato.place(0, 0);
    cmd_ok.Default(true).place(1, 0);
    cmd_fin.place(1, 1);
    cmd_fin.Click = [] {
      journal.push_back("End");
      End();
    };
    cmd_ok.Click = [this] {
      result = txt_dato.Text();
      if (result == "?") {
        const int answer = MsgBox("¿Guardar el dato?", vbYesNo + vbQuestion + vbDefaultButton2, "Velquor");
        journal.push_back(answer == vbYes ? "yes" : "no");
      }
      Unload();
    };
  }
};

class frm_inicio : public Form {
 public:
  CommandButton cmd_pedir{this, "cmd_pedir", "&Pedir"};
  CommandButton cmd_terminar{this, "cmd_terminar", "&Terminar"};
  Timer tmr_cierre{this, "tmr_cierre"};
  frm_inicio() : Form("frm_inicio") {
    Caption("Inicio");
    cmd_pedir.place(0, 0);
    cmd_terminar.place(0, 1);
    cmd_pedir.Click = [] {
      journal.push_back("before");
      instance<frm_dato>().Show(vbModal);
      journal.push_back("after " + instance<frm_dato>().result);
    };
    cmd_terminar.Click = [] {
      journal.push_back("End");
      End();
    };
    tmr_cierre.Tick = [this] {
      journal.push_back("tick");
      Unload();
    };
  }
  void Form_QueryUnload(int& cancel, int mode) override {
    if (mode != vbFormControlMenu) return;
    cancel = MsgBox("Desea Salir de la Ventana?", vbYesNo + vbQuestion, "Velquor") == vbNo;
  }
};

class Windows : public zen::testing::Screen {
 protected:
  void SetUp() override {
    Screen::SetUp();
    journal.clear();
  }
  // The message box the program shows now, if any.
  static QMessageBox* box() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }
  QWidget* modalWindowOf(const Form& f) {
    QWidget* w = windowOf(f);
    return w && QApplication::activeModalWidget() == w ? w : nullptr;
  }
};

TEST_F(Windows, AModalWindowRunsInsideTheHandlerThatShowsIt) {
  auto& start = instance<frm_inicio>();
  run([&] { start.Show(); });
  auto& dato = instance<frm_dato>();

  bool wasModalDialog = false;
  whenReady([&] { return modalWindowOf(dato) != nullptr; },
            [&] {
              wasModalDialog = qobject_cast<QDialog*>(windowOf(dato)) != nullptr;
              journal.push_back("shown");
              QTest::keyClicks(widgetOf(dato.txt_dato), "abc");
              QTest::keyClick(widgetOf(dato.txt_dato), Qt::Key_Return);  // the Default button
            });
  QTest::mouseClick(widgetOf(start.cmd_pedir), Qt::LeftButton);

  EXPECT_TRUE(wasModalDialog);
  EXPECT_EQ(journal, (std::vector<std::string>{"before", "shown", "after abc"}));
  EXPECT_FALSE(dato.isLoaded());
  EXPECT_EQ(activeForm(), &start);
}

TEST_F(Windows, AMessageBoxShowsTheStyleAndAnswersWithThePersonsButton) {
  auto& start = instance<frm_inicio>();
  run([&] { start.Show(); });
  auto& dato = instance<frm_dato>();

  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  whenReady([&] { return modalWindowOf(dato) != nullptr; },
            [&] {
              QTest::keyClicks(widgetOf(dato.txt_dato), "?");
              QTest::mouseClick(widgetOf(dato.cmd_ok), Qt::LeftButton);
            });
  whenReady([&] { return box() != nullptr; },
            [&] {
              QMessageBox* b = box();
              text = b->text();
              title = b->windowTitle();
              icon = b->icon();
              buttons = b->standardButtons();
              defaultButton = b->standardButton(b->defaultButton());
              QTest::mouseClick(b->button(QMessageBox::Yes), Qt::LeftButton);
            });
  QTest::mouseClick(widgetOf(start.cmd_pedir), Qt::LeftButton);

  EXPECT_EQ(text, "¿Guardar el dato?");
  EXPECT_EQ(title, "Velquor");
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(defaultButton, QMessageBox::No);
  EXPECT_EQ(journal, (std::vector<std::string>{"before", "yes", "after ?"}));
}

TEST_F(Windows, BoxesWithoutATitleCarryTheProgramsAndEscapeAnswersCancel) {
  int answer = 0;
  QString title;
  whenReady([] { return box() != nullptr; },
            [&] {
              title = box()->windowTitle();
              QTest::keyClick(box(), Qt::Key_Escape);
            });
  run([&] { answer = MsgBox("Línea 1\r\nLínea 2", vbOKCancel + vbExclamation); });
  EXPECT_EQ(answer, vbCancel);
  EXPECT_EQ(title, "Zentrolia");
}

TEST_F(Windows, AnInputBoxGivesTheTypedTextOrNothingWhenCancelled) {
  run([] { instance<frm_inicio>().Show(); });  // a window keeps the program going between the boxes
  std::string typed = "-";
  whenReady([] { return qobject_cast<QInputDialog*>(QApplication::activeModalWidget()) != nullptr; },
            [] {
              auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
              d->setTextValue("ADMIN");
              d->accept();
            });
  run([&] { typed = InputBox("Usuario:", "Velquor", "x"); });
  EXPECT_EQ(typed, "ADMIN");

  whenReady([] { return qobject_cast<QInputDialog*>(QApplication::activeModalWidget()) != nullptr; },
            [] { qobject_cast<QInputDialog*>(QApplication::activeModalWidget())->reject(); });
  run([&] { typed = InputBox("Usuario:", "Velquor", "x"); });
  EXPECT_EQ(typed, "");
}

TEST_F(Windows, TheCloseBoxAsksAndNoKeepsTheWindow) {
  auto& start = instance<frm_inicio>();
  run([&] { start.Show(); });
  QWidget* window = windowOf(start);
  ASSERT_NE(window, nullptr);

  bool answered = false;
  whenReady([] { return box() != nullptr; }, [&] {
    QTest::mouseClick(box()->button(QMessageBox::No), Qt::LeftButton);
    answered = true;
  });
  window->close();
  ASSERT_TRUE(waitFor([&] { return answered && box() == nullptr; }));
  EXPECT_TRUE(start.isLoaded());
  EXPECT_TRUE(window->isVisible());

  whenReady([] { return box() != nullptr; }, [] { QTest::mouseClick(box()->button(QMessageBox::Yes), Qt::LeftButton); });
  window->close();
  ASSERT_TRUE(waitFor([&] { return !start.isLoaded(); }));
  EXPECT_TRUE(qt().ended());  // no window is left: the program is over
}

TEST_F(Windows, TimersRunOnRealTime) {
  auto& start = instance<frm_inicio>();
  run([&] {
    start.Show();
    start.tmr_cierre.Interval(40);
  });
  EXPECT_TRUE(start.isLoaded());
  EXPECT_TRUE(waitFor([&] { return !start.isLoaded(); }));
  EXPECT_EQ(journal, std::vector<std::string>{"tick"});
}

TEST_F(Windows, EndInsideAModalWindowStopsTheHandlerThatShowedIt) {
  auto& start = instance<frm_inicio>();
  run([&] { start.Show(); });
  auto& dato = instance<frm_dato>();
  whenReady([&] { return modalWindowOf(dato) != nullptr; },
            [&] { QTest::mouseClick(widgetOf(dato.cmd_fin), Qt::LeftButton); });
  QTest::mouseClick(widgetOf(start.cmd_pedir), Qt::LeftButton);
  ASSERT_TRUE(waitFor([&] { return qt().ended(); }));
  EXPECT_EQ(journal, (std::vector<std::string>{"before", "End"}));  // no "after"
  EXPECT_TRUE(qt().ended());
  EXPECT_TRUE(endCalled());
}

// The MDI main window with its menu, and a child window.
class frm_principal : public MDIForm {
 public:
  Menu mnu_archivo{this, "mnu_archivo", "&Archivo"};
  Menu mnu_nuevo{mnu_archivo, "mnu_nuevo", "&Nuevo"};
  Menu mnu_linea{mnu_archivo, "mnu_linea", "-"};
  Menu mnu_salir{mnu_archivo, "mnu_salir", "&Salir"};
  Menu mnu_ver{this, "mnu_ver", "&Ver"};
  Menu mnu_barra{mnu_ver, "mnu_barra", "&Barra de estado"};
  Menu mnu_oculto{mnu_ver, "mnu_oculto", "Oculto"};
  Menu mnu_DC01{mnu_ver, "mnu_DC01", "&Sucursales"};
  frm_principal() : MDIForm("frm_principal") {
    Caption("Zentrolia");
    mnu_nuevo.Shortcut(vbKeyF4);
    mnu_barra.Checked(true);
    mnu_oculto.Visible(false);
    mnu_DC01.Enabled(false);
    mnu_nuevo.Click = [] { journal.push_back("Nuevo"); };
    mnu_ver.Click = [] { journal.push_back("Ver"); };
    mnu_salir.Click = [this] { Unload(); };
  }
};

class frm_hijo : public Form {
 public:
  Label lbl{this, "lbl", "Hijo"};
  frm_hijo() : Form("frm_hijo") {
    Caption("Hijo");
    MDIChild(true);
  }
};

QAction* actionNamed(QMenuBar* bar, const QString& name) {
  for (QAction* a : bar->findChildren<QAction*>()) {
    if (a->objectName() == name) return a;
  }
  for (QMenu* m : bar->findChildren<QMenu*>()) {
    for (QAction* a : m->actions()) {
      if (a->objectName() == name) return a;
    }
  }
  return nullptr;
}

TEST_F(Windows, TheMainWindowsMenuBarShowsAndRunsTheMenuItems) {
  auto& main = instance<frm_principal>();
  run([&] { main.Show(); });
  auto* window = qobject_cast<QMainWindow*>(windowOf(main));
  ASSERT_NE(window, nullptr);
  QMenuBar* bar = window->menuBar();
  const auto heads = bar->actions();
  ASSERT_EQ(heads.size(), 2);
  EXPECT_EQ(heads[0]->text(), "&Archivo");
  EXPECT_EQ(heads[1]->text(), "&Ver");
  const auto items = heads[0]->menu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "&Nuevo\tF4");
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), "&Salir");

  QAction* barra = actionNamed(bar, "mnu_barra");
  QAction* oculto = actionNamed(bar, "mnu_oculto");
  QAction* sucursales = actionNamed(bar, "mnu_DC01");
  ASSERT_TRUE(barra && oculto && sucursales);
  EXPECT_TRUE(barra->isChecked());
  EXPECT_FALSE(oculto->isVisible());
  EXPECT_FALSE(sucursales->isEnabled());
  run([&] {
    main.mnu_DC01.Enabled(true);
    main.mnu_barra.Checked(false);
    main.mnu_nuevo.Caption("&Nuevo plan");
  });
  EXPECT_TRUE(sucursales->isEnabled());
  EXPECT_FALSE(barra->isChecked());
  EXPECT_EQ(items[0]->text(), "&Nuevo plan\tF4");

  emit heads[1]->menu()->aboutToShow();      // opening a menu raises its Click
  QTest::keyClick(window, Qt::Key_F4);       // the item's shortcut
  items[0]->trigger();                        // chosen from the menu: it runs from the event loop
  EXPECT_EQ(journal, (std::vector<std::string>{"Ver", "Nuevo"}));
  zen::testing::processPendingEvents();
  EXPECT_EQ(journal, (std::vector<std::string>{"Ver", "Nuevo", "Nuevo"}));
}

TEST_F(Windows, ModelessWindowsOpenInsideTheMainWindow) {
  auto& main = instance<frm_principal>();
  run([&] {
    main.Show();
    instance<frm_hijo>().Show();
  });
  auto* window = qobject_cast<QMainWindow*>(windowOf(main));
  ASSERT_NE(window, nullptr);
  auto* area = window->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  ASSERT_EQ(area->subWindowList().size(), 1);
  EXPECT_EQ(area->subWindowList().front()->windowTitle(), "Hijo");
  EXPECT_EQ(windowOf(instance<frm_hijo>()), area->subWindowList().front());
  EXPECT_EQ(main.ActiveForm(), &instance<frm_hijo>());

  // Closing the main window closes the child first, and the program ends with it.
  run([&] { main.mnu_salir.click(); });
  ASSERT_TRUE(waitFor([&] { return qt().ended(); }));
  EXPECT_FALSE(instance<frm_hijo>().isLoaded());
  EXPECT_TRUE(qt().ended());
}

TEST_F(Windows, EndWithTheMainWindowAndAChildOpenLeavesNothingBehind) {
  auto& main = instance<frm_principal>();
  run([&] {
    main.Show();
    instance<frm_hijo>().Show();
  });
  const QPointer<QWidget> mainWindow(windowOf(main));
  const QPointer<QWidget> child(windowOf(instance<frm_hijo>()));
  ASSERT_TRUE(mainWindow && child);
  run([] { End(); });
  EXPECT_TRUE(qt().ended());
  EXPECT_TRUE(endCalled());
  // The Qt desktop goes with the windows still loaded in the runtime's eyes: the sub-window goes
  // with the main window that holds it, and nothing is deleted twice.
}

TEST_F(Windows, TheHourglassShowsWhileCodeHoldsItAndGoesWhateverTheWayOut) {
  run([] { instance<frm_inicio>().Show(); });
  Qt::CursorShape during = Qt::ArrowCursor;
  run([&] {
    MousePointerGuard hourglass;
    during = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
  });
  EXPECT_EQ(during, Qt::WaitCursor);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  whenReady([] { return box() != nullptr; }, [] { QTest::keyClick(box(), Qt::Key_Return); });
  run([] {
    MousePointerGuard hourglass;
    throw vb::Error(vb::ErrorNumber(91), "Object variable not set");
  });
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(qt().ended());  // an error no handler caught ends the program after its message
}

// A command that waits on the person until he closes what it opened, as the report preview's
// loop does: the person's clicks and the program's timers come through while it waits.
class frm_espera : public Form {
 public:
  CommandButton cmd_esperar{this, "cmd_esperar", "Esperar"};
  CommandButton cmd_listo{this, "cmd_listo", "Listo"};
  CommandButton cmd_fin{this, "cmd_fin", "Fin"};
  Timer tmr_listo{this, "tmr_listo"};
  bool esperando = false;
  frm_espera() : Form("frm_espera") {
    Caption("Espera");
    cmd_esperar.place(0, 0);
    cmd_listo.place(0, 1);
    cmd_fin.place(0, 2);
    cmd_esperar.Click = [this] {
      esperando = true;
      journal.push_back("espera");
      while (esperando) WaitForEvents(50);
      journal.push_back("listo");
    };
    cmd_listo.Click = [this] { esperando = false; };
    cmd_fin.Click = [] { End(); };
    tmr_listo.Tick = [this] {
      tmr_listo.Enabled(false);
      journal.push_back("tick");
      esperando = false;
    };
  }
};

TEST_F(Windows, CodeWaitingOnThePersonSeesHisClicksAndTheTimers) {
  auto& w = instance<frm_espera>();
  run([&] { w.Show(); });
  whenReady([&] { return w.esperando; }, [&] { QTest::mouseClick(widgetOf(w.cmd_listo), Qt::LeftButton); });
  QTest::mouseClick(widgetOf(w.cmd_esperar), Qt::LeftButton);
  EXPECT_EQ(journal, (std::vector<std::string>{"espera", "listo"}));

  // Nobody clicks: the timer ends the wait.
  journal.clear();
  run([&] { w.tmr_listo.Interval(30); });
  QTest::mouseClick(widgetOf(w.cmd_esperar), Qt::LeftButton);
  EXPECT_EQ(journal, (std::vector<std::string>{"espera", "tick", "listo"}));
  EXPECT_FALSE(qt().ended());
}

TEST_F(Windows, EndWhileCodeWaitsEndsThatCodeToo) {
  auto& w = instance<frm_espera>();
  run([&] { w.Show(); });
  whenReady([&] { return w.esperando; }, [&] { QTest::mouseClick(widgetOf(w.cmd_fin), Qt::LeftButton); });
  QTest::mouseClick(widgetOf(w.cmd_esperar), Qt::LeftButton);
  EXPECT_EQ(journal, std::vector<std::string>{"espera"}) << "the waiting loop does not go on";
  EXPECT_TRUE(qt().ended());
  EXPECT_TRUE(endCalled());
}

// Two windows of their own, each telling when it is activated and deactivated. Should the screen
// and the runtime hand the activation back and forth, the journal grows on every turn: past a
// bound the program is ended, which stops the turns, so that the test fails instead of hanging.
class frm_turno : public Form {
 public:
  CommandButton cmd_listo{this, "cmd_listo", "Listo"};
  explicit frm_turno(const std::string& name) : Form(name) {
    Caption(name);
    cmd_listo.place(0, 0);
  }
  void Form_Activate() override { note("Activate"); }
  void Form_Deactivate() override { note("Deactivate"); }

 private:
  void note(const std::string& what) {
    journal.push_back(Name() + " " + what);
    if (journal.size() > 50) End();
  }
};
class frm_lista : public frm_turno {
 public:
  frm_lista() : frm_turno("frm_lista") {}
};
class frm_ficha : public frm_turno {
 public:
  frm_ficha() : frm_turno("frm_ficha") {}
};

TEST_F(Windows, TwoWindowsOfTheirOwnShownAtOnceSettleOnTheLastAndThePersonsChoiceFollows) {
  auto& lista = instance<frm_lista>();
  auto& ficha = instance<frm_ficha>();
  run([&] {
    lista.Show();
    ficha.Show();
  });
  zen::testing::processPendingEvents();
  EXPECT_EQ(journal, (std::vector<std::string>{"frm_lista Activate", "frm_lista Deactivate", "frm_ficha Activate"}));
  EXPECT_EQ(activeForm(), &ficha);
  EXPECT_EQ(QApplication::activeWindow(), windowOf(ficha));

  // The person brings the list to the front, then the entry window again.
  for (auto [elegida, otra] : {std::pair<Form*, Form*>{&lista, &ficha}, {&ficha, &lista}}) {
    SCOPED_TRACE(elegida->Name());
    journal.clear();
    windowOf(*elegida)->activateWindow();
    zen::testing::processPendingEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{otra->Name() + " Deactivate", elegida->Name() + " Activate"}));
    EXPECT_EQ(activeForm(), elegida);
    EXPECT_EQ(QApplication::activeWindow(), windowOf(*elegida));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), windowOf(*elegida)) << "the keys go to the window in front";
  }
  EXPECT_FALSE(qt().ended());
}

TEST_F(Windows, ABoxOverTwoWindowsOfTheirOwnGivesTheKeysBackToTheRuntimesActiveWindow) {
  auto& lista = instance<frm_lista>();
  auto& ficha = instance<frm_ficha>();
  // The code that opens both windows shows a box before the screen has caught up with them.
  whenReady([] { return box() != nullptr; }, [] { QTest::keyClick(box(), Qt::Key_Return); });
  run([&] {
    lista.Show();
    ficha.Show();
    MsgBox("Prospecto sin correo", vbInformation, "Velquor");
  });
  zen::testing::processPendingEvents();
  EXPECT_EQ(journal, (std::vector<std::string>{"frm_lista Activate", "frm_lista Deactivate", "frm_ficha Activate"}));
  EXPECT_EQ(activeForm(), &ficha);
  EXPECT_EQ(QApplication::activeWindow(), windowOf(ficha));

  // A box from the window in front, answered once the screen has settled.
  journal.clear();
  whenReady([] { return box() != nullptr; }, [] { QTest::keyClick(box(), Qt::Key_Return); });
  run([] { MsgBox("No encontré el registro", vbInformation, "Velquor"); });
  zen::testing::processPendingEvents();
  EXPECT_TRUE(journal.empty()) << journal.front();
  EXPECT_EQ(activeForm(), &ficha);
  EXPECT_EQ(QApplication::activeWindow(), windowOf(ficha));
  EXPECT_FALSE(qt().ended());
}

// A window that goes as it opens (its code finds nothing to show and closes it, or the person
// closes it at once): the screen answers its activation after it has gone. The window the person
// works in still has the keyboard, whatever it is: a window of its own, a modal window, a
// sub-window of the main window.
class frm_fugaz : public Form {
 public:
  Label lbl{this, "lbl", "Sin datos"};
  bool oculta = false;  // hides itself instead of unloading
  frm_fugaz() : Form("frm_fugaz") {
    Caption("Fugaz");
    lbl.place(0, 0);
  }
  void Form_Activate() override {
    journal.push_back("fugaz");
    if (oculta) {
      Hide();
    } else {
      Unload();
    }
  }
};

TEST_F(Windows, AWindowThatGoesAsItOpensLeavesTheKeysWithTheWindowBeneath) {
  enum Debajo { Propia, Modal, Hija };
  const struct {
    const char* caso;
    Debajo debajo;
    int muestra;  // how the fleeting window is shown
    bool oculta;
  } casos[] = {
      {"modal over a window of its own", Propia, vbModal, false},
      {"modal over a modal window", Modal, vbModal, false},
      {"hidden over a modal window", Modal, vbModal, true},
      {"modeless hidden over a window of its own", Propia, vbModeless, true},
      {"modal over a sub-window", Hija, vbModal, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    restore();
    SetUp();
    // The keyboard is in `ventana`: Qt's focus is on one of its widgets.
    auto tieneTeclado = [](QWidget* ventana) {
      QWidget* f = QApplication::focusWidget();
      return ventana && f && (f == ventana || ventana->isAncestorOf(f));
    };
    // Once the window beneath has the keyboard, the fleeting window comes and goes over it.
    auto prueba = [&](Form& debajo) {
      QWidget* ventana = windowOf(debajo);
      ASSERT_TRUE(waitFor([&] { return tieneTeclado(ventana); })) << "before";
      auto& fugaz = instance<frm_fugaz>();
      fugaz.oculta = c.oculta;
      run([&] { fugaz.Show(c.muestra); });
      zen::testing::processPendingEvents();
      EXPECT_EQ(journal, std::vector<std::string>{"fugaz"});
      EXPECT_EQ(activeForm(), &debajo);
      EXPECT_TRUE(waitFor([&] { return tieneTeclado(ventana); }))
          << "the keys go to " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                               : std::string("nowhere"));
      EXPECT_EQ(QApplication::activeWindow(), ventana->window());
    };
    switch (c.debajo) {
      case Propia: {
        auto& inicio = instance<frm_inicio>();
        run([&] { inicio.Show(); });
        prueba(inicio);
        break;
      }
      case Hija: {
        run([&] {
          instance<frm_principal>().Show();
          instance<frm_hijo>().Show();
        });
        prueba(instance<frm_hijo>());
        break;
      }
      case Modal: {
        auto& dato = instance<frm_dato>();
        bool visto = false;
        whenReady([&] { return modalWindowOf(dato) != nullptr; },
                  [&] {
                    visto = true;
                    prueba(dato);
                    run([&] { dato.Unload(); });
                  });
        run([&] {
          instance<frm_inicio>().Show();
          dato.Show(vbModal);
        });
        EXPECT_TRUE(visto);
        break;
      }
    }
    EXPECT_FALSE(qt().ended());
  }
}

// Keys typed at once while a window opens reach the widget of the window the person left (the
// screen has not moved its focus yet): they go, in order, to the box that has the focus in the
// window that opens, and none to the window left.
TEST_F(Windows, KeysTypedWhileAWindowOpensGoToItsBoxInOrder) {
  auto& inicio = instance<frm_inicio>();
  run([&] { inicio.Show(); });
  ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == widgetOf(inicio.cmd_pedir); }));
  QWidget* dejada = QApplication::focusWidget();
  auto& dato = instance<frm_dato>();
  run([&] { dato.Show(); });
  QTest::keyClicks(dejada, "ab");
  zen::testing::processPendingEvents();
  QTest::keyClicks(QApplication::focusWidget(), "c");
  EXPECT_EQ(dato.txt_dato.Text(), "abc");
  EXPECT_TRUE(journal.empty()) << "nothing pressed in the window left";
  EXPECT_EQ(activeForm(), &dato);
  EXPECT_EQ(QApplication::focusWidget(), widgetOf(dato.txt_dato));
}

}  // namespace

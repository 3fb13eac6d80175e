// The windows as the desktop shows them: the main window maximised on the work area, every
// window wholly inside the screen and every sub-window inside the main window, a window larger
// than the screen fitted with its page scrolling, a window whose controls need more room than the
// screen scrolling to the rest, titles the desktop can read, and the standard buttons of the boxes
// in Spanish.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/qtview/text.h"
#include "tests/qtview/screen.h"

using namespace forms;

namespace {

class frm_marco : public MDIForm {
 public:
  Menu mnu_salir{this, "mnu_salir", "&Salir"};
  frm_marco() : MDIForm("frm_marco") {
    Caption("Marco");
    WindowState(vbMaximized);
    mnu_salir.Click = [this] { Unload(); };
  }
};

// A sub-window whose code places it by the numbers it is given, as the program's windows centre
// themselves with the desktop's numbers. Its list takes the height it is designed with.
class frm_hija : public Form {
 public:
  CommandButton cmd_cerrar{this, "cmd_cerrar", "&Cerrar"};
  ListBox lst_texto{this, "lst_texto"};
  frm_hija() : Form("frm_hija") {
    Caption("Hija");
    KeyPreview(true);
    MDIChild(true);
    Width(6000);   // 400 px
    Height(4500);  // 300 px
    grid(2, 1);
    lst_texto.place(0, 0);
    cmd_cerrar.place(1, 0);
    cmd_cerrar.Click = [this] { Unload(); };
  }
  void Form_KeyDown(int& keyCode, int) override {
    if (keyCode == vbKeyEscape) Unload();
  }
};

// A window of its own showing a picture larger than any screen, at its own size.
class frm_pagina : public Form {
 public:
  Label lbl_pagina{this, "lbl_pagina", "Página 1 de 1"};
  Image img_pagina{this, "img_pagina"};
  frm_pagina() : Form("frm_pagina") {
    Caption("Vista previa");
    grid(2, 1);
    lbl_pagina.place(0, 0);
    img_pagina.place(1, 0);
  }
};

// A record window whose controls need more room than the 800x800 screen both ways: a name box in
// the first corner, rows of long captions, its Save button in the far corner of the last row.
class frm_ficha : public Form {
 public:
  static constexpr int kFilas = 45;
  static constexpr int kColumnas = 4;
  TextBox txt_nombre{this, "txt_nombre"};
  ControlArray<Label> lbl_dato{this, "lbl_dato"};
  TextBox txt_nota{this, "txt_nota"};
  CommandButton cmd_guardar{this, "cmd_guardar", "&Guardar"};
  int guardados = 0;
  frm_ficha() : Form("frm_ficha") {
    Caption("Ficha");
    Width(9000);   // 600 px
    Height(6000);  // 400 px
    grid(kFilas + 2, kColumnas);
    txt_nombre.place(0, 0);
    for (int i = 1; i < kFilas * kColumnas; ++i) {
      lbl_dato.add(i, this, "Dato de la ficha con una etiqueta larga no. " + std::to_string(i))
          .place(i / kColumnas, i % kColumnas);
    }
    txt_nota.place(kFilas, 0);
    cmd_guardar.place(kFilas + 1, kColumnas - 1);
    cmd_guardar.Click = [this] { ++guardados; };
  }
};

class Desktop : public zen::testing::Screen {
 protected:
  static QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  QMainWindow* mainWindow() { return qobject_cast<QMainWindow*>(windowOf(instance<frm_marco>())); }
  QMdiArea* area() { return mainWindow()->findChild<QMdiArea*>(); }
  QRect subWindowOf(const Form& f) {
    QWidget* w = windowOf(f);
    return w ? w->geometry() : QRect();
  }
  static QMessageBox* box() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }
  // The scroll area a window's contents sit in when they need more room than it has.
  static QScrollArea* scrollerOf(QWidget* window) {
    return window ? window->findChild<QScrollArea*>(QStringLiteral("ScrollArea")) : nullptr;
  }

  // A picture of `size` pixels in the test's temporary folder.
  std::string picture(QSize size) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("zen-pagina-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                       std::to_string(pictures_.size()) + ".png");
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < size.height(); y += 40) image.setPixel(size.width() / 2, y, qRgb(0, 0, 0));
    image.save(QString::fromStdString(file.string()));
    pictures_.push_back(file);
    return file.string();
  }
  void TearDown() override {
    Screen::TearDown();
    for (const auto& p : pictures_) std::filesystem::remove(p);
  }

 private:
  std::vector<std::filesystem::path> pictures_;
};

TEST_F(Desktop, TheMainWindowOpensMaximisedOnTheWorkArea) {
  run([] { instance<frm_marco>().Show(); });
  QMainWindow* w = mainWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isMaximized());
  EXPECT_EQ(w->frameGeometry(), workArea());
  EXPECT_EQ(instance<frm_marco>().WindowState(), vbMaximized);
}

TEST_F(Desktop, ASubWindowStaysInsideTheMainWindowMovedTheLeastDistance) {
  run([] { instance<frm_marco>().Show(); });
  const QRect inside = area()->viewport()->rect();
  ASSERT_GT(inside.width(), 500);
  ASSERT_GT(inside.height(), 400);
  struct Caso {
    const char* situation;
    int left, top;      // pixels the code gives
    QPoint expected;    // where the sub-window's top left corner goes
  } casos[] = {
      {"numbers that fit are kept", 30, 20, QPoint(30, 20)},
      {"the desktop's centre, past the bottom right", 600, 600,
       QPoint(inside.right() + 1 - 400, inside.bottom() + 1 - 300)},
      {"only the right edge is out: only x moves", inside.width() - 100, 50, QPoint(inside.right() + 1 - 400, 50)},
      {"left of and above the area", -80, -40, QPoint(0, 0)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.situation);
    run([&] {
      auto& hija = instance<frm_hija>();
      hija.Load();
      hija.Move(qtview::twips(c.left), qtview::twips(c.top));
      hija.Show();
    });
    const QRect placed = subWindowOf(instance<frm_hija>());
    EXPECT_EQ(placed.size(), QSize(400, 300));
    EXPECT_EQ(placed.topLeft(), c.expected);
    EXPECT_TRUE(inside.contains(placed)) << placed.x() << "," << placed.y();
    run([] { Unload(instance<frm_hija>()); });
  }
}

TEST_F(Desktop, WhenTheMainWindowGetsSmallerItsSubWindowsComeInside) {
  run([] {
    instance<frm_marco>().Show();
    auto& hija = instance<frm_hija>();
    hija.Load();
    hija.Move(qtview::twips(300), qtview::twips(250));
    hija.Show();
  });
  mainWindow()->showNormal();
  mainWindow()->resize(560, 420);
  zen::testing::processPendingEvents();
  const QRect inside = area()->viewport()->rect();
  const QRect placed = subWindowOf(instance<frm_hija>());
  EXPECT_TRUE(inside.contains(placed))
      << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height() << " in " << inside.width()
      << "x" << inside.height();
  EXPECT_TRUE(instance<frm_hija>().isLoaded());
}

TEST_F(Desktop, AWindowLargerThanTheScreenIsFittedAndItsPageScrolls) {
  const QSize page(1100, 1500);  // a report page larger than the 800x800 screen both ways
  auto& w = instance<frm_pagina>();
  const std::string file = picture(page);
  run([&] {
    w.img_pagina.Picture(file);
    w.Show();
  });
  zen::testing::processPendingEvents();
  QWidget* window = windowOf(w);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(workArea().contains(window->frameGeometry()))
      << window->frameGeometry().width() << "x" << window->frameGeometry().height();
  auto* scroller = qobject_cast<QScrollArea*>(widgetOf(w.img_pagina));
  ASSERT_NE(scroller, nullptr);
  EXPECT_EQ(scroller->widget()->size(), page) << "the page keeps its size";
  EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
  EXPECT_GT(scroller->horizontalScrollBar()->maximum(), 0);

  // A small picture shows whole, without scroll bars.
  const std::string small = picture(QSize(120, 90));
  run([&] { w.img_pagina.Picture(small); });
  zen::testing::processPendingEvents();
  EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0);
}

// Shown on its own and as a sub-window of the main window, the record window lies inside its
// container and its contents scroll, its Save button along the bottom kept in sight under them;
// Tab takes the person to every control, the window scrolling to it; the numbers the window's
// code reads stay those it set.
TEST_F(Desktop, AWindowWhoseControlsNeedMoreThanTheScreenScrollsToTheRestItsButtonsInSight) {
  const struct {
    const char* como;
    bool enElMarco;
  } casos[] = {{"a window of its own", false}, {"a sub-window", true}};
  run([] { instance<frm_pagina>().Load(); });  // loaded, never shown: the program goes on between the cases
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.como);
    auto& ficha = instance<frm_ficha>();
    ficha.guardados = 0;
    run([&] {
      if (caso.enElMarco) instance<frm_marco>().Show();
      ficha.Load();
      ficha.Move(1500, 1200);
      ficha.Show();
    });
    zen::testing::processPendingEvents();
    QWidget* window = windowOf(ficha);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(qobject_cast<QMdiSubWindow*>(window) != nullptr, caso.enElMarco);
    const QRect container = caso.enElMarco ? area()->viewport()->rect() : workArea();
    const QRect placed = caso.enElMarco ? window->geometry() : window->frameGeometry();
    EXPECT_TRUE(container.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                            << placed.height();
    QScrollArea* scroller = scrollerOf(window);
    ASSERT_NE(scroller, nullptr);
    ASSERT_NE(scroller->widget(), nullptr);
    EXPECT_GT(scroller->widget()->minimumSizeHint().width(), workArea().width()) << "the fixture needs more";
    EXPECT_GT(scroller->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(ficha.Width(), 9000);
    EXPECT_EQ(ficha.Height(), 6000);
    EXPECT_EQ(ficha.Left(), 1500);
    EXPECT_EQ(ficha.Top(), 1200);

    // Save, along the bottom of the window, stays in sight under the contents that scroll.
    auto* guardar = widgetOf<QPushButton>(ficha.cmd_guardar);
    ASSERT_NE(guardar, nullptr);
    const auto enVentana = [&](QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    const auto enVista = [&](QWidget* w) {
      return scroller->viewport()->rect().contains(QRect(w->mapTo(scroller->viewport(), QPoint(0, 0)), w->size()));
    };
    const auto guardarALaVista = [&] {
      return !scroller->widget()->isAncestorOf(guardar) && window->rect().contains(enVentana(guardar)) &&
             enVentana(guardar).top() >= enVentana(scroller).bottom();
    };
    EXPECT_TRUE(guardarALaVista());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum() / 2);
    EXPECT_TRUE(guardarALaVista()) << "scrolled half way";
    QTest::mouseClick(guardar, Qt::LeftButton);
    EXPECT_EQ(ficha.guardados, 1);
    EXPECT_TRUE(ficha.cmd_guardar.hasFocus());

    // Back at the top, the person clicks the name box and tabs on: the window scrolls to the
    // note at the bottom of its contents, then the focus goes to Save, which was in sight all along.
    scroller->horizontalScrollBar()->setValue(0);
    scroller->verticalScrollBar()->setValue(0);
    auto* nombre = widgetOf(ficha.txt_nombre);
    auto* nota = widgetOf(ficha.txt_nota);
    ASSERT_NE(nombre, nullptr);
    ASSERT_NE(nota, nullptr);
    QTest::mouseClick(nombre, Qt::LeftButton);
    ASSERT_TRUE(ficha.txt_nombre.hasFocus());
    EXPECT_FALSE(enVista(nota));
    QTest::keyClick(nombre, Qt::Key_Tab);
    EXPECT_TRUE(ficha.txt_nota.hasFocus());
    EXPECT_TRUE(enVista(nota));
    QTest::keyClick(nota, Qt::Key_Tab);
    EXPECT_TRUE(ficha.cmd_guardar.hasFocus());
    EXPECT_TRUE(guardarALaVista());
    // Shift+Tab goes back to the note, in sight; and Tab from Save round to the name, scrolled back.
    QTest::keyClick(guardar, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(ficha.txt_nota.hasFocus());
    EXPECT_TRUE(enVista(nota));
    QTest::keyClick(nota, Qt::Key_Tab);
    QTest::keyClick(guardar, Qt::Key_Tab);
    EXPECT_TRUE(ficha.txt_nombre.hasFocus());
    EXPECT_TRUE(enVista(nombre));

    run([&] {
      Unload(ficha);
      if (caso.enElMarco) Unload(instance<frm_marco>());
    });
    zen::testing::processPendingEvents();
  }
}

// A window that fits shows its contents as ever, without a scroll area; in the main window it
// scrolls while the main window is too small for it and not once it is large again.
TEST_F(Desktop, AWindowThatFitsHasNoScrollArea) {
  run([] {
    instance<frm_pagina>().Load();  // loaded, never shown: the program goes on without the first window
    instance<frm_hija>().Show();
  });
  zen::testing::processPendingEvents();
  EXPECT_EQ(scrollerOf(windowOf(instance<frm_hija>())), nullptr) << "a window of its own";
  run([] { Unload(instance<frm_hija>()); });

  run([] {
    instance<frm_marco>().Show();
    instance<frm_hija>().Show();
  });
  zen::testing::processPendingEvents();
  QWidget* hija = windowOf(instance<frm_hija>());
  ASSERT_NE(qobject_cast<QMdiSubWindow*>(hija), nullptr);
  EXPECT_EQ(scrollerOf(hija), nullptr) << "a sub-window";
  const QSize needed = hija->minimumSizeHint();

  mainWindow()->showNormal();
  mainWindow()->resize(mainWindow()->size() - (area()->viewport()->size() - needed) - QSize(0, 30));
  zen::testing::processPendingEvents();
  ASSERT_LT(area()->viewport()->height(), needed.height()) << "the main window did not get that small";
  EXPECT_NE(scrollerOf(hija), nullptr);
  EXPECT_TRUE(area()->viewport()->rect().contains(hija->geometry()));

  mainWindow()->showMaximized();
  zen::testing::processPendingEvents();
  EXPECT_TRUE(waitFor([&] { return scrollerOf(hija) == nullptr; }));
  EXPECT_TRUE(area()->viewport()->rect().contains(hija->geometry()));
  EXPECT_EQ(instance<frm_hija>().Width(), 6000);
  EXPECT_EQ(instance<frm_hija>().Height(), 4500);
}

TEST_F(Desktop, OpeningASubWindowLeavesTheMainWindowActiveAndTheKeysInTheSubWindow) {
  run([] { instance<frm_marco>().Show(); });
  zen::testing::processPendingEvents();
  // No window of its own flashes on the screen while the sub-window is made.
  int windowsShown = 0;
  struct Watch : QObject {
    int* count;
    explicit Watch(int* c) : count(c) {}
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) ++*count;
      return false;
    }
  } watch(&windowsShown);
  qApp->installEventFilter(&watch);
  for (int vez = 1; vez <= 3; ++vez) {
    SCOPED_TRACE(vez);
    run([] { instance<frm_hija>().Show(); });
    zen::testing::processPendingEvents();
    EXPECT_EQ(QApplication::activeWindow(), mainWindow());
    EXPECT_TRUE(windowOf(instance<frm_hija>())->windowState().testFlag(Qt::WindowActive));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(instance<frm_hija>().cmd_cerrar));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the person's Escape reaches it
    zen::testing::processPendingEvents();
    EXPECT_FALSE(instance<frm_hija>().isLoaded());
    EXPECT_TRUE(area()->subWindowList().isEmpty()) << "the closed sub-window is gone";
  }
  qApp->removeEventFilter(&watch);
  EXPECT_EQ(windowsShown, 0);
}

TEST_F(Desktop, AfterABoxTheKeysReachTheSubWindowAgain) {
  run([] {
    instance<frm_marco>().Show();
    instance<frm_hija>().Show();
  });
  zen::testing::processPendingEvents();
  whenReady([] { return box() != nullptr; }, [] { QTest::keyClick(box(), Qt::Key_Return); });
  run([] { MsgBox("No encontré el registro", vbInformation, "Velquor"); });
  zen::testing::processPendingEvents();
  EXPECT_EQ(QApplication::activeWindow(), mainWindow());
  EXPECT_EQ(activeForm(), &instance<frm_hija>());
  ASSERT_EQ(QApplication::focusWidget(), widgetOf(instance<frm_hija>().cmd_cerrar));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(instance<frm_hija>().isLoaded());
}

TEST_F(Desktop, EveryWindowIsNamedByItsCaptionForTheDesktop) {
  // A window of its own without a caption (the login has none) is named by the program.
  run([] {
    auto& w = instance<frm_pagina>();
    w.Load();
    w.Caption("");
    w.Show();
  });
  QWidget* own = windowOf(instance<frm_pagina>());
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->isWindow());
  EXPECT_EQ(own->windowTitle(), "Zentrolia");
  EXPECT_EQ(own->accessibleName(), "Zentrolia");
  EXPECT_EQ(instance<frm_pagina>().Caption(), "") << "the window's own caption stays";
  run([] { instance<frm_pagina>().Caption("Vista previa"); });
  EXPECT_EQ(own->windowTitle(), "Vista previa");
  EXPECT_EQ(own->accessibleName(), "Vista previa");
  run([] {
    instance<frm_marco>().Show();
    Unload(instance<frm_pagina>());  // as the login goes when the main window comes
  });
  QMainWindow* main = mainWindow();
  EXPECT_EQ(main->windowTitle(), "Marco");
  EXPECT_EQ(main->accessibleName(), "Marco");
  run([] { instance<frm_marco>().Caption(" Módulo de Zentrolia - V. 1.9"); });
  EXPECT_EQ(main->windowTitle(), " Módulo de Zentrolia - V. 1.9");
  EXPECT_EQ(main->accessibleName(), " Módulo de Zentrolia - V. 1.9");

  run([] { instance<frm_hija>().Show(); });
  QWidget* sub = windowOf(instance<frm_hija>());
  EXPECT_EQ(sub->windowTitle(), "Hija");
  EXPECT_EQ(sub->accessibleName(), "Hija");

  QString boxName;
  whenReady([] { return box() != nullptr; },
            [&] {
              boxName = box()->accessibleName();
              QTest::keyClick(box(), Qt::Key_Return);
            });
  run([] { MsgBox("Se actualizaron los Permisos del usuario: ADMIN", vbInformation, "Velquor"); });
  EXPECT_EQ(boxName, "Velquor");
}

TEST_F(Desktop, TheBoxesButtonsSpeakSpanish) {
  run([] { instance<frm_marco>().Show(); });  // a window keeps the program going between the boxes
  struct Caso {
    int style;
    std::vector<std::pair<QMessageBox::StandardButton, QString>> buttons;
  } casos[] = {
      {vbOKOnly, {{QMessageBox::Ok, "Aceptar"}}},
      {vbOKCancel, {{QMessageBox::Ok, "Aceptar"}, {QMessageBox::Cancel, "Cancelar"}}},
      {vbYesNo, {{QMessageBox::Yes, "Sí"}, {QMessageBox::No, "No"}}},
      {vbYesNoCancel, {{QMessageBox::Yes, "Sí"}, {QMessageBox::No, "No"}, {QMessageBox::Cancel, "Cancelar"}}},
      {vbRetryCancel, {{QMessageBox::Retry, "Reintentar"}, {QMessageBox::Cancel, "Cancelar"}}},
      {vbAbortRetryIgnore,
       {{QMessageBox::Abort, "Anular"}, {QMessageBox::Retry, "Reintentar"}, {QMessageBox::Ignore, "Omitir"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.style);
    std::vector<QString> shown;
    QString title;
    int buttonCount = 0;
    whenReady([] { return box() != nullptr; },
              [&] {
                title = box()->windowTitle();
                buttonCount = static_cast<int>(box()->buttons().size());
                for (const auto& [button, text] : c.buttons) {
                  QAbstractButton* b = box()->button(button);
                  shown.push_back(b ? qtview::withoutAccessMark(b->text()) : QString("(none)"));
                }
                QTest::keyClick(box(), Qt::Key_Escape);
                if (box()) QTest::keyClick(box(), Qt::Key_Return);  // a box without Cancel
              });
    run([&] { MsgBox("¿Desea continuar?", c.style | vbQuestion, "Velquor"); });
    EXPECT_EQ(title, "Velquor");
    EXPECT_EQ(buttonCount, static_cast<int>(c.buttons.size()));
    for (std::size_t i = 0; i < c.buttons.size(); ++i) EXPECT_EQ(shown[i], c.buttons[i].second);
  }

  QStringList inputButtons;
  whenReady([] { return qobject_cast<QInputDialog*>(QApplication::activeModalWidget()) != nullptr; },
            [&] {
              auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
              for (QPushButton* b : d->findChildren<QPushButton*>()) inputButtons << qtview::withoutAccessMark(b->text());
              d->reject();
            });
  run([] { InputBox("Usuario:", "Velquor", ""); });
  inputButtons.sort();
  EXPECT_EQ(inputButtons, (QStringList{"Aceptar", "Cancelar"}));
}

}  // namespace

// How a window's design becomes its size and the places of its controls: a window is as tall as
// its controls need unless something in it can use the designed height (a list, a grid), so that
// no band of empty window stays under the last row; a control that spans cells gives up those of
// a smaller control it would cover; a text box asks for the room of its text; a long caption of a
// check box wraps; a column of a list or grid is never narrower than its heading; and every window
// shows the program's own icon.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <string>

#include "platform/qtview/text.h"
#include "tests/qtview/screen.h"

using namespace forms;

namespace {

// A printer choice designed much taller than its one row and its buttons.
class frm_alta : public Form {
 public:
  Label lbl_impresora{this, "lbl_impresora", "Impresora:"};
  ComboBox cbo_impresoras{this, "cbo_impresoras", vbComboDropdownList};
  CommandButton cmd_aceptar{this, "cmd_aceptar", "&Aceptar"};
  CommandButton cmd_cancelar{this, "cmd_cancelar", "&Cancelar"};
  frm_alta() : Form("frm_alta") {
    Caption("Imprimir");
    Width(4800);   // 320 px
    Height(6000);  // 400 px
    grid(2, 3);
    lbl_impresora.place(0, 0);
    cbo_impresoras.place(0, 1, 1, 2);
    cmd_aceptar.place(1, 1);
    cmd_cancelar.place(1, 2);
  }
};

// Notes in a list above their button, as designed: the list takes the height.
class frm_notas : public Form {
 public:
  ListBox lst_notas{this, "lst_notas"};
  CommandButton cmd_aceptar{this, "cmd_aceptar", "Aceptar"};
  frm_notas() : Form("frm_notas") {
    Caption("Notas Versión");
    Width(7200);   // 480 px
    Height(4800);  // 320 px
    grid(2, 3);
    lst_notas.place(0, 0, 1, 3);
    cmd_aceptar.place(1, 2);
  }
};

// A frame spanning two rows whose second row also holds a button; a box for a long name.
class frm_pase : public Form {
 public:
  CommandButton cmd_guardar{this, "cmd_guardar", "Guardar"};
  CommandButton cmd_confirmar{this, "cmd_confirmar", "Confirmación de Entrega"};
  Frame fra_inventario{this, "fra_inventario", "Existe"};
  Label lbl_inventario{fra_inventario, "lbl_inventario", "Numero de Inventario"};
  TextBox txt_inventario{fra_inventario, "txt_inventario"};
  Label lbl_gerente{this, "lbl_gerente", "Gerente de Ventas"};
  TextBox txt_gerente{this, "txt_gerente"};
  frm_pase() : Form("frm_pase") {
    Caption("Pase de Salida");
    grid(3, 4);
    cmd_guardar.place(1, 0);
    cmd_confirmar.place(1, 2);
    fra_inventario.grid(1, 2).place(0, 2, 2, 2);
    lbl_inventario.place(0, 0);
    txt_inventario.place(0, 1);
    lbl_gerente.place(2, 0);
    txt_gerente.place(2, 1);
  }
};

// A unit picker whose columns were designed narrower than their headings: a list view, a bound
// list with its columns side by side and a grid.
class frm_unidades : public Form {
 public:
  ListView lvw_unidades{this, "lvw_unidades"};
  DataList lst_unidades{this, "lst_unidades"};
  Grid grd_unidades{this, "grd_unidades"};
  frm_unidades() : Form("frm_unidades") {
    Caption("Unidades");
    Width(9000);
    grid(3, 1);
    lvw_unidades.addColumnHeader("No. de Serie", 300);
    lvw_unidades.addColumnHeader("Descripción de la Versión", 600);
    lvw_unidades.place(0, 0);
    lst_unidades.addColumn("No. de Serie").addColumn("Descripción de la Versión").ColumnHeaders(true);
    lst_unidades.place(1, 0);
    grd_unidades.addColumn("No. de Serie").Width(300);
    grd_unidades.addColumn("Descripción de la Versión").Width(600);
    grd_unidades.place(2, 0);
  }
};

// A declaration to tick, far longer than the window is wide.
class frm_declaracion : public Form {
 public:
  CheckBox chk_declara{this, "chk_declara",
                       "La Persona o Grupo de Personas que ejercerán los Derechos de uso, goce, disfrute, aprovechamiento o "
                       "disposición del vehículo objeto de la operación son distintas al cliente. (Dueño Beneficiario)"};
  OptionButton opt_corta{this, "opt_corta", "Por Modelo"};
  CommandButton cmd_aceptar{this, "cmd_aceptar", "Aceptar"};
  frm_declaracion() : Form("frm_declaracion") {
    Caption("Declaración");
    Width(6000);  // 400 px
    grid(3, 2);
    chk_declara.place(0, 0, 1, 2);
    opt_corta.place(1, 0);
    cmd_aceptar.place(2, 1);
  }
};

class frm_sub : public Form {
 public:
  CommandButton cmd_cerrar{this, "cmd_cerrar", "Cerrar"};
  frm_sub() : Form("frm_sub") {
    Caption("Sub");
    MDIChild(true);
    cmd_cerrar.place(0, 0);
  }
};

class frm_principal : public MDIForm {
 public:
  Menu mnu_salir{this, "mnu_salir", "&Salir"};
  frm_principal() : MDIForm("frm_principal") { Caption("Principal"); }
};

class Layout : public zen::testing::Screen {
 protected:
  // The lowest edge of the window's controls, in the window.
  int lowestEdge(const Form& f) {
    int bottom = 0;
    for (const Control* c : f.Controls()) {
      QWidget* w = widgetOf(*c);
      if (w && w->isVisibleTo(windowOf(f))) bottom = std::max(bottom, w->mapTo(windowOf(f), QPoint(0, w->height())).y());
    }
    return bottom;
  }
  static QImage iconImage(const QIcon& icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }
};

TEST_F(Layout, AWindowIsAsTallAsWhatItHoldsUnlessAListCanUseTheDesignedHeight) {
  struct Caso {
    const char* window;
    Form* form;
    int designedHeight;
    bool keepsDesignedHeight;
  } casos[] = {
      {"the printer choice: a row and its buttons", &instance<frm_alta>(), 400, false},
      {"the notes: a list over its button", &instance<frm_notas>(), 320, true},
  };
  run([] { instance<frm_sub>().Load(); });  // loaded, unseen: the program lives on between the windows
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.window);
    for (const bool modal : {false, true}) {
      SCOPED_TRACE(modal ? "a dialog" : "a window of its own");
      bool seen = false;
      auto look = [&] {
        seen = true;
        QWidget* w = windowOf(*c.form);
        ASSERT_NE(w, nullptr);
        if (c.keepsDesignedHeight) {
          EXPECT_EQ(w->height(), c.designedHeight);
        } else {
          EXPECT_LT(w->height(), c.designedHeight / 2);
        }
        EXPECT_EQ(w->width(), qtview::px(c.form->Width())) << "as wide as designed";
        EXPECT_LE(w->height() - lowestEdge(*c.form), 16) << "no band of empty window under the last row";
        run([&] { c.form->Unload(); });
      };
      if (modal) {
        whenReady([&] { return windowOf(*c.form) && windowOf(*c.form)->isVisible(); }, look);
        run([&] { c.form->Show(vbModal); });
      } else {
        run([&] { c.form->Show(); });
        ASSERT_TRUE(waitFor([&] { return windowOf(*c.form) && windowOf(*c.form)->isVisible(); }));
        look();
      }
      EXPECT_TRUE(seen);
    }
  }
}

TEST_F(Layout, AControlSpanningCellsGivesUpThoseOfASmallerOneAndABoxFitsItsText) {
  auto& w = instance<frm_pase>();
  run([&] {
    w.Load();
    w.txt_gerente.Text("JORGE RAMIREZ SOTO");  // as the window's load fills it
    w.Show();
  });
  ASSERT_TRUE(waitFor([&] { return windowOf(w) && windowOf(w)->isVisible(); }));
  QWidget* frame = widgetOf(w.fra_inventario);
  QWidget* button = widgetOf(w.cmd_confirmar);
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->geometry().intersects(button->geometry())) << "the inventory number lies under the button";
  EXPECT_LT(frame->geometry().bottom(), button->geometry().top());
  EXPECT_TRUE(widgetOf(w.txt_inventario)->isVisible());

  // The box is laid out as wide as the name it holds (up to thirty characters of it).
  auto* box = widgetOf<QLineEdit>(w.txt_gerente);
  ASSERT_TRUE(waitFor([&] {
    return box->fontMetrics().horizontalAdvance(box->text()) < box->width() - 10;
  })) << box->width() << " px for " << box->fontMetrics().horizontalAdvance(box->text());
}

TEST_F(Layout, AColumnIsNeverNarrowerThanItsHeading) {
  auto& w = instance<frm_unidades>();
  run([&] { w.Show(); });
  ASSERT_TRUE(waitFor([&] { return windowOf(w) && windowOf(w)->isVisible(); }));
  struct Caso {
    const char* list;
    QHeaderView* header;
  } casos[] = {
      {"a list view", widgetOf<QTreeView>(w.lvw_unidades)->header()},
      {"a bound list", widgetOf<QTreeView>(w.lst_unidades)->header()},
      {"a grid", widgetOf<QTableView>(w.grd_unidades)->horizontalHeader()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.list);
    ASSERT_EQ(c.header->count(), 2);
    for (int i = 0; i < 2; ++i) {
      const QString heading = c.header->model()->headerData(i, Qt::Horizontal).toString();
      EXPECT_GE(c.header->sectionSize(i), c.header->fontMetrics().horizontalAdvance(heading) + 8) << heading.toStdString();
    }
  }
}

TEST_F(Layout, ALongCaptionOfACheckBoxWrapsInsteadOfWideningTheWindow) {
  auto& w = instance<frm_declaracion>();
  run([&] { w.Show(); });
  ASSERT_TRUE(waitFor([&] { return windowOf(w) && windowOf(w)->isVisible(); }));
  auto* declara = widgetOf<QCheckBox>(w.chk_declara);
  auto* corta = widgetOf<QRadioButton>(w.opt_corta);
  const QString caption = declara->text();
  EXPECT_EQ(caption.toStdString(), w.chk_declara.Caption()) << "the widget keeps the caption";
  EXPECT_LT(windowOf(w)->width(), declara->fontMetrics().horizontalAdvance(caption) / 2);
  const int line = declara->fontMetrics().height();
  EXPECT_GE(declara->height(), 2 * line) << "its lines are laid out";
  EXPECT_GE(declara->height(), declara->heightForWidth(declara->width()));
  EXPECT_LT(corta->height(), 2 * line) << "a short caption stays on one line";
  // The whole of it takes the click, the caption's last line too.
  QTest::mouseClick(declara, Qt::LeftButton, {}, QPoint(declara->width() / 2, declara->height() - 3));
  EXPECT_EQ(w.chk_declara.Value(), vbChecked);
}

TEST_F(Layout, EveryWindowShowsTheProgramsIcon) {
  const QImage own = iconImage(QIcon(QStringLiteral(":/zentrolia/zentrolia.png")));
  ASSERT_FALSE(own.isNull()) << "the icon is built into the program";
  EXPECT_EQ(iconImage(QApplication::windowIcon()), own);

  run([] { instance<frm_principal>().Show(); });
  run([] { instance<frm_sub>().Show(); });
  QWidget* main = windowOf(instance<frm_principal>());
  auto* sub = qobject_cast<QMdiSubWindow*>(windowOf(instance<frm_sub>()));
  ASSERT_NE(main, nullptr);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(iconImage(main->windowIcon()), own) << "the main window";
  EXPECT_EQ(iconImage(sub->windowIcon()), own) << "a sub-window";

  bool seen = false;
  whenReady([this] { return windowOf(instance<frm_alta>()) != nullptr; },
            [&] {
              seen = true;
              EXPECT_EQ(iconImage(windowOf(instance<frm_alta>())->windowIcon()), own) << "a dialog";
              whenReady([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                        [&] {
                          auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                          EXPECT_EQ(iconImage(box->windowIcon()), own) << "a box";
                          box->button(QMessageBox::Ok)->click();
                        });
              run([] { MsgBox("Listo", vbInformation, ""); });
              run([] { instance<frm_alta>().Unload(); });
            });
  run([] { instance<frm_alta>().Show(vbModal); });
  EXPECT_TRUE(seen);
}

}  // namespace

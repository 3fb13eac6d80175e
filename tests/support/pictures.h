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
//   muestra(form), oculta(form)
//                          the window shown (hidden), once it is (is no longer) on the screen
//   retrata(form, file)    the window saved as artifacts/<file>, checked for a few controls
//   colores(picture)       how many colours it has (a drawn window many, an empty canvas one or two)
//   encabezados(list)      the column titles of a list
//   database_              the test's own database, with the demo loaded
//   sinAcabar(form)        what makes the window look unfinished, one line each (empty: nothing):
//                          a control lying under another, a text box too narrow for the text it
//                          holds, a band of empty window under the lowest control
//   sinCaber(form)         what of the window a person cannot see whole on the screen, one line
//                          each: the window past the screen, sideways scrolling, a caption or
//                          column heading cut, a label or button cut by its container's edge, a
//                          button out of sight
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

#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QString>
#include <QStyle>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
  // Whether the window of `f` is on the screen.
  bool enPantalla(const forms::Form& f) {
    QWidget* ventana = windowOf(f);
    return ventana && ventana->isVisible();
  }
  // The window shown, once it is on the screen.
  ::testing::AssertionResult muestra(forms::Form& f) {
    run([&] { f.Show(); });
    return waitFor([&] { return enPantalla(f); });
  }
  // Hidden, not unloaded (a program with no window loaded ends), once it has left the screen.
  ::testing::AssertionResult oculta(forms::Form& f) {
    run([&] { f.Hide(); });
    return waitFor([&] { return !enPantalla(f); });
  }
  // The window as drawn now, kept as `archivo`: a window of a few controls at least.
  void retrata(const forms::Form& f, const std::string& archivo) {
    const QImage imagen = guarda(windowOf(f), archivo);
    EXPECT_GE(imagen.width(), 300) << archivo;
    EXPECT_GT(colores(imagen), 10) << archivo;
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

  // What makes the window of `forma`, as it shows now, look unfinished, one line each: a control
  // that lies (partly) under another of the same container, a text box whose text does not fit
  // in it (what it shows of what it holds), and a band of empty window under the lowest control
  // (more than kBanda pixels). Shapes are drawn behind the other controls on purpose.
  static constexpr int kBanda = 40;
  std::vector<std::string> sinAcabar(const forms::Form& forma) {
    std::vector<std::string> r;
    QWidget* ventana = windowOf(forma);
    if (!ventana) return r;
    struct Visto {
      const forms::Control* control;
      QWidget* widget;
    };
    std::vector<Visto> vistos;
    for (const forms::Control* c : forma.Controls()) {
      QWidget* w = widgetOf(*c);
      if (w && w->isVisibleTo(ventana) && w->width() > 0 && w->height() > 0) vistos.push_back({c, w});
    }
    const auto nombre = [](const Visto& v) {
      const QString texto = v.widget->accessibleName();
      const std::string propio = v.control->qualifiedName();
      return texto.isEmpty() || texto.toStdString() == propio ? propio : propio + " \"" + texto.toStdString() + "\"";
    };
    // Controls under others: siblings whose rectangles cross (the later child is drawn on top).
    for (const Visto& a : vistos) {
      for (const Visto& b : vistos) {
        if (a.widget == b.widget || a.widget->parentWidget() != b.widget->parentWidget()) continue;
        if (a.control->kind() == forms::Kind::Shape || b.control->kind() == forms::Kind::Shape) continue;
        const QObjectList& hermanos = a.widget->parentWidget()->children();
        if (hermanos.indexOf(a.widget) > hermanos.indexOf(b.widget)) continue;  // a is below b
        const QRect cruce = a.widget->geometry().intersected(b.widget->geometry());
        if (cruce.width() > 2 && cruce.height() > 2) {
          r.push_back(nombre(a) + " lies under " + nombre(b) + " (" + std::to_string(cruce.width()) + "x" +
                      std::to_string(cruce.height()) + " px)");
        }
      }
    }
    // Text boxes too narrow for their text.
    for (const Visto& v : vistos) {
      auto* caja = qobject_cast<QLineEdit*>(v.widget);
      if (!caja || caja->displayText().isEmpty()) continue;
      const QString texto = caja->displayText();
      const QFontMetrics medida(caja->font());
      const int marco = caja->hasFrame() ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caja) : 0;
      const QMargins margenes = caja->textMargins();
      const int sitio = caja->width() - 2 * marco - 2 * 2 - margenes.left() - margenes.right() - 1;  // 2: Qt's side margin; 1: the caret
      if (medida.horizontalAdvance(texto) <= sitio) continue;
      QString visible = texto;
      while (!visible.isEmpty() && medida.horizontalAdvance(visible) > sitio) visible.chop(1);
      r.push_back(nombre(v) + " shows \"" + visible.toStdString() + "\" of \"" + texto.toStdString() + "\"");
    }
    // A band of empty window under the lowest control.
    int abajo = 0;
    for (const Visto& v : vistos) abajo = std::max(abajo, v.widget->mapTo(ventana, QPoint(0, v.widget->height())).y());
    if (!vistos.empty() && ventana->height() - abajo > kBanda) {
      r.push_back(std::to_string(ventana->height() - abajo) + " px of empty window under the lowest control (" +
                  std::to_string(ventana->width()) + "x" + std::to_string(ventana->height()) + ")");
    }
    return r;
  }

  // What of the window of `forma`, as it shows now, a person cannot see whole on the screen, one
  // line each (empty: all of it): the window reaching past the screen's work area, a window that
  // scrolls sideways, a caption cut (a label's, a check box's or option's, a button's, a column
  // heading's of a list or grid), a label or button cut by the edge of what holds it, and a
  // button out of sight (under the edge of a window that scrolls, or off the screen). A window
  // taller than the screen may scroll down to its other controls, its buttons kept in sight.
  std::vector<std::string> sinCaber(const forms::Form& forma) {
    std::vector<std::string> r;
    QWidget* ventana = windowOf(forma);
    if (!ventana) return r;
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    const auto texto = [](const QRect& q) {
      return std::to_string(q.x()) + "," + std::to_string(q.y()) + " " + std::to_string(q.width()) + "x" +
             std::to_string(q.height());
    };
    const QRect marco = ventana->isWindow() ? ventana->frameGeometry()
                                            : QRect(ventana->mapToGlobal(QPoint(0, 0)), ventana->size());
    if (!pantalla.contains(marco)) r.push_back("the window (" + texto(marco) + ") reaches past the screen (" + texto(pantalla) + ")");
    // The client area scrolls inside the window when the screen has no room for all of it.
    auto* desplaza = ventana->findChild<QScrollArea*>(QStringLiteral("ScrollArea"));
    QWidget* cliente = desplaza ? desplaza->widget() : nullptr;
    if (desplaza && desplaza->horizontalScrollBar()->maximum() > 0) {
      r.push_back("the window scrolls sideways (" + std::to_string(desplaza->horizontalScrollBar()->maximum()) +
                  " px out of sight)");
    }
    for (const forms::Control* c : forma.Controls()) {
      QWidget* w = widgetOf(*c);
      if (!w || !w->isVisibleTo(ventana) || w->width() <= 0 || w->height() <= 0) continue;
      const QString propio = w->accessibleName();
      const std::string nombre = c->qualifiedName() + (propio.isEmpty() ? "" : " \"" + propio.toStdString() + "\"");
      // Its caption, whole.
      const QFontMetrics medida(w->font());
      auto* etiqueta = qobject_cast<QLabel*>(w);
      auto* boton = qobject_cast<QAbstractButton*>(w);
      if (etiqueta && !etiqueta->text().isEmpty() && etiqueta->textFormat() != Qt::RichText) {
        const QRect sitio = etiqueta->contentsRect();
        bool cortada = false;
        if (etiqueta->wordWrap()) {
          for (const QString& palabra : etiqueta->text().split(u' ', Qt::SkipEmptyParts))
            cortada = cortada || medida.horizontalAdvance(palabra) > sitio.width();
          cortada = cortada || etiqueta->heightForWidth(etiqueta->width()) > etiqueta->height();
        } else {
          cortada = medida.horizontalAdvance(etiqueta->text()) > sitio.width();
        }
        if (cortada) r.push_back(nombre + ": its caption is cut (" + std::to_string(w->width()) + "x" + std::to_string(w->height()) + " px)");
      } else if (boton && !boton->text().isEmpty() && boton->icon().isNull()) {
        // A check box or option needs its mark beside the caption; a button, its margin.
        // A long caption of a check box or option wraps: its lines need their height.
        const QString caption = QString(boton->text()).remove(u'&');
        const int necesita = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)
                                 ? w->sizeHint().width()
                                 : medida.horizontalAdvance(caption) + w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
        if (necesita > w->width())
          r.push_back(nombre + ": its caption is cut (" + std::to_string(w->width()) + " px for " + std::to_string(necesita) + ")");
        else if (w->hasHeightForWidth() && w->heightForWidth(w->width()) > w->height())
          r.push_back(nombre + ": its caption's lines are cut (" + std::to_string(w->height()) + " px for " +
                      std::to_string(w->heightForWidth(w->width())) + ")");
      }
      // The headings of a list or grid, whole.
      QHeaderView* cabecera = nullptr;
      if (auto* arbol = qobject_cast<QTreeView*>(w)) cabecera = arbol->header();
      if (auto* tabla = qobject_cast<QTableView*>(w)) cabecera = tabla->horizontalHeader();
      if (cabecera && !cabecera->isHidden() && cabecera->model()) {
        const int margen = 2 * cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
        const QFontMetrics letra(cabecera->font());
        for (int i = 0; i < cabecera->count(); ++i) {
          if (cabecera->isSectionHidden(i)) continue;
          const QString titulo = cabecera->model()->headerData(i, Qt::Horizontal).toString();
          if (!titulo.isEmpty() && letra.horizontalAdvance(titulo) + margen > cabecera->sectionSize(i))
            r.push_back(nombre + ": its heading \"" + titulo.toStdString() + "\" is cut (" +
                        std::to_string(cabecera->sectionSize(i)) + " px)");
        }
      }
      if (!etiqueta && !boton) continue;
      // Cut by the edge of a frame, a page or the window itself (the window that scrolls may hide
      // the lower controls, never its buttons).
      QRect visible = w->rect();
      for (QWidget* v = w; v != ventana && v != cliente && v->parentWidget(); v = v->parentWidget())
        visible = visible.translated(v->pos()).intersected(v->parentWidget()->rect());
      if (visible.size() != w->size()) {
        r.push_back(nombre + ": cut by the edge of what holds it (" + texto(visible) + " of " + std::to_string(w->width()) +
                    "x" + std::to_string(w->height()) + " in sight)");
        continue;
      }
      if (!boton || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) continue;
      const QRect enVentana(w->mapTo(ventana, QPoint(0, 0)), w->size());
      const QRect vista = cliente && cliente->isAncestorOf(w) ? QRect(desplaza->viewport()->mapTo(ventana, QPoint(0, 0)), desplaza->viewport()->size())
                                   : ventana->rect();
      if (!vista.contains(enVentana)) {
        r.push_back(nombre + ": out of sight (" + texto(enVentana) + " in a window showing " + texto(vista) + ")");
      } else if (!pantalla.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))) {
        r.push_back(nombre + ": off the screen");
      }
    }
    return r;
  }

  std::string usuario_ = "VENTAS1";        // the demo salesperson
  std::optional<vb::Date> fechaServidor_;  // today's when not set
  TestDatabase database_;
};

}  // namespace zen::testing

// The prospect search list with the demo salesperson's latest prospects and the entry window of a
// demo prospect on each of its capture tabs and on the three views of its processes tab, drawn by the Qt view on the offscreen platform with
// the demo data. The pictures are kept in the build tree (artifacts/prospect_list.png and
// artifacts/prospect_entry_<tab>.png, prospect_processes.png, prospect_process_details.png,
// prospect_process_activities.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QTabWidget>
#include <QTreeWidget>

#include <filesystem>
#include <memory>
#include <string>

#include "core/login_state.h"
#include "platform/forms/runtime.h"
#include "platform/forms/user.h"
#include "platform/qtview/qt_desktop.h"
#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_cat_prospecto.h"
#include "tests/support/test_database.h"

namespace {

void settle(int ms) {
  QElapsedTimer t;
  t.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } while (t.elapsed() < ms);
}

int colores(const QImage& image) {
  QSet<QRgb> vistos;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) vistos.insert(image.pixel(x, y));
  return static_cast<int>(vistos.size());
}

QImage guarda(QWidget* ventana, const std::string& archivo) {
  const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
  std::filesystem::create_directories(artifacts);
  const QImage imagen = ventana->grab().toImage();
  EXPECT_TRUE(imagen.save(QString::fromStdString((artifacts / archivo).string()), "PNG"));
  return imagen;
}

TEST(ProspectPictures, TheListWithTheLatestProspectsAndTheEntryWindowOnEachCaptureTab) {
  zen::testing::TestDatabase database;
  database.loadDemo();
  core::resetLoginState();
  forms::detail::resetRuntime();
  auto installed = std::make_unique<qtview::QtDesktop>();
  qtview::QtDesktop& qt = *installed;
  auto previous = forms::installDesktop(std::move(installed));
  Publico::vg_Conexion->open(zen::testing::TestDatabase::serviceName(), database.name(),
                             zen::testing::TestDatabase::user(), "");
  Publico::vg_Usuario = "VENTAS1";
  Publico::vg_FechaServidor = forms::Now().dateOnly();

  // The demo salesperson's catalogue.
  auto& lista = forms::instance<frm_cat_prospecto>();
  lista.sTitulo = "Catálogo de Prospectos";
  qt.run([&] { lista.Show(); });
  settle(200);
  auto* filas = qobject_cast<QTreeWidget*>(qt.widgetOf(lista.listProspectos));
  ASSERT_NE(filas, nullptr);
  QStringList encabezados;
  for (int c = 0; c < filas->headerItem()->columnCount(); ++c) encabezados << filas->headerItem()->text(c);
  EXPECT_EQ(encabezados, (QStringList{"Folio", "Nombre", "Domicilio", "Ciudad", "Agente"}));
  ASSERT_EQ(filas->topLevelItemCount(), 5);  // not the two of the deactivated salesperson
  EXPECT_EQ(filas->topLevelItem(0)->text(0), "35");
  EXPECT_EQ(filas->topLevelItem(0)->text(1), "TORRES VEGA MIGUEL");
  const QImage imagenLista = guarda(qt.windowOf(lista), "prospect_list.png");
  EXPECT_GE(imagenLista.width(), 500);
  EXPECT_GT(colores(imagenLista), 20);

  // Her prospect 31 in the entry window (shown modeless for the picture), tab by tab; the demo
  // set-up marks the colony, the city, phone 1 and the source in red.
  auto& alta = forms::instance<frm_alta_Prospecto>();
  alta.FolioProspecto = 31;
  alta.AdministraProspecto = false;
  qt.run([&] { alta.Show(); });
  settle(200);
  auto* tabs = qt.windowOf(alta)->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabText(3), "&Consulta de Agendas");
  EXPECT_TRUE(tabs->isTabEnabled(3));
  for (int tab = 0; tab < 3; ++tab) {
    SCOPED_TRACE(tab);
    qt.run([&] { forms::user::selectTab(alta.tabProspecto, tab); });
    settle(150);
    EXPECT_EQ(tabs->currentIndex(), tab);
    const QImage imagen = guarda(qt.windowOf(alta), "prospect_entry_" + std::to_string(tab) + ".png");
    EXPECT_GE(imagen.width(), 500);
    EXPECT_GT(colores(imagen), 20);
  }
  // The processes tab: her two processes (the open one first), then the open one's details and its
  // agenda.
  qt.run([&] { forms::user::selectTab(alta.tabProspecto, 3); });
  settle(150);
  ASSERT_EQ(alta.listProcesos.rowCount(), 2);
  EXPECT_EQ(alta.listProcesos.cellText(0, 4), "CONTACTADO");
  guarda(qt.windowOf(alta), "prospect_processes.png");
  qt.run([&] { forms::user::click(alta.cmd_Agenda[0]); });
  settle(150);
  EXPECT_EQ(alta.lbl_DatoAgenda[3].Caption(), "RIO SEDAN LX TM BLANCO NIEVE");
  const QImage detalles = guarda(qt.windowOf(alta), "prospect_process_details.png");
  EXPECT_GT(colores(detalles), 20);
  qt.run([&] { forms::user::click(alta.cmd_Agenda[1]); });
  settle(150);
  EXPECT_EQ(alta.listActividades.rowCount(), 4);
  const QImage actividades = guarda(qt.windowOf(alta), "prospect_process_activities.png");
  EXPECT_GT(colores(actividades), 20);
  qt.run([&] { forms::user::click(alta.cmd_Agenda[2]); });
  settle(50);

  auto* colonia = qobject_cast<QLabel*>(qt.widgetOf(alta.lbl_generales[6]));
  ASSERT_NE(colonia, nullptr);
  EXPECT_EQ(colonia->palette().color(QPalette::WindowText), QColor(192, 0, 0));
  EXPECT_EQ(alta.txt_generales[0].Text(), "HERNANDEZ");
  EXPECT_EQ(alta.lbl_Otros[8].Caption(), "INE");

  // Both windows would ask before closing: they are left to the runtime's reset below.
  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

}  // namespace

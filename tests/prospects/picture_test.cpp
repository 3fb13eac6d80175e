// The prospect search list with the demo salesperson's latest prospects and the entry window of a
// demo prospect on each of its capture tabs and on the three views of its processes tab, drawn by
// the Qt view on the offscreen platform with the demo data. The pictures are kept in the build
// tree (artifacts/prospect_list.png and artifacts/prospect_entry_<tab>.png, prospect_processes.png,
// prospect_process_details.png, prospect_process_activities.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

#include <string>

#include "platform/forms/user.h"
#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_cat_prospecto.h"
#include "tests/support/pictures.h"

namespace {

class ProspectPictures : public zen::testing::Pictures {};

TEST_F(ProspectPictures, TheListWithTheLatestProspectsAndTheEntryWindowOnEachCaptureTab) {
  // The demo salesperson's catalogue.
  auto& lista = forms::instance<frm_cat_prospecto>();
  lista.sTitulo = "Catálogo de Prospectos";
  run([&] { lista.Show(); });
  auto* filas = widgetOf<QTreeWidget>(lista.listProspectos);
  ASSERT_NE(filas, nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(lista)->isVisible() && filas->isVisible(); }));
  EXPECT_EQ(encabezados(filas), (QStringList{"Folio", "Nombre", "Domicilio", "Ciudad", "Agente"}));
  ASSERT_EQ(filas->topLevelItemCount(), 5);  // not the two of the deactivated salesperson
  EXPECT_EQ(filas->topLevelItem(0)->text(0), "35");
  EXPECT_EQ(filas->topLevelItem(0)->text(1), "TORRES VEGA MIGUEL");
  const QImage imagenLista = guarda(windowOf(lista), "prospect_list.png");
  EXPECT_GE(imagenLista.width(), 500);
  EXPECT_GT(colores(imagenLista), 20);

  // Her prospect 31 in the entry window (shown modeless for the picture), tab by tab; the demo
  // set-up marks the colony, the city, phone 1 and the source in red.
  auto& alta = forms::instance<frm_alta_Prospecto>();
  alta.FolioProspecto = 31;
  alta.AdministraProspecto = false;
  run([&] { alta.Show(); });
  ASSERT_NE(windowOf(alta), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(alta)->isVisible(); }));
  auto* tabs = windowOf(alta)->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabText(3), "&Consulta de Agendas");
  EXPECT_TRUE(tabs->isTabEnabled(3));
  for (int tab = 0; tab < 3; ++tab) {
    SCOPED_TRACE(tab);
    const QImage imagen = guardaPagina(alta, alta.tabProspecto, tab, "prospect_entry_" + std::to_string(tab) + ".png");
    EXPECT_GE(imagen.width(), 500);
    EXPECT_GT(colores(imagen), 20);
  }
  // The processes tab: her two processes (the open one first), then the open one's details and its
  // agenda.
  run([&] { forms::user::selectTab(alta.tabProspecto, 3); });
  ASSERT_TRUE(waitFor([&] { return tabs->currentIndex() == 3 && tabs->currentWidget()->isVisible(); }));
  ASSERT_EQ(alta.listProcesos.rowCount(), 2);
  EXPECT_EQ(alta.listProcesos.cellText(0, 4), "CONTACTADO");
  guarda(windowOf(alta), "prospect_processes.png");
  run([&] { forms::user::click(alta.cmd_Agenda[0]); });
  ASSERT_TRUE(waitFor([&] { return widgetOf(alta.frm_Detalles)->isVisible(); }));
  zen::testing::processPendingEvents();
  EXPECT_EQ(alta.lbl_DatoAgenda[3].Caption(), "RIO SEDAN LX TM BLANCO NIEVE");
  const QImage detalles = guarda(windowOf(alta), "prospect_process_details.png");
  EXPECT_GT(colores(detalles), 20);
  run([&] { forms::user::click(alta.cmd_Agenda[1]); });
  ASSERT_TRUE(waitFor([&] { return widgetOf(alta.frm_Actividades)->isVisible(); }));
  zen::testing::processPendingEvents();
  EXPECT_EQ(alta.listActividades.rowCount(), 4);
  const QImage actividades = guarda(windowOf(alta), "prospect_process_activities.png");
  EXPECT_GT(colores(actividades), 20);
  run([&] { forms::user::click(alta.cmd_Agenda[2]); });
  zen::testing::processPendingEvents();

  auto* colonia = widgetOf<QLabel>(alta.lbl_generales[6]);
  ASSERT_NE(colonia, nullptr);
  EXPECT_EQ(colonia->palette().color(QPalette::WindowText), QColor(192, 0, 0));
  EXPECT_EQ(alta.txt_generales[0].Text(), "HERNANDEZ");
  EXPECT_EQ(alta.lbl_Otros[8].Caption(), "INE");
  // Both windows would ask before closing: they are left to the runtime's reset.
}

}  // namespace

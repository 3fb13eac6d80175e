// The agenda screen as ANA works it: the range of the work date refreshed, a contact's pending
// activities, the name search, and the windows it opens.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/login_state.h"
#include "prospects/editor_proceso.h"
#include "prospects/frm_agenda.h"
#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_det_actividadagenda.h"
#include "tests/prospects/agenda.h"

namespace {

class AgendaScreen : public zen::testing::Agenda {
 protected:
  void TearDown() override {
    // Clears the callback registered by TheProcessButtonHandsTheActivitysProspectToTheEditor
    // before the base teardown, so the lambda capturing that test's local vector is not kept after
    // the test ends.
    EditorProceso::Registra(nullptr);
    Agenda::TearDown();
  }

  // Returns the frm_Agenda instance given by forms::instance after Show, so the opening work
  // (caption, date boxes, vg_Agente, vg_VentanaAbierta) has run by the time a test checks it.
  frm_Agenda& abre() {
    auto& w = forms::instance<frm_Agenda>();
    w.Show();
    return w;
  }
  // The texts of column `col` of a list.
  static std::vector<std::string> columna(const forms::Grid& lista, int col) {
    // Reads rows 0 to rowCount-1 in order; an empty grid gives an empty vector.
    std::vector<std::string> r;
    for (int i = 0; i < lista.rowCount(); ++i) r.push_back(lista.cellText(i, col));
    return r;
  }
  // Closes an entry window through its second command button; the Yes answer is queued before the
  // click because the exit question appears during it.
  void sale(frm_alta_Prospecto& alta) {
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(alta.cmd_prospecto[1]);
  }
};

TEST_F(AgendaScreen, ItOpensEmptyAndTheSecondDateBoxRefreshesTheRange) {
  // Zeroed so the test can see the opening set it back to 7, ANA's salesperson number.
  Publico::vg_Agente = 0;
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Agenda para el Usuario: A");
  EXPECT_EQ(Publico::vg_Agente, 7);
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
  EXPECT_EQ(w.dteFecha[0].Text(), "14/06/2024");
  EXPECT_EQ(w.dteFecha[1].Text(), "14/06/2024");
  EXPECT_EQ(w.listActividades.rowCount(), 0) << "no query at opening, though the day has activities";
  EXPECT_EQ(w.listProspectos.rowCount(), 0);
  EXPECT_FALSE(w.cmd_EditaProspecto.Enabled());

  // Enter in the first box does not query; only Enter in the second box runs the range query, as
  // the checks that follow show.
  driver_.type(w.dteFecha[0], "\n");
  EXPECT_EQ(w.listActividades.rowCount(), 0) << "Enter in the first date box does nothing";

  driver_.type(w.dteFecha[1], "\n");
  ASSERT_EQ(w.listActividades.rowCount(), 1) << "ANA's pending rows of the day only";
  // Dates and times show as dd/mm/yyyy hh:mm AM/PM. Column 3 reads 01/01/1900 12:00 AM, which
  // matches the builder's default fechaTer and horaTer, with midnight rendered as 12:00 AM.
  EXPECT_EQ(w.listActividades.cellText(0, 0), "14/06/2024 10:00 AM");
  EXPECT_EQ(w.listActividades.cellText(0, 1), "CONTACTO");
  EXPECT_EQ(w.listActividades.cellText(0, 2), "P - PENDIENTE");
  EXPECT_EQ(w.listActividades.cellText(0, 3), "01/01/1900 12:00 AM");
  // Every prospect of an open process with any row in the range, done and cancelled ones included.
  EXPECT_EQ(columna(w.listProspectos, 0),
            (std::vector<std::string>{"JUAN PEREZ LOPEZ", "LUISA GOMEZ LOPEZ", "PEDRO RUIZ LOPEZ"}));
  // Column 2 of the prospect list carries the folio; the edit and process buttons work on it.
  EXPECT_EQ(w.listProspectos.cellText(0, 2), std::to_string(juan));
  EXPECT_TRUE(w.cmd_EditaProspecto.Enabled());
  EXPECT_TRUE(w.cmd_Proceso.Enabled());

  // A range without pending rows empties both lists.
  driver_.retype(w.dteFecha[0], "15/06/2024\t");
  driver_.retype(w.dteFecha[1], "16/06/2024\t");
  driver_.click(w.cmd_Actualiza);
  EXPECT_EQ(w.listActividades.rowCount(), 0);
  EXPECT_EQ(w.listProspectos.rowCount(), 0);
  // With no prospect rows, both buttons are disabled again.
  EXPECT_FALSE(w.cmd_EditaProspecto.Enabled());
  EXPECT_FALSE(w.cmd_Proceso.Enabled());
}

TEST_F(AgendaScreen, ADateBoxLeftWithoutADateReadsBackAsTheWorkDate) {
  auto& w = abre();
  // Each box first gets a valid 01/06/2024, so the check shows a reset to the work date and not a
  // leftover value. An impossible day, an empty box and non-date text all read back as 14/06/2024
  // without a message box.
  for (int caja = 0; caja < 2; ++caja) {
    for (const char* texto : {"31/02/2024", "", "ayer"}) {
      SCOPED_TRACE(std::to_string(caja) + " " + texto);
      driver_.retype(w.dteFecha[caja], "01/06/2024");
      driver_.clear(w.dteFecha[caja]);
      driver_.type(w.dteFecha[caja], std::string(texto) + "\t");
      EXPECT_EQ(w.dteFecha[caja].Text(), "14/06/2024");
      EXPECT_TRUE(driver_.boxes().empty()) << "nothing is shown";
    }
  }
}

TEST_F(AgendaScreen, AContactListsItsPendingRowsWhateverTheirDate) {
  auto& w = abre();
  // cmd_Actualiza queries the range set at opening, 14/06 to 14/06.
  driver_.click(w.cmd_Actualiza);
  ASSERT_EQ(w.listProspectos.rowCount(), 3);

  // A double click lists that prospect's pending rows whatever their date, outside the range.
  driver_.dblClickCell(w.listProspectos, 1, 0);  // LUISA: pending only on 20/06
  ASSERT_EQ(w.listActividades.rowCount(), 1);
  EXPECT_EQ(w.listActividades.cellText(0, 0), "20/06/2024 05:00 PM");
  EXPECT_EQ(w.listActividades.cellText(0, 1), "COTIZACION");
  EXPECT_EQ(w.listProspectos.rowCount(), 3) << "the range's contacts again";

  // Queued before the double click. For a prospect with nothing pending, both lists empty, focus
  // returns to the prospect list and both buttons are disabled.
  driver_.expectBox("No Existen Actividades programadas para el Prospecto Seleccionado!", forms::vbExclamation);
  driver_.dblClickCell(w.listProspectos, 2, 0);  // PEDRO: nothing pending
  EXPECT_EQ(w.listActividades.rowCount(), 0);
  EXPECT_EQ(w.listProspectos.rowCount(), 0);
  EXPECT_EQ(w.ActiveControl(), &w.listProspectos);
  EXPECT_FALSE(w.cmd_EditaProspecto.Enabled());
  EXPECT_FALSE(w.cmd_Proceso.Enabled());
}

TEST_F(AgendaScreen, TheNameSearchListsOnlyTheSalespersonsOwnProspects) {
  auto& w = abre();
  // Three spaces count as no name: the prompt appears and focus goes back to the text box.
  driver_.expectBox("Introduzca el Nombre a Buscar", forms::vbInformation);
  driver_.type(w.txt_Prospecto, "   ");
  driver_.click(w.cmd_BuscaProspecto);
  EXPECT_EQ(w.ActiveControl(), &w.txt_Prospecto);

  driver_.retype(w.txt_Prospecto, "perez");
  // The text box turns typed text into uppercase.
  EXPECT_EQ(w.txt_Prospecto.Text(), "PEREZ");
  driver_.click(w.cmd_BuscaProspecto);
  EXPECT_EQ(columna(w.listProspectos, 0), std::vector<std::string>{"JUAN PEREZ LOPEZ"}) << "not MARIO of salesperson 9";
  EXPECT_TRUE(w.cmd_EditaProspecto.Enabled());

  // A name with no match empties the list, disables editing and keeps focus in the text box.
  driver_.expectBox("No existen Prospectos con el Nombre Introducido...", forms::vbExclamation);
  driver_.retype(w.txt_Prospecto, "ZAPATA");
  driver_.click(w.cmd_BuscaProspecto);
  EXPECT_EQ(w.listProspectos.rowCount(), 0);
  EXPECT_FALSE(w.cmd_EditaProspecto.Enabled());
  EXPECT_EQ(w.ActiveControl(), &w.txt_Prospecto);
}

TEST_F(AgendaScreen, AnActivityOpensWithItsKeysAndStaysListedUntilTheNextRefresh) {
  auto& w = abre();
  driver_.click(w.cmd_Actualiza);
  ASSERT_EQ(w.listActividades.rowCount(), 1);

  // Enter opens it too; there the salesperson marks it done.
  driver_.onModal<frm_Det_ActividadAgenda>([&](frm_Det_ActividadAgenda& d) {
    // The detail form receives the agenda, process and prospect keys of the selected activity row.
    EXPECT_EQ(d.iAgenda, pendienteJuan);
    EXPECT_EQ(d.iProceso, procesoJuan);
    EXPECT_EQ(d.iFolioProspecto, juan);
    driver_.expectBox("Confirmar que la Actividad ya ha sido Realizada", forms::vbQuestion, forms::vbOK);
    driver_.expectBox("La Actividad ha sido Actualizada...", forms::vbInformation);
    driver_.click(d.cmdRealizada);
  });
  // Enter on the activity list opens the same detail modal that the double click further down
  // opens.
  driver_.press(w.listActividades, forms::vbKeyReturn);
  // The Realizada button, after the OK confirmation, stored status R on the agenda row.
  EXPECT_EQ(fila(pendienteJuan, "status"), "R");
  EXPECT_EQ(w.listActividades.rowCount(), 1) << "nothing refreshes the agenda";

  // Opened again from the stale list row, the detail shows REALIZADA, so it reads the row's
  // current status.
  driver_.onModal<frm_Det_ActividadAgenda>([&](frm_Det_ActividadAgenda& d) {
    EXPECT_EQ(d.lbl_Status.Caption(), "REALIZADA");
    driver_.click(d.cmdSalir);
  });
  driver_.dblClickCell(w.listActividades, 0, 1);

  // After the refresh the row is no longer 'P', so the range lists nothing.
  driver_.click(w.cmd_Actualiza);
  EXPECT_EQ(w.listActividades.rowCount(), 0);
}

TEST_F(AgendaScreen, TheProcessButtonHandsTheActivitysProspectToTheEditor) {
  struct Llamada {
    bool catalogo;
    std::int32_t proceso, prospecto;
    std::string nombre;
  };
  std::vector<Llamada> llamadas;
  auto& w = abre();
  // With an empty list and no editor registered, the click makes no call and shows nothing.
  driver_.click(w.cmd_Proceso);  // an empty list: nothing, even without an editor

  // The callback records each call in place of an editor.
  EditorProceso::Registra([&](bool catalogo, std::int32_t proceso, std::int32_t prospecto, const std::string& nombre) {
    llamadas.push_back({catalogo, proceso, prospecto, nombre});
  });
  driver_.click(w.cmd_Actualiza);
  driver_.click(w.cmd_Proceso);
  // The prospect gone since the refresh: the editor still opens, without the name.
  exec("DELETE FROM v_prospecto WHERE folio = " + std::to_string(juan));
  // The click still uses the listed row; the deleted prospect leaves the name empty but the call
  // is made.
  driver_.click(w.cmd_Proceso);
  ASSERT_EQ(llamadas.size(), 2u);
  EXPECT_FALSE(llamadas[0].catalogo);
  // The first call passes catalogo false and process 0; the prospect comes from the selected
  // activity row.
  EXPECT_EQ(llamadas[0].proceso, 0);
  EXPECT_EQ(llamadas[0].prospecto, juan);
  EXPECT_EQ(llamadas[0].nombre, "JUAN PEREZ LOPEZ");
  EXPECT_EQ(llamadas[1].prospecto, juan);
  EXPECT_EQ(llamadas[1].nombre, "");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(AgendaScreen, EditAndAddOpenTheEntryWindowOutsideAdministration) {
  auto& w = abre();
  driver_.click(w.cmd_Actualiza);
  // A single click selects LUISA's row; onEveryModal handles both entry windows opened below.
  driver_.clickCell(w.listProspectos, 1, 0);
  std::vector<std::int32_t> folios;
  driver_.onEveryModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& alta) {
    folios.push_back(alta.FolioProspecto);
    // Windows opened from the agenda have AdministraProspecto false.
    EXPECT_FALSE(alta.AdministraProspecto);
    sale(alta);
  });
  driver_.click(w.cmd_EditaProspecto);
  driver_.click(w.cmd_Prospecto);
  // Edit passes the selected folio; Add passes 0.
  EXPECT_EQ(folios, (std::vector<std::int32_t>{luisa, 0}));
}

TEST_F(AgendaScreen, EscapeAsksBeforeClosingAndYesFreesTheMenu) {
  auto& w = abre();
  // No keeps the window loaded and vg_VentanaAbierta set; the second press, answered Yes, unloads
  // it and clears the flag.
  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
  driver_.pressEscape(w);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(Publico::vg_VentanaAbierta);

  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
  driver_.pressEscape(w);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

// The range query reads the salesperson's processes and their agenda through their indexes,
// however large v_agenda grows.
TEST_F(AgendaScreen, TheRangeQueryUsesTheIndexes) {
  // Adds 20000 realized rows per process, spread over 1500 days from 2020-01-01, then runs ANALYZE
  // so the planner's statistics reflect the large table before EXPLAIN.
  exec("INSERT INTO v_agenda (idproceso, orden, idactividad, fechapro, horapro, fechater, horater, status, tipo)"
       " SELECT p.idproceso, 10 + g, 1, DATE '2020-01-01' + (g % 1500), TIME '10:00', DATE '1900-01-01', TIME '00:00',"
       " 'R', 'A' FROM v_procesoprospeccion p, generate_series(1, 20000) g;"
       "ANALYZE v_agenda; ANALYZE v_procesoprospeccion");
  // EXPLAIN of the range query with salesperson 7 and 14/06/2024 as both bounds; each result row
  // is one line of plan text.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "EXPLAIN SELECT a.*, g.descripcion, p.idprospecto FROM v_agenda a INNER JOIN v_procesoprospeccion p"
      " ON a.idproceso = p.idproceso INNER JOIN g_actividades g ON a.idactividad = g.idactividad"
      " WHERE p.idagente = $1 AND a.fechapro BETWEEN $2 AND $3 AND a.status = 'P' ORDER BY a.fechapro, a.horapro",
      {std::int16_t{7}, fecha(14, 6, 2024), fecha(14, 6, 2024)});
  std::string texto;
  for (; !rs.eof(); rs.moveNext()) texto += rs.value(0).toString() + "\n";
  // The plan must use an index and must not scan v_agenda sequentially; on failure the whole plan
  // is printed.
  EXPECT_NE(texto.find("Index"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("Seq Scan on v_agenda"), std::string::npos) << texto;
}

}  // namespace

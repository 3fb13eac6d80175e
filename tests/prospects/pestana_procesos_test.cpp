// The processes tab of the prospect entry window: the list of processes and its views, the guards
// of each button, the deletion (with its session lost half-way), and the process editor's opener.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "prospects/editor_proceso.h"
#include "prospects/frm_alta_prospecto.h"
#include "prospects/ventana_cotizaciones.h"
#include "platform/db/testing.h"
#include "tests/prospects/fixture.h"

namespace {

// Each test starts with the CRM catalogues and one stored prospect whose folio is kept in folio_;
// tests that need another prospect reassign folio_ before calling abre.
class PestanaProcesos : public zen::testing::Prospectos {
 protected:
  void SetUp() override {
    Prospectos::SetUp();
    catalogosCrm();
    folio_ = prospecto();
  }
  void TearDown() override {
    // Clearing both hooks replaces any callable a test registered; those lambdas capture the
    // test's locals by reference and must not be called once the test has returned.
    EditorProceso::Registra({});
    VentanaCotizaciones::Registra({});
    Prospectos::TearDown();
  }
  // Opens the stored prospect's window on its processes tab and runs `persona`; closes it after.
  void abre(std::function<void(frm_alta_Prospecto&)> persona) {
    auto& w = forms::instance<frm_alta_Prospecto>();
    w.FolioProspecto = folio_;
    w.AdministraProspecto = false;
    // The handler is registered before the modal Show, which blocks until the window closes, so it
    // runs inside that modal loop: it selects tab 3, runs persona, then answers the exit question
    // with Yes so the close goes through and Show returns.
    driver_.onModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& alta) {
      driver_.selectTab(alta.tabProspecto, 3);
      persona(alta);
      driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
      driver_.close(alta);
    });
    w.Show(forms::vbModal);
  }
  std::int32_t folio_ = 0;
};

TEST_F(PestanaProcesos, EachButtonRefusesWithItsMessage) {
  // A finished process (status 2) and an open one with a done activity (status R): the first makes
  // all three buttons refuse, the second only the deletion, with a critical icon instead of an
  // exclamation.
  const auto finalizado = proceso({.prospecto = folio_, .status = 2, .inicio = "2024-06-12"});
  const auto conHecha = proceso({.prospecto = folio_, .inicio = "2024-06-01"});
  actividad({.proceso = conHecha, .status = "R"});
  struct Caso {
    const char* boton;
    std::int32_t proceso;  // 0: an empty list
    const char* texto;
    int icono;
  } casos[] = {
      {"cmd_ModificarProceso", 0, "No existe ningun proceso por modificar", forms::vbExclamation},
      {"cmd_EliminarProceso", 0, "No existe ningun Proceso para Eliminar", forms::vbExclamation},
      {"cmd_Cotizacion", 0, "No Puede Generar una Cotización si no selecciona un Proceso...", forms::vbExclamation},
      {"cmd_ModificarProceso", finalizado, "El Proceso ha sido Finalizado. Imposible Modificar...",
       forms::vbExclamation},
      {"cmd_EliminarProceso", finalizado, "El Proceso ha sido Finalizado. Imposible Eliminar...", forms::vbExclamation},
      {"cmd_Cotizacion", finalizado, "El Proceso ha sido Finalizado. No se Puede genera Cotización...",
       forms::vbExclamation},
      {"cmd_EliminarProceso", conHecha,
       "El Proceso Seleccionado Tiene al menos una Actividad Realizada. Imposible Eliminar...", forms::vbCritical},
  };
  // Any opening of the process editor or the quotation window sets abierto; every case here is a
  // refusal, so it must still be false at the end.
  bool abierto = false;
  VentanaCotizaciones::Registra([&](std::int32_t, std::int32_t, const std::string&) { abierto = true; });
  EditorProceso::Registra([&](bool, std::int32_t, std::int32_t, const std::string&) { abierto = true; });
  const std::int32_t conProcesos = folio_;
  // Cases with proceso 0 use this second prospect, whose process list is empty.
  const std::int32_t sinProcesos = prospecto({.nombre = "SIN PROCESOS"});
  for (const Caso& c : casos) {
    folio_ = c.proceso == 0 ? sinProcesos : conProcesos;
    abre([&](frm_alta_Prospecto& w) {
      // Maps the case's button name to its control; any name other than the first two falls to
      // cmd_Cotizacion.
      forms::CommandButton& boton = std::string(c.boton) == "cmd_ModificarProceso" ? w.cmd_ModificarProceso
                                    : std::string(c.boton) == "cmd_EliminarProceso" ? w.cmd_EliminarProceso
                                                                                     : w.cmd_Cotizacion;
      if (c.proceso == 0) {
        EXPECT_FALSE(w.cmd_Agenda[0].Enabled()) << "Ver Detalles on an empty list";
      } else {
        // Column 5 of the list's array holds the process key, so the row whose key matches the
        // case is made current before the click.
        const auto a = w.listProcesos.Array();
        for (int r = 0; r <= a->UpperBound(1); ++r)
          if ((*a)(r, 5).toString() == std::to_string(c.proceso)) driver_.choose(w.listProcesos, r);
      }
      // The box is queued before the click because it appears while the click is handled; after
      // the refusal the focus must be back on the clicked button.
      driver_.expectBox(c.texto, c.icono);
      driver_.click(boton);
      EXPECT_EQ(w.ActiveControl(), &boton) << c.texto;
    });
  }
  EXPECT_FALSE(abierto);
  // Both processes of the first prospect are still stored after all seven refusals.
  EXPECT_EQ(valor("SELECT count(*) FROM v_procesoprospeccion"), "2");
}

TEST_F(PestanaProcesos, AnOpenProcessWithoutDoneActivitiesIsDeletedAfterYes) {
  // An activity that is only cancelled (status C) does not block the deletion, unlike a done one.
  const auto p = proceso({.prospecto = folio_});
  actividad({.proceso = p, .status = "C"});
  abre([&](frm_alta_Prospecto& w) {
    // The first answer is No, which must leave the process stored; the second, Yes, deletes it and
    // shows the confirmation.
    driver_.expectBox("Realmente Desea Eliminar el Proceso?", forms::vbQuestion, forms::vbNo);
    driver_.click(w.cmd_EliminarProceso);
    EXPECT_EQ(valor("SELECT count(*) FROM v_procesoprospeccion"), "1");
    driver_.expectBox("Realmente Desea Eliminar el Proceso?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("El Proceso ha sido Eliminado", forms::vbInformation);
    driver_.click(w.cmd_EliminarProceso);
    EXPECT_EQ(w.listProcesos.rowCount(), 0);
    EXPECT_FALSE(w.cmd_Agenda[0].Enabled());
  });
  // The two counts are joined as text, so "00" means both tables are empty: the agenda row goes
  // with its process.
  EXPECT_EQ(valor("SELECT count(*) FROM v_procesoprospeccion") + valor("SELECT count(*) FROM v_agenda"), "00");
}

// The session lost after each statement of a deletion in turn (the process, its agenda, its
// models): all three stay, the window says so and keeps the process listed, and deleting again
// (on a new session) takes all three.
TEST_F(PestanaProcesos, ALostSessionAnywhereInADeletionKeepsTheWholeProcessAndDeletingAgainTakesItAll) {
  const auto p = proceso({.prospecto = folio_});
  actividad({.proceso = p, .status = "C"});
  // One row in each of the three tables the deletion touches; the copies taken next let every pass
  // start from the same data.
  exec("INSERT INTO v_modelosprospeccion (idproceso, presnume, presalfa, presenta, colorext, status, descripcion,"
       " desccolor) VALUES (" + std::to_string(p) + ", 26, 'RIO', 'L', 'BLA', 'S', 'RIO SEDAN LX', 'BLANCO')");
  exec("CREATE TABLE copia_proceso AS SELECT * FROM v_procesoprospeccion;"
       "CREATE TABLE copia_agenda AS SELECT * FROM v_agenda;"
       "CREATE TABLE copia_modelos AS SELECT * FROM v_modelosprospeccion");
  // Counts as "processes|agenda|models", e.g. "1|1|1" before a deletion and "0|0|0" after it.
  const auto cuenta = [&] {
    return valor("SELECT (SELECT count(*) FROM v_procesoprospeccion) || '|' || (SELECT count(*) FROM v_agenda) ||"
                 " '|' || (SELECT count(*) FROM v_modelosprospeccion)");
  };
  // n is the number of statements allowed before the session drops; it grows until a deletion
  // completes with no drop, so every earlier cut point has been tried by then.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // Each pass restores the three tables from the copies, since the previous pass ended with
    // everything deleted.
    exec("DELETE FROM v_modelosprospeccion; DELETE FROM v_agenda; DELETE FROM v_procesoprospeccion;"
         "INSERT INTO v_procesoprospeccion SELECT * FROM copia_proceso;"
         "INSERT INTO v_agenda SELECT * FROM copia_agenda;"
         "INSERT INTO v_modelosprospeccion SELECT * FROM copia_modelos");
    ASSERT_EQ(cuenta(), "1|1|1");
    bool perdida = false;
    abre([&](frm_alta_Prospecto& w) {
      // Armed after the window has loaded its lists, so only the statements from the deletion on
      // count toward n.
      db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
      driver_.expectBox("Realmente Desea Eliminar el Proceso?", forms::vbQuestion, forms::vbYes);
      driver_.answer(forms::vbOK);  // the failure's box; unused by a deletion that goes through
      driver_.click(w.cmd_EliminarProceso);
      // perdida tells whether the cut was actually reached during this deletion.
      perdida = db::testing::takeDrop(*Publico::vg_Conexion);
      if (perdida) {
        EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical) << driver_.lastBox().prompt;
        EXPECT_EQ(cuenta(), "1|1|1") << "nothing of the deletion is stored";
        EXPECT_EQ(w.listProcesos.rowCount(), 1);
        driver_.expectBox("Realmente Desea Eliminar el Proceso?", forms::vbQuestion, forms::vbYes);
        driver_.expectBox("El Proceso ha sido Eliminado", forms::vbInformation);
        driver_.click(w.cmd_EliminarProceso);
      } else {
        EXPECT_EQ(driver_.lastBox().prompt, "El Proceso ha sido Eliminado");
      }
      // Both paths, a lost session followed by a second deletion or a first deletion that went
      // through, end with an empty list.
      EXPECT_EQ(w.listProcesos.rowCount(), 0);
    });
    EXPECT_EQ(cuenta(), "0|0|0");
    // The first pass with no drop means n went past the deletion's last statement, so the loop
    // ends there.
    if (!perdida) {
      EXPECT_GE(n, 3) << "two statements or more, each cut in turn";
      break;
    }
    // An upper bound so a deletion that keeps failing ends the test instead of looping.
    ASSERT_LT(n, 40) << "the deletion never went through";
  }
}

TEST_F(PestanaProcesos, DetailsAndActivitiesOfAProcessAndBack) {
  // Moving the sequence past 40000 makes both new keys larger than 32767, the largest 16-bit
  // signed value, as the assertion below confirms, so the window is exercised with keys that need
  // more than 16 bits.
  database_.exec("SELECT setval(pg_get_serial_sequence('v_procesoprospeccion', 'idproceso'), 40000)");
  const auto conModelo = proceso({.prospecto = folio_, .status = 2, .inicio = "2024-06-12", .fin = "2024-06-13",
                                  .motivo = 1, .marca = 1, .comentarios = "COMPRO"});
  const auto sinModelo = proceso({.prospecto = folio_, .inicio = "2024-06-01"});
  ASSERT_GT(conModelo, 32767);
  database_.exec("INSERT INTO v_modelosprospeccion (idproceso, presnume, presalfa, presenta, colorext, status,"
                 " descripcion, desccolor) VALUES (" + std::to_string(conModelo) +
                 ", 26, 'RIO', 'L', 'BLA', 'S', 'RIO SEDAN LX', 'BLANCO')");
  // Stored out of order; row 0 of the activities view is the orden 1 row dated 12/06, the done
  // CONTACTO one.
  actividad({.proceso = conModelo, .orden = 2, .actividad = 2, .fecha = "2024-06-13"});
  actividad({.proceso = conModelo, .orden = 1, .actividad = 1, .fecha = "2024-06-12", .status = "R"});
  abre([&](frm_alta_Prospecto& w) {
    ASSERT_EQ(w.listProcesos.rowCount(), 2);
    EXPECT_EQ(w.listProcesos.cellText(0, 1), "12/06/2024") << "newest first";
    // cmd_Agenda[0] swaps the frame holding the process list for the details frame; its six labels
    // are joined with '|' below for one comparison.
    driver_.click(w.cmd_Agenda[0]);
    EXPECT_FALSE(w.frm_Agendas.Visible());
    EXPECT_TRUE(w.frm_Detalles.Visible());
    EXPECT_EQ(w.frm_Detalles.Caption(), "PROCESO - VENTA DE PISO");
    std::string datos;
    for (int i = 0; i < 6; ++i) datos += w.lbl_DatoAgenda[i].Caption() + "|";
    EXPECT_EQ(datos, "12/06/2024|13/06/2024|ALTO|RIO SEDAN LX BLANCO|CONTADO|KIA|");
    EXPECT_EQ(w.txt_comentarios.Text(), "COMPRO");
    driver_.pressEscape(w);  // the activities view is not showing: nothing
    EXPECT_TRUE(w.frm_Detalles.Visible());
    // cmd_Agenda[1] shows the activities frame; Escape there returns to the process list, so the
    // details and activities frames are both hidden afterwards.
    driver_.click(w.cmd_Agenda[1]);
    EXPECT_TRUE(w.frm_Actividades.Visible());
    ASSERT_EQ(w.listActividades.rowCount(), 2);
    EXPECT_EQ(w.listActividades.cellText(0, 2), "CONTACTO");
    EXPECT_EQ(w.listActividades.cellText(0, 4), "R - REALIZADA");
    EXPECT_FALSE(w.listActividades.ColumnVisible(6));
    driver_.pressEscape(w);  // "Regresar"
    EXPECT_TRUE(w.frm_Agendas.Visible());
    EXPECT_FALSE(w.frm_Actividades.Visible());

    // Row 1 is the older process, which has no model row and no activities, so the model labels
    // and the activities list come up empty.
    driver_.choose(w.listProcesos, 1);
    driver_.click(w.cmd_Agenda[0]);
    EXPECT_EQ(w.lbl_DatoAgenda[3].Caption(), "") << "a process without a current model";
    EXPECT_EQ(w.lbl_DatoAgenda[4].Caption() + w.lbl_DatoAgenda[5].Caption(), "");
    driver_.click(w.cmd_Agenda[1]);
    EXPECT_EQ(w.listActividades.rowCount(), 0);
    driver_.click(w.cmd_Agenda[2]);
  });
  (void)sinModelo;
}

// Leaving "Cancelar" of the bottom row brings the processes tab to the front, unless the tab is
// switched off (a new prospect); from there Tab goes on into the process list.
TEST_F(PestanaProcesos, LeavingCancelarBringsTheProcessesForward) {
  // Two processes, so that row 1 can be chosen and later checked to still be current.
  proceso({.prospecto = folio_, .inicio = "2024-06-01"});
  proceso({.prospecto = folio_, .inicio = "2024-06-10"});
  struct Caso {
    const char* como;
    bool guardado;  // a stored prospect (the processes tab switched on)
    int pestana;    // the tab in front when the focus reaches "Cancelar"
    bool atras;     // Shift+Tab (to "Guardar") or Tab
    int queda;      // the tab in front after it
  } casos[] = {
      {"back to Guardar from the general tab", true, 0, true, 3},
      {"back to Guardar from the other-data tab", true, 2, true, 3},
      {"on into the process list", true, 3, false, 3},
      {"a new prospect keeps its tab", false, 0, true, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.como);
    auto& w = forms::instance<frm_alta_Prospecto>();
    // Folio 0 gives the new-prospect case, which never visits the processes tab.
    w.FolioProspecto = c.guardado ? folio_ : 0;
    w.AdministraProspecto = false;
    driver_.onModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& alta) {
      if (c.guardado) {
        // Row 1 is chosen on the processes tab first so the case can check that moving the focus
        // there does not change the current row.
        driver_.selectTab(alta.tabProspecto, 3);
        driver_.choose(alta.listProcesos, 1);
      }
      if (alta.tabProspecto.Tab() != c.pestana) driver_.selectTab(alta.tabProspecto, c.pestana);
      // cmd_prospecto[1] is Cancelar and cmd_prospecto[0] Guardar; merely focusing Cancelar must
      // not change the tab in front.
      driver_.focus(alta.cmd_prospecto[1]);
      EXPECT_EQ(alta.tabProspecto.Tab(), c.pestana);
      driver_.pressTab(alta, c.atras);
      EXPECT_EQ(alta.tabProspecto.Tab(), c.queda);
      EXPECT_EQ(alta.ActiveControl(), c.atras ? static_cast<forms::Control*>(&alta.cmd_prospecto[0])
                                              : static_cast<forms::Control*>(&alta.listProcesos));
      if (c.guardado) {
        EXPECT_EQ(alta.listProcesos.Row(), 1) << "the chosen process stays current";
      }
      driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
      driver_.close(alta);
    });
    w.Show(forms::vbModal);
  }
}

TEST_F(PestanaProcesos, TheEditorGetsItsFourValuesAndASaveShowsInTheList) {
  const auto p = proceso({.prospecto = folio_});
  std::vector<std::tuple<bool, std::int32_t, std::int32_t, std::string>> llamadas;
  // The hook records each call; for a new process (key 0) it also does what the editor would:
  // stores a process dated 14/06/2024 and refreshes the opener's list through Muestra_Agendas.
  EditorProceso::Registra([&](bool origen, std::int32_t proceso, std::int32_t prospecto, const std::string& nombre) {
    llamadas.emplace_back(origen, proceso, prospecto, nombre);
    if (proceso == 0) {  // the editor saves a new process and refreshes the opener's list
      zen::testing::inserta(*Publico::vg_Conexion, zen::testing::Proceso{.prospecto = prospecto, .inicio = "2024-06-14"});
      forms::instance<frm_alta_Prospecto>().Muestra_Agendas();
    }
  });
  abre([&](frm_alta_Prospecto& w) {
    EXPECT_EQ(w.listProcesos.rowCount(), 1);
    // Adding calls the hook with key 0; the new process then heads the list, newest first, and Ver
    // Detalles becomes enabled.
    driver_.click(w.cmd_AgregarProceso);
    EXPECT_EQ(w.listProcesos.rowCount(), 2);
    EXPECT_EQ(w.listProcesos.cellText(0, 1), "14/06/2024");
    EXPECT_TRUE(w.cmd_Agenda[0].Enabled());
    // Row 1 is now the older stored process p; a double click opens it in the editor with its key.
    driver_.choose(w.listProcesos, 1);
    driver_.dblClick(w.listProcesos);
  });
  ASSERT_EQ(llamadas.size(), 2u);
  // Both calls pass true, the prospect's folio and its full name as stored for the prospect.
  EXPECT_EQ(llamadas[0], std::make_tuple(true, 0, folio_, std::string("JUAN PEREZ LOPEZ")));
  EXPECT_EQ(llamadas[1], std::make_tuple(true, p, folio_, std::string("JUAN PEREZ LOPEZ")));
}

}  // namespace

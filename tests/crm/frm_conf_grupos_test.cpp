// The activity-group templates' windows: the list with its buttons and report, the editor's
// checks, lines, save, delete and cancel, and the line dialog's search and numbering.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "core/login_state.h"
#include "core/ventanas_menu.h"
#include "crm/frm_conf_grupoactividades.h"
#include "crm/ventanas.h"
#include "platform/db/testing.h"
#include "tests/crm/fixture.h"
#include "tests/support/reportes_grabados.h"

namespace {

class Plantillas : public zen::testing::CrmDesk {
 protected:
  // Each table gets four rows, and row 4 of each is retired. The tests can then see which lists
  // offer retired entries.
  void SetUp() override {
    CrmDesk::SetUp();
    exec(
        "INSERT INTO g_actividades (idactividad, descripcion, status) VALUES"
        " (1, 'VISITA', 'A'), (2, 'COTIZACION', 'A'), (3, 'LLAMADA', 'A'), (4, 'VISITA ANTIGUA', 'B')");
    exec(
        "INSERT INTO v_statusproceso (idstatusp, descripcion, status) VALUES"
        " (1, 'INICIAL', 'A'), (2, 'TERMINADO', 'A'), (3, 'COTIZADO', 'A'), (4, 'RETIRADO', 'B')");
  }
  frm_conf_GrupoActividades& abre() {
    (*VentanasMenu::Busca("DC12"))();
    return forms::instance<frm_conf_GrupoActividades>();
  }
  void cierra(frm_conf_GrupoActividades& w) {
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.close(w);
  }
  // A template with its lines (activity, status, days) in order; its key.
  int plantilla(const std::string& nombre, const std::string& status, std::initializer_list<std::array<int, 3>> lineas) {
    // The header is inserted with notes 'NOTA' and its key is taken from RETURNING. Lines are
    // numbered 1, 2, … in the order given.
    const int clave = std::stoi(valor("INSERT INTO v_grupoactividades (descripcion, notas, status) VALUES ('" + nombre +
                                      "', 'NOTA', '" + status + "') RETURNING idgrupo"));
    int orden = 0;
    for (const auto& l : lineas)
      exec("INSERT INTO v_grupoactividades_det (idgrupo, idactividad, idstatusp, tiempo, orden) VALUES (" +
           std::to_string(clave) + ", " + std::to_string(l[0]) + ", " + std::to_string(l[1]) + ", " +
           std::to_string(l[2]) + ", " + std::to_string(++orden) + ")");
    return clave;
  }
  std::string lineasDe(int grupo) {
    // Lines in orden order as "orden:activity/status+days". A template given {1,1,0} and {2,3,2}
    // reads "1:1/1+0,2:2/3+2".
    return valor(
        "SELECT string_agg(orden || ':' || idactividad || '/' || idstatusp || '+' || tiempo, ',' ORDER BY orden)"
        " FROM v_grupoactividades_det WHERE idgrupo = " +
        std::to_string(grupo));
  }
  // What the list shows: one "code description status" per row.
  static std::string filas(const forms::DataList& l, int columnas) {
    std::string texto;
    // Rows are joined by "|", and within a row the first `columnas` cells are joined by spaces.
    for (int r = 0; r < l.rowCount(); ++r) {
      if (!texto.empty()) texto += "|";
      for (int c = 0; c < columnas; ++c) texto += (c ? " " : "") + l.cellText(r, c);
    }
    return texto;
  }
  // One line through the dialog, with `boton` of the editor: the activity searched with
  // `criterio` (Enter), then the status and days chosen.
  void linea(forms::CommandButton& boton, const std::string& criterio,
             const std::string& status, const std::string& dias) {
    // The dialog's steps are registered before the click that opens it and run while the modal
    // dialog is shown.
    driver_.onModal<frm_Config_Actividad>([&](frm_Config_Actividad& d) {
      // The trailing "\n" is Enter, which runs the search for the typed start.
      driver_.type(d.cmb_Actividad, criterio + "\n");
      driver_.choose(d.cmb_StatusP, status);
      driver_.retype(d.txt_Tiempo, dias);
      driver_.click(d.cmdAceptar);
    });
    driver_.click(boton);
  }
  void guarda(frm_conf_GrupoActividades_Det& e) {
    // Both boxes of a save are queued: Yes to the check question, then the success message.
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Datos Almacenados Correctamente!", forms::vbInformation);
    driver_.click(e.cmdAccion);
  }
};

TEST_F(Plantillas, TheListShowsEveryTemplateAndItsButtonsWaitForOne) {
  zen::testing::ReportesGrabados reportes;
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Configuración de Grupos de Actividades");
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
  // With no templates, Modificar and Eliminar cannot be clicked and printing gives no preview.
  EXPECT_EQ(w.listGrupos.rowCount(), 0);
  driver_.cannotClick(w.cmdModificar);
  driver_.cannotClick(w.cmdEliminar);
  driver_.click(w.cmdImprimir);
  EXPECT_TRUE(reportes.salida().previews.empty()) << "no template: nothing to print";

  // No at the closing question keeps the window loaded and the flag set. Yes then closes it and
  // clears the flag.
  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
  driver_.pressEscape(w);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(Publico::vg_VentanaAbierta) << "No keeps the window and the flag";
  cierra(w);
  EXPECT_FALSE(Publico::vg_VentanaAbierta);

  plantilla("PRIMER CONTACTO", "A", {{1, 1, 0}, {2, 3, 2}});
  plantilla("SEGUIMIENTO VIEJO", "B", {{3, 1, 5}});
  auto& otra = abre();
  // The list shows status 'A' as ACTIVO and 'B' as BLOQUEADO, in key order.
  EXPECT_EQ(filas(otra.listGrupos, 3), "1 PRIMER CONTACTO ACTIVO|2 SEGUIMIENTO VIEJO BLOQUEADO");
  driver_.click(otra.cmdImprimir);
  ASSERT_EQ(reportes.salida().previews.size(), 1U);
  const std::string texto = reportes.salida().previews.back()->page().text();
  // The preview holds both templates with their statuses, plus the activity and status
  // descriptions of their lines.
  for (const char* visto : {"PRIMER CONTACTO", "ACTIVO", "SEGUIMIENTO VIEJO", "BLOQUEADO", "VISITA", "COTIZACION",
                            "LLAMADA", "COTIZADO"})
    EXPECT_NE(texto.find(visto), std::string::npos) << visto << " in\n" << texto;
  EXPECT_EQ(otra.Rep.WindowTitle(), "Configuración de Grupo de Actividades");
  cierra(otra);
}

// The trigger adds an 'OTRA' header after each other insert, so the newest key is not the
// editor's. Its lines must go under its own key, which the line count at the end checks.
TEST_F(Plantillas, ANewTemplateIsCheckedBuiltLineByLineAndSavedUnderItsOwnKey) {
  // Another station adds a template while this one saves.
  exec(
      "CREATE FUNCTION otra() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
      " IF NEW.descripcion <> 'OTRA' THEN INSERT INTO v_grupoactividades (descripcion) VALUES ('OTRA'); END IF;"
      " RETURN NEW; END $$;"
      "CREATE TRIGGER otra AFTER INSERT ON v_grupoactividades FOR EACH ROW EXECUTE FUNCTION otra()");
  auto& w = abre();
  driver_.onModal<frm_conf_GrupoActividades_Det>([&](frm_conf_GrupoActividades_Det& e) {
    EXPECT_EQ(e.lbl_Accion.Caption(), "ALTA DE GRUPO DE ACTIVIDADES");
    EXPECT_EQ(e.chkStatus.Value(), forms::vbChecked);
    // An empty description gives the missing-information box. The editor then returns to tab 0
    // with the focus on the description, even from tab 1.
    driver_.expectBox("Falta Información...", forms::vbInformation);
    driver_.selectTab(e.tabDetalles, 1);
    driver_.click(e.cmdAccion);
    EXPECT_EQ(e.tabDetalles.Tab(), 0);
    EXPECT_EQ(e.ActiveControl(), &e.txt_Grupo[0]);

    driver_.type(e.txt_Grupo[0], "  visitas de piso ");
    driver_.type(e.txt_Grupo[1], "notas");
    // The notes box capitalises as it is typed.
    EXPECT_EQ(e.txt_Grupo[1].Text(), "NOTAS") << "typed in capitals";
    // A header without lines is refused with an exclamation box. The editor goes to tab 1 with the
    // focus on Agregar.
    driver_.expectBox("Debe configurar por lo menos una Actividad...", forms::vbExclamation);
    driver_.click(e.cmdAccion);
    EXPECT_EQ(e.tabDetalles.Tab(), 1);
    EXPECT_EQ(e.ActiveControl(), &e.cmdAgregar);

    // The line dialog: "*" offers every active activity; an unknown start, none; no choice, no line.
    driver_.onModal<frm_Config_Actividad>([&](frm_Config_Actividad& d) {
      EXPECT_EQ(d.Caption(), "Configuración de Actividad");
      // The status list holds all four statuses, retired one included, sorted by description, with
      // the first chosen.
      EXPECT_EQ(d.cmb_StatusP.ListCount(), 4) << "every status, retired too";
      EXPECT_EQ(d.cmb_StatusP.Text(), "COTIZADO") << "by description, the first chosen";
      // Accepting with a start typed but not searched gives "Seleccione la Actividad".
      driver_.expectBox("Seleccione la Actividad", forms::vbInformation);
      driver_.type(d.cmb_Actividad, "VIS");
      driver_.click(d.cmdAceptar);
      driver_.type(d.cmb_Actividad, "\n");
      // "VIS" matches VISITA only, because VISITA ANTIGUA is retired.
      EXPECT_EQ(d.cmb_Actividad.ListCount(), 1);
      EXPECT_EQ(d.cmb_Actividad.Text(), "VISITA") << "a retired activity is never offered";
      driver_.retype(d.cmb_Actividad, "*\n");
      EXPECT_EQ(d.cmb_Actividad.ListCount(), 3);
      // A start with no match gives the box, empties the list and keeps the focus in the search
      // box.
      driver_.expectBox("No existen Actividades con esta Descripción", forms::vbInformation);
      driver_.retype(d.cmb_Actividad, "ZZ\n");
      EXPECT_EQ(d.cmb_Actividad.ListCount(), 0);
      EXPECT_EQ(d.ActiveControl(), &d.cmb_Actividad);
      // Escape closes the dialog without a line.
      driver_.pressEscape(d);
    });
    driver_.click(e.cmdAgregar);
    EXPECT_EQ(e.listActividades.rowCount(), 0) << "Escape adds nothing";

    linea(e.cmdAgregar, "VISITA", "INICIAL", "0");
    linea(e.cmdAgregar, "COT", "COTIZADO", "3");
    EXPECT_EQ(filas(e.listActividades, 4), "1 VISITA INICIAL 0|2 COTIZACION COTIZADO 3");
    driver_.choose(e.listActividades, 0);
    linea(e.cmdInsertar, "LLA", "INICIAL", "1");
    EXPECT_EQ(filas(e.listActividades, 4), "1 LLAMADA INICIAL 1|2 VISITA INICIAL 0|3 COTIZACION COTIZADO 3")
        << "inserted before the first line, all renumbered";
    guarda(e);
  });
  driver_.click(w.cmdAgregar);
  // A good save unloads the editor.
  EXPECT_FALSE(forms::isLoaded<frm_conf_GrupoActividades_Det>());

  const std::string clave = valor("SELECT idgrupo FROM v_grupoactividades WHERE descripcion = 'VISITAS DE PISO'");
  ASSERT_FALSE(clave.empty());
  EXPECT_EQ(valor("SELECT notas || '/' || status FROM v_grupoactividades WHERE idgrupo = " + clave), "NOTAS/A");
  // The three lines are stored in their renumbered order under the new key: LLAMADA, VISITA,
  // COTIZACION.
  EXPECT_EQ(lineasDe(std::stoi(clave)), "1:3/1+1,2:1/1+0,3:2/3+3");
  EXPECT_EQ(valor("SELECT count(*) FROM v_grupoactividades_det"), "3") << "no line under the other template";
  // The list is refreshed as soon as the editor closes.
  EXPECT_NE(filas(w.listGrupos, 3).find(clave + " VISITAS DE PISO ACTIVO"), std::string::npos)
      << "listed as soon as the editor closes: " << filas(w.listGrupos, 3);
  cierra(w);
}

TEST_F(Plantillas, ChangingATemplateKeepsItsLinesUntilOneIsTouched) {
  const int grupo = plantilla("PRIMER CONTACTO", "A", {{1, 1, 0}, {2, 3, 2}});
  // A gap in the numbering: the next line added takes the last number plus one.
  exec("UPDATE v_grupoactividades_det SET orden = 3 WHERE idgrupo = " + std::to_string(grupo) + " AND orden = 2");
  auto& w = abre();

  // The header alone: the lines stay as stored (the gap included).
  driver_.onModal<frm_conf_GrupoActividades_Det>([&](frm_conf_GrupoActividades_Det& e) {
    EXPECT_EQ(e.lbl_Accion.Caption(), "ACTUALIZACION DE GRUPO DE ACTIVIDADES");
    EXPECT_EQ(e.txt_Grupo[0].Text(), "PRIMER CONTACTO");
    EXPECT_EQ(e.txt_Grupo[1].Text(), "NOTA");
    driver_.retype(e.txt_Grupo[0], "CONTACTO INICIAL");
    // Unchecking the status saves 'B', shown as BLOQUEADO.
    driver_.check(e.chkStatus, false);
    guarda(e);
  });
  driver_.click(w.cmdModificar);
  EXPECT_EQ(valor("SELECT descripcion || '/' || status FROM v_grupoactividades"), "CONTACTO INICIAL/B");
  // Saving the header alone leaves the lines exactly as stored, gap included.
  EXPECT_EQ(lineasDe(grupo), "1:1/1+0,3:2/3+2");
  EXPECT_EQ(filas(w.listGrupos, 3), std::to_string(grupo) + " CONTACTO INICIAL BLOQUEADO");

  // A retired template opens like any other; a line added after 1, 3 is 4, a changed line keeps
  // its number, and the save replaces every line.
  driver_.onModal<frm_conf_GrupoActividades_Det>([&](frm_conf_GrupoActividades_Det& e) {
    EXPECT_EQ(e.chkStatus.Value(), forms::vbUnchecked);
    driver_.selectTab(e.tabDetalles, 1);
    linea(e.cmdAgregar, "LLA", "TERMINADO", "7");
    // The added line is numbered 4, the last number (3) plus one.
    EXPECT_EQ(filas(e.listActividades, 4), "1 VISITA INICIAL 0|3 COTIZACION COTIZADO 2|4 LLAMADA TERMINADO 7");
    // Choosing row 1 and Modificar opens the dialog filled with that line's activity, status and
    // days.
    driver_.choose(e.listActividades, 1);
    driver_.onModal<frm_Config_Actividad>([&](frm_Config_Actividad& d) {
      EXPECT_EQ(d.cmb_Actividad.Text(), "COTIZACION");
      EXPECT_EQ(d.cmb_StatusP.Text(), "COTIZADO");
      EXPECT_EQ(d.txt_Tiempo.Text(), "2");
      driver_.retype(d.txt_Tiempo, "5");
      driver_.click(d.cmdAceptar);
    });
    driver_.click(e.cmdModificar);
    guarda(e);
  });
  driver_.click(w.cmdModificar);
  // The changed line keeps number 3 with 5 days, and the save replaced all three lines.
  EXPECT_EQ(lineasDe(grupo), "1:1/1+0,3:2/3+5,4:3/2+7");
  cierra(w);
}

// A changed template saved with its session lost after each of its statements in turn: the header
// and its lines are stored together or not at all, the editor says so and keeps the change, and
// saving again (on a new session) stores both.
TEST_F(Plantillas, ALostSessionAnywhereInTheSaveStoresNothingAndSavingAgainStoresAll) {
  const int grupo = plantilla("PRIMER CONTACTO", "A", {{1, 1, 0}, {2, 3, 2}});
  const std::string clave = std::to_string(grupo);
  auto& w = abre();
  // Each round ends the session after the save's n-th statement. Once n goes past the statements
  // the save issues, no drop happens and the loop ends.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // The header and lines are put back to their first state each round, so every round starts
    // from the same data.
    exec("UPDATE v_grupoactividades SET descripcion = 'PRIMER CONTACTO' WHERE idgrupo = " + clave +
         "; DELETE FROM v_grupoactividades_det WHERE idgrupo = " + clave +
         "; INSERT INTO v_grupoactividades_det (idgrupo, idactividad, idstatusp, tiempo, orden) VALUES (" + clave +
         ", 1, 1, 0, 1), (" + clave + ", 2, 3, 2, 2)");
    bool perdida = false;
    driver_.onModal<frm_conf_GrupoActividades_Det>([&](frm_conf_GrupoActividades_Det& e) {
      driver_.retype(e.txt_Grupo[0], "CONTACTO INICIAL");
      driver_.selectTab(e.tabDetalles, 1);
      linea(e.cmdAgregar, "LLA", "TERMINADO", "7");
      // The drop is armed after the dialog's searches, so only the save's statements count toward
      // n.
      db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
      driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      // OK is queued for the critical box shown when the session is lost.
      driver_.answer(forms::vbOK);
      driver_.click(e.cmdAccion);
      // `takeDrop` tells whether the session was really ended during this save.
      perdida = db::testing::takeDrop(*Publico::vg_Conexion);
      if (!perdida) {
        EXPECT_EQ(driver_.lastBox().prompt, "Datos Almacenados Correctamente!");
        return;
      }
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical) << driver_.lastBox().prompt;
      EXPECT_TRUE(e.isShown());
      // Neither the header nor the lines of the failed save were stored.
      EXPECT_EQ(valor("SELECT descripcion FROM v_grupoactividades"), "PRIMER CONTACTO");
      EXPECT_EQ(lineasDe(grupo), "1:1/1+0,2:2/3+2");
      // The editor still holds the change, with the added line numbered 3.
      EXPECT_EQ(filas(e.listActividades, 4), "1 VISITA INICIAL 0|2 COTIZACION COTIZADO 2|3 LLAMADA TERMINADO 7");
      // Saving again, on a new session, must go through.
      guarda(e);
    });
    driver_.click(w.cmdModificar);
    EXPECT_EQ(valor("SELECT descripcion FROM v_grupoactividades"), "CONTACTO INICIAL");
    // Whichever path the round took, both the header and all three lines are stored.
    EXPECT_EQ(lineasDe(grupo), "1:1/1+0,2:2/3+2,3:3/2+7");
    if (!perdida) break;
    // Bound on n so a save that always fails cannot loop forever.
    ASSERT_LT(n, 40) << "the save never went through";
  }
  cierra(w);
}

TEST_F(Plantillas, RemovingLinesAsksAndTheLastOneRemovedLeavesNothingToSave) {
  plantilla("UNA LINEA", "A", {{1, 1, 0}});
  auto& w = abre();
  driver_.onModal<frm_conf_GrupoActividades_Det>([&](frm_conf_GrupoActividades_Det& e) {
    driver_.selectTab(e.tabDetalles, 1);
    // With no line chosen, Eliminar shows nothing and removes nothing.
    driver_.click(e.cmdEliminar);  // no line chosen: nothing to remove
    driver_.choose(e.listActividades, 0);
    driver_.expectBox("Confirma eliminar la Actividad?", forms::vbQuestion, forms::vbNo);
    driver_.click(e.cmdEliminar);
    EXPECT_EQ(e.listActividades.rowCount(), 1);
    // No keeps the line, with the list focused and row 0 still chosen.
    EXPECT_EQ(e.ActiveControl(), &e.listActividades);
    EXPECT_EQ(e.listActividades.Row(), 0);
    driver_.expectBox("Confirma eliminar la Actividad?", forms::vbQuestion, forms::vbYes);
    driver_.click(e.cmdEliminar);
    EXPECT_EQ(e.listActividades.rowCount(), 0);
    EXPECT_EQ(e.ActiveControl(), &e.cmdEliminar);
    // With the list empty, Eliminar says there is nothing to remove.
    driver_.expectBox("No Existen Actividades por eliminar", forms::vbInformation);
    driver_.click(e.cmdEliminar);
    // Removing the last line leaves nothing that can be saved.
    driver_.expectBox("Debe configurar por lo menos una Actividad...", forms::vbExclamation);
    driver_.click(e.cmdAccion);
    // Cancel after a change asks; Yes discards it.
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(e.cmdCancelar);
  });
  driver_.click(w.cmdModificar);
  // Cancelling with Yes discards the removal, so the stored line remains.
  EXPECT_EQ(valor("SELECT count(*) FROM v_grupoactividades_det"), "1") << "nothing written";
  cierra(w);
}

TEST_F(Plantillas, DeletingATemplateRetiresItWhileAProcessUsesIt) {
  // A process refers to "USADA" and nothing refers to "LIBRE".
  const int usada = plantilla("USADA", "A", {{1, 1, 0}, {2, 3, 1}});
  const int libre = plantilla("LIBRE", "A", {{3, 1, 0}});
  exec("INSERT INTO v_procesoprospeccion (fechaini, idstatusp, idgrupo) VALUES (current_date, 1, " +
       std::to_string(usada) + ")");
  auto& w = abre();
  const auto elimina = [&](int fila, bool confirma) {
    driver_.choose(w.listGrupos, fila);
    driver_.onModal<frm_conf_GrupoActividades_Det>([&](frm_conf_GrupoActividades_Det& e) {
      EXPECT_EQ(e.lbl_Accion.Caption(), "ELIMINACION DE GRUPO DE ACTIVIDADES");
      EXPECT_EQ(e.cmdAccion.Caption(), "Eliminar");
      // In delete mode the description cannot be typed in.
      driver_.cannotType(e.txt_Grupo[0], "X");
      driver_.expectBox("Confirma que desea Eliminar el registro?", forms::vbQuestion,
                        confirma ? forms::vbYes : forms::vbNo);
      if (confirma) driver_.expectBox("El Registro se Eliminó Satisfactoriamente...", forms::vbInformation);
      driver_.click(e.cmdAccion);
      // No leaves the editor open, so it is cancelled with Yes.
      if (!confirma) {
        driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
        driver_.click(e.cmdCancelar);
      }
    });
    driver_.click(w.cmdEliminar);
  };
  // Row 0 is "USADA", the lower key.
  elimina(0, false);
  EXPECT_EQ(valor("SELECT count(*) FROM v_grupoactividades"), "2");
  elimina(0, true);
  EXPECT_EQ(valor("SELECT status FROM v_grupoactividades WHERE idgrupo = " + std::to_string(usada)), "B");
  EXPECT_EQ(lineasDe(usada), "1:1/1+0,2:2/3+1") << "a retired template keeps its lines";
  // "USADA" stays listed as row 0, so "LIBRE" is row 1 and is removed with its lines.
  elimina(1, true);
  EXPECT_EQ(valor("SELECT count(*) FROM v_grupoactividades WHERE idgrupo = " + std::to_string(libre)), "0");
  EXPECT_EQ(valor("SELECT count(*) FROM v_grupoactividades_det WHERE idgrupo = " + std::to_string(libre)), "0");
  EXPECT_EQ(filas(w.listGrupos, 3), std::to_string(usada) + " USADA BLOQUEADO");
  cierra(w);
}

// The session lost after each statement of a deletion in turn (the template, then its lines): both
// stay, the editor says so and stays, and "Eliminar" again (on a new session) takes both.
TEST_F(Plantillas, ALostSessionAnywhereInADeletionKeepsTheTemplateWithItsLinesAndDeletingAgainTakesBoth) {
  const int grupo = plantilla("LIBRE", "A", {{1, 1, 0}, {3, 1, 2}});
  const std::string clave = std::to_string(grupo);
  // The copies let each round restore the template and its lines exactly.
  exec("CREATE TABLE copia_grupo AS SELECT * FROM v_grupoactividades;"
       "CREATE TABLE copia_lineas AS SELECT * FROM v_grupoactividades_det");
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // Lines are removed before their header and the header is inserted before its lines, so no
    // line is ever left without its template.
    exec("DELETE FROM v_grupoactividades_det; DELETE FROM v_grupoactividades;"
         "INSERT INTO v_grupoactividades SELECT * FROM copia_grupo;"
         "INSERT INTO v_grupoactividades_det SELECT * FROM copia_lineas");
    auto& w = abre();
    bool perdida = false;
    driver_.choose(w.listGrupos, 0);
    driver_.onModal<frm_conf_GrupoActividades_Det>([&](frm_conf_GrupoActividades_Det& e) {
      // The drop is armed once the editor is open, so n counts only the deletion's statements.
      db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
      driver_.expectBox("Confirma que desea Eliminar el registro?", forms::vbQuestion, forms::vbYes);
      driver_.answer(forms::vbOK);  // the failure's box; unused by a deletion that goes through
      driver_.click(e.cmdAccion);
      perdida = db::testing::takeDrop(*Publico::vg_Conexion);
      if (!perdida) {
        EXPECT_EQ(driver_.lastBox().prompt, "El Registro se Eliminó Satisfactoriamente...");
        return;
      }
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical) << driver_.lastBox().prompt;
      EXPECT_TRUE(e.isShown());
      EXPECT_EQ(valor("SELECT descripcion || ' ' || status FROM v_grupoactividades"), "LIBRE A");
      EXPECT_EQ(lineasDe(grupo), "1:1/1+0,2:3/1+2") << "nothing of the deletion is stored";
      driver_.expectBox("Confirma que desea Eliminar el registro?", forms::vbQuestion, forms::vbYes);
      driver_.expectBox("El Registro se Eliminó Satisfactoriamente...", forms::vbInformation);
      driver_.click(e.cmdAccion);
    });
    driver_.click(w.cmdEliminar);
    EXPECT_EQ(valor("SELECT count(*) FROM v_grupoactividades WHERE idgrupo = " + clave), "0");
    EXPECT_EQ(valor("SELECT count(*) FROM v_grupoactividades_det WHERE idgrupo = " + clave), "0");
    cierra(w);
    if (!perdida) {
      // Reaching n of 3 or more means rounds 1 and 2 each ended the session mid-deletion, so at
      // least two statements were each cut.
      EXPECT_GE(n, 3) << "two statements or more, each cut in turn";
      break;
    }
    // Bound on n so a deletion that never succeeds cannot loop forever.
    ASSERT_LT(n, 40) << "the deletion never went through";
  }
}

TEST_F(Plantillas, ATemplateDeletedAfterListingOpensEmptyAndIsNeverWrittenAgain) {
  const int otra = plantilla("OTRA", "A", {{1, 1, 0}, {2, 3, 1}});
  const int borrada = plantilla("BORRADA", "A", {{3, 1, 0}});
  auto& w = abre();
  // The editor is first opened on the other template, so its lines are in memory.
  driver_.onModal<frm_conf_GrupoActividades_Det>([&](frm_conf_GrupoActividades_Det& e) {
    // Opening the editor on "OTRA" first puts its two lines in memory.
    EXPECT_EQ(e.listActividades.rowCount(), 2);
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(e.cmdCancelar);
  });
  driver_.click(w.cmdModificar);
  // "BORRADA" is deleted after the list was filled, lines first, so the list still shows it.
  exec("DELETE FROM v_grupoactividades_det WHERE idgrupo = " + std::to_string(borrada));
  exec("DELETE FROM v_grupoactividades WHERE idgrupo = " + std::to_string(borrada));
  driver_.choose(w.listGrupos, 1);
  driver_.onModal<frm_conf_GrupoActividades_Det>([&](frm_conf_GrupoActividades_Det& e) {
    // The vanished template opens with an empty description and no lines.
    EXPECT_EQ(e.txt_Grupo[0].Text(), "");
    EXPECT_EQ(e.listActividades.rowCount(), 0) << "never the lines of the template shown before";
    driver_.type(e.txt_Grupo[0], "REVIVIDA");
    driver_.selectTab(e.tabDetalles, 1);
    linea(e.cmdAgregar, "VISITA", "INICIAL", "0");
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    // After the confirmation the save is refused with "ya fue Eliminado", and the editor stays
    // open.
    driver_.expectBox("Este Registro ya fue Eliminado...", forms::vbInformation);
    driver_.click(e.cmdAccion);
    EXPECT_TRUE(e.isLoaded()) << "a refused save keeps the editor";
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(e.cmdCancelar);
  });
  driver_.click(w.cmdModificar);
  // Nothing was written back: only "OTRA" remains, with its two lines unchanged.
  EXPECT_EQ(valor("SELECT string_agg(descripcion, ',') FROM v_grupoactividades"), "OTRA");
  EXPECT_EQ(lineasDe(otra), "1:1/1+0,2:2/3+1");
  EXPECT_EQ(valor("SELECT count(*) FROM v_grupoactividades_det"), "2");
  cierra(w);
}

}  // namespace

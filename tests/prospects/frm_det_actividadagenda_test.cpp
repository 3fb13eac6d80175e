// The activity window as ANA works one row of her agenda: what it shows of each status, done,
// cancelled, commented, closed without saving, and a row that vanished since the agenda listed it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_det_actividadagenda.h"
#include "prospects/frm_prospec_comunica.h"
#include "platform/db/testing.h"
#include "tests/prospects/agenda.h"

namespace {

// The agenda fixture supplies prospects juan and luisa, a process for each and a pending agenda
// row for each.
class ActivityWindow : public zen::testing::Agenda {
 protected:
  frm_Det_ActividadAgenda& abre(std::int32_t agenda, std::int32_t proceso = 0, std::int32_t folio = 0) {
    auto& d = forms::instance<frm_Det_ActividadAgenda>();
    d.iAgenda = agenda;
    // A zero process or folio means juan's, so tests on his rows pass only the agenda id; all
    // three are set before Show, which loads the row.
    d.iProceso = proceso == 0 ? procesoJuan : proceso;
    d.iFolioProspecto = folio == 0 ? juan : folio;
    d.Show();
    return d;
  }
};

TEST_F(ActivityWindow, ItShowsTheRowWithTheWordOfItsStatus) {
  struct Caso {
    const char* status;
    const char* palabra;
    const char* termino;
  };
  // X has no status word, so its label stays empty.
  for (const Caso& c : {Caso{"P", "PENDIENTE", ""}, Caso{"R", "REALIZADA", "13/06/2024 04:45 PM"},
                        Caso{"C", "CANCELADA", "13/06/2024 04:45 PM"}, Caso{"E", "REPROGRAMADA", "13/06/2024 04:45 PM"},
                        Caso{"X", "", "13/06/2024 04:45 PM"}}) {
    SCOPED_TRACE(c.status);
    const std::string status = c.status;
    // Only the pending case keeps fechaTer at the sentinel, and its end label stays empty; every
    // other case shows the finish date and time.
    const auto agenda = actividad({.proceso = procesoJuan, .orden = 9, .actividad = 3, .fecha = "2024-06-17",
                                   .hora = "11:30", .status = status, .comentarios = "LLEVAR FICHA",
                                   .fechaTer = status == "P" ? "1900-01-01" : "2024-06-13", .horaTer = "16:45"});
    auto& d = abre(agenda);
    EXPECT_EQ(d.Caption(), "Detalles de la Actividad");
    EXPECT_EQ(d.lbl_Actividad.Caption(), "PRUEBA DE MANEJO");
    // Times are shown in 12-hour form: 11:30 gives 11:30 AM and 16:45 gives 04:45 PM.
    EXPECT_EQ(d.lbl_Inicio.Caption(), "17/06/2024 11:30 AM");
    EXPECT_EQ(d.lbl_Termino.Caption(), c.termino);
    EXPECT_EQ(d.lbl_Status.Caption(), c.palabra);
    EXPECT_EQ(d.txt_Comentarios.Text(), "LLEVAR FICHA");
    EXPECT_TRUE(d.cmdRealizada.Enabled()) << "every action whatever the status";
    driver_.click(d.cmdSalir);
    EXPECT_FALSE(d.isLoaded());
  }
}

TEST_F(ActivityWindow, DoneAdvancesTheProcessAndCancelledLeavesItAlone) {
  auto& d = abre(pendienteJuan);
  // Cancel on the completion question and No on the cancellation question change nothing.
  driver_.expectBox("Confirmar que la Actividad ya ha sido Realizada", forms::vbQuestion, forms::vbCancel);
  driver_.click(d.cmdRealizada);
  driver_.expectBox("Realmente Desea Cancelar la Actividad?", forms::vbQuestion, forms::vbNo);
  driver_.click(d.cmdCancelar);
  EXPECT_TRUE(d.isLoaded());
  EXPECT_EQ(fila(pendienteJuan, "status"), "P");
  EXPECT_EQ(estadoProceso(procesoJuan), "1");
  ASSERT_EQ(driver_.boxes().size(), 2u);
  // The completion question offers OK and Cancel, and both questions default to their second
  // button, so a plain Enter changes nothing.
  EXPECT_EQ(driver_.boxes()[0].buttons, forms::vbOKCancel);
  EXPECT_EQ(driver_.boxes()[0].defaultButton, 2) << "Cancel";
  EXPECT_EQ(driver_.boxes()[1].defaultButton, 2) << "No";

  driver_.expectBox("Confirmar que la Actividad ya ha sido Realizada", forms::vbQuestion, forms::vbOK);
  driver_.expectBox("La Actividad ha sido Actualizada...", forms::vbInformation);
  driver_.click(d.cmdRealizada);
  EXPECT_FALSE(d.isLoaded());
  // Completion sets status R and stamps the fixture's current date and time as the finish.
  EXPECT_EQ(fila(pendienteJuan, "status || ' ' || fechater || ' ' || horater"), "R 2024-06-14 10:00:00");
  EXPECT_EQ(estadoProceso(procesoJuan), "3") << "CONTACTO's template line leads to CONTACTADO";

  // A second window on another row shows that row, not the one loaded before.
  auto& otra = abre(pendienteLuisa, procesoLuisa, luisa);
  EXPECT_EQ(otra.lbl_Actividad.Caption(), "COTIZACION") << "the next opening shows its own row";
  driver_.expectBox("Realmente Desea Cancelar la Actividad?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("La Actividad ha sido Cancelada", forms::vbInformation);
  driver_.click(otra.cmdCancelar);
  EXPECT_FALSE(otra.isLoaded());
  EXPECT_EQ(fila(pendienteLuisa, "status"), "C");
  // Cancelling sets status C and leaves the process at 1.
  EXPECT_EQ(estadoProceso(procesoLuisa), "1");
}

TEST_F(ActivityWindow, ACommentIsSavedInCapitalsTrimmedAndCleaned) {
  auto& d = abre(pendienteJuan);
  // Emptied, then filled with blanks only.
  driver_.clear(d.txt_Comentarios);
  driver_.type(d.txt_Comentarios, "   ");
  driver_.click(d.cmdActualizar);  // blanks only: nothing, not even a question
  EXPECT_TRUE(d.isLoaded());

  driver_.focus(d.txt_Comentarios);  // after the blanks
  // Letters are upper-cased as they are typed; the leading blanks already in the box stay.
  driver_.type(d.txt_Comentarios, "cita con d'angelo - taller  ");
  EXPECT_EQ(d.txt_Comentarios.Text(), "   CITA CON D'ANGELO - TALLER  ");
  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbNo);
  driver_.click(d.cmdActualizar);
  EXPECT_EQ(d.ActiveControl(), &d.txt_Comentarios);
  // No leaves the focus in the box and stores nothing.
  EXPECT_EQ(fila(pendienteJuan, "comentarios"), "");

  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("La Actividad se Actualizó Satisfactoriamente", forms::vbInformation);
  driver_.click(d.cmdActualizar);
  EXPECT_FALSE(d.isLoaded());
  // The stored text is trimmed and loses the apostrophe and the hyphen; the two blanks that stood
  // around the hyphen remain as a double space.
  EXPECT_EQ(fila(pendienteJuan, "comentarios"), "CITA CON DANGELO  TALLER");
  // Saving a comment does not change the status.
  EXPECT_EQ(fila(pendienteJuan, "status"), "P");
}

TEST_F(ActivityWindow, EscapeDiscardsTypedComments) {
  auto& d = abre(pendienteJuan);
  driver_.type(d.txt_Comentarios, "no llamar");
  // Escape closes without a question and drops what was typed.
  driver_.pressEscape(d);
  EXPECT_FALSE(d.isLoaded());
  EXPECT_EQ(fila(pendienteJuan, "comentarios"), "");
}

TEST_F(ActivityWindow, ARowDeletedSinceTheListingOpensEmptyWithItsActionsDisabled) {
  // Removed after the fixture created it, so the window is asked to open a row that no longer
  // exists.
  exec("DELETE FROM v_agenda WHERE idagenda = " + std::to_string(pendienteJuan));
  auto& d = abre(pendienteJuan);
  EXPECT_EQ(d.lbl_Actividad.Caption(), "");
  EXPECT_EQ(d.lbl_Inicio.Caption(), "");
  EXPECT_EQ(d.lbl_Status.Caption(), "");
  EXPECT_EQ(d.txt_Comentarios.Text(), "");
  for (forms::CommandButton* b : {&d.cmdRealizada, &d.cmdActualizar, &d.cmdReprogramar, &d.cmdCancelar}) {
    SCOPED_TRACE(b->Name());
    EXPECT_FALSE(b->Enabled());
  }
  // Only the four actions on the row are disabled; these two stay available.
  EXPECT_TRUE(d.cmdFinalizar.Enabled());
  EXPECT_TRUE(d.cmdProspecto.Enabled());
  driver_.click(d.cmdSalir);
}

TEST_F(ActivityWindow, ARefusedCompletionLeavesTheWindowAsItWas) {
  // The trigger makes every update of v_agenda fail with a known message.
  exec("CREATE FUNCTION rechaza() RETURNS trigger LANGUAGE plpgsql AS $$"
       " BEGIN RAISE EXCEPTION 'agenda cerrada'; END $$;"
       "CREATE TRIGGER rechaza BEFORE UPDATE ON v_agenda FOR EACH ROW EXECUTE FUNCTION rechaza()");
  auto& d = abre(pendienteJuan);
  driver_.type(d.txt_Comentarios, "ya vino");
  driver_.expectBox("Confirmar que la Actividad ya ha sido Realizada", forms::vbQuestion, forms::vbOK);
  // Queued after the question's OK because the refused update raises a second, critical box
  // carrying the database message.
  driver_.answer(forms::vbOK);  // the record's error
  driver_.click(d.cmdRealizada);
  EXPECT_NE(driver_.lastBox().prompt.find("agenda cerrada"), std::string::npos) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_TRUE(d.isLoaded());
  EXPECT_EQ(d.lbl_Status.Caption(), "PENDIENTE");
  // The typed comment stays, upper-cased, for another try.
  EXPECT_EQ(d.txt_Comentarios.Text(), "YA VINO");
  EXPECT_EQ(fila(pendienteJuan, "status"), "P");
  // The process did not advance either, though only the agenda update was refused.
  EXPECT_EQ(estadoProceso(procesoJuan), "1");
}

// The session lost after each statement of a completion in turn (the row, then the process it
// advances): both stay as they were, the window says so and keeps the typed comment, and "Realizada"
// again (on a new session) does both.
TEST_F(ActivityWindow, ALostSessionAnywhereInACompletionLeavesRowAndProcessAndTheNextOneDoesBoth) {
  // n is the number of statements let through before the session is dropped; it grows until a
  // completion finishes within n statements.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // Row and process are reset each pass, because the previous pass completed them.
    exec("UPDATE v_agenda SET status = 'P', fechater = '1900-01-01' WHERE idagenda = " +
         std::to_string(pendienteJuan) + "; UPDATE v_procesoprospeccion SET idstatusp = 1 WHERE idproceso = " +
         std::to_string(procesoJuan));
    auto& d = abre(pendienteJuan);
    driver_.type(d.txt_Comentarios, "ya vino");
    // The connection is dropped once the completion below has run n statements.
    db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
    driver_.expectBox("Confirmar que la Actividad ya ha sido Realizada", forms::vbQuestion, forms::vbOK);
    driver_.answer(forms::vbOK);  // the failure's box; unused by a completion that goes through
    driver_.click(d.cmdRealizada);
    // True when the drop actually happened, that is when the completion needed more than n
    // statements.
    const bool perdida = db::testing::takeDrop(*Publico::vg_Conexion);
    if (perdida) {
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical) << driver_.lastBox().prompt;
      EXPECT_TRUE(d.isLoaded());
      EXPECT_EQ(d.txt_Comentarios.Text(), "YA VINO");
      EXPECT_EQ(fila(pendienteJuan, "status"), "P");
      EXPECT_EQ(estadoProceso(procesoJuan), "1");
      driver_.expectBox("Confirmar que la Actividad ya ha sido Realizada", forms::vbQuestion, forms::vbOK);
      driver_.expectBox("La Actividad ha sido Actualizada...", forms::vbInformation);
      // A retry on the new session completes both the row and the process.
      driver_.click(d.cmdRealizada);
    } else {
      EXPECT_EQ(driver_.lastBox().prompt, "La Actividad ha sido Actualizada...");
    }
    EXPECT_FALSE(d.isLoaded());
    EXPECT_EQ(fila(pendienteJuan, "status"), "R");
    EXPECT_EQ(estadoProceso(procesoJuan), "3");
    if (!perdida) {
      // Reaching a whole completion only at 3 or later shows that cuts after statements 1 and 2
      // were both exercised.
      EXPECT_GE(n, 3) << "two statements or more, each cut in turn";
      break;
    }
    // Stops the loop if the completion never fits within the allowed statements.
    ASSERT_LT(n, 40) << "the completion never went through";
  }
}

TEST_F(ActivityWindow, TheProspectAndContactButtonsOpenTheirWindowsOnTheActivitysKeys) {
  auto& d = abre(pendienteLuisa, procesoLuisa, luisa);
  // cmd_email opens frm_prospec_comunica on the activity's folio and process.
  driver_.onModal<frm_prospec_comunica>([&](frm_prospec_comunica& c) {
    EXPECT_EQ(c.iFolio, luisa);
    EXPECT_EQ(c.iProceso, procesoLuisa);
    EXPECT_EQ(c.lbl_prospecto.Caption(), "LUISA GOMEZ LOPEZ");
    driver_.click(c.cmdCancelar);
  });
  driver_.click(d.cmd_email);
  // cmdProspecto opens the entry window on the same folio, outside administration.
  driver_.onModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& alta) {
    EXPECT_EQ(alta.FolioProspecto, luisa);
    EXPECT_FALSE(alta.AdministraProspecto);
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(alta.cmd_prospecto[1]);
  });
  driver_.click(d.cmdProspecto);
  // Neither window closes the activity window.
  EXPECT_TRUE(d.isLoaded());
  driver_.click(d.cmdSalir);
}

}  // namespace

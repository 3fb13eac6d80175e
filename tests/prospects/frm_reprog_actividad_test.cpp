// Rescheduling an activity from its window: what the window opens with, the refusals in their
// order, the move itself, and the ways out that write nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "prospects/frm_det_actividadagenda.h"
#include "platform/db/testing.h"
#include "prospects/frm_reprog_actividad.h"
#include "tests/prospects/agenda.h"

namespace {

// Each test starts with an activity of procesoJuan, order 3 and activity 2, planned for Monday
// 17/06/2024 at 10:00. Its id is kept in lunes.
class Rescheduling : public zen::testing::Agenda {
 protected:
  void SetUp() override {
    Agenda::SetUp();
    // ANA's COTIZACION planned for Monday 17/06 at 10:00.
    lunes = actividad({.proceso = procesoJuan, .orden = 3, .actividad = 2, .fecha = "2024-06-17", .hora = "10:00"});
  }
  // Opens the activity window non-modally on lunes, so it stays open while the rescheduling window
  // runs over it.
  frm_Det_ActividadAgenda& detalle() {
    auto& d = forms::instance<frm_Det_ActividadAgenda>();
    d.iAgenda = lunes;
    d.iProceso = procesoJuan;
    d.iFolioProspecto = juan;
    d.Show();
    return d;
  }
  // Opens the rescheduling window from the activity window and runs `script` in it.
  frm_Det_ActividadAgenda& reprograma(const std::function<void(frm_Reprog_Actividad&)>& script) {
    auto& d = detalle();
    driver_.onModal<frm_Reprog_Actividad>(script);
    driver_.click(d.cmdReprogramar);
    return d;
  }
  void nueva(frm_Reprog_Actividad& r, const std::string& fecha, const std::string& hora) {
    driver_.retype(r.dteFechaNueva, fecha);
    driver_.retype(r.timeNueva, hora);
  }
  // Lists the rows of order 3 and above as "orden status tipo fechapro horapro", joined by ", ".
  // Before any move the result is "3 P A 2024-06-17 10:00:00".
  std::string agendaDeJuan() const {
    return valor("SELECT string_agg(orden || ' ' || status || ' ' || tipo || ' ' || fechapro || ' ' || horapro, ', '"
                 " ORDER BY orden) FROM v_agenda WHERE idproceso = " + std::to_string(procesoJuan) + " AND orden >= 3");
  }

  std::int32_t lunes = 0;
};

TEST_F(Rescheduling, ItOpensWithTheActivityItsMomentTheWorkDateAndTheDesktopsTime) {
  reprograma([&](frm_Reprog_Actividad& r) {
    EXPECT_EQ(r.Caption(), "Reprogramar Actividad");
    EXPECT_EQ(r.lbl_Actividad.Caption(), "COTIZACION");
    EXPECT_EQ(r.lbl_FechaActual.Caption(), "17/06/2024");
    EXPECT_EQ(r.lbl_HoraActual.Caption(), "10:00 AM");
    // The new date starts at 14/06/2024, and the new time starts at 10:00 AM.
    EXPECT_EQ(r.dteFechaNueva.Text(), "14/06/2024");
    EXPECT_EQ(r.timeNueva.Text(), "10:00 AM");
    EXPECT_TRUE(r.cmdAceptar.Enabled());
    driver_.click(r.cmdCancelar);
  });
  // Cancel writes nothing.
  EXPECT_EQ(agendaDeJuan(), "3 P A 2024-06-17 10:00:00");
}

TEST_F(Rescheduling, TheRefusalsComeInTheirOrderWithTheFocusOnTheBoxToCorrect) {
  struct Caso {
    const char* fecha;
    const char* hora;
    const char* mensaje;
    int icono;
    bool enLaHora;
  };
  // The cases run in the order the checks apply. An empty time is refused even with a valid date,
  // with the focus on the time. Then come 14/06/2024 and the earlier 09/06/2024, both refused as
  // incorrect dates. Last is 16/06/2024, a Sunday, refused although it comes after 14/06.
  for (const Caso& c : {
           Caso{"17/06/2024", "", "Falta Información", forms::vbInformation, true},
           Caso{"14/06/2024", "10:00 AM", "La Fecha de Reprogramación es incorrecta...", forms::vbCritical, false},
           Caso{"09/06/2024", "11:00 AM", "La Fecha de Reprogramación es incorrecta...", forms::vbCritical, false},
           Caso{"16/06/2024", "11:00 AM", "El dia Seleccionado es Domingo. Imposible Reprogramar la Actividad...",
                forms::vbCritical, false},
       }) {
    SCOPED_TRACE(std::string(c.fecha) + " " + c.hora);
    auto& d = reprograma([&](frm_Reprog_Actividad& r) {
      nueva(r, c.fecha, c.hora);
      // An empty hora in the table means the time box is cleared, not retyped.
      if (*c.hora == '\0') driver_.clear(r.timeNueva);
      driver_.expectBox(c.mensaje, c.icono);
      driver_.click(r.cmdAceptar);
      EXPECT_TRUE(r.isLoaded());
      EXPECT_EQ(r.ActiveControl(), c.enLaHora ? static_cast<forms::Control*>(&r.timeNueva) : &r.dteFechaNueva);
      // Escape closes the rescheduling window only.
      driver_.pressEscape(r);
    });
    EXPECT_TRUE(d.isLoaded()) << "Escape leaves the activity window open";
    // The activity window is closed each turn so the next case opens it afresh.
    driver_.click(d.cmdSalir);
  }
  EXPECT_EQ(agendaDeJuan(), "3 P A 2024-06-17 10:00:00");
}

TEST_F(Rescheduling, YesMovesTheActivityAndClosesBothWindows) {
  auto& d = reprograma([&](frm_Reprog_Actividad& r) {
    nueva(r, "17/06/2024", "11:30 AM");
    // Answering No keeps the window open, and the agenda is unchanged.
    driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbNo);
    driver_.click(r.cmdAceptar);
    EXPECT_TRUE(r.isLoaded());
    EXPECT_EQ(agendaDeJuan(), "3 P A 2024-06-17 10:00:00") << "No writes nothing";

    driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("La Actividad Ha sido Reprogramada", forms::vbInformation);
    driver_.click(r.cmdAceptar);
  });
  EXPECT_FALSE(d.isLoaded());
  // The move marks row 3 with status E and adds row 4, status P and type M, at the new moment.
  EXPECT_EQ(agendaDeJuan(), "3 E A 2024-06-17 10:00:00, 4 P M 2024-06-17 11:30:00");
}

TEST_F(Rescheduling, ARefusedCopyLeavesTheRowPendingAndTheInputOnScreen) {
  // The trigger refuses every insert into v_agenda, so the copy at the new moment cannot be
  // written.
  exec("CREATE FUNCTION rechaza() RETURNS trigger LANGUAGE plpgsql AS $$"
       " BEGIN RAISE EXCEPTION 'agenda llena'; END $$;"
       "CREATE TRIGGER rechaza BEFORE INSERT ON v_agenda FOR EACH ROW EXECUTE FUNCTION rechaza()");
  auto& d = reprograma([&](frm_Reprog_Actividad& r) {
    nueva(r, "18/06/2024", "09:15 AM");
    driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    // The answer is queued for the error box, whose prompt is checked after the click.
    driver_.answer(forms::vbOK);  // the record's error
    driver_.click(r.cmdAceptar);
    EXPECT_NE(driver_.lastBox().prompt.find("agenda llena"), std::string::npos) << driver_.lastBox().prompt;
    EXPECT_TRUE(r.isLoaded());
    EXPECT_EQ(r.dteFechaNueva.Text(), "18/06/2024");
    EXPECT_EQ(r.timeNueva.Text(), "09:15 AM");
    driver_.click(r.cmdCancelar);
  });
  EXPECT_TRUE(d.isLoaded());
  // Row 3 is still pending: the refused copy leaves the original row unmarked.
  EXPECT_EQ(agendaDeJuan(), "3 P A 2024-06-17 10:00:00");
  driver_.click(d.cmdSalir);
}

// The session lost after each statement of the move in turn: the row stays pending with no copy,
// the window says so and keeps the new moment, and "Aceptar" again (on a new session) moves it.
TEST_F(Rescheduling, ALostSessionAnywhereInTheMoveLeavesTheRowAndAcceptingAgainMovesIt) {
  // For n = 1, 2, and so on, the session is dropped after statement n of the move. The first n at
  // which no drop happens means the move ran in fewer statements, so the loop ends there. The cap
  // of 40 stops a move that never completes.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // Each turn starts from the fixture's state: copies deleted and row 3 back to P.
    exec("DELETE FROM v_agenda WHERE idproceso = " + std::to_string(procesoJuan) +
         " AND orden > 3; UPDATE v_agenda SET status = 'P' WHERE idagenda = " + std::to_string(lunes));
    bool perdida = false;
    auto& d = reprograma([&](frm_Reprog_Actividad& r) {
      nueva(r, "18/06/2024", "09:15 AM");
      db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
      driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.answer(forms::vbOK);
      driver_.click(r.cmdAceptar);
      // Reports whether the drop took place during this click, which decides the branch below.
      perdida = db::testing::takeDrop(*Publico::vg_Conexion);
      if (!perdida) {
        // No drop: the move finished on the first Aceptar.
        EXPECT_EQ(driver_.lastBox().prompt, "La Actividad Ha sido Reprogramada");
        return;
      }
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical) << driver_.lastBox().prompt;
      EXPECT_TRUE(r.isLoaded());
      EXPECT_EQ(agendaDeJuan(), "3 P A 2024-06-17 10:00:00");
      EXPECT_EQ(r.timeNueva.Text(), "09:15 AM");
      // Aceptar again runs on a new session and must complete the move.
      driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.expectBox("La Actividad Ha sido Reprogramada", forms::vbInformation);
      driver_.click(r.cmdAceptar);
    });
    EXPECT_FALSE(d.isLoaded());
    // Either way, exactly one move is recorded, with the moment that stayed on screen.
    EXPECT_EQ(agendaDeJuan(), "3 E A 2024-06-17 10:00:00, 4 P M 2024-06-18 09:15:00");
    if (!perdida) break;
    ASSERT_LT(n, 40) << "the move never went through";
  }
}

TEST_F(Rescheduling, ARowGoneAtTheLoadKeepsAcceptDisabled) {
  auto& d = detalle();
  // The row is deleted after the activity window opened but before the rescheduling window loads.
  exec("DELETE FROM v_agenda WHERE idagenda = " + std::to_string(lunes));
  driver_.onModal<frm_Reprog_Actividad>([&](frm_Reprog_Actividad& r) {
    // The label keeps "Actividad", and Aceptar stays disabled, so no move can be tried.
    EXPECT_EQ(r.lbl_Actividad.Caption(), "Actividad");
    EXPECT_FALSE(r.cmdAceptar.Enabled());
    driver_.click(r.cmdCancelar);
  });
  driver_.click(d.cmdReprogramar);
  driver_.click(d.cmdSalir);
}

}  // namespace

// Finishing JUAN's process from the window of one of its activities: the two kinds with their
// reasons, the competitor brands (the dealership's own, key 1, on top), the finish itself, the
// refusals that write nothing and a finish whose session is lost half-way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "prospects/frm_det_actividadagenda.h"
#include "prospects/frm_finaliza_procprospec.h"
#include "platform/db/testing.h"
#include "tests/prospects/agenda.h"

namespace {

// pendienteJuan, procesoJuan and juan come from the Agenda fixture. The process starts open, with
// one done row and one pending row.
class Finishing : public zen::testing::Agenda {
 protected:
  void SetUp() override {
    // Reason 2 is an active V reason, 3 and 4 are active C reasons and 5 is an inactive V reason.
    // Brand 1's new name would sort after the others, yet the tests show it listed first, and
    // brand 4 is inactive.
    Agenda::SetUp();
    // Reasons: CONTADO (1, won) and more; brands: key 1 renamed to sort last, one inactive.
    exec("INSERT INTO v_motivos (idmotivo, descripcion, tipo, status) VALUES (2, 'CREDITO', 'V', 'A'),"
         " (3, 'PRECIO', 'C', 'A'), (4, 'ATENCION', 'C', 'A'), (5, 'REGALO', 'V', 'B');"
         "UPDATE v_otrasmarcas SET descripcion = 'ZENTRO KIA' WHERE idmarca = 1;"
         "INSERT INTO v_otrasmarcas (idmarca, descripcion, status) VALUES (2, 'MAZDA', 'A'), (3, 'FORD', 'A'),"
         " (4, 'DATSUN', 'B')");
  }
  // The activity window of JUAN's pending row, and the finishing window opened from it.
  frm_Det_ActividadAgenda& finaliza(const std::function<void(frm_Finaliza_ProcProspec&)>& script) {
    // The activity window is shown non-modally with its three ids. Clicking cmdFinalizar opens the
    // finishing window modally and runs the script inside it. The activity window is returned so
    // callers can check whether it closed.
    auto& d = forms::instance<frm_Det_ActividadAgenda>();
    d.iAgenda = pendienteJuan;
    d.iProceso = procesoJuan;
    d.iFolioProspecto = juan;
    d.Show();
    driver_.onModal<frm_Finaliza_ProcProspec>(script);
    driver_.click(d.cmdFinalizar);
    return d;
  }
  static std::vector<std::string> items(const forms::ComboBox& c) {
    std::vector<std::string> r;
    for (int i = 0; i < c.ListCount(); ++i) r.push_back(c.List(i));
    return r;
  }
  // The status, reason, brand, end date and "[comment]" of the process; "1 0 0 1900-01-01 []" is
  // the unfinished state the SetUp leaves.
  std::string procesoDeJuan() const {
    return valor("SELECT idstatusp || ' ' || idmotivo || ' ' || idmarca || ' ' || fechater || ' [' || comentarios || ']'"
                 " FROM v_procesoprospeccion WHERE idproceso = " + std::to_string(procesoJuan));
  }
  // Each agenda row of the process as its order followed by its status letter, in order; "1R 2P"
  // is the state before any finish.
  std::string agendaDeJuan() const {
    return valor("SELECT string_agg(orden || status, ' ' ORDER BY orden) FROM v_agenda WHERE idproceso = " +
                 std::to_string(procesoJuan));
  }
};

TEST_F(Finishing, TheKindsSwitchTheReasonsAndOnlyALostSaleChoosesTheBrand) {
  finaliza([&](frm_Finaliza_ProcProspec& f) {
    EXPECT_EQ(f.Caption(), "Finalizar Proceso de Prospección");
    // Kind 0 lists only active V reasons, sorted, and selects the first.
    EXPECT_TRUE(f.optTipoMotivo[0].Value());
    EXPECT_EQ(items(f.cmb_Motivo), (std::vector<std::string>{"CONTADO", "CREDITO"}));
    EXPECT_EQ(f.cmb_Motivo.ListIndex(), 0);
    // Brand key 1 comes first, then the others alphabetically, with the inactive brand left out.
    // The list stays disabled for kind 0.
    EXPECT_EQ(items(f.cmb_OtrasMarcas), (std::vector<std::string>{"ZENTRO KIA", "FORD", "MAZDA"}));
    EXPECT_EQ(f.cmb_OtrasMarcas.ListIndex(), 0);
    EXPECT_FALSE(f.cmb_OtrasMarcas.Enabled());

    // Kind 1 switches to the active C reasons and enables the brand list.
    driver_.click(f.optTipoMotivo[1]);
    EXPECT_EQ(items(f.cmb_Motivo), (std::vector<std::string>{"ATENCION", "PRECIO"}));
    EXPECT_EQ(f.cmb_Motivo.ListIndex(), 0);
    ASSERT_TRUE(f.cmb_OtrasMarcas.Enabled());
    driver_.choose(f.cmb_OtrasMarcas, "MAZDA");

    // Going back to kind 0 resets the brand to key 1 and disables the list again.
    driver_.click(f.optTipoMotivo[0]);
    EXPECT_EQ(items(f.cmb_Motivo), (std::vector<std::string>{"CONTADO", "CREDITO"}));
    EXPECT_EQ(f.cmb_OtrasMarcas.Text(), "ZENTRO KIA");
    EXPECT_FALSE(f.cmb_OtrasMarcas.Enabled());

    // Answering No writes nothing and keeps the window open.
    driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbNo);
    driver_.click(f.cmdAceptar);
    EXPECT_TRUE(f.isLoaded());
    driver_.pressEscape(f);
  });
  EXPECT_EQ(procesoDeJuan(), "1 0 0 1900-01-01 []") << "nothing written";
  EXPECT_EQ(agendaDeJuan(), "1R 2P");
}

TEST_F(Finishing, ALostSaleIsWrittenWithItsBrandAndCleanedCommentAndBothWindowsClose) {
  // An old comment that the finish must replace.
  exec("UPDATE v_procesoprospeccion SET comentarios = 'ANTERIOR' WHERE idproceso = " + std::to_string(procesoJuan));
  auto& d = finaliza([&](frm_Finaliza_ProcProspec& f) {
    driver_.click(f.optTipoMotivo[1]);
    driver_.choose(f.cmb_Motivo, "PRECIO");
    driver_.choose(f.cmb_OtrasMarcas, "MAZDA");
    // Typing upper-cases the text but keeps its spaces.
    driver_.type(f.txt_Comentarios, "  se fue con o'neil / mazda  ");
    EXPECT_EQ(f.txt_Comentarios.Text(), "  SE FUE CON O'NEIL / MAZDA  ");
    driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("El Proceso Ha sido Finalizado", forms::vbInformation);
    driver_.click(f.cmdAceptar);
  });
  EXPECT_FALSE(d.isLoaded());
  // Status 2, reason 3 and brand 2 are stored. The comment is trimmed, with its apostrophe and
  // slash removed.
  EXPECT_EQ(procesoDeJuan(), "2 3 2 2024-06-14 [SE FUE CON ONEIL  MAZDA]");
  // Only the pending row becomes C.
  EXPECT_EQ(agendaDeJuan(), "1R 2C") << "the pending row cancelled, the done one kept";
}

// Kind 0 stores brand 1 even though the brand list is disabled. The empty comment overwrites the
// old one.
TEST_F(Finishing, AClosedSaleKeepsTheFirstBrandAndAnEmptyCommentReplacesTheOldOne) {
  exec("UPDATE v_procesoprospeccion SET comentarios = 'ANTERIOR' WHERE idproceso = " + std::to_string(procesoJuan));
  finaliza([&](frm_Finaliza_ProcProspec& f) {
    driver_.choose(f.cmb_Motivo, "CREDITO");
    driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("El Proceso Ha sido Finalizado", forms::vbInformation);
    driver_.click(f.cmdAceptar);
  });
  EXPECT_EQ(procesoDeJuan(), "2 2 1 2024-06-14 []");
}

TEST_F(Finishing, AnEmptyReasonOrBrandListIsRefusedBeforeAnythingIsWritten) {
  struct Caso {
    const char* vacia;
    const char* repone;
    int tipo;
  };
  // First case: with every C reason inactive, kind 1 has an empty reason list. Second case: with
  // every brand inactive, even kind 0, where the list is disabled, is refused.
  for (const Caso& c : {Caso{"UPDATE v_motivos SET status = 'B' WHERE tipo = 'C'",
                             "UPDATE v_motivos SET status = 'A' WHERE idmotivo IN (3, 4)", 1},
                        Caso{"UPDATE v_otrasmarcas SET status = 'B'",
                             "UPDATE v_otrasmarcas SET status = 'A' WHERE idmarca <> 4", 0}}) {
    SCOPED_TRACE(c.vacia);
    exec(c.vacia);
    auto& d = finaliza([&](frm_Finaliza_ProcProspec& f) {
      driver_.click(f.optTipoMotivo[c.tipo]);
      driver_.expectBox("Falta Información...", forms::vbInformation);
      driver_.click(f.cmdAceptar);
      EXPECT_TRUE(f.isLoaded());
      // Only the reason case is checked for focus.
      if (c.tipo == 1) {
        EXPECT_EQ(f.ActiveControl(), &f.cmb_Motivo);
      }
      // Cancelling the finishing window leaves the activity window open, so it is closed by hand
      // before the next case.
      driver_.click(f.cmdCancelar);
    });
    EXPECT_TRUE(d.isLoaded());
    driver_.click(d.cmdSalir);
    // Restoring brands leaves key 4 inactive, as SetUp had it.
    exec(c.repone);
  }
  EXPECT_EQ(procesoDeJuan(), "1 0 0 1900-01-01 []");
}

// The session lost after each statement of the finish in turn: the process stays open with its
// pending row, the window says so and keeps the choice, and "Aceptar" again (on a new session)
// finishes it.
TEST_F(Finishing, ALostSessionAnywhereInTheFinishLeavesTheProcessOpenAndAcceptingAgainFinishesIt) {
  // Each pass cuts the session one statement later, until a pass where the finish completes before
  // any cut.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // A pass whose retry finished the process leaves it closed, so it is reopened before the next
    // pass.
    exec("UPDATE v_procesoprospeccion SET idstatusp = 1, idmotivo = 0, idmarca = 0, fechater = '1900-01-01',"
         " comentarios = '' WHERE idproceso = " + std::to_string(procesoJuan) +
         "; UPDATE v_agenda SET status = 'P' WHERE idagenda = " + std::to_string(pendienteJuan));
    bool perdida = false;
    auto& d = finaliza([&](frm_Finaliza_ProcProspec& f) {
      driver_.click(f.optTipoMotivo[1]);
      driver_.choose(f.cmb_Motivo, "PRECIO");
      driver_.choose(f.cmb_OtrasMarcas, "MAZDA");
      driver_.type(f.txt_Comentarios, "se fue");
      // Arms the cut to fall after statement n of whatever runs next on the connection.
      db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
      driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.answer(forms::vbOK);  // the failure's box; unused by a finish that goes through
      driver_.click(f.cmdAceptar);
      // If the cut never fired, the finish needed fewer than n statements, so every earlier
      // statement has already been cut in turn.
      perdida = db::testing::takeDrop(*Publico::vg_Conexion);
      if (!perdida) {
        EXPECT_EQ(driver_.lastBox().prompt, "El Proceso Ha sido Finalizado");
        return;
      }
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical) << driver_.lastBox().prompt;
      EXPECT_TRUE(f.isLoaded());
      // Nothing of a partly run finish is left in the process or the agenda.
      EXPECT_EQ(procesoDeJuan(), "1 0 0 1900-01-01 []") << "nothing of the finish is stored";
      EXPECT_EQ(agendaDeJuan(), "1R 2P");
      EXPECT_EQ(f.cmb_Motivo.Text(), "PRECIO");
      EXPECT_EQ(f.cmb_OtrasMarcas.Text(), "MAZDA");
      // The comment was upper-cased when typed and is kept for the retry.
      EXPECT_EQ(f.txt_Comentarios.Text(), "SE FUE");
      driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.expectBox("El Proceso Ha sido Finalizado", forms::vbInformation);
      driver_.click(f.cmdAceptar);
    });
    EXPECT_FALSE(d.isLoaded());
    EXPECT_EQ(procesoDeJuan(), "2 3 2 2024-06-14 [SE FUE]");
    EXPECT_EQ(agendaDeJuan(), "1R 2C");
    if (!perdida) {
      // Reaching this with n of 3 or more means at least two statements were each cut.
      EXPECT_GE(n, 3) << "two statements or more, each cut in turn";
      break;
    }
    // Bounds the loop if the cut keeps firing.
    ASSERT_LT(n, 40) << "the finish never went through";
  }
}

}  // namespace

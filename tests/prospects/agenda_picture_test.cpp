// The agenda's windows over the demo, as VENTAS1 (salesperson 12) sees them: the agenda screen
// with today's range listed, the window of the call planned for today, and the rescheduling and
// finishing windows opened on it, drawn by the Qt view on the offscreen platform
// (artifacts/agenda.png, agenda_activity.png, agenda_reschedule.png, agenda_finish.png). Each
// is checked for a finished look and for a name of its own on every control.
#include <gtest/gtest.h>

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/forms/user.h"
#include "prospects/frm_agenda.h"
#include "prospects/frm_det_actividadagenda.h"
#include "prospects/frm_finaliza_procprospec.h"
#include "prospects/frm_reprog_actividad.h"
#include "tests/support/pictures.h"

namespace {

class AgendaPictures : public zen::testing::Pictures {
 protected:
  void SetUp() override {
    Pictures::SetUp();
    Publico::vg_Agente = 12;
    // The demo's call of process 2 planned for today.
    llamada_ = Publico::vg_Conexion
                   ->openResultset("SELECT idagenda FROM v_agenda WHERE idproceso = 2 AND fechapro = current_date"
                                   " AND status = 'P'")
                   .value(0)
                   .toLong();
  }
  // The controls on the screen whose accessible name is only their own name: nothing names them.
  std::vector<std::string> sinNombre(const forms::Form& forma) {
    std::vector<std::string> r;
    for (const forms::Control* c : forma.Controls()) {
      QWidget* w = widgetOf(*c);
      if (!w || !w->isVisibleTo(windowOf(forma))) continue;
      if (w->accessibleName().toStdString() == c->qualifiedName()) r.push_back(c->qualifiedName());
    }
    return r;
  }
  void revisa(forms::Form& w, const std::string& archivo) {
    retrata(w, archivo);
    EXPECT_EQ(sinAcabar(w), std::vector<std::string>{});
    EXPECT_EQ(sinNombre(w), std::vector<std::string>{});
  }

  std::int32_t llamada_ = 0;
};

TEST_F(AgendaPictures, TheAgendaWithTodaysRangeListed) {
  auto& w = forms::instance<frm_Agenda>();
  ASSERT_TRUE(muestra(w));
  run([&] { forms::user::click(w.cmd_Actualiza); });
  ASSERT_TRUE(waitFor([&] { return w.listActividades.rowCount() == 1; }));
  zen::testing::processPendingEvents();
  EXPECT_EQ(w.listActividades.cellText(0, 1), "PRIMER CONTACTO");
  EXPECT_EQ(w.listProspectos.rowCount(), 1);
  EXPECT_NE(w.Caption().find("Agenda para el Usuario: "), std::string::npos);
  revisa(w, "agenda.png");
  EXPECT_TRUE(oculta(w));
}

TEST_F(AgendaPictures, TheActivityWindowAndTheTwoItOpens) {
  ASSERT_NE(llamada_, 0);
  auto& d = forms::instance<frm_Det_ActividadAgenda>();
  d.iAgenda = llamada_;
  d.iProceso = 2;
  d.iFolioProspecto = 32;
  ASSERT_TRUE(muestra(d));
  zen::testing::processPendingEvents();
  EXPECT_EQ(d.lbl_Status.Caption(), "PENDIENTE");
  EXPECT_EQ(d.txt_Comentarios.Text(), "LLAMAR PARA CITA");
  revisa(d, "agenda_activity.png");
  EXPECT_TRUE(oculta(d));

  auto& r = forms::instance<frm_Reprog_Actividad>();
  r.iAgenda = llamada_;
  ASSERT_TRUE(muestra(r));
  zen::testing::processPendingEvents();
  EXPECT_EQ(r.lbl_Actividad.Caption(), "PRIMER CONTACTO");
  revisa(r, "agenda_reschedule.png");
  EXPECT_TRUE(oculta(r));

  auto& f = forms::instance<frm_Finaliza_ProcProspec>();
  f.iProceso = 2;
  ASSERT_TRUE(muestra(f));
  run([&] { forms::user::click(f.optTipoMotivo[1]); });
  ASSERT_TRUE(waitFor([&] { return widgetOf(f.cmb_OtrasMarcas)->isEnabled(); }));
  zen::testing::processPendingEvents();
  EXPECT_GT(f.cmb_Motivo.ListCount(), 0);
  EXPECT_GT(f.cmb_OtrasMarcas.ListCount(), 1);
  revisa(f, "agenda_finish.png");
  EXPECT_TRUE(oculta(f));
}

}  // namespace

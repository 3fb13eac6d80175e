// The prospect list from the main window's menu, as the program registers it: "Catálogo de
// Prospectos" (DM06) and "Administración de Prospectos" (DM09), each after the re-identification
// and the salesperson check, one at a time; and the agenda (DM10) the same way.
#include <gtest/gtest.h>

#include "core/frm_splash.h"
#include "core/frm_usuario.h"
#include "core/frm_zentrolia.h"
#include "core/ventanas_menu.h"
#include "prospects/frm_agenda.h"
#include "prospects/frm_cat_prospecto.h"
#include "prospects/ventanas.h"
#include "tests/prospects/fixture.h"

namespace {

class ProspectMenu : public zen::testing::Prospectos {
 protected:
  void SetUp() override {
    Prospectos::SetUp();
    database_.exec(
        "INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES ('I006', 'CRM', 'D'),"
        " ('DM06', 'Catálogo de Prospectos', 'D'), ('DM09', 'Administración de Prospectos', 'D'), ('DM10', 'Agenda', 'D');"
        "INSERT INTO g_permisos (usuario, menu) VALUES ('ANA', 'I006'), ('ANA', 'DM06'), ('ANA', 'DM09'),"
        " ('ANA', 'DM10')");
    VentanasMenu::Olvida();
    prospects::RegistraVentanas();
  }
  void TearDown() override {
    VentanasMenu::Olvida();
    Prospectos::TearDown();
  }

  // The main window as the login opens it; the splash closes after its three seconds.
  frm_Zentrolia& principal() {
    driver_.onModal<frmSplash>([this](frmSplash&) { driver_.advance(3000); });
    auto& w = forms::get<frm_Zentrolia>();
    w.Show();
    return w;
  }
  void identifica() {
    driver_.onModal<frm_Usuario>([this](frm_Usuario& u) {
      driver_.type(u.txt_Usuario, "ANA");
      driver_.type(u.txt_password, "ana2024\n");
    });
  }
};

TEST_F(ProspectMenu, EachItemOpensTheListInItsOwnModeOneAtATime) {
  const auto nuevo = std::to_string(prospecto({.paterno = "NUEVO", .diasAlta = 1}));
  const auto viejo = std::to_string(prospecto({.paterno = "VIEJO", .diasAlta = 9}));
  prospecto({.paterno = "AJENO", .agente = 9, .dato2 = "P09"});
  auto& w = principal();
  ASSERT_TRUE(w.DM06.Enabled());
  ASSERT_TRUE(w.DM09.Enabled());

  identifica();
  driver_.clickMenu(w.DM06);
  auto& lista = forms::instance<frm_cat_prospecto>();
  ASSERT_TRUE(lista.isShown());
  EXPECT_FALSE(lista.isModal());
  EXPECT_EQ(lista.Caption(), "Catálogo de Prospectos - Agente: ANA");
  ASSERT_EQ(lista.listProspectos.rowCount(), 2);
  EXPECT_EQ(lista.listProspectos.cellText(0, 0), nuevo);
  EXPECT_EQ(lista.listProspectos.cellText(1, 0), viejo);
  EXPECT_FALSE(lista.lbl_Admon.Visible());

  driver_.clickMenu(w.DM09);  // while the list is open: nothing, not even the identification
  EXPECT_EQ(lista.Caption(), "Catálogo de Prospectos - Agente: ANA");

  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
  driver_.pressEscape(lista);
  ASSERT_FALSE(lista.isLoaded());

  identifica();
  driver_.clickMenu(w.DM09);
  ASSERT_TRUE(lista.isShown());
  EXPECT_EQ(lista.Caption(), "Administración de Prospectos - Agente: ANA");
  EXPECT_EQ(lista.listProspectos.rowCount(), 0);
  EXPECT_TRUE(lista.lbl_Admon.Visible());
  EXPECT_EQ(lista.lbl_Admon.Caption(), "ADMINISTRACION DE PROSPECTOS");
}

TEST_F(ProspectMenu, TheAgendaOpensModelessAndTheMenuWaitsWhileItIsOpen) {
  auto& w = principal();
  ASSERT_TRUE(w.DM10.Enabled());
  identifica();
  driver_.clickMenu(w.DM10);
  auto& agenda = forms::instance<frm_Agenda>();
  ASSERT_TRUE(agenda.isShown());
  EXPECT_FALSE(agenda.isModal());
  EXPECT_EQ(agenda.Caption(), "Agenda para el Usuario: A");
  EXPECT_EQ(agenda.listActividades.rowCount(), 0);

  driver_.clickMenu(w.DM10);  // while it is open: nothing, not even the identification
  driver_.clickMenu(w.DM06);
  EXPECT_FALSE(forms::isLoaded<frm_cat_prospecto>());

  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
  driver_.pressEscape(agenda);
  EXPECT_FALSE(agenda.isLoaded());
  identifica();
  driver_.clickMenu(w.DM10);
  EXPECT_TRUE(agenda.isShown());
}

}  // namespace

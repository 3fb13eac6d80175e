// The managers' work lists: which plans each lists, how a row reads, what a double click opens
// and what the list shows when the review window closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frm_splash.h"
#include "core/frm_zentrolia.h"
#include "core/publico.h"
#include "core/ventanas_menu.h"
#include "review/lista_autorizacion.h"
#include "review/ventana_revision.h"
#include "review/ventanas.h"
#include "tests/review/autorizacion.h"

namespace {

using review::ListaAutorizacion;
using review::VentanaRevision::Plan;

class WorkLists : public zen::testing::Autorizacion {
 protected:
  void SetUp() override {
    Autorizacion::SetUp();
    // The review window as a stand-in: it records what it was opened on and, when told, changes
    // the plan's status as an authorisation would.
    review::VentanaRevision::Registra([this](const Plan& p) {
      abiertos_.push_back(p);
      if (!nuevoStatus_.empty()) sql("UPDATE v_zentrolia SET status = $1 WHERE numope = $2", {nuevoStatus_, p.Numope});
    });
  }
  void TearDown() override {
    review::VentanaRevision::Registra(nullptr);
    Autorizacion::TearDown();
  }

  // The plan numbers the list shows, top to bottom.
  static std::vector<std::string> numeros(ListaAutorizacion& w) {
    std::vector<std::string> v;
    for (int r = 0; r < w.TDBList1.rowCount(); ++r) v.push_back(w.TDBList1.cellText(r, ListaAutorizacion::kNumope));
    return v;
  }
  static std::vector<std::string> renglon(ListaAutorizacion& w, int r) {
    std::vector<std::string> v;
    for (int c = 0; c < 9; ++c) v.push_back(w.TDBList1.cellText(r, c));
    return v;
  }

  // The sales list shown on plan 2001 pending and plan 2002 authorised, each with its new unit.
  ListaAutorizacion& pendienteYAutorizado() {
    unidad({});
    unidad({.numinv2 = 1002, .numserie = "SERIE1002"});
    plan({.numope = 2001});
    plan({.numope = 2002, .status = "V", .numserie = "SERIE1002", .numinv2 = 1002});
    auto& w = forms::get<frm_autoriza_ventas>();
    w.Show();
    return w;
  }

  std::vector<Plan> abiertos_;
  std::string nuevoStatus_;
};

TEST_F(WorkLists, TheSalesListShowsOnlyPlansWithEveryRowBehindThemInTheUsersWarehouses) {
  unidad({});  // 1001 in warehouse 1
  plan({.numope = 2001});
  // A unit in warehouse 2, where the user's right is withdrawn.
  sql("UPDATE g_accesos SET status = 'B' WHERE usuario = 'GTEVTAS' AND almacen = 2");
  unidad({.numinv2 = 1002, .numserie = "SERIE1002", .depcia = 2});
  plan({.numope = 2002, .numserie = "SERIE1002", .numinv2 = 1002});
  // A right of another module on warehouse 2 does not count either.
  sql("INSERT INTO g_accesos (usuario, modulo, almacen, status) VALUES ('GTEVTAS', 'C', 2, 'A')");
  // A plan whose unit has no location row.
  unidad({.numinv2 = 1003, .numserie = "SERIE1003"});
  sql("DELETE FROM v_unidade WHERE numinv2 = 1003");
  plan({.numope = 2003, .numserie = "SERIE1003", .numinv2 = 1003});
  // A salesperson who is not on file.
  unidad({.numinv2 = 1004, .numserie = "SERIE1004"});
  plan({.numope = 2004, .numserie = "SERIE1004", .numinv2 = 1004, .agente = 40});
  // A model that is not on file.
  unidad({.numinv2 = 1005, .numserie = "SERIE1005"});
  plan({.numope = 2005, .numserie = "SERIE1005", .numinv2 = 1005, .alfmod = "NIRO"});
  // A serial that no new unit has.
  plan({.numope = 2006, .numserie = "SERIE1006", .numinv2 = 1001});
  // Already authorised, and a used unit's plan: not among the pending new units.
  plan({.numope = 2007, .status = "V"});
  unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .numserie = "USADA501", .descripcion = "FORTE SEDAN 2019"});
  plan({.numope = 2008, .numserie = "USADA501", .tipovta = "U", .numinv1 = 2, .numinv2 = 501});

  auto& w = forms::get<frm_autoriza_ventas>();
  w.Show();
  EXPECT_EQ(w.Caption(), "Autorización de Ventas");
  EXPECT_EQ(w.cmb_catalogo.Text(), "NUEVO");
  EXPECT_TRUE(w.opt_catalogo[0].Value());
  ASSERT_EQ(numeros(w), std::vector<std::string>{"2001"});
  EXPECT_EQ(renglon(w, 0), (std::vector<std::string>{"2001", "12 - LAURA MENDEZ ORTIZ", "3KPA24AD5SE101001",
                                                     "RIO SEDAN LX TM", "RIO SEDAN LX TM", "BLANCO NIEVE", "LEON",
                                                     "1", "N"}));
  EXPECT_EQ(w.TDBList1.ColumnCaption(0), "No. de Zentrolia");
  EXPECT_EQ(w.TDBList1.ColumnCaption(6), "Localización");

  driver_.click(w.opt_catalogo[1]);
  EXPECT_EQ(numeros(w), std::vector<std::string>{"2007"});
}

TEST_F(WorkLists, UsedUnitsComeNewestFirstAndEachListTellsTheirSaleTypeItsOwnWay) {
  unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .numserie = "USADA501", .descripcion = "FORTE SEDAN 2019"});
  unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = 502, .numserie = "USADA502", .descripcion = "RIO HB 2020"});
  plan({.numope = 2010, .status = "V", .numserie = "USADA501", .tipovta = "U", .numinv1 = 2, .numinv2 = 501});
  plan({.numope = 2012, .status = "V", .numserie = "USADA502", .tipovta = "U", .numinv1 = 2, .numinv2 = 502});
  // A plan keyed to its unit under another sale type (its location row says the same): the sales
  // list says "U" of every used row, the credit list what the plan holds.
  sql("INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia) VALUES ('S', 2, 501, 1)");
  plan({.numope = 2011, .status = "V", .numserie = "USADA501", .tipovta = "S", .numinv1 = 2, .numinv2 = 501,
        .clave = "000177", .tipope = 2});

  struct Caso {
    const char* lista;
    std::vector<std::string> tipos;
  };
  for (const Caso& caso : {Caso{"ventas", {"U", "U", "U"}}, Caso{"credito", {"U", "S", "U"}}}) {
    SCOPED_TRACE(caso.lista);
    ListaAutorizacion& w = std::string(caso.lista) == "ventas"
                               ? static_cast<ListaAutorizacion&>(forms::get<frm_autoriza_ventas>())
                               : forms::get<frm_autoriza_credito>();
    w.Show();
    ASSERT_TRUE(driver_.choose(w.cmb_catalogo, "USADO"));
    if (std::string(caso.lista) == "ventas") driver_.click(w.opt_catalogo[1]);  // "V" is its authorised list
    ASSERT_EQ(numeros(w), (std::vector<std::string>{"2012", "2011", "2010"}));
    EXPECT_EQ(w.TDBList1.cellText(1, ListaAutorizacion::kVendedor), "12-LAURA MENDEZ ORTIZ");
    EXPECT_EQ(w.TDBList1.cellText(1, ListaAutorizacion::kDescripcion), "FORTE SEDAN 2019");
    for (int r = 0; r < 3; ++r) EXPECT_EQ(w.TDBList1.cellText(r, ListaAutorizacion::kTipoVta), caso.tipos[r]);
    driver_.pressEscape(w);
    EXPECT_FALSE(w.isLoaded());
  }
}

TEST_F(WorkLists, ADoubleClickOpensTheReviewAndTheListComesBackOnThePendingPlans) {
  auto& w = pendienteYAutorizado();

  // Each fill stands on its first row: its plan is the chosen one, never a plan chosen in an
  // earlier fill; an empty fill chooses none.
  EXPECT_EQ(w.PlanElegido(), "2001");
  driver_.click(w.opt_catalogo[1]);  // "Autorizados"
  EXPECT_EQ(w.PlanElegido(), "2002");
  driver_.click(w.opt_catalogo[0]);
  EXPECT_EQ(w.PlanElegido(), "2001");
  ASSERT_TRUE(driver_.choose(w.cmb_catalogo, "USADO"));
  EXPECT_EQ(w.PlanElegido(), "");
  driver_.dblClick(w.TDBList1);
  EXPECT_TRUE(abiertos_.empty());

  // An authorised plan opens in the sales mode too; the list comes back on "Pendientes".
  ASSERT_TRUE(driver_.choose(w.cmb_catalogo, "NUEVO"));
  driver_.click(w.opt_catalogo[1]);
  ASSERT_TRUE(driver_.choose(w.TDBList1, 0));
  driver_.dblClick(w.TDBList1);
  ASSERT_EQ(abiertos_.size(), 1u);
  EXPECT_EQ(abiertos_[0].Numope, 2002);
  EXPECT_EQ(abiertos_[0].NumSerie, "SERIE1002");
  EXPECT_EQ(abiertos_[0].vm_tipovta, "N");
  EXPECT_EQ(abiertos_[0].vm_origen, "V");
  EXPECT_TRUE(w.opt_catalogo[0].Value());
  EXPECT_EQ(numeros(w), std::vector<std::string>{"2001"});

  // A pending plan authorised in the review leaves the list at once, and nothing stays chosen.
  nuevoStatus_ = "V";
  ASSERT_TRUE(driver_.choose(w.TDBList1, 0));
  driver_.dblClick(w.TDBList1);
  EXPECT_EQ(abiertos_.back().Numope, 2001);
  EXPECT_TRUE(numeros(w).empty());
  EXPECT_EQ(w.PlanElegido(), "");
  driver_.dblClick(w.TDBList1);
  EXPECT_EQ(abiertos_.size(), 2u);
  EXPECT_EQ(w.cmb_catalogo.Text(), "NUEVO");
}

TEST_F(WorkLists, TheListIsWorkedWithTheKeysAlone) {
  auto& w = pendienteYAutorizado();
  ASSERT_TRUE(w.cmb_catalogo.hasFocus());
  // From the unit type to the list and on to "Pendientes", whose Down arrow chooses "Autorizados".
  ASSERT_TRUE(driver_.pressTab(w));
  ASSERT_TRUE(w.TDBList1.hasFocus());
  ASSERT_TRUE(driver_.pressTab(w));
  ASSERT_TRUE(w.opt_catalogo[0].hasFocus());
  ASSERT_TRUE(driver_.press(w, forms::vbKeyDown));
  EXPECT_TRUE(w.opt_catalogo[1].hasFocus());
  EXPECT_EQ(numeros(w), std::vector<std::string>{"2002"});
  // Back to the list: Enter opens its row; the list comes back on "Pendientes", where Enter opens
  // the first pending plan.
  ASSERT_TRUE(driver_.pressTab(w, true));
  ASSERT_TRUE(w.TDBList1.hasFocus());
  ASSERT_TRUE(driver_.pressEnter(w));
  ASSERT_EQ(abiertos_.size(), 1u);
  EXPECT_EQ(abiertos_[0].Numope, 2002);
  EXPECT_TRUE(w.opt_catalogo[0].Value());
  ASSERT_TRUE(w.TDBList1.hasFocus());
  ASSERT_TRUE(driver_.pressEnter(w));
  ASSERT_EQ(abiertos_.size(), 2u);
  EXPECT_EQ(abiertos_[1].Numope, 2001);
  // Escape closes the list, as its own rule says.
  ASSERT_TRUE(driver_.pressEscape(w));
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(WorkLists, TheCreditListOpensASalesAuthorisedPlanInCreditMode) {
  unidad({});
  plan({.numope = 2001, .status = "V", .clave = "000177", .tipope = 2});
  plan({.numope = 2002, .status = "C"});
  auto& w = forms::get<frm_autoriza_credito>();
  w.Show();
  EXPECT_EQ(w.Caption(), "Autorización de Crédito");
  ASSERT_EQ(numeros(w), std::vector<std::string>{"2001"});
  // The operation type and the customer key ride along, not shown.
  EXPECT_EQ(w.TDBList1.columns().size(), 9u);
  EXPECT_EQ(Publico::ValidaNulo((*w.TDBList1.Array())(0, ListaAutorizacion::kTipope)), "2");
  EXPECT_EQ(Publico::ValidaNulo((*w.TDBList1.Array())(0, ListaAutorizacion::kClave)), "000177");

  ASSERT_TRUE(driver_.choose(w.TDBList1, 0));
  driver_.dblClick(w.TDBList1);
  ASSERT_EQ(abiertos_.size(), 1u);
  EXPECT_EQ(abiertos_[0].Numope, 2001);
  EXPECT_EQ(abiertos_[0].vm_origen, "C");
  EXPECT_EQ(abiertos_[0].vm_tipovta, "N");

  driver_.click(w.opt_catalogo[1]);
  EXPECT_EQ(numeros(w), std::vector<std::string>{"2002"});
}

TEST_F(WorkLists, TheMainMenuOpensBothListsModelessThroughTheAreasRegistration) {
  sql("INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES ('DM04', 'Gerencia Comercial', 'D'),"
      " ('DM05', 'Gerencia de Crédito', 'D');"
      "INSERT INTO g_permisos (usuario, menu) VALUES ('GTEVTAS', 'DM04'), ('GTEVTAS', 'DM05')");
  unidad({});
  plan({.numope = 2001});
  VentanasMenu::Olvida();
  review::RegistraVentanas();
  driver_.onModal<frmSplash>([this](frmSplash&) { driver_.advance(3000); });
  auto& principal = forms::get<frm_Zentrolia>();
  principal.Show();
  ASSERT_TRUE(principal.DM04.Enabled());
  ASSERT_TRUE(principal.DM05.Enabled());

  driver_.clickMenu(principal.DM04);
  auto& ventas = forms::instance<frm_autoriza_ventas>();
  ASSERT_TRUE(ventas.isShown());
  EXPECT_FALSE(ventas.isModal());
  EXPECT_EQ(numeros(ventas), std::vector<std::string>{"2001"});

  driver_.clickMenu(principal.DM05);
  auto& credito = forms::instance<frm_autoriza_credito>();
  ASSERT_TRUE(credito.isShown());
  EXPECT_FALSE(credito.isModal());
  EXPECT_TRUE(numeros(credito).empty());
  VentanasMenu::Olvida();
}

}  // namespace

// The main menu's commands: the one-window guard, the salesperson checks, the variables handed to
// the windows, the window's own items, the printer and preview panels, and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "core/confi_velquor.h"
#include "core/frm_about.h"
#include "core/frm_usuario.h"
#include "tests/mainwin/fixture.h"

namespace {

// Adds helpers to MainWindow: a catalogue where every item is granted, a standing answer to every
// identification prompt, and the other-area items in itemsConVentana order, which the expected
// opening orders rely on.
class MainMenu : public zen::testing::MainWindow {
 protected:
  // Every item enabled for everybody (no user on the rows); the salesperson of VENTAS1 active.
  frm_Zentrolia& abreConTodo(bool agenteActivo = true) {
    // Catalogue rows are added for the items the base fixture lacks. A grant with a NULL user
    // reaches every user, and agent 30 gives another user a salesperson row so that the checks
    // must tell users apart.
    database_.exec(
        "INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES ('DC02', '', 'D'), ('DC03', '', 'D'),"
        " ('DC04', '', 'D'), ('DR07', '', 'D'), ('DM07', '', 'D'), ('mnu_importar', '', 'D');"
        "INSERT INTO g_permisos (usuario, menu) SELECT NULL, cve_menu FROM g_menus;"
        "INSERT INTO v_agente (nume, nombre, usuario, status) VALUES (30, 'OTRO', 'GTEVTAS', 'A')");
    // With false, VENTAS1 has no salesperson row, and SalespersonCheck inserts the row each case
    // needs.
    if (agenteActivo) database_.exec("INSERT INTO v_agente (nume, nombre, usuario, status) VALUES (12, 'LAURA', 'VENTAS1', 'A')");
    return abre("VENTAS1");
  }
  void identificaSiempre() {
    // onEveryModal answers every identification prompt, not only the first, since many items ask
    // in turn.
    driver_.onEveryModal<frm_Usuario>([this](frm_Usuario& u) {
      driver_.type(u.txt_Usuario, "VENTAS1");
      driver_.type(u.txt_password, "ventas1\n");
    });
  }
  static std::vector<forms::Menu*> items(frm_Zentrolia& w) {
    std::vector<forms::Menu*> r;
    for (const std::string& name : zen::testing::itemsConVentana())
      r.push_back(static_cast<forms::Menu*>(w.findControl(name)));
    return r;
  }
};

TEST_F(MainMenu, TheMenuTreeHasItsCaptionsAndDesignStates) {
  auto& w = abre("VENTAS1");
  std::vector<std::string> heads;
  // Top-level heads in display order as Name=Caption. The ampersands mark the access keys.
  for (forms::Menu* m : w.menus()) heads.push_back(m->Name() + "=" + m->Caption());
  EXPECT_EQ(heads, (std::vector<std::string>{"mnu_conf_ini=&Configuración Inicial", "I006=CRM",
                                              "mnu_zentrolia=&Zentrolia", "mnu_autoriza=&Autorización",
                                              "mnu_reportes=Reportes", "mnu_help=Ayudas", "mnu_salir=&Salir"}));
  std::vector<std::string> zentrolia;
  for (forms::Menu* m : w.mnu_zentrolia.items()) zentrolia.push_back(m->Name());
  EXPECT_EQ(zentrolia, (std::vector<std::string>{"DM02", "DM11", "DR05", "DM03", "DR06", "DR07", "DR10", "DM07",
                                                  "DM08", "mnu_cedula", "mnu_entregauni"}));
  EXPECT_EQ(w.MisReportes.shortcutKey(), forms::vbKeyF4);
  EXPECT_TRUE(w.mnu_salir.items().empty());
  EXPECT_EQ(w.DM16.Caption(), "Administrador de Ventas");
  EXPECT_EQ(w.DM16.parentMenu(), &w.mnu_cedula);
  EXPECT_EQ(w.DC12.parentMenu(), &w.mnu_configCrm);
  // Not named by the user's catalogue: the design states.
  for (forms::Menu* m : {&w.DC02, &w.DC03, &w.DC04, &w.DR07, &w.DM07}) EXPECT_FALSE(m->Enabled()) << m->Name();
  for (forms::Menu* m : {&w.DC06, &w.DC12, &w.DM06, &w.DM13, &w.DM15, &w.DR09, &w.mnu_carta})
    EXPECT_TRUE(m->Enabled()) << m->Name();
  EXPECT_FALSE(w.DM08.Visible());
  EXPECT_FALSE(w.ss_impresoras.Visible());
  EXPECT_FALSE(w.ssimprime.Visible());
  // Opening the window selects module "D".
  EXPECT_EQ(Publico::vg_Modulo, "D");
}

TEST_F(MainMenu, WhileAOneAtATimeWindowIsOpenExactlyTheGuardedItemsDoNothing) {
  auto& w = abreConTodo();
  identificaSiempre();
  const std::set<std::string> guardados = {"DC06", "DC07", "DC08", "DC09", "DC10", "DC11", "DC12", "DM06",
                                            "DM09", "DM10", "DM12", "DM13", "DM14", "DM15", "DM16"};
  // The flag set by hand stands for a one-at-a-time window that is already open.
  Publico::vg_VentanaAbierta = true;
  std::vector<std::string> esperado;
  for (forms::Menu* m : items(w)) {
    // DM08 is invisible, so the driver cannot click it. A separate test calls click() on it
    // directly.
    if (m == &w.DM08) continue;  // never shown
    ASSERT_TRUE(driver_.clickMenu(*m)) << m->Name();
    // Only the unguarded items should reach their windows, and they do so in items() order.
    if (!guardados.count(m->Name())) esperado.push_back(m->Name());
  }
  EXPECT_EQ(abiertos(), esperado);
  // Refusing a guarded item does not clear the flag.
  EXPECT_TRUE(Publico::vg_VentanaAbierta);

  // Free again, the guarded ones open too (each after its own checks).
  aperturas_.clear();
  // With the flag cleared, each guarded item still passes its own salesperson and identification
  // checks, which succeed because of the setup above.
  Publico::vg_VentanaAbierta = false;
  for (forms::Menu* m : items(w)) {
    if (guardados.count(m->Name())) {
      ASSERT_TRUE(driver_.clickMenu(*m)) << m->Name();
    }
  }
  // The order follows itemsConVentana, not the set. For example, DM16 comes before DM13 because
  // the list holds DM12, DM16, DM13.
  EXPECT_EQ(abiertos(), (std::vector<std::string>{"DC06", "DC07", "DC08", "DC09", "DC10", "DC11", "DC12", "DM06",
                                                   "DM09", "DM10", "DM12", "DM16", "DM13", "DM14", "DM15"}));
}

TEST_F(MainMenu, ReIdentificationGoesBeforeExactlyTheSensitiveItems) {
  auto& w = abreConTodo();
  std::vector<std::string> pedidos;
  // Each prompt is cancelled, and a "?" is recorded so the loop can tell which click caused it.
  driver_.onEveryModal<frm_Usuario>([this, &pedidos](frm_Usuario& u) {
    pedidos.push_back("?");
    driver_.click(u.cmd_cancelar);
  });
  for (forms::Menu* m : items(w)) {
    if (m == &w.DM08) continue;
    const std::size_t antes = pedidos.size();
    driver_.clickMenu(*m);
    // The placeholder is replaced with the item that raised the prompt.
    if (pedidos.size() != antes) pedidos.back() = m->Name();
  }
  // Six items ask, in itemsConVentana order. DM02 falls between DM10 and DM12 for that reason.
  EXPECT_EQ(pedidos, (std::vector<std::string>{"DM06", "DM09", "DM10", "DM02", "DM12", "DM13"}));
  const std::vector<std::string> abiertosAhora = abiertos();
  // A cancelled identification must leave the item's window unopened.
  for (const std::string& item : pedidos) {
    EXPECT_EQ(std::count(abiertosAhora.begin(), abiertosAhora.end(), item), 0) << item;
  }
}

// The salesperson checks, item by item.
struct CasoAgente {
  const char* quien;       // how the user is registered as a salesperson
  const char* alta;        // v_agente row, or "" for none
  const char* item;
  const char* mensaje;     // "" when the window opens
  int icono;
};

// Google Test uses PrintTo to name each parameter in its failure output.
void PrintTo(const CasoAgente& c, std::ostream* os) { *os << c.item << " for " << c.quien; }

class SalespersonCheck : public MainMenu, public ::testing::WithParamInterface<CasoAgente> {};

TEST_P(SalespersonCheck, RefusesWithItsMessageOrOpens) {
  const CasoAgente& c = GetParam();
  // An empty alta means no salesperson row at all.
  if (*c.alta) database_.exec(std::string("INSERT INTO v_agente (nume, nombre, usuario, status) VALUES ") + c.alta);
  // false keeps the fixture's VENTAS1 row out, so only the case's row decides.
  auto& w = abreConTodo(false);
  identificaSiempre();
  // The expected prompt is queued with OK before the click. A different text would not match the
  // queued answer.
  if (*c.mensaje) driver_.answer(forms::vbOK, c.mensaje);
  ASSERT_TRUE(driver_.clickMenu(*static_cast<forms::Menu*>(w.findControl(c.item))));
  if (*c.mensaje) {
    EXPECT_TRUE(aperturas_.empty());
    // Refusals because of a block use the critical icon, and the others use the information icon.
    EXPECT_EQ(driver_.lastBox().icon, c.icono);
    EXPECT_EQ(driver_.lastBox().title, "Velquor");
  } else {
    EXPECT_EQ(abiertos(), std::vector<std::string>{c.item});
  }
}

constexpr const char* kNoRegistrado = "No esta registrado como agente";
constexpr const char* kNoConfigurado = "Agente No Configurado....Consulte al Administrador";
// The number in the text is the agent number of the blocked row below, 15.
constexpr const char* kBloqueado = "Su clave de Agente 15 está Bloqueado. Consulte con su Administrador de Sistemas";
constexpr const char* kSinAgente = "";
constexpr const char* kNumeroCero = "(0, 'SIN NUMERO', 'VENTAS1', 'A')";
constexpr const char* kAgenteBloqueado = "(15, 'BLOQUEADO', 'VENTAS1', 'B')";
constexpr const char* kCeroBloqueado = "(0, 'CERO BLOQUEADO', 'VENTAS1', 'B')";

// The cases show that the checks differ by item. The capture refuses number 0, while DM06 and DM03
// open with it. A block stops DM02, DM06, DM09 and DM10 but not DM03 or DM11. With no row, DM02,
// DM03 and DM11 say "not registered" and the CRM items say "not configured".
INSTANTIATE_TEST_SUITE_P(
    Items, SalespersonCheck,
    ::testing::Values(
        // Not a salesperson (the fixture's salesperson is another user's).
        CasoAgente{"none", kSinAgente, "DM02", kNoRegistrado, forms::vbInformation},
        CasoAgente{"none", kSinAgente, "DM03", kNoRegistrado, forms::vbInformation},
        CasoAgente{"none", kSinAgente, "DM11", kNoRegistrado, forms::vbInformation},
        CasoAgente{"none", kSinAgente, "DM06", kNoConfigurado, forms::vbInformation},
        CasoAgente{"none", kSinAgente, "DM09", kNoConfigurado, forms::vbInformation},
        CasoAgente{"none", kSinAgente, "DM10", kNoConfigurado, forms::vbInformation},
        // Number 0, active.
        CasoAgente{"zero", kNumeroCero, "DM02", kNoConfigurado, forms::vbInformation},
        CasoAgente{"zero", kNumeroCero, "DM06", "", 0},
        CasoAgente{"zero", kNumeroCero, "DM03", "", 0},
        // Blocked, with his number in the text.
        CasoAgente{"blocked", kAgenteBloqueado, "DM02", kBloqueado, forms::vbCritical},
        CasoAgente{"blocked", kAgenteBloqueado, "DM06", kBloqueado, forms::vbCritical},
        CasoAgente{"blocked", kAgenteBloqueado, "DM09", kBloqueado, forms::vbCritical},
        CasoAgente{"blocked", kAgenteBloqueado, "DM10", kBloqueado, forms::vbCritical},
        CasoAgente{"blocked", kAgenteBloqueado, "DM03", "", 0},
        CasoAgente{"blocked", kAgenteBloqueado, "DM11", "", 0},
        // Number 0 and blocked: the capture refuses for the number, the CRM for the block.
        CasoAgente{"zero blocked", kCeroBloqueado, "DM02", kNoConfigurado, forms::vbInformation},
        CasoAgente{"zero blocked", kCeroBloqueado, "DM10",
                   "Su clave de Agente 0 está Bloqueado. Consulte con su Administrador de Sistemas",
                   forms::vbCritical}));

TEST_F(MainMenu, TheExitPassIsNeverShownButItsCommandOpensItsWindow) {
  auto& w = abreConTodo();
  // Calling click() directly skips the driver's visibility check, so this proves that the command
  // itself still opens its window.
  w.DM08.click();
  EXPECT_EQ(abiertos(), std::vector<std::string>{"DM08"});
}

TEST_F(MainMenu, TheAboutBoxOpensModeless) {
  auto& w = abre("VENTAS1");
  ASSERT_TRUE(driver_.clickMenu(w.mnu_about));
  ASSERT_TRUE(forms::isLoaded<frm_about>());
  EXPECT_TRUE(forms::instance<frm_about>().isShown());
  // The about box is shown modeless, so the main window stays usable.
  EXPECT_FALSE(forms::instance<frm_about>().isModal());
}

TEST_F(MainMenu, AnErrorOfACommandIsToldAndTheWindowGoesOn) {
  auto& w = abreConTodo();
  // CASCADE also drops the views that read v_agente, so DM11's salesperson check fails with a
  // database error.
  database_.exec("DROP TABLE v_agente CASCADE");  // with the views that read it
  driver_.answer(forms::vbOK);
  ASSERT_TRUE(driver_.clickMenu(w.DM11));
  // rfind with position 0 tests that the prompt starts with the error prefix. The driver's text
  // follows it.
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  // The error is reported and no window opens, but the main window stays shown.
  EXPECT_TRUE(aperturas_.empty());
  EXPECT_TRUE(w.isShown());
}

// ---- The printer and preview panels.

TEST_F(MainMenu, ChoosingAPrinterMakesItTheCurrentOne) {
  driver_.setPrinters({{"Laser Oficina", "HP LaserJet", "LPT1:"}, {"Matriz Caja", "Epson FX", "LPT2:"}});
  auto& w = abre("VENTAS1");
  // As the sign-in fills the list: the first printer becomes the current one.
  ConfiVelquor::LlenaImpresoras(w.cbo_impresoras);
  EXPECT_EQ(forms::CurrentPrinter(), "Laser Oficina");
  EXPECT_EQ(w.Impresora(), (forms::PrinterInfo{"Laser Oficina", "HP LaserJet", "LPT1:"}));
  w.ss_impresoras.Visible(true);
  ASSERT_TRUE(driver_.choose(w.cbo_impresoras, "Matriz Caja"));
  EXPECT_EQ(forms::CurrentPrinter(), "Matriz Caja");
  // Impresora returns name, driver and port for the current choice.
  EXPECT_EQ(w.Impresora(), (forms::PrinterInfo{"Matriz Caja", "Epson FX", "LPT2:"})) << "the next preview's printer";
}

TEST_F(MainMenu, SalirOfThePrinterPanelReleasesHidesAndClearsIt) {
  auto& w = abre("VENTAS1");
  w.ss_impresoras.Visible(true);
  ASSERT_TRUE(driver_.click(w.ss_ok[1]));  // "Salir"
  // Clicking Salir releases its button and hides the panel, whose caption is emptied.
  EXPECT_FALSE(w.ss_ok[1].Value());
  EXPECT_FALSE(w.ss_impresoras.Visible());
  EXPECT_EQ(w.ss_impresoras.Caption(), "");
  // Leaving the panel starts no preview, so there are no waits.
  EXPECT_EQ(driver_.waits(), 0) << "no preview";
}

TEST_F(MainMenu, ThePreviewRibbonHandsItsCommandWordAndReleasesTheButton) {
  auto& w = abre("VENTAS1");
  w.ssimprime.Visible(true);
  const char* palabras[] = {"inicial", "anterior", "siguiente", "ultima", "szoom", "salir"};
  for (int i = 0; i < 6; ++i) {
    // The Tag and the flag are reset on each pass, so every click proves its own effect.
    w.ssimprime.Tag("");
    Publico::vg_VentanaAbierta = true;
    ASSERT_TRUE(driver_.click(w.SSRibbon1[i]));
    EXPECT_EQ(w.ssimprime.Tag(), palabras[i]);
    EXPECT_FALSE(w.SSRibbon1[i].Value());
    // Every ribbon button also clears vg_VentanaAbierta.
    EXPECT_FALSE(Publico::vg_VentanaAbierta);
  }
  std::vector<std::string> captions;
  for (int i = 0; i < 6; ++i) captions.push_back(w.SSRibbon1[i].Caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"Inicio", "Previo", "Siguiente", "Final", "Zoom", "Salir"}));
}

// ---- Closing.

TEST_F(MainMenu, SalirClosesTheConnectionAndEndsTheProcess) {
  auto& w = abre("VENTAS1");
  ASSERT_TRUE(driver_.clickMenu(w.mnu_salir));
  EXPECT_TRUE(driver_.endCalled());
  // The check passes if the connection object is gone or is closed.
  EXPECT_FALSE(Publico::vg_Conexion.exists() && Publico::vg_Conexion->isOpen());
}

TEST_F(MainMenu, TheCloseBoxDoesTheSameWithoutAsking) {
  auto& w = abre("VENTAS1");
  // A modeless about box is left open to show that closing is not held up by it or by a question.
  ASSERT_TRUE(driver_.clickMenu(w.mnu_about));
  ASSERT_TRUE(driver_.close(w));
  EXPECT_TRUE(driver_.endCalled());
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_FALSE(Publico::vg_Conexion.exists() && Publico::vg_Conexion->isOpen());
}

}  // namespace

// The splash, the about box, the report host window and the printer list filler.
#include <gtest/gtest.h>

#include <string>

#include "core/confi_velquor.h"
#include "core/frm_about.h"
#include "core/frm_creportes.h"
#include "core/frm_splash.h"
#include "core/login_state.h"
#include "core/version.h"
#include "platform/forms/testing/driver.h"

using forms::testing::Driver;

namespace {

class SmallWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetLoginState();
    // fromParts returns a value that is dereferenced here, so the parts must form a valid date.
    Publico::vg_FechaServidor = *vb::Date::fromParts(2019, 5, 10);
  }
  void TearDown() override { core::resetLoginState(); }
  Driver d;
};

TEST_F(SmallWindows, TheSplashShowsTheServerYearAndClosesItselfAfterThreeSeconds) {
  d.setNow(*vb::Date::fromParts(2031, 1, 1, 9, 0, 0));  // the workstation's clock says another year
  bool shownAndClosed = false;
  // The callback runs while the splash is shown modally. `d.advance` moves the simulated clock in
  // milliseconds.
  d.onModal<frmSplash>([&](frmSplash& s) {
    EXPECT_EQ(s.lblVersion.Caption(), "Versión 1.9");
    EXPECT_EQ(s.lblCopyright.Caption(), "Copyright 2019");
    EXPECT_EQ(s.lblPlatform.Caption(), "Plataforma 32-bits");
    // The splash is still loaded at 2999 ms and unloads itself exactly at 3000 ms.
    d.advance(2999);
    EXPECT_TRUE(s.isLoaded());
    d.advance(1);
    // The result is recorded rather than asserted, so it can be checked after Show returns.
    shownAndClosed = !s.isLoaded();
  });
  d.run([] { forms::instance<frmSplash>().Show(forms::vbModal); });
  EXPECT_TRUE(shownAndClosed);
  EXPECT_FALSE(forms::isLoaded<frmSplash>());
}

TEST_F(SmallWindows, TheCodeAfterTheSplashRunsOnlyOnceItHasClosed) {
  // -1 marks that the line after Show never ran.
  std::int64_t resumedAt = -1;
  d.onModal<frmSplash>([&](frmSplash&) { d.advance(5000); });
  d.run([&] {
    forms::instance<frmSplash>().Show(forms::vbModal);
    resumedAt = d.desktop().clockMs();
  });
  // The clock reads 5000, set inside the modal callback. This shows the code after Show(vbModal)
  // ran only after the splash closed.
  EXPECT_EQ(resumedAt, 5000);
}

TEST_F(SmallWindows, TheAboutBoxShowsVersionsReportsFolderAndModule) {
  ConfiVelquor::vg_RutaReportes = "";
  Publico::vg_Modulo = "D";
  auto& about = forms::get<frm_about>();
  EXPECT_EQ(about.Caption(), "Acerca de ...");
  EXPECT_EQ(about.lblVersion.Caption(), "Versión 1.9");
  EXPECT_EQ(about.lblRevision.Caption(), "Revisión " + std::to_string(App::Major) + "." + std::to_string(App::Minor) + "." +
                                             std::to_string(App::Revision));
  // An empty report path leaves only the label's prefix.
  EXPECT_EQ(about.lblRutaRep.Caption(), "Ruta de Reportes: ");
  // Module letter "D" adds the word ZENTROLIA to the label.
  EXPECT_EQ(about.lblModulo.Caption(), "MÓDULO DE ZENTROLIA");
  EXPECT_EQ(about.lblCopyright.Caption(), "Copyright 2019");
  EXPECT_EQ(about.lblPlatform.Caption(), "Plataforma 32-bits");
  EXPECT_EQ(about.cmd_aceptar.Caption(), "&Aceptar");
  const forms::Area area = d.desktop().workArea();
  EXPECT_EQ(about.Left(), area.left + (area.width - about.Width()) / 2);
}

TEST_F(SmallWindows, EachOpeningOfTheAboutBoxComputesItsLabelsAfresh) {
  Publico::vg_Modulo = "D";
  ConfiVelquor::vg_RutaReportes = "\\\\servidor\\reportes";
  forms::instance<frm_about>().Show();
  // Clicking Aceptar unloads the box.
  EXPECT_TRUE(d.click(forms::instance<frm_about>().cmd_aceptar));
  EXPECT_FALSE(forms::isLoaded<frm_about>());

  Publico::vg_Modulo = "X";  // a letter of no module keeps the design text
  forms::instance<frm_about>().Show();
  EXPECT_EQ(forms::instance<frm_about>().lblModulo.Caption(), "MÓDULO DE");
  // The report path is appended to the label exactly as stored.
  EXPECT_EQ(forms::instance<frm_about>().lblRutaRep.Caption(), "Ruta de Reportes: \\\\servidor\\reportes");
  // The box is unloaded so that the next Show recomputes the labels again.
  forms::Unload(forms::instance<frm_about>());

  Publico::vg_Modulo = "D";
  forms::instance<frm_about>().Show();
  // Going back to "D" restores the full label, so the "X" result did not stick.
  EXPECT_EQ(forms::instance<frm_about>().lblModulo.Caption(), "MÓDULO DE ZENTROLIA");
}

TEST_F(SmallWindows, EscapeAnywhereInTheAboutBoxClosesIt) {
  auto& about = forms::instance<frm_about>();
  about.Show();
  // Aceptar has the focus when the box opens, which is why Enter below presses it.
  EXPECT_TRUE(about.cmd_aceptar.hasFocus());
  d.pressEscape(about);
  EXPECT_FALSE(forms::isLoaded<frm_about>());

  forms::instance<frm_about>().Show();
  d.pressEnter(forms::instance<frm_about>());  // Enter on the focused button presses it
  EXPECT_FALSE(forms::isLoaded<frm_about>());
}

TEST_F(SmallWindows, TheReportWindowIsEmptyAndCentred) {
  auto& w = forms::get<frm_creportes>();
  EXPECT_EQ(w.Caption(), "Reportes");
  // The report host window has no controls of its own.
  EXPECT_TRUE(w.Controls().empty());
  const forms::Area area = d.desktop().workArea();
  EXPECT_EQ(w.Left(), area.left + (area.width - w.Width()) / 2);
  EXPECT_EQ(w.Top(), area.top + (area.height - w.Height()) / 2);
}

// A window with a printer list whose choice is counted, as the main window's is.
class frm_impresoras : public forms::Form {
 public:
  // A drop-down-list combo box, whose selection can be set only from its list.
  forms::ComboBox cbo_impresoras{this, "cbo_impresoras", forms::vbComboDropdownList};
  forms::ListBox lst_impresoras{this, "lst_impresoras"};
  // Counts Click events, so a test can see whether filling the list fired one.
  int clicks = 0;
  frm_impresoras() : Form("frm_impresoras") {
    cbo_impresoras.Click = [this] { ++clicks; };
  }
};

TEST_F(SmallWindows, ThePrinterListTakesTheWorkstationPrintersAndChoosesTheFirst) {
  // Each printer is given as three strings. Only the first one, the name, appears in the list.
  d.setPrinters({{"HP LaserJet Ventas", "hpcups", "USB001"}, {"Epson Caja", "epson", "LPT1:"}});
  auto& w = forms::get<frm_impresoras>();
  ConfiVelquor::LlenaImpresoras(w.cbo_impresoras);
  ASSERT_EQ(w.cbo_impresoras.ListCount(), 2);
  EXPECT_EQ(w.cbo_impresoras.List(0), "HP LaserJet Ventas");
  EXPECT_EQ(w.cbo_impresoras.List(1), "Epson Caja");
  EXPECT_EQ(w.cbo_impresoras.ListIndex(), 0);
  // Selecting the first entry fires the combo's Click exactly once.
  EXPECT_EQ(w.clicks, 1);

  ConfiVelquor::LlenaImpresoras(w.lst_impresoras);  // a list box takes them the same way
  EXPECT_EQ(w.lst_impresoras.ListCount(), 2);
  // A list box's Text gives its selected entry, here the first printer.
  EXPECT_EQ(w.lst_impresoras.Text(), "HP LaserJet Ventas");
}

TEST_F(SmallWindows, WithoutPrintersTheListStaysEmpty) {
  d.setPrinters({});
  auto& w = forms::get<frm_impresoras>();
  ConfiVelquor::LlenaImpresoras(w.cbo_impresoras);
  EXPECT_EQ(w.cbo_impresoras.ListCount(), 0);
  // With no printers, nothing is selected (-1) and no Click fires.
  EXPECT_EQ(w.cbo_impresoras.ListIndex(), -1);
  EXPECT_EQ(w.clicks, 0);
}

}  // namespace

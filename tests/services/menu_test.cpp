// The main window's "Manual en Linea" as the area registers it: every user reaches it, and it
// opens the manuals window modeless with the module's manuals.
#include <gtest/gtest.h>

#include "services/frm_manual_linea.h"
#include "services/ventanas.h"
#include "tests/mainwin/fixture.h"

namespace {

class MenuManuales : public zen::testing::MainWindow {};

TEST_F(MenuManuales, TheItemOpensTheManualsWindowModeless) {
  sql("INSERT INTO bd_corporativo.g_manuales (id_manual, fecha, descripcion, status, modulo, liga) VALUES"
      " (1, current_date, 'Guía rápida de Zentrolia', 'A', 'D', 'Guia.pdf')");
  VentanasMenu::Olvida();
  services::RegistraVentanas();
  auto& w = abre("VENTAS1");  // no permission row names the item
  ASSERT_TRUE(w.mnu_manual.Enabled());

  driver_.expectBox("Se realizará la conexión al servidor de manuales, este proceso puede tardar algunos minutos", 0);
  ASSERT_TRUE(driver_.clickMenu(w.mnu_manual));
  auto& manuales = forms::instance<frm_Manual_Linea>();
  ASSERT_TRUE(manuales.isShown());
  EXPECT_FALSE(manuales.isModal());
  ASSERT_EQ(manuales.TDBList1.rowCount(), 1);
  EXPECT_EQ(manuales.TDBList1.cellText(0, 1), "Guía rápida de Zentrolia");
  forms::release<frm_Manual_Linea>();
}

}  // namespace

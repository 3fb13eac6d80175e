// The start-up list that the program runs before Main: whatever the areas register, every menu
// item of another area is usable exactly when its window is in the program and the user holds
// it, the areas register only such items, and the employee window is there for both its callers
// (the login and the main menu) or for neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ventanas.h"
#include "core/ventana_empleado.h"
#include "tests/mainwin/fixture.h"

namespace {

using zen::testing::itemsConVentana;

class Arranque : public zen::testing::MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    // The program's own registrations instead of the fixture's stand-ins.
    VentanasMenu::Olvida();
    VentanaEmpleado::Registra(nullptr);
    app::RegistraVentanas();
  }
  void TearDown() override {
    VentanaEmpleado::Registra(nullptr);
    MainWindow::TearDown();
  }

  // Every item of the main window in the user's catalogue, held by every user.
  void concedeTodo() {
    std::string codigos;
    for (const std::string& item : itemsConVentana()) codigos += (codigos.empty() ? "'" : ", '") + item + "'";
    database_.exec(
        "INSERT INTO g_menus (cve_menu, descripcion, modulo)"
        " SELECT c, '', 'D' FROM unnest(ARRAY[" + codigos + "]) AS c"
        " WHERE c NOT IN (SELECT cve_menu FROM g_menus);"
        "INSERT INTO g_permisos (usuario, menu) SELECT NULL, cve_menu FROM g_menus");
  }
};

TEST_F(Arranque, AnItemOfAnotherAreaIsUsableExactlyWhenTheProgramHasItsWindow) {
  concedeTodo();
  auto& w = abre("VENTAS1");
  for (const std::string& item : itemsConVentana()) {
    EXPECT_EQ(w.findControl(item)->Enabled(), VentanasMenu::Busca(item) != nullptr) << item;
  }
  // The window's own commands follow the grant alone.
  for (forms::Menu* m : {&w.mnu_crm_rep, &w.DR09, &w.DR11, &w.MisReportes, &w.mnu_actualizapermisos, &w.mnu_about,
                         &w.mnu_avisos, &w.mnu_carta, &w.mnu_salir}) {
    EXPECT_TRUE(m->Enabled()) << m->Name();
  }
}

TEST_F(Arranque, TheAreasRegisterOnlyItemsThatOpenAWindowOfAnotherArea) {
  for (const std::string& item : VentanasMenu::Registrados()) {
    EXPECT_NE(std::find(itemsConVentana().begin(), itemsConVentana().end(), item), itemsConVentana().end())
        << item << " is not an item of the main window that opens another area's window";
  }
  // Running the list again replaces each registration with its like.
  const std::vector<std::string> antes = VentanasMenu::Registrados();
  const bool planesVencidos = VentanasMenu::PlanesVencidos() != nullptr;
  app::RegistraVentanas();
  EXPECT_EQ(VentanasMenu::Registrados(), antes);
  EXPECT_EQ(VentanasMenu::PlanesVencidos() != nullptr, planesVencidos);
}

TEST_F(Arranque, TheEmployeeWindowIsThereForTheLoginAndTheMenuOrForNeither) {
  EXPECT_EQ(VentanaEmpleado::Existe(), VentanasMenu::Busca("mnu_usuario") != nullptr);
}

}  // namespace

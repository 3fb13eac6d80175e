#pragma once
// A desk whose main menu knows only the CRM area's windows, opened by their menu items.
#include "core/ventanas_menu.h"
#include "crm/ventanas.h"
#include "tests/support/desk.h"

namespace zen::testing {

class CrmDesk : public Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    VentanasMenu::Olvida();
    crm::RegistraVentanas();
  }
  void TearDown() override {
    VentanasMenu::Olvida();
    Desk::TearDown();
  }
};

}  // namespace zen::testing

#pragma once
// The main window's world: the signed-in desk (tests/support/desk.h, VENTAS1 signed in) with the
// desk's menu catalogue and four more users, and stand-ins for the windows of the other areas
// that record how they were opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/frm_splash.h"
#include "core/frm_zentrolia.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "core/ventanas_menu.h"
#include "platform/forms/testing/driver.h"
#include "tests/support/desk.h"

namespace zen::testing {

// Every menu item that opens a window of another area (registered through VentanasMenu); the
// report items (reportes_test.cpp), the version notices, the access request and the plan
// administration search (ventanas_core_test.cpp) open the core's own windows.
inline const std::vector<std::string>& itemsConVentana() {
  static const std::vector<std::string> items = {
      "DC06", "DC07", "DC08", "DC09", "DC10", "DC11", "DC12", "DC01", "DC02", "DC03", "DC04", "DC05",
      "mnu_importar",
      "DM06", "DM09", "DM10", "DM02", "DM11", "DR05", "DM03", "DR06", "DR07", "DR10",
      "DM08", "DM12", "DM16", "DM13", "DM14", "DM04", "DM05", "DM15",
      "mnu_manual", "mnu_usuario"};
  return items;
}

// A window opened through the main window's menu: which item, and the shared state it saw.
struct Apertura {
  std::string item;
  std::string usuario;
  std::string modulo;
  std::string moduloReportes;
  std::string menuReportes;
};

class MainWindow : public Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    Publico::vg_FechaServidor = *vb::Date::fromParts(2025, 6, 14);
    database_.exec(
        "INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES"
        " ('DC01', 'Catálogo de Agentes', 'D'), ('DC05', 'Lista de Precios', 'D'),"
        " ('DM02', 'Captura', 'D'), ('DM04', 'Gerencia Comercial', 'D'), ('DR05', 'Impresión', 'D'),"
        " ('I006', 'CRM', 'D'), ('MisReportes', 'Mis Reportes', 'D'), ('AC01', 'Clientes', 'A')");
    // VENTAS1 (ventas1, level 5, module D, LAURA MENDEZ ORTIZ) is the desk's own user.
    usuario({.id = "GTEVTAS", .password = "gerente1", .nivel = 3, .nombre = "JORGE RAMIREZ SOTO", .modulos = "AD"});
    usuario({.id = "BLOQUEA", .password = "bloquea1", .nivel = 3, .nombre = "USUARIO BLOQUEADO", .status = "B"});
    usuario({.id = "SINMOD", .password = "sinmod1", .nivel = 3, .nombre = "SIN EL MODULO", .modulos = "ad"});
    usuario({.id = "ADMIN", .password = "admin123", .nivel = 1, .nombre = "ADMINISTRADOR", .modulos = "ADGS"});
    registraVentanas();
  }
  void TearDown() override {
    VentanasMenu::Olvida();
    Desk::TearDown();
  }

  // Stand-ins for the windows of the other areas.
  void registraVentanas() {
    for (const std::string& item : itemsConVentana()) {
      VentanasMenu::Registra(item, [this, item] {
        aperturas_.push_back({item, Publico::vg_Usuario, Publico::vg_Modulo, Publico::vg_ModuloReportes,
                              Publico::vg_MenuReportes});
      });
    }
    VentanasMenu::RegistraPlanesVencidos([this](std::int16_t agente) { listasVencidos_.push_back(agente); });
  }

  // The main window as the login opens it for `usuarioId`: the splash closes after its three
  // seconds, then the load goes on.
  frm_Zentrolia& abre(const std::string& usuarioId) {
    Publico::vg_Usuario = usuarioId;
    driver_.onModal<frmSplash>([this](frmSplash&) { driver_.advance(3000); });
    auto& w = forms::get<frm_Zentrolia>();
    w.Show();
    return w;
  }

  std::vector<std::string> abiertos() const {
    std::vector<std::string> items;
    for (const Apertura& a : aperturas_) items.push_back(a.item);
    return items;
  }

  std::string scalar(const std::string& sql) const { return valor(sql); }

  // How many times the window `forma` (its name: "frm_cedula_clientes") was brought forward.
  int activaciones(const std::string& forma) {
    const auto& log = driver_.desktop().windowLog;
    return static_cast<int>(std::count(log.begin(), log.end(), "activate " + forma));
  }

  std::vector<Apertura> aperturas_;
  std::vector<std::int16_t> listasVencidos_;
};

}  // namespace zen::testing

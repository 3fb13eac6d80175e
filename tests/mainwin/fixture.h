#pragma once
// The main window's world: a fresh database with the desk's menu catalogue and a few users, the
// shared connection open as the login leaves it, a person at the headless desktop, and stand-ins
// for the windows of the other areas that record how they were opened. Also the demo data, for
// the tests that use the demo installation.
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
#include "platform/db/connection.h"
#include "platform/forms/testing/driver.h"
#include "platform/vb/strings.h"
#include "tests/support/test_database.h"

namespace zen::testing {

// Every menu item that opens a window of another area (registered through VentanasMenu); the
// report items (reportes_test.cpp), the version notices, the access request and the plan
// administration search (ventanas_core_test.cpp) open the core's own windows.
inline const std::vector<std::string>& itemsConVentana() {
  static const std::vector<std::string> items = {
      "DC06", "DC07", "DC08", "DC09", "DC10", "DC11", "DC12", "DC01", "DC02", "DC03", "DC04", "DC05",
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

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetLoginState();
    Publico::vg_Conexion->open(TestDatabase::serviceName(), database_.name(), TestDatabase::user(), "");
    Publico::vg_FechaServidor = *vb::Date::fromParts(2025, 6, 14);
    database_.exec(
        "INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES"
        " ('DC01', 'Catálogo de Agentes', 'D'), ('DC05', 'Lista de Precios', 'D'),"
        " ('DM02', 'Captura', 'D'), ('DM04', 'Gerencia Comercial', 'D'), ('DR05', 'Impresión', 'D'),"
        " ('I006', 'CRM', 'D'), ('MisReportes', 'Mis Reportes', 'D'), ('AC01', 'Clientes', 'A')");
    usuario("VENTAS1", "ventas1", 5, "D", "A", "LAURA MENDEZ ORTIZ");
    usuario("GTEVTAS", "gerente1", 3, "AD", "A", "JORGE RAMIREZ SOTO");
    usuario("BLOQUEA", "bloquea1", 3, "D", "B", "USUARIO BLOQUEADO");
    usuario("SINMOD", "sinmod1", 3, "ad", "A", "SIN EL MODULO");
    usuario("ADMIN", "admin123", 1, "ADGS", "A", "ADMINISTRADOR");
    registraVentanas();
  }
  void TearDown() override {
    VentanasMenu::Olvida();
    core::resetLoginState();
  }

  // A user of G_Paswor with his password scrambled as the login stores it.
  void usuario(const std::string& id, const std::string& password, int nivel, const std::string& modulos,
               const std::string& status, const std::string& nombre) {
    Publico::vg_Conexion->execute(
        "INSERT INTO g_paswor (usuario, password, nivel, nombre, modulos, status, fecalta, vigencia)"
        " VALUES ($1, $2, $3, $4, $5, $6, current_date + 100, current_date + 100)",
        {id, db::bytes(vb::toWindows1252(Publico::EncriptaPassword(password))), nivel, nombre, modulos, status});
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

  std::string scalar(const std::string& sql) const { return database_.scalar(sql).value_or("(null)"); }

  TestDatabase database_;
  forms::testing::Driver driver_;
  std::vector<Apertura> aperturas_;
  std::vector<std::int16_t> listasVencidos_;
};

}  // namespace zen::testing

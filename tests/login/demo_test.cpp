// The demo installation of the run command: each of its users signs in with the password the run
// command prints, through the login window, as a person would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/frm_lista_notasver.h"
#include "core/g_empresas.h"
#include "tests/login/login_fixture.h"

namespace {

namespace fs = std::filesystem;

// The users and passwords the run command prints: the line after "demo passwords are", read the
// way the run command reads it.
std::vector<std::pair<std::string, std::string>> UsuariosImpresos() {
  std::vector<std::pair<std::string, std::string>> usuarios;
  for (const auto& archivo : zen::testing::TestDatabase::demoFiles()) {
    std::ifstream in(archivo);
    std::string linea;
    while (std::getline(in, linea)) {
      std::string minusculas = linea;
      std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(), ::tolower);
      if (minusculas.find("demo passwords are") == std::string::npos || !std::getline(in, linea)) continue;
      const std::regex par(R"(([A-Z0-9]+) (\S+))");
      for (auto it = std::sregex_iterator(linea.begin(), linea.end(), par); it != std::sregex_iterator(); ++it)
        usuarios.emplace_back((*it)[1].str(), (*it)[2].str());
    }
  }
  return usuarios;
}

struct UsuarioDemo {
  const char* id;
  const char* password;
  const char* nombre;
};

void PrintTo(const UsuarioDemo& u, std::ostream* os) { *os << u.id; }

const UsuarioDemo kUsuarios[] = {
    {"ADMIN", "admin123", "ADMINISTRADOR DE VENTAS"},
    {"VENTAS1", "ventas1", "LAURA MENDEZ ORTIZ"},
    {"GTEVTAS", "gerente1", "JORGE RAMIREZ SOTO"},
    {"GTECRED", "credito1", "ELENA TORRES VEGA"},
    {"ASESOR2", "asesor2", "RICARDO SALAS MORA"},  // a regular user without an employee record yet
};

class DemoSignIn : public zen::testing::LoginFixture, public ::testing::WithParamInterface<UsuarioDemo> {
 protected:
  void Datos() override { database_.loadDemo(); }
};

}  // namespace

TEST(DemoUsers, TheRunCommandPrintsTheDemoUsersWithTheirPasswords) {
  std::vector<std::pair<std::string, std::string>> esperados;
  for (const auto& u : kUsuarios) esperados.emplace_back(u.id, u.password);
  EXPECT_EQ(UsuariosImpresos(), esperados);
}

TEST_P(DemoSignIn, SignsInWithThePrintedPassword) {
  const UsuarioDemo& u = GetParam();
  // The demo's current version notes are read and accepted.
  driver_.onEveryModal<frm_lista_notasver>([this](frm_lista_notasver& notas) { driver_.click(notas.cmd_aceptar); });
  Inicia();
  driver_.answer(forms::vbOK, "Contraseña Inválida...");
  Ingresa(u.id, std::string(u.password) + "x");
  ASSERT_FALSE(Principal());

  Ingresa(u.id, u.password);
  ASSERT_TRUE(Principal()) << (driver_.boxes().empty() ? "" : driver_.lastBox().prompt);
  EXPECT_EQ(driver_.boxes().size(), 1u) << "nothing but the wrong password was said";
  EXPECT_NE(forms::instance<frm_Zentrolia>().Caption().find(" - AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V. Usuario: " +
                                                            std::string(u.nombre)),
            std::string::npos)
      << forms::instance<frm_Zentrolia>().Caption();
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoSignIn, ::testing::ValuesIn(kUsuarios),
                         [](const ::testing::TestParamInfo<UsuarioDemo>& caso) { return std::string(caso.param.id); });

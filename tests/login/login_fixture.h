#pragma once
// A workstation with one installation whose configuration reaches a fresh test database, the
// login window in front of a person, and the database roles the two ways of connecting use:
//
// - the installation's data source `zen_login` (a service of this test's own service file, whose
//   database is the test's); its configured account is the database user `zen_login`;
// - `zen_sinrol`, a second service to the same database with no user of its name;
// - the database user `PRUEBA`, so that a person signing in as PRUEBA connects with his own id
//   (mode 1); any other id reaches the database only through the configured account (mode 2).
//
// The cluster trusts its local users, so a database user's own password is never asked for:
// the password a person types is checked against the user table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/confi_velquor.h"
#include "core/frm_inicio_ventas.h"
#include "core/frm_splash.h"
#include "core/frm_zentrolia.h"
#include "core/login_state.h"
#include "core/main.h"
#include "core/publico.h"
#include "core/ventana_empleado.h"
#include "core/version.h"
#include "platform/forms/testing/driver.h"
#include "platform/vb/strings.h"
#include "tests/support/desk_rows.h"
#include "tests/support/test_database.h"

namespace zen::testing {

// The user who signs in, with the values the login's tests start from; dates are days from the
// server's date.
struct UsuarioPrueba {
  std::string id = "PRUEBA";
  std::string password = "clave1";
  std::string perfil = "10";
  std::optional<std::string> modulos = "D";  // nothing: NULL
  std::string status = "A";
  std::string invitado = "S";
  int diasPassword = 60;             // fecalta
  int diasCuenta = 30;               // vigencia...
  std::string horaCuenta = "00:00";  // ...at this time of day
  std::string nombre = "USUARIO DE PRUEBA";
  std::string cumpleanos = "1900-01-01";
  std::int16_t nivel = 3;
};

class LoginFixture : public ::testing::Test {
 protected:
  static constexpr const char* kServicio = "zen_login";
  static constexpr const char* kServicioSinRol = "zen_sinrol";

  void SetUp() override {
    core::resetLoginState();
    VentanaEmpleado::Registra(nullptr);
    namespace fs = std::filesystem;
    previa_ = fs::current_path();
    std::string nombre = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : nombre)
      if (c == '/') c = '_';
    carpeta_ = fs::temp_directory_path() / ("zen-login-" + std::to_string(::getpid()) + "-" + nombre);
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
    fs::current_path(carpeta_);

    EscribeServicios();
    // A connection that names no service finds no server.
    setenv("PGHOST", (carpeta_ / "sin-servidor").c_str(), 1);
    CreaRol(kServicio);
    CreaRol("PRUEBA");
    filas_.openConnInfo(database_.conninfo());

    Datos();
    Instalacion("MATRIZ");
    driver_.setPrinters({{"HP LaserJet", "hpcups", "USB1"}, {"PDF", "pdf", "file"}});
    // The main window's load shows the splash, which closes itself after three seconds.
    driver_.onEveryModal<frmSplash>([this](frmSplash&) { driver_.advance(3000); });
  }

  void TearDown() override {
    std::filesystem::current_path(previa_);
    std::filesystem::remove_all(carpeta_);
    unsetenv("PGHOST");
    VentanaEmpleado::Registra(nullptr);
    core::resetLoginState();
  }

  // The installation's company 1, this program's version as the published one and the download
  // address of new versions.
  virtual void Datos() {
    inserta(filas_, Empresa{.razonsoc = "AUTOMOTRIZ DE PRUEBA, S.A.", .correo = "soporte@prueba.mx"});
    filas_.execute("INSERT INTO g_modulos (cve_modulo, descripcion, version) VALUES ('D', 'VENTAS', $1)",
                   {App::Version()});
    inserta(filas_, Parametro{.modulo = "D", .numero = 3, .valtext = "  http://127.0.0.1:8470/descargas/  "});
  }

  // ---- The workstation.

  // A configuration file NAME.CFG in the working folder. The database is left to the service
  // unless named.
  void Instalacion(const std::string& nombre, const std::string& dsn = kServicio, const std::string& base = "") {
    std::ofstream(carpeta_ / (nombre + ".CFG"), std::ios::binary)
        << ConfiVelquor::ArmaRegistro("", dsn, "secreto", base, "/srv/reportes");
  }
  void Archivo(const std::string& nombre) { std::ofstream(carpeta_ / nombre) << ""; }
  void Borra(const std::string& nombre) { std::filesystem::remove(carpeta_ / nombre); }

  // ---- The database.

  void Usuario(const UsuarioPrueba& u) {
    inserta(filas_, zen::testing::Usuario{.id = u.id,
                                          .password = u.password,
                                          .nivel = u.nivel,
                                          .nombre = u.nombre,
                                          .modulos = u.modulos,
                                          .status = u.status,
                                          .perfil = u.perfil,
                                          .invitado = u.invitado,
                                          .diasPassword = u.diasPassword,
                                          .diasCuenta = u.diasCuenta,
                                          .horaCuenta = u.horaCuenta,
                                          .cumpleanos = u.cumpleanos});
  }
  std::string Valor(const std::string& sql) { return database_.scalar(sql).value_or("(null)"); }
  // True when the SQL condition holds.
  bool Cierto(const std::string& condicion) { return Valor("SELECT (" + condicion + ")::text") == "true"; }

  // ---- The person.

  frm_inicio_ventas& Inicia() {
    driver_.run([] { Main(); });
    return forms::instance<frm_inicio_ventas>();
  }
  // Types the user id and the password and presses Enter.
  void Ingresa(const std::string& usuario, const std::string& password) {
    auto& w = forms::instance<frm_inicio_ventas>();
    driver_.retype(w.txt_Usuario, usuario);
    driver_.retype(w.txt_contraseña, password + "\n");
  }
  bool Principal() const { return forms::isLoaded<frm_Zentrolia>() && forms::instance<frm_Zentrolia>().isShown(); }
  bool LoginAbierto() const { return forms::isLoaded<frm_inicio_ventas>(); }

  TestDatabase database_;
  db::Connection filas_;  // the fixture's own rows go in through it
  forms::testing::Driver driver_;
  std::filesystem::path carpeta_;

 private:
  void EscribeServicios() {
    std::ifstream in(TestDatabase::serviceFile());
    std::string linea, servidor;
    while (std::getline(in, linea))
      if (linea.rfind("host=", 0) == 0 || linea.rfind("port=", 0) == 0) servidor += linea + "\n";
    std::ofstream out(carpeta_ / "pg_service.conf");
    for (const char* servicio : {kServicio, kServicioSinRol})
      out << "[" << servicio << "]\n" << servidor << "dbname=" << database_.name() << "\n\n";
    out.close();
    setenv("PGSERVICEFILE", (carpeta_ / "pg_service.conf").c_str(), 1);
  }
  // Database users are shared by every test of the run: made once, by whichever test comes first.
  void CreaRol(const std::string& rol) {
    database_.exec("DO $$ BEGIN"
                   "  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '" + rol + "') THEN"
                   "    CREATE ROLE \"" + rol + "\" LOGIN IN ROLE pg_read_all_data, pg_write_all_data;"
                   "  END IF;"
                   " EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;"
                   " END $$");
  }

  std::filesystem::path previa_;
};

}  // namespace zen::testing

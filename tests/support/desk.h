#pragma once
// The signed-in desk: a fresh database holding the company and one user, the shared connection
// open on it, the login state as a successful sign-in leaves it, and a person at the headless
// desktop. A window's test starts here:
//
//     class Autorizacion : public zen::testing::Desk {};
//
//     TEST_F(Autorizacion, AManagerWithTheRightAuthorisesTheSalesperson) {
//       usuario({.id = "GTEVTAS", .password = "gerente1", .nivel = 3, .derechos = {994}});
//       driver_.expectBox("No Tiene privilegios para realizar esta Operación...Codigo # 994",
//                         forms::vbInformation);
//       driver_.onModal<frm_autoriza>([&](frm_autoriza& a) {
//         driver_.type(a.txt_Usuario, "GTEVTAS");
//         driver_.type(a.txt_contraseña, "gerente1\n");
//       });
//       EXPECT_TRUE(Publico::ValidaPrivilegio(994, "CANCELA EL PLAN 57"));
//       EXPECT_EQ(valor("SELECT usuario FROM g_bitacoras"), "GTEVTAS");
//     }
//
// Builders take designated initialisers in the order the struct declares its members.
// A fixture deriving from Desk may change `empresa_`, `usuario_` and `fechaServidor_` in its
// constructor; SetUp inserts them and signs that user in on that date (the server's own when not
// set). `entra` signs another user in. The cursor layer starts each test as the program starts it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/sql_utils.h"
#include "platform/db/connection.h"
#include "platform/forms/testing/driver.h"
#include "tests/support/desk_rows.h"
#include "tests/support/test_database.h"

namespace zen::testing {

class Desk : public ::testing::Test {
 protected:
  void SetUp() override {
    SQL_utils::Reinicia();
    core::resetLoginState();
    Publico::vg_Conexion->open(TestDatabase::serviceName(), database_.name(), TestDatabase::user(), "");
    ConfiVelquor::vg_DSN = TestDatabase::serviceName();
    ConfiVelquor::vg_BaseDatos = database_.name();
    empresa(empresa_);
    usuario(usuario_);
    entra(usuario_.id);
    if (fechaServidor_) Publico::vg_FechaServidor = *fechaServidor_;
  }
  void TearDown() override {
    core::resetLoginState();
    SQL_utils::Reinicia();
  }

  // Signs `id` in as the login leaves a person: his id as typed and his level, the server's
  // date, the company of the installation, on the configured account's connection.
  void entra(const std::string& id) {
    db::Resultset rs =
        Publico::vg_Conexion->openResultset("SELECT nivel, current_date FROM g_paswor WHERE usuario = $1", {id});
    ASSERT_FALSE(rs.eof()) << "no user " << id << " to sign in";
    Publico::vg_Usuario = id;
    Publico::vg_Nivel = static_cast<std::int16_t>(rs.value(0).toInteger());
    Publico::vg_FechaServidor = rs.value(1).toDate();
    Publico::vg_ModoConexion = 2;
    Publico::vg_Empresa->Trae(1);
  }

  // ---- Rows, through the shared connection (tests/support/desk_rows.h).
  std::int16_t empresa(const Empresa& e) { return inserta(*Publico::vg_Conexion, e); }
  std::string usuario(const Usuario& u) { return inserta(*Publico::vg_Conexion, u); }
  std::int16_t agente(const Agente& a) { return inserta(*Publico::vg_Conexion, a); }
  int parametro(const Parametro& p) { return inserta(*Publico::vg_Conexion, p); }
  std::int16_t parametrosVentas(const ParametrosVentas& p) { return inserta(*Publico::vg_Conexion, p); }
  ClaveUnidad unidad(const Unidad& u) { return inserta(*Publico::vg_Conexion, u); }
  std::int16_t almacen(const Almacen& a) { return inserta(*Publico::vg_Conexion, a); }
  std::int16_t acceso(const Acceso& a) { return inserta(*Publico::vg_Conexion, a); }
  std::int16_t sucursal(const Sucursal& s) { return inserta(*Publico::vg_Conexion, s); }
  std::string cliente(const Cliente& c) { return inserta(*Publico::vg_Conexion, c); }
  std::string cuentaCliente(const CuentaCliente& c) { return inserta(*Publico::vg_Conexion, c); }
  std::int32_t plan(const PlanVenta& p) { return inserta(*Publico::vg_Conexion, p); }
  std::int32_t factura(const FacturaUnidad& f) { return inserta(*Publico::vg_Conexion, f); }
  std::int32_t cotizacion(const Cotizacion& c) { return inserta(*Publico::vg_Conexion, c); }

  // Runs one statement with its bound values on the shared connection, as the program writes.
  void sql(const std::string& texto, const db::Params& valores = {}) { Publico::vg_Conexion->execute(texto, valores); }
  // Runs `sql` (several statements allowed) in the test's database, outside the shared connection.
  void exec(const std::string& sql) const { database_.exec(sql); }
  // The first column of the first row `sql` reads, as text; "(null)" for NULL or no row.
  std::string valor(const std::string& sql) const { return database_.scalar(sql).value_or("(null)"); }

  Empresa empresa_;
  Usuario usuario_;
  std::optional<vb::Date> fechaServidor_;
  TestDatabase database_;
  forms::testing::Driver driver_;
};

}  // namespace zen::testing

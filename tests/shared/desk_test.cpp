// The signed-in desk of the windows' tests and its rows, as the program reads them: the person
// signed in on the company, another user authorising with his own password and right, a
// salesperson, a parameter row, the sales settings and units, new and used, free and reserved.
#include <gtest/gtest.h>

#include "core/frm_autoriza.h"
#include "core/g_empresas.h"
#include "core/parametros.h"
#include "core/v_agente.h"
#include "core/v_parame.h"
#include "core/valida_privilegio.h"
#include "tests/support/desk.h"

namespace {

using forms::vbInformation;

// Has no members of its own. Desk starts with VENTAS1 signed in at level 5 and provides the row
// helpers (usuario, entra, agente, parametro, parametrosVentas, unidad) and valor, which returns a
// query's single value as text.
class SignedInDesk : public zen::testing::Desk {};

TEST_F(SignedInDesk, StartsWithTheUserSignedInOnTheCompanyAtTheServersDate) {
  EXPECT_EQ(Publico::vg_Usuario, "VENTAS1");
  EXPECT_EQ(Publico::vg_Nivel, 5);
  EXPECT_EQ(Publico::vg_Empresa->RazonSoc, "AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V.");
  // The server's date is compared as a day serial: the number of days since 1899-12-30, the same
  // origin the SQL subtracts. Both sides end up as whole numbers in text.
  EXPECT_EQ(std::to_string(static_cast<int>(Publico::vg_FechaServidor.serial())),
            valor("SELECT current_date - DATE '1899-12-30'"))
      << "the day serial of the server's date";
  EXPECT_TRUE(Publico::vg_Conexion->isOpen());

  // usuario adds a user row, and entra signs that user in, replacing the user and level the desk
  // started with.
  usuario({.id = "GTEVTAS", .nivel = 3});
  entra("GTEVTAS");
  EXPECT_EQ(Publico::vg_Usuario, "GTEVTAS");
  EXPECT_EQ(Publico::vg_Nivel, 3);
}

TEST_F(SignedInDesk, AManagersPasswordAndRightAuthoriseWhatTheSalespersonLacks) {
  usuario({.id = "GTEVTAS", .password = "ger'ente", .nivel = 3, .nombre = "JORGE RAMIREZ SOTO", .derechos = {994}});
  // The order of setup matters. First the expected refusal box for right 994 is queued, then the
  // modal authorisation window is answered by typing a user and password. The trailing newline
  // submits the password, and the quote in it checks that the password is matched exactly as
  // typed.
  driver_.expectBox("No Tiene privilegios para realizar esta Operación...Codigo # 994", vbInformation);
  driver_.onModal<frm_autoriza>([&](frm_autoriza& a) {
    driver_.type(a.txt_Usuario, "GTEVTAS");
    driver_.type(a.txt_contraseña, "ger'ente\n");
  });
  EXPECT_TRUE(Publico::ValidaPrivilegio(994, "CANCELA EL PLAN 57"));
  // The granted right leaves one log row naming the authorising user, not the signed-in one,
  // together with the right's number and the reason text.
  EXPECT_EQ(valor("SELECT usuario || '|' || numevento || '|' || ref FROM g_bitacoras"), "GTEVTAS|994|CANCELA EL PLAN 57");
}

TEST_F(SignedInDesk, RowsReadBackThroughTheProgramsRecords) {
  agente({});
  v_agente a;
  ASSERT_TRUE(a.Trae_usuario("VENTAS1"));
  EXPECT_EQ(a.nume, 12);
  EXPECT_EQ(a.Status, "A");

  // A parameter row with status B is still read, so status does not hide a row from
  // TraeDiasVencidos.
  parametro({.numero = 9, .valornum = 15, .status = "B"});
  EXPECT_EQ(Parametros::TraeDiasVencidos(), 15);
  // A row whose numeric value is NULL makes TraeDiasVigenciaProspecto answer 0, the same as a
  // missing row.
  parametro({.numero = 6, .valornum = std::nullopt});
  EXPECT_EQ(Parametros::TraeDiasVigenciaProspecto(), 0) << "a NULL value counts as a missing row";

  parametrosVentas({.reqprospecto = "S", .carfac = 40});
  v_parame p;
  p.Trae();
  EXPECT_EQ(p.ReqProspecto, "S");
  EXPECT_EQ(p.Carfac, 40);
}

TEST_F(SignedInDesk, AUnitIsFreeOrReservedDaysBeforeTheServersDate) {
  // These are three units: a default one (1001), one reserved two days ago for three days for
  // agent 12 and a prospect, and a used one (501). The unreserved units show agent 0, the date
  // 1980-01-01, 0 days and empty notes and prospect.
  unidad({});
  unidad({.numinv2 = 1002, .numserie = "3KPA24AD5SE101002", .agente = 12, .apartadaHace = 2, .diasApartado = 3,
          .notasApartado = "PRUEBA DE MANEJO", .prospecto = "P00031"});
  const auto usada = unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .descripcion = "FORTE SEDAN 2019"});
  EXPECT_EQ(usada.tipovta, "U");
  EXPECT_EQ(usada.numinv2, 501);
  EXPECT_EQ(valor("SELECT string_agg(numinv2 || ':' || agente || ':' || (fecapart = DATE '1980-01-01') || ':' ||"
                  " (current_date - fecapart) || ':' || diasapart || ':' || notasapart || ':' || prospecto, ','"
                  " ORDER BY numinv2) FROM v_unidade"),
            "501:0:true:" + valor("SELECT current_date - DATE '1980-01-01'") + ":0::,"
            "1001:0:true:" + valor("SELECT current_date - DATE '1980-01-01'") + ":0::,"
            "1002:12:false:2:3:PRUEBA DE MANEJO:P00031");
  // v_unidad holds two rows, and the used unit appears in v_usadas with a reception date 60 days
  // before today.
  EXPECT_EQ(valor("SELECT count(*) FROM v_unidad"), "2");
  EXPECT_EQ(valor("SELECT descrip1 || '|' || (current_date - ferecep) FROM v_usadas"), "FORTE SEDAN 2019|60");
}

}  // namespace

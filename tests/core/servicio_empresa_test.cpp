// The company web service as the windows call it: the SAT registry check of an RFC and the
// e-mail, against a real SOAP server on the loopback interface and the test database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/g_rfcexc.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/forms/testing/driver.h"
#include "platform/vb/error.h"
#include "tests/support/soap_peer.h"
#include "tests/core/escritorio.h"

namespace {

using zen::testing::SoapPeer;

class ServicioEmpresa : public zen::testing::Escritorio {
 protected:
  void SetUp() override {
    // Cash desk 2 goes in first with an address the tests never serve. Passing calls therefore
    // show that the address is read from desk 1's row, with the blanks around it trimmed.
    Escritorio::SetUp();
    // The service's address as the cash desk keeps it, blanks around it; the first cashier's row
    // holds it.
    database_.exec("INSERT INTO c_numope (numope, desref, urlcfd) VALUES (2, 'CAJA 2', 'http://otro/?wsdl'),"
                   " (1, 'CAJA 1', '  " + servicio_.documentUrl() + "  ')");
  }

  // Adds an RFC exception with its dashes, valid up to the given date and applied on a fixed
  // earlier day.
  void excepcion(const std::string& rfc, const std::string& vigencia) {
    database_.exec("INSERT INTO g_rfc_exc (rfc, nombre, motivo, usuario, vigencia, fecapli) VALUES ('" + rfc +
                   "', 'CONTRIBUYENTE', 'ALTA RECIENTE', 'ADMIN', '" + vigencia + "', '2024-06-01')");
  }
  // Adds general parameter 14 of module G. Its text switches the registry check, and the tests
  // show that only exactly "N" turns the check off.
  void parametro14(const std::string& valor, const std::string& status = "A") {
    database_.exec("INSERT INTO g_parame (modulo, numvariable, valornum, valtext, status) VALUES ('G', 14, 0, '" +
                   valor + "', '" + status + "')");
  }

  SoapPeer servicio_;
};

TEST(GeneraToken, ScramblesByThePositionInTheAlphabetAndTurnsTheTextToUpperCase) {
  std::string rfc = "gomj800101ab1";
  EXPECT_EQ(Publico::GeneraToken(rfc), "RPV6DKKVKVMVV");
  // GeneraToken also uppercases its argument in place, so the caller's string changes as well as
  // the returned token.
  EXPECT_EQ(rfc, "GOMJ800101AB1");
  std::string extremos = "AZ90";
  EXPECT_EQ(Publico::GeneraToken(extremos), "MPLK");  // the key's positions 1, 26, 27 and 36

  // A dash or an accented letter falls outside the letters and digits the token handles, and each
  // raises an invalid-call error.
  for (std::string fuera : {std::string("GOMJ-800101"), std::string("PEÑA800101")}) {
    try {
      Publico::GeneraToken(fuera);
      ADD_FAILURE() << fuera;
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.number(), vb::ErrorNumber::InvalidCall) << fuera;
    }
  }
  std::string largo(256, 'A');
  // A text of 256 characters throws too.
  EXPECT_THROW(Publico::GeneraToken(largo), vb::Error);
}

TEST_F(ServicioEmpresa, AValidExceptionOrTheSwitchedOffCheckPassWithoutAskingTheService) {
  excepcion("GOMJ-800101-AB1", "2024-06-14");  // valid through the login's date
  std::string rfc = "GOMJ-800101-AB1";
  // An exception still valid on the login's date passes without calling the service, and the RFC
  // keeps its dashes.
  EXPECT_TRUE(Publico::ValidaRfcSAT(rfc));
  EXPECT_EQ(rfc, "GOMJ-800101-AB1") << "untouched";

  parametro14("N");
  std::string otro = "LOPE-900202-XY9";
  // This RFC has no exception; it passes only because parameter 14 is "N".
  EXPECT_TRUE(Publico::ValidaRfcSAT(otro));

  // Neither pass reached the server, showed a box or changed the mouse pointer.
  EXPECT_TRUE(servicio_.calls().empty());
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_TRUE(driver_.pointerHistory().empty()) << "the pointer never changed";
}

TEST_F(ServicioEmpresa, TheServiceDecidesOtherwise) {
  excepcion("GOMJ-800101-AB1", "2024-06-13");  // expired the day before the login
  parametro14("n");                              // not exactly "N": the check runs
  // The reply is split at the first "|" and the remainder must equal EXISTE exactly, case
  // included. A reply with no "|" is compared whole, so "x|y|EXISTE" fails because "y|EXISTE" is
  // what gets compared.
  struct Caso {
    std::string respuesta;
    bool valido;
  } casos[] = {
      {"SAT 2024|EXISTE", true},
      {"EXISTE", true},
      {"x|y|EXISTE", false},  // only what follows the first "|" counts
      {"existe", false},
      {"NO EXISTE", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta);
    servicio_.reply("RfcExiste", c.respuesta);
    const std::size_t cajas = driver_.boxes().size();
    // The exception has expired and the parameter is not exactly "N", so every case calls the
    // service.
    std::string rfc = "gomj-800101-ab1";
    if (!c.valido) driver_.answer(forms::vbOK, "El RFC: GOMJ800101AB1 No está Inscrito en el SAT. Favor de Verificar");
    EXPECT_EQ(Publico::ValidaRfcSAT(rfc), c.valido);
    // After the call the RFC has lost its dashes and is uppercase. The service receives the token
    // first and then that RFC.
    EXPECT_EQ(rfc, "GOMJ800101AB1");
    EXPECT_EQ(servicio_.calls().back().values, (std::vector<std::string>{"RPV6DKKVKVMVV", "GOMJ800101AB1"}));
    // A refusal adds exactly one critical box; a pass adds none.
    EXPECT_EQ(driver_.boxes().size(), cajas + (c.valido ? 0 : 1));
    if (!c.valido) {
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
      EXPECT_EQ(driver_.lastBox().title, "Velquor");
    }
    // The pointer goes back to 0 whether the check passes or is refused.
    EXPECT_EQ(driver_.mousePointer(), 0) << "restored";
    EXPECT_EQ(driver_.pointerHistory().back(), 0);
  }
  EXPECT_EQ(servicio_.calls().size(), std::size(casos));
}

TEST_F(ServicioEmpresa, AnRfcWithAnAmpersandGoesWithAnEmptyTokenAndItsLettersAsTheyAre) {
  // A reply with nothing before the bar still passes on the part after it.
  servicio_.reply("RfcExiste", "|EXISTE");
  std::string rfc = "a&b-800101-ab1";
  EXPECT_TRUE(Publico::ValidaRfcSAT(rfc));
  ASSERT_EQ(servicio_.calls().size(), 1u);
  // With an ampersand the token is left empty and the RFC keeps its case, though its dashes are
  // still removed.
  EXPECT_EQ(servicio_.calls()[0].values, (std::vector<std::string>{"", "a&b800101ab1"}));
}

TEST_F(ServicioEmpresa, WithoutAnAddressOrWithAFailingServiceTheCheckSaysWhyAndRefuses) {
  const std::string sinDireccion =
      "No está configurada la URL para el acceso al Web Service. Comuníquese con Informática";
  // Having no desk row and having an address of blanks both refuse with the same critical box
  // before any call is made.
  for (const char* tabla : {"DELETE FROM c_numope", "UPDATE c_numope SET urlcfd = '   '"}) {
    SCOPED_TRACE(tabla);
    database_.exec(tabla);
    std::string rfc = "GOMJ-800101-AB1";
    driver_.answer(forms::vbOK, sinDireccion);
    EXPECT_FALSE(Publico::ValidaRfcSAT(rfc));
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_EQ(driver_.mousePointer(), 0);
  }

  database_.exec("INSERT INTO c_numope (numope, urlcfd) VALUES (1, '" + servicio_.rpcUrl() + "')");
  // The server answers with an error, and its text is shown after a fixed prefix.
  servicio_.reply("RfcExiste", "!fault El servicio del SAT no responde");
  std::string rfc = "GOMJ-800101-AB1";
  driver_.answer(forms::vbOK, "Ocurrió el siguiente Error: El servicio del SAT no responde");
  EXPECT_FALSE(Publico::ValidaRfcSAT(rfc));
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(driver_.mousePointer(), 0);
}

TEST_F(ServicioEmpresa, AnExceptionRowReadsBackAsTypedAndAMissingOneKeepsTheRfc) {
  excepcion("GOMJ-800101-AB1", "2024-07-31");
  g_RfcExc registro;
  // Trae ignores case, but RFC then holds the text exactly as stored.
  ASSERT_TRUE(registro.Trae("gomj-800101-ab1"));  // looked up without regard to case
  EXPECT_EQ(registro.RFC, "GOMJ-800101-AB1");
  EXPECT_EQ(registro.Nombre, "CONTRIBUYENTE");
  EXPECT_EQ(registro.Vigencia, vb::Date::serial(2024, 7, 31));
  EXPECT_EQ(registro.Fecapli, vb::Date::serial(2024, 6, 1));

  registro.RFC = "XAXX-010101-000";
  // A missing RFC keeps the RFC set by the caller, sets the id to 0, clears the name, puts
  // Vigencia on the server date and Fecapli on the 1980 no-date.
  EXPECT_FALSE(registro.Trae("XAXX-010101-000"));
  EXPECT_EQ(registro.RFC, "XAXX-010101-000");
  EXPECT_EQ(registro.IDRegistro, 0);
  EXPECT_EQ(registro.Nombre, "");
  EXPECT_EQ(registro.Vigencia, Publico::vg_FechaServidor);
  EXPECT_EQ(registro.Fecapli, vb::Date::noDate1980());

  // Saved as a new exception, it is recorded under its user and the login's date.
  registro.Nombre = "PUBLICO EN GENERAL";
  registro.Motivo = "VENTA DE MOSTRADOR";
  registro.Usuario = "ADMIN";
  registro.Vigencia = vb::Date::serial(2024, 12, 31);
  // Guarda writes fecapli as the login's date, whatever Fecapli held, and keeps Vigencia as given.
  registro.Guarda();
  EXPECT_EQ(database_.scalar("SELECT rfc || ' ' || usuario || ' ' || fecapli || ' ' || vigencia FROM g_rfc_exc"
                             " WHERE nombre = 'PUBLICO EN GENERAL'"),
            "XAXX-010101-000 ADMIN 2024-06-14 2024-12-31");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(ServicioEmpresa, AnEmailGoesWithItsTenValuesInOrderAndOkInAnyCaseIsSent) {
  servicio_.reply("EnviarCorreo", "ok");
  EXPECT_TRUE(Publico::EnviaCorreo("AUTOMOTRIZ DEMO", "ventas@demo.mx", "JUAN PEREZ|juan@correo.mx",
                                   "juan@correo.mx", "Su cotización", "RIO|2025|329,900.00", "VENTAS1", "AP1", 1, 0));
  ASSERT_EQ(servicio_.calls().size(), 1u);
  EXPECT_EQ(servicio_.calls()[0].operation, "EnviarCorreo");
  // All ten arguments reach the service in order, with the two integers sent as their decimal
  // text.
  EXPECT_EQ(servicio_.calls()[0].values,
            (std::vector<std::string>{"AUTOMOTRIZ DEMO", "ventas@demo.mx", "JUAN PEREZ|juan@correo.mx",
                                      "juan@correo.mx", "Su cotización", "RIO|2025|329,900.00", "VENTAS1", "AP1", "1",
                                      "0"}));
  // The lowercase "ok" counts as sent, so the reply is compared without regard to case.
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_EQ(driver_.mousePointer(), 0);
  ASSERT_FALSE(driver_.pointerHistory().empty());
  EXPECT_EQ(driver_.pointerHistory().front(), 11) << "the hourglass while the service works";
}

TEST_F(ServicioEmpresa, AnEmailTheServiceRefusesOrCannotTakeIsReported) {
  servicio_.reply("EnviarCorreo", "Buzón lleno");
  // The refusal's box shows the third argument (the name-and-address text) followed by the
  // service's reply.
  driver_.answer(forms::vbOK, "Hubo Un Error al Enviar el Correo a la siguiente Dirección: JUAN|juan@correo.mx Buzón lleno");
  EXPECT_FALSE(Publico::EnviaCorreo("A", "a@demo.mx", "JUAN|juan@correo.mx", "juan@correo.mx", "S", "", "U", "AP1", 1, 0));
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);

  database_.exec("DELETE FROM c_numope");
  driver_.answer(forms::vbOK, "Ocurrió el siguiente Error: No se indicó la dirección de la descripción del servicio");
  // Without a desk row the call never reaches the server; the call count stays at the one from the
  // refused email.
  EXPECT_FALSE(Publico::EnviaCorreo("A", "a@demo.mx", "JUAN|juan@correo.mx", "juan@correo.mx", "S", "", "U", "AP1", 1, 0));
  EXPECT_EQ(driver_.mousePointer(), 0);
  EXPECT_EQ(servicio_.calls().size(), 1u);
}

}  // namespace

// The installation's wait for outside servers (ZEN_ESPERA_SERVICIOS): how it is read, and every
// client giving up, with its reason, on a peer that takes the connection and never answers and
// on a connection that never completes. Times are only bounded loosely: how fast is bench/'s.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/net/ftp.h"
#include "platform/net/http.h"
#include "platform/net/soap.h"
#include "tests/support/puertos_mudos.h"

namespace {

using zen::testing::EsperaDeServicios;
using zen::testing::PuertoLleno;
using zen::testing::PuertoMudo;

// Each test's setting goes back to the one it found.
class Espera : public ::testing::Test {
 protected:
  static void pon(const char* segundos) { EsperaDeServicios::pon(segundos); }

 private:
  EsperaDeServicios anterior_{std::getenv(net::kWaitVariable)};
};

TEST_F(Espera, TheInstallationSetsItInWholeSeconds) {
  struct Caso {
    const char* valor;
    long ms;
  } casos[] = {
      {nullptr, net::kDefaultWaitMs}, {"", net::kDefaultWaitMs},   {"3", 3000},
      {"600", 600000},                {"601", net::kDefaultWaitMs}, {"0", net::kDefaultWaitMs},
      {"-2", net::kDefaultWaitMs},    {"2.5", net::kDefaultWaitMs}, {"diez", net::kDefaultWaitMs},
      {"4 ", net::kDefaultWaitMs},
  };
  EXPECT_EQ(net::kDefaultWaitMs, 10000);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor ? std::string("\"") + c.valor + "\"" : "unset");
    pon(c.valor);
    EXPECT_EQ(net::waitLimitMs(), c.ms);
  }
}

TEST_F(Espera, EveryClientGivesUpOnASilentPeerAndOnAConnectionThatNeverCompletes) {
  pon("1");
  PuertoMudo mudo;
  PuertoLleno lleno;
  struct Par {
    const char* nombre;
    std::string direccion;
    std::string razon;  // how the reason begins
  } pares[] = {
      {"a peer that never answers", mudo.direccion(), "No hubo respuesta de "},
      {"a connection that never completes", lleno.direccion(), "No se pudo conectar con "},
  };
  struct Cliente {
    const char* nombre;
    std::string esquema;
    std::function<void(const std::string&)> llama;
  } clientes[] = {
      {"the service description", "http://", [](const std::string& d) { net::SoapClient("http://" + d + "/servicio?wsdl"); }},
      {"a plain request", "http://", [](const std::string& d) { net::post("http://" + d + "/sms", "cmd=1", {}); }},
      {"an FTP session", "ftp://", [](const std::string& d) { net::FtpConnection(d, "zentrolia", "clave"); }},
  };
  for (const Par& p : pares) {
    for (const Cliente& c : clientes) {
      SCOPED_TRACE(std::string(c.nombre) + " against " + p.nombre);
      const auto inicio = std::chrono::steady_clock::now();
      try {
        c.llama(p.direccion);
        ADD_FAILURE() << "no failure";
      } catch (const net::Error& e) {
        const std::string texto = e.what();
        EXPECT_EQ(e.kind(), net::ErrorKind::Timeout) << texto;
        EXPECT_EQ(texto.rfind(p.razon + c.esquema + p.direccion, 0), 0u) << texto;
        EXPECT_NE(texto.find(" en 1000 ms (tiempo de espera agotado)"), std::string::npos) << texto;
      }
      EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
    }
  }
}

TEST_F(Espera, ACallersLongerLimitStillGivesUpConnectingAfterTheInstallationsWait) {
  // The order-status calls may wait 30 s for their answer; not to connect.
  pon("1");
  PuertoLleno lleno;
  const auto inicio = std::chrono::steady_clock::now();
  try {
    net::get("http://" + lleno.direccion() + "/gateway/?wsdl", 30000);
    ADD_FAILURE() << "no failure";
  } catch (const net::Error& e) {
    EXPECT_EQ(e.kind(), net::ErrorKind::Timeout) << e.what();
    EXPECT_EQ(std::string(e.what()),
              "No se pudo conectar con http://" + lleno.direccion() + "/gateway/?wsdl en 1000 ms (tiempo de espera agotado)");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
}

}  // namespace

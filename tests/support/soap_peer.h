#pragma once
// The loopback SOAP server of the tests (tests/support/soap_server.py, python3-spyne), started
// for one test and stopped with it:
//
//   zen::testing::SoapPeer servicio;
//   servicio.reply("RfcExiste", "x|EXISTE");
//   net::SoapClient(servicio.documentUrl()).call("RfcExiste", {"TOKEN", "GOMJ800101AB1"});
//   servicio.calls();   // {{"RfcExiste", {"TOKEN", "GOMJ800101AB1"}}}
//
// It publishes the company web service (EnviarCorreo, RfcExiste) twice: document/literal as
// spyne publishes it, and in RPC style; and the makers' gateway (Consulta, "000|1" unless told),
// whose interfaces may each answer their own text (reply("Consulta.KMM_PROCESS_CONTRACT", ...));
// and the maker Kia's service-order interface (a Consulta of five texts, "200" unless told),
// recorded as the operation "Ordenes", whose operations may each answer their own text
// (reply("Ordenes.save", ...)).
// A reply text may instead make the operation fail ("!fault TEXT", "!http CODE", "!garbage") or
// answer late ("!sleep SECONDS"); see the server.
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zen::testing {

class SoapPeer {
 public:
  SoapPeer();   // throws std::runtime_error when the server does not start
  ~SoapPeer();  // stops the server and removes its folder
  SoapPeer(const SoapPeer&) = delete;
  SoapPeer& operator=(const SoapPeer&) = delete;

  int port() const { return port_; }
  std::string documentUrl() const;  // the document/literal description
  std::string rpcUrl() const;       // the RPC description
  std::string gatewayUrl() const;   // the makers' gateway description
  std::string ordenesUrl() const;   // the Kia service-order interface's description
  std::string base() const;         // "http://127.0.0.1:<port>"

  // What `operation` answers from now on ("Consulta.<interface>" for one gateway interface,
  // "Ordenes" or "Ordenes.<list|save|get>" for the service-order interface).
  void reply(const std::string& operation, const std::string& text) const;

  struct Call {
    std::string operation;
    std::vector<std::string> values;
  };
  // Every call the server received, in order.
  std::vector<Call> calls() const;

 private:
  void stop();

  std::filesystem::path folder_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace zen::testing

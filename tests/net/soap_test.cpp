// The SOAP client against a real SOAP server on the loopback interface (python3-spyne), which
// publishes the company web service in document/literal style and in RPC style.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/net/soap.h"
#include "tests/support/soap_peer.h"

namespace {

using zen::testing::SoapPeer;

// Pairs a label with a pointer to the SoapPeer member that returns that style's description
// address, so the tests loop over both styles with (servicio.*style.url)().
struct Style {
  const char* name;
  std::string (SoapPeer::*url)() const;
};
const Style kStyles[] = {{"document", &SoapPeer::documentUrl}, {"rpc", &SoapPeer::rpcUrl}};

class SoapClient : public ::testing::Test {
 protected:
  SoapPeer servicio;
};

// Runs the call and returns the kind of the net::Error it throws, copying the message into text
// when it is given; a call that returns normally is recorded as a test failure and reported as
// Call.
net::ErrorKind failureOf(const std::function<void()>& call, std::string* text = nullptr) {
  try {
    call();
  } catch (const net::Error& e) {
    if (text) *text = e.what();
    return e.kind();
  }
  ADD_FAILURE() << "the call did not fail";
  return net::ErrorKind::Call;
}

TEST_F(SoapClient, ValuesGoByPositionAndTheReplyComesBackInBothStyles) {
  // Sets the peer's answer for each operation.
  servicio.reply("RfcExiste", "SAT|EXISTE");
  servicio.reply("EnviarCorreo", "ok");
  // Ten values covering accented letters, XML special characters, a pipe and mixed line endings,
  // all of which must arrive unchanged.
  const std::vector<std::string> correo = {
      "AUTOS DEMO S.A. DE C.V.", "ventas@autosdemo.mx", "JOSÉ PÉREZ|jperez@correo.mx", "jperez@correo.mx",
      "Cotización <nueva> & más", "línea 1\rlínea 2\r\nlínea 3\n|dato2|", "VENDEDOR1", "AP1", "12", "0"};
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    net::SoapClient cliente((servicio.*style.url)());
    EXPECT_EQ(cliente.call("RfcExiste", {"RPV6DKKVKVMVV", "GOMJ800101AB1"}), "SAT|EXISTE");
    EXPECT_EQ(cliente.call("EnviarCorreo", correo), "ok");
  }
  const auto calls = servicio.calls();
  // Two calls per style, in order: RfcExiste and then EnviarCorreo, so entries 0 and 2 are
  // RfcExiste and entries 1 and 3 are EnviarCorreo.
  ASSERT_EQ(calls.size(), 4u);
  for (std::size_t i : {0u, 2u}) {
    EXPECT_EQ(calls[i].operation, "RfcExiste");
    EXPECT_EQ(calls[i].values, (std::vector<std::string>{"RPV6DKKVKVMVV", "GOMJ800101AB1"}));
    EXPECT_EQ(calls[i + 1].operation, "EnviarCorreo");
    // The line endings arrive as they were; the two numbers as the 16-bit values 12 and 0.
    EXPECT_EQ(calls[i + 1].values, correo);
  }
}

TEST_F(SoapClient, EmptyValuesAndAnEmptyReplyTravelAsEmptyText) {
  servicio.reply("RfcExiste", "");
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    // Both the empty first value and the empty reply make the round trip as empty strings, in both
    // styles.
    EXPECT_EQ(net::SoapClient((servicio.*style.url)()).call("RfcExiste", {"", "XAXX010101000"}), "");
  }
  const auto calls = servicio.calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].values, (std::vector<std::string>{"", "XAXX010101000"}));
  EXPECT_EQ(calls[1].values, (std::vector<std::string>{"", "XAXX010101000"}));
}

TEST_F(SoapClient, TheDescriptionNamesTheEndpointAndEachOperationsValuesInOrder) {
  net::SoapClient document(servicio.documentUrl());
  // The endpoint comes from the description itself, a path under the peer's base, and not from the
  // address the description was read from.
  EXPECT_EQ(document.description().endpoint, servicio.base() + "/empresa/");
  const net::SoapOperation* rfc = document.description().find("RfcExiste");
  ASSERT_NE(rfc, nullptr);
  // Document style: not RPC, the wrapper element is named after the operation, and the values are
  // named in the order of the call.
  EXPECT_FALSE(rfc->rpc);
  EXPECT_EQ(rfc->wrapper.local, "RfcExiste");
  ASSERT_EQ(rfc->values.size(), 2u);
  EXPECT_EQ(rfc->values[0].name.local, "token");
  EXPECT_EQ(rfc->values[1].name.local, "rfc");

  net::SoapClient rpc(servicio.rpcUrl());
  const net::SoapOperation* correo = rpc.description().find("EnviarCorreo");
  ASSERT_NE(correo, nullptr);
  EXPECT_TRUE(correo->rpc);
  EXPECT_TRUE(correo->encoded);
  ASSERT_EQ(correo->values.size(), 10u);
  EXPECT_EQ(correo->values[9].name.local, "opcion");
  // The tenth value is declared short, which is why the numbers travel as 16-bit values.
  EXPECT_EQ(correo->values[9].typeLocal, "short");
}

TEST_F(SoapClient, EachFailureGivesItsReason) {
  std::string text;

  // A fault carries the service's own words, in both styles.
  servicio.reply("RfcExiste", "!fault Servicio del SAT fuera de línea");
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    net::SoapClient cliente((servicio.*style.url)());
    EXPECT_EQ(failureOf([&] { cliente.call("RfcExiste", {"T", "R"}); }, &text), net::ErrorKind::Fault);
    EXPECT_EQ(text, "Servicio del SAT fuera de línea");
  }

  // An answer later than the caller's bound.
  servicio.reply("RfcExiste", "!sleep 5");
  {
    // A 300 ms bound against a reply that is made to wait; the reason must name the bound.
    net::SoapClient cliente(servicio.documentUrl(), 300);
    EXPECT_EQ(failureOf([&] { cliente.call("RfcExiste", {"T", "R"}); }, &text), net::ErrorKind::Timeout);
    EXPECT_NE(text.find("300 ms"), std::string::npos) << text;
  }

  // An HTTP error without a fault, and an answer that is not XML.
  servicio.reply("EnviarCorreo", "!http 503");
  net::SoapClient rpc(servicio.rpcUrl());
  const std::vector<std::string> diez(10, "1");
  EXPECT_EQ(failureOf([&] { rpc.call("EnviarCorreo", diez); }, &text), net::ErrorKind::Http);
  EXPECT_NE(text.find("503"), std::string::npos) << text;
  servicio.reply("EnviarCorreo", "!garbage");
  EXPECT_EQ(failureOf([&] { rpc.call("EnviarCorreo", diez); }), net::ErrorKind::Reply);

  // Calls that do not fit the description are refused before anything is sent.
  const std::size_t sent = servicio.calls().size();
  EXPECT_EQ(failureOf([&] { rpc.call("Inexistente", {}); }, &text), net::ErrorKind::Call);
  EXPECT_NE(text.find("Inexistente"), std::string::npos);
  // RfcExiste takes two values, so a single one is refused before sending.
  EXPECT_EQ(failureOf([&] { rpc.call("RfcExiste", {"solo uno"}); }), net::ErrorKind::Call);
  EXPECT_EQ(servicio.calls().size(), sent);
}

TEST_F(SoapClient, ADescriptionThatCannotBeHadGivesItsReason) {
  std::string text;
  // An empty address and a blank one are both Address errors.
  EXPECT_EQ(failureOf([] { net::SoapClient(""); }, &text), net::ErrorKind::Address);
  EXPECT_EQ(text, "No se indicó la dirección de la descripción del servicio");
  EXPECT_EQ(failureOf([] { net::SoapClient("   "); }), net::ErrorKind::Address);
  // A description path that does not exist answers 404, which is reported as Http.
  EXPECT_EQ(failureOf([&] { net::SoapClient(servicio.base() + "/nada?wsdl"); }, &text), net::ErrorKind::Http);
  EXPECT_NE(text.find("404"), std::string::npos) << text;

  // Nobody listens on a port the server held and gave back.
  std::string cerrado;
  {
    SoapPeer otro;
    cerrado = otro.documentUrl();
  }
  // The port was given back, so the connection is refused outright: Transport, not Timeout.
  EXPECT_EQ(failureOf([&] { net::SoapClient(cerrado, 2000); }), net::ErrorKind::Transport);
}

TEST(ServiceDescription, TextThatIsNotAUsableDescriptionIsRefused) {
  const char* const cases[] = {
      "no es XML <",
      "<html><body>Hola</body></html>",
      // A description whose only port is not a SOAP one.
      "<definitions xmlns='http://schemas.xmlsoap.org/wsdl/' targetNamespace='urn:x'>"
      "<service name='S'><port name='P' binding='B'/></service></definitions>",
  };
  for (const char* wsdl : cases) {
    SCOPED_TRACE(wsdl);
    // Only parse is used here; no network is involved.
    EXPECT_EQ(failureOf([&] { net::ServiceDescription::parse(wsdl); }), net::ErrorKind::Description);
  }
}

}  // namespace

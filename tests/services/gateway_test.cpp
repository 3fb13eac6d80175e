// The makers' gateway clients against the loopback gateway: the reading of a reply, the address
// from the parameter rows, the parameter string of every member, the Hyundai repair-order
// switch, the failures and the busy pointer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vb/error.h"
#include "services/hyu_interface.h"
#include "services/kia_interface.h"
#include "tests/services/fixture.h"
#include "tests/support/vb_error.h"

namespace {

using Llamada = std::vector<std::string>;
using zen::testing::SoapPeer;
// Expected in every case where no usable address row exists, always with the critical icon, and no
// request then reaches the gateway.
constexpr const char* kSinDireccion =
    "No está configurada la URL para el acceso al Web Service. Comuníquese con Informática";

class GatewayClients : public zen::testing::Gateway {
 protected:
  // The pointer went busy during the call and is normal again.
  void punteroNormal() {
    // A non-empty history shows the pointer changed during the call. Because ASSERT returns only
    // from this helper, a failure here does not stop the calling loop.
    ASSERT_FALSE(driver_.pointerHistory().empty());
    EXPECT_EQ(driver_.mousePointer(), 0);
  }
};

// The first three characters decide: "000" accepts and anything else rejects. The log id is read
// from the fifth character on. "000|4711" gives 4711, while "0004711" gives 711. "00" is too short
// to hold "000" and is rejected with an empty description.
TEST_F(GatewayClients, TheReplyDecidesAndCarriesTheLogId) {
  struct Caso {
    std::string respuesta;
    bool aceptada;
    std::string caja;  // the error box; none when accepted
    std::optional<std::int32_t> idBitacora;  // nothing: reading it fails
  } casos[] = {
      {"000|4711", true, "", 4711},
      {"0004711", true, "", 711},  // the fourth character is skipped, whatever it is
      {"000", true, "", std::nullopt},
      {"001|Dealer inválido", false, "Ocurrió el siguiente Error: Dealer inválido", 99},
      {"", false, "Ocurrió el siguiente Error: ", 99},
      {"00", false, "Ocurrió el siguiente Error: ", 99},
      {"0001", true, "", std::nullopt},  // accepted, with an empty log id
  };

  // One Kia_Interface serves every case, so each case must reset the log id before its call.
  Kia_Interface kia;  // one instance, as the bulk cancellation reuses it
  for (const Caso& c : casos) {
    SCOPED_TRACE("respuesta '" + c.respuesta + "'");
    servicio_.reply("Consulta", c.respuesta);
    // Setting 99 before each call shows that a rejected reply leaves the log id untouched, while
    // an accepted one replaces it, or makes it unreadable when nothing follows the fourth
    // character.
    kia.IDBitacora(99);
    if (!c.aceptada) driver_.expectBox(c.caja, forms::vbCritical);
    EXPECT_EQ(kia.Get_Process_Contract("D1234", 10567, 3), c.aceptada);
    // The call carries the interface name, then the arguments joined with "|", whatever the reply
    // says.
    EXPECT_EQ(llamadas().back(), (Llamada{"KMM_PROCESS_CONTRACT", "D1234|10567|3"}));
    if (c.idBitacora) {
      EXPECT_EQ(kia.IDBitacora(), *c.idBitacora);
    } else {
      EXPECT_VB_ERROR((void)kia.IDBitacora(), vb::ErrorNumber::TypeMismatch);
    }
    punteroNormal();
  }
  // Every case sends exactly one call, rejected replies included, because the reply is only read
  // after the request went out.
  EXPECT_EQ(llamadas().size(), std::size(casos));
}

TEST_F(GatewayClients, WithoutAnAddressNothingIsSent) {
  struct Caso {
    const char* fila;
  } casos[] = {
      {"DELETE FROM g_parame"},
      {"UPDATE g_parame SET status = 'B'"},
      {"UPDATE g_parame SET valtext = NULL"},  // an active row without text
  };
  // Each case starts from one valid row (module G, number 5) with the double's URL, then spoils it
  // in its own way.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila);
    database_.exec("DELETE FROM g_parame");
    parametro({.modulo = "G", .numero = 5, .valtext = servicio_.gatewayUrl()});
    database_.exec(c.fila);
    Hyu_Interface hyundai;  // a new instance has no address of its own
    hyundai.IDBitacora(5);
    driver_.expectBox(kSinDireccion, forms::vbCritical);
    EXPECT_FALSE(hyundai.Get_Process_Contract("D1234", 100, 3));
    // The refusal happens before anything is sent, so the log id set just before survives.
    EXPECT_EQ(hyundai.IDBitacora(), 5);
    punteroNormal();
  }
  EXPECT_TRUE(llamadas().empty());
}

// An instance remembers the last address it read. A missing or inactive row lets it keep that
// address, but an active row with NULL text clears it and refuses.
TEST_F(GatewayClients, AReusedInstanceKeepsItsAddressOnlyWhileTheRowIsMissing) {
  Kia_Interface kia;
  EXPECT_TRUE(kia.Get_Process_Contract("D1234", 100, 3));
  EXPECT_EQ(kia.Url(), servicio_.gatewayUrl());

  // With status 'B' the row no longer counts, so the address stored at the first call is used and
  // the call still reaches the double.
  database_.exec("UPDATE g_parame SET status = 'B'");
  EXPECT_TRUE(kia.Get_Process_Contract("D1234", 101, 3));  // the address of the previous call
  EXPECT_EQ(llamadas().size(), 2u);

  // Here the row is found but empty, which wipes the stored address (Url() becomes "") and shows
  // the box instead of calling.
  database_.exec("UPDATE g_parame SET status = 'A', valtext = NULL");
  driver_.expectBox(kSinDireccion, forms::vbCritical);
  EXPECT_FALSE(kia.Get_Process_Contract("D1234", 102, 3));
  EXPECT_EQ(kia.Url(), "");
  EXPECT_EQ(llamadas().size(), 2u);

  // Every call reads the row again: a new address is used at once.
  SoapPeer otro;
  // The address comes from a second double. The call reaching it shows the row is read again on
  // each call rather than taken from the instance.
  database_.exec("UPDATE g_parame SET valtext = '" + otro.gatewayUrl() + "'");
  EXPECT_TRUE(kia.Get_Process_Contract("D1234", 103, 3));
  ASSERT_EQ(otro.calls().size(), 1u);
  EXPECT_EQ(otro.calls()[0].values, (Llamada{"KMM_PROCESS_CONTRACT", "D1234|103|3"}));
}

// Kia members send KMM_ names and Hyundai members HMM_ names, with arguments joined by "|". The
// Hyundai order-status number is padded to ten digits (57 becomes "0000000057") and is dropped
// when it is 0. An empty dealer still leaves its separator.
TEST_F(GatewayClients, EachMemberSendsItsInterfaceAndItsFields) {
  Kia_Interface kia;
  Hyu_Interface hyundai;
  struct Caso {
    std::function<bool()> llamada;
    Llamada enviada;
  } casos[] = {
      {[&] { return kia.Get_Vehicle_Order_Status("D1234"); }, {"KMM_GET_VEHICLE_ORDER_STATUS", "D1234"}},
      {[&] { return kia.Get_Recall_Campaign("D1234", "KNAB1234"); }, {"KMM_GET_RECALL_CAMPAIGN", "D1234|KNAB1234"}},
      {[&] { return kia.Get_Vehicle_ServiceHistory("D1234", "KNAB1234"); },
       {"KMM_GET_VEHICLE_SERVICE_HISTORY", "D1234|KNAB1234"}},
      {[&] { return kia.Get_Claim_History("D1234", "KNAB1234"); }, {"KMM_GET_CLAIM_HISTORY", "D1234|KNAB1234"}},
      {[&] { return kia.Get_Process_Contract("D1234", 10567, 3); }, {"KMM_PROCESS_CONTRACT", "D1234|10567|3"}},
      {[&] { return kia.Get_Process_Contract("D1234", 0, -3); }, {"KMM_PROCESS_CONTRACT", "D1234|0|-3"}},
      {[&] { return kia.Get_Process_Retail_Invoice("D1234", 88012, 3); },
       {"KMM_PROCESS_RETAIL_INVOICE", "D1234|88012|3"}},
      {[&] { return kia.Get_Process_Repair_Order("D1234", 5501, 2); }, {"KMM_PROCESS_REPAIR_ORDER", "D1234|5501|2"}},
      {[&] { return kia.Get_Process_Submit_PO("D1234", "MS-24-118"); },
       {"KMM_PROCESS_SUBMIT_PO_VIN_DATA", "D1234|MS-24-118"}},
      {[&] { return kia.Get_Process_Submit_Invoice("D1234", "MS-24-118"); },
       {"KMM_PROCESS_SUBMIT_INVOICE_DATA", "D1234|MS-24-118"}},
      // A "|" inside a field goes as it is: the gateway sees one field more.
      {[&] { return kia.Get_Recall_Campaign("D1|234", "KNAB"); }, {"KMM_GET_RECALL_CAMPAIGN", "D1|234|KNAB"}},
      {[&] { return hyundai.Get_Vehicle_Order_Status("D1234", 57); },
       {"HMM_GET_VEHICLE_ORDER_STATUS", "D1234|0000000057"}},
      {[&] { return hyundai.Get_Vehicle_Order_Status("D1234", 0); }, {"HMM_GET_VEHICLE_ORDER_STATUS", "D1234"}},
      {[&] { return hyundai.Get_Recall_Campaign("D1234", "KMHC"); }, {"HMM_GET_RECALL_CAMPAIGN", "D1234|KMHC"}},
      {[&] { return hyundai.Get_Vehicle_ServiceHistory("D1234", "KMHC"); },
       {"HMM_GET_VEHICLE_SERVICE_HISTORY", "D1234|KMHC"}},
      {[&] { return hyundai.Get_Claim_History("D1234", "KMHC"); }, {"HMM_GET_CLAIM_HISTORY", "D1234|KMHC"}},
      {[&] { return hyundai.Get_Process_Contract("D1234", 10567, 3); }, {"HMM_PROCESS_CONTRACT", "D1234|10567|3"}},
      {[&] { return hyundai.Get_Process_Retail_Invoice("", 88012, 3); }, {"HMM_PROCESS_RETAIL_INVOICE", "|88012|3"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.enviada[0] + " " + c.enviada[1]);
    EXPECT_TRUE(c.llamada());
    EXPECT_EQ(llamadas().back(), c.enviada);
    punteroNormal();
  }
  EXPECT_EQ(llamadas().size(), std::size(casos));
  // No member shows a box when the reply accepts.
  EXPECT_TRUE(driver_.boxes().empty());
}

// Only an active row (module S, number 12) whose text is exactly "S" sends the repair order. "N",
// lowercase "s" and NULL return true without sending. No row, or an inactive one, returns false.
// No case shows a box.
TEST_F(GatewayClients, TheHyundaiRepairOrderGoesOnlyWhileItsSwitchSaysS) {
  struct Caso {
    std::optional<zen::testing::Parametro> fila;
    bool resultado;
    bool enviada;
  } casos[] = {
      {std::nullopt, false, false},                                               // no row: False, silently
      {zen::testing::Parametro{.modulo = "S", .numero = 12, .valtext = "S", .status = "B"}, false, false},
      {zen::testing::Parametro{.modulo = "S", .numero = 12, .valtext = "N"}, true, false},  // switched off: done
      {zen::testing::Parametro{.modulo = "S", .numero = 12, .valtext = "s"}, true, false},
      {zen::testing::Parametro{.modulo = "S", .numero = 12, .valtext = std::nullopt}, true, false},
      {zen::testing::Parametro{.modulo = "S", .numero = 12, .valtext = "S"}, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila ? (c.fila->valtext.value_or("NULL") + " " + c.fila->status) : "sin renglón");
    // Only the switch rows are removed, so the address row stays and a sent call can reach the
    // double.
    database_.exec("DELETE FROM g_parame WHERE modulo = 'S'");
    if (c.fila) parametro(*c.fila);
    const std::size_t antes = llamadas().size();
    // A fresh instance per case keeps any address remembered from earlier cases out of play.
    EXPECT_EQ(Hyu_Interface().Get_Process_Repair_Order("D1234", 5501, 2), c.resultado);
    EXPECT_EQ(llamadas().size(), antes + (c.enviada ? 1 : 0));
    if (c.enviada) {
      EXPECT_EQ(llamadas().back(), (Llamada{"HMM_PROCESS_REPAIR_ORDER", "D1234|5501|2"}));
    }
    punteroNormal();
  }
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(GatewayClients, FailuresOnTheWayShowTheirDescriptionAndAnswerFalse) {
  Kia_Interface kia;
  kia.IDBitacora(42);

  // The text after the double's "!fault" marker becomes the description shown in the box.
  servicio_.reply("Consulta", "!fault El gateway no responde");
  driver_.expectBox("Ocurrió el siguiente Error: El gateway no responde", forms::vbCritical);
  EXPECT_FALSE(kia.Get_Process_Submit_PO("D1234", "MS-1"));
  punteroNormal();

  // A description that cannot be read: the port of a server that is gone.
  std::string muerto;
  {
    SoapPeer efimero;
    muerto = efimero.gatewayUrl();
  }
  database_.exec("UPDATE g_parame SET valtext = '" + muerto + "'");
  // The full prompt depends on the client's error text, so any prompt is accepted here and only
  // its start is checked afterwards through lastBox.
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(kia.Get_Process_Submit_PO("D1234", "MS-1"));
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: No se pudo comunicar con " + muerto, 0), 0u)
      << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  punteroNormal();

  // The configuration cannot be read.
  database_.exec("DROP TABLE g_parame");
  // Unlike a missing switch row, a failing configuration query shows the database's message. Both
  // the contract and the repair-order calls hit it before sending anything.
  driver_.expectBox("Ocurrió el siguiente Error: relation \"g_parame\" does not exist", forms::vbCritical);
  EXPECT_FALSE(Hyu_Interface().Get_Process_Contract("D1234", 1, 3));
  driver_.expectBox("Ocurrió el siguiente Error: relation \"g_parame\" does not exist", forms::vbCritical);
  EXPECT_FALSE(Hyu_Interface().Get_Process_Repair_Order("D1234", 1, 3));
  punteroNormal();

  // None of the failures changed the log id, and only the fault case actually reached the gateway.
  EXPECT_EQ(kia.IDBitacora(), 42);
  EXPECT_EQ(llamadas().size(), 1u);
}

// Slow: the gateway answers after the limit of the order-status members.
TEST_F(GatewayClients, AnOrderStatusQueryGivesUpAfterThirtySeconds) {
  // The double waits 40 s, longer than the 30000 ms limit named in the expected box, so this test
  // runs for about 30 s.
  servicio_.reply("Consulta", "!sleep 40");
  driver_.expectBox("Ocurrió el siguiente Error: No hubo respuesta de " + servicio_.base() +
                        "/gateway/ en 30000 ms (tiempo de espera agotado)",
                    forms::vbCritical);
  EXPECT_FALSE(Kia_Interface().Get_Vehicle_Order_Status("D1234"));
  punteroNormal();
}

}  // namespace

// The review window's decisions in a Kia dealer: the maker notices after an approval and a
// cancellation, the MySales link a credit approval needs, and the audit e-mail of an approval
// without cash-desk receipts, against the loopback gateway and company web service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/frm_kia_mysales.h"
#include "tests/review/decisiones.h"
#include "tests/support/soap_peer.h"

namespace {

using Llamada = std::vector<std::string>;
using Llamadas = std::vector<Llamada>;

// The one gateway call a sales approval of plan 2001 makes, as llamadas() records it: the contract
// interface and a parameter string carrying the plan number 2001.
const Llamada kContrato{"KMM_PROCESS_CONTRACT", "K0412|2001|1"};

// A Kia dealer on top of the decisions world, with the gateway URL pointed at the loopback peer
// servicio_, so every notice, mail and reply can be checked and scripted per test.
class KiaDecisions : public zen::testing::Decisiones {
 protected:
  // Set in the constructor so the company is already a Kia dealer when Decisiones::SetUp runs.
  KiaDecisions() {
    empresa_.tipdis = "K";
    empresa_.codact = "1";
  }
  void SetUp() override {
    Decisiones::SetUp();
    // Parameter G 5 holds the gateway address, so the window's notices reach servicio_.
    parametro({.modulo = "G", .numero = 5, .valtext = servicio_.gatewayUrl()});
    // The unnest yields one row per payment form, here two: forms 'C' and 'F', both for module
    // 'V', new units, warehouse 1 and portfolio 'CV'.
    sql("INSERT INTO a_parint (modulo, tipuni, tipven, venta, forma, almacen, cartera)"
        " SELECT 'V', 'N', '', '', f, 1, 'CV' FROM unnest(ARRAY['C', 'F']) AS f");
    cuentaCliente({});
  }

  // The plan's pending row in the Kia send log, as the plan's save leaves it.
  void pendiente(std::int32_t numope, int enviado = 0) {
    // The default enviado 0 marks the row as not yet sent; the credit tests pass 1 for a contract
    // already sent with the sales approval.
    sql("INSERT INTO v_kia_bitacora_envios (referencia, tipodocto, tipo, enviado) VALUES ($1, 'P', 'P', $2)",
        {numope, static_cast<std::int32_t>(enviado)});
  }
  std::string bitacora() const {
    // Each log row as tipo followed by enviado, comma-joined: one unsent 'P' row reads "P0", a
    // cancelled one "C0"; the coalesce gives "(ninguno)" because string_agg over no rows is NULL.
    return valor("SELECT coalesce(string_agg(tipo || enviado, ','), '(ninguno)') FROM v_kia_bitacora_envios");
  }
  // The gateway calls received, each as the interface name and the parameter string.
  Llamadas llamadas() const {
    Llamadas r;
    // Only "Consulta" operations count, so a mail sent through the same peer as "EnviarCorreo"
    // stays out of the comparison with kContrato.
    for (const auto& c : servicio_.calls())
      if (c.operation == "Consulta") r.push_back(c.values);
    return r;
  }
  // The branch and the salesperson take part in MySales: a credit review offers the link.
  void conMySales() {
    // Both flags are needed: branch 1 and salesperson 12 are those of every plan these tests
    // build.
    sql("UPDATE v_locali SET mysales = 'S' WHERE clave = 1");
    sql("UPDATE v_agente SET mysales = 'S' WHERE nume = 12");
  }
  // The lead opens `dias` days before the server's date; the credit test expects the 20-day lead
  // listed ahead of the 12-day one.
  void lead(const std::string& leadid, int dias) {
    sql("INSERT INTO kia_api_mslead (dealercode, leadid, leadopendate, customertype, firstname, lastname1, lastname2,"
        " companyname, salesconsultantname, modelcode, version, modelyear, baseprice, gapinsurancecost, accessorycost,"
        " downpayment, tradeinvalue, status) VALUES ('K0412', $1, current_date - $2::integer, 'P', 'JUAN', 'PEREZ',"
        " 'LOPEZ', '', 'LAURA MENDEZ ORTIZ', 'RIO', 'RIO SEDAN LX TM', 2025, 329900, 0, 0, 65980, 0, 'N')",
        {leadid, static_cast<std::int32_t>(dias)});
  }

  zen::testing::SoapPeer servicio_;
};

// The gateway refuses the contract with "001|Dealer inválido"; the box shows only the text after
// the bar, yet the approval stays: plan "V", unit "Z", log row still "P0".
TEST_F(KiaDecisions, ASalesApprovalSendsTheContractOnlyAndAFailedNoticeLeavesThePlanApproved) {
  plan({.numope = 2001});
  pendiente(2001);
  servicio_.reply("Consulta.KMM_PROCESS_CONTRACT", "001|Dealer inválido");
  revisaPagos();
  driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Ocurrió el siguiente Error: Dealer inválido", forms::vbCritical);
  auto& w = abre(2001, "V");
  // No MySales setup here, and the link button stays hidden in this sales review.
  EXPECT_FALSE(w.SSRibbon1[5].Visible());
  driver_.click(w.SSRibbon1[0]);

  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(llamadas(), Llamadas{kContrato});
  EXPECT_EQ(status(2001), "V");
  EXPECT_EQ(estadoUnidad(), "Z");
  EXPECT_EQ(bitacora(), "P0") << "the plan stays pending for the re-send window";
  // The busy pointer is back to the default 0 after the error box.
  EXPECT_EQ(driver_.mousePointer(), 0);
}

TEST_F(KiaDecisions, ACreditApprovalNeedsTheMySalesLinkAndThenSendsItsPurchaseOrder) {
  conMySales();
  lead("MS-24-000118", 20);
  lead("MS-24-000131", 12);
  plan({.numope = 2001, .status = "V", .tipope = 6});
  pendiente(2001, 1);  // the contract went out with the sales approval
  auto& w = abre(2001, "C");
  // With both MySales flags set, the credit review shows the link button at index 5.
  ASSERT_TRUE(w.SSRibbon1[5].Visible());

  // No link yet: refused, nothing written, nothing sent.
  driver_.expectBox("Debe Relacionar el Zentrolia con el LEAD de My Sales para poder Autorizar", forms::vbExclamation);
  driver_.click(w.SSRibbon1[0]);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(status(2001), "V");

  // The link to the oldest lead.
  driver_.onModal<frm_kia_mysales>([this](frm_kia_mysales& m) {
    // The link window gets the plan's number and lists both leads, the older one first.
    EXPECT_EQ(m.iNumOpe, 2001);
    ASSERT_EQ(m.lst_mysales.rowCount(), 2);
    EXPECT_EQ(m.lst_mysales.cellText(0, frm_kia_mysales::kLeadID), "MS-24-000118");
    driver_.expectBox("¿Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Información Generada correctamente", forms::vbInformation);
    driver_.click(m.cmd_guardar);
  });
  driver_.click(w.SSRibbon1[5]);
  // Saving the link writes one kia_api_mspo row for the first lead, with zeros for invoice and
  // branch and status "P".
  EXPECT_EQ(valor("SELECT leadid || '|' || numope || '|' || facturavtas || '|' || localidad || '|' || status"
                  " FROM kia_api_mspo"),
            "MS-24-000118|2001|0|0|P");
  // A second press of the link button once a row exists is refused.
  driver_.expectBox("El Zentrolia ya fue vinculado con Mysales", forms::vbCritical);
  driver_.click(w.SSRibbon1[5]);

  revisaPagos();
  driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.click(w.SSRibbon1[0]);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(status(2001), "C");
  // Only the purchase order goes out, with the linked lead; the log row was already sent and stays
  // "P1".
  EXPECT_EQ(llamadas(), (Llamadas{{"KMM_PROCESS_SUBMIT_PO_VIN_DATA", "K0412|MS-24-000118"}}));
  EXPECT_EQ(bitacora(), "P1");
}

TEST_F(KiaDecisions, ACancellationMarksTheLogAndTellsTheMakerOfThePlanAndItsLead) {
  conMySales();
  plan({.numope = 2001, .status = "V"});
  pendiente(2001, 1);
  sql("INSERT INTO kia_api_mspo (leadid, numope, facturavtas, localidad, status) VALUES ('MS-24-000118', 2001, 0, 0, 'P')");
  auto& w = abre(2001, "C");
  ASSERT_TRUE(w.SSRibbon1[5].Visible());

  // The send-log update fails: the plan is not cancelled and the maker hears nothing.
  exec("CREATE FUNCTION falla_forzada() RETURNS trigger LANGUAGE plpgsql AS $$"
       " BEGIN RAISE EXCEPTION 'falla forzada en %', TG_TABLE_NAME; END $$;"
       "CREATE TRIGGER falla BEFORE UPDATE ON v_kia_bitacora_envios FOR EACH ROW EXECUTE FUNCTION falla_forzada()");
  // Each cancellation asks for confirmation, then for a reason, before writing.
  driver_.expectBox("¿Desea Cancelar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.input("EL CLIENTE SE DESISTIO");
  driver_.expectBox("Ocurrió el siguiente Error: falla forzada en v_kia_bitacora_envios", forms::vbCritical);
  driver_.click(w.SSRibbon1[2]);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(status(2001), "V");
  EXPECT_EQ(valor("SELECT status FROM kia_api_mspo"), "P");
  EXPECT_EQ(bitacora(), "P1");
  EXPECT_TRUE(llamadas().empty());

  // The same open window cancels again once the trigger is gone.
  exec("DROP TRIGGER falla ON v_kia_bitacora_envios");
  driver_.expectBox("¿Desea Cancelar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.input("EL CLIENTE SE DESISTIO");
  driver_.expectBox("El Zentrolia ha sido Cancelado", forms::vbInformation);
  driver_.click(w.SSRibbon1[2]);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(status(2001), "K");
  // The plan's log row turns into an unsent cancellation, and the maker gets the contract call
  // first and then the purchase order with the lead from kia_api_mspo.
  EXPECT_EQ(bitacora(), "C0");
  EXPECT_EQ(llamadas(), (Llamadas{kContrato, {"KMM_PROCESS_SUBMIT_PO_VIN_DATA", "K0412|MS-24-000118"}}));
}

TEST_F(KiaDecisions, ACreditApprovalWithoutReceiptsSendsTheAuditMailOnceApprovedAndTheNoticeAfterIt) {
  // Company 1's document URL is the peer, so the audit mail arrives at servicio_ as
  // "EnviarCorreo".
  sql("UPDATE c_numope SET urlcfd = $1 WHERE numope = 1", {servicio_.documentUrl()});
  parametro({.modulo = "G", .numero = 4, .valtext = "auditoria@velquor.mx"});
  plan({.numope = 2001, .status = "V"});  // "1 - CONTADO": the receipts are looked at
  // The list price comes out in the mail as "$329,900.00".
  sql("UPDATE v_zentrolia SET plista = 329900 WHERE numope = 2001");
  pendiente(2001);
  auto& w = abre(2001, "C");
  // Queued before each click: Yes to the question about missing receipts, then the payments
  // review.
  const auto sinRecibos = [this] {
    driver_.expectBox("No existen Recibos de Caja para el Zentrolia. Deseas Continuar?", forms::vbQuestion,
                      forms::vbYes);
    revisaPagos();
  };

  // No at the confirmation: the audit record stays, the plan and the maker are left alone.
  sinRecibos();
  driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbNo);
  driver_.click(w.SSRibbon1[0]);
  // The audit record is written before the confirmation, so answering No keeps it.
  EXPECT_EQ(valor("SELECT string_agg(ref, ',') FROM g_bitacoras WHERE numevento = 1100"),
            "PLAN No.2001 SIN RECIBOS DE CAJA");
  EXPECT_EQ(status(2001), "V");
  EXPECT_TRUE(servicio_.calls().empty());

  // Yes: approved, then the e-mail, whose refusal the mail service's box tells, and the notice.
  servicio_.reply("EnviarCorreo", "Plantilla desconocida");
  sinRecibos();
  driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Hubo Un Error al Enviar el Correo a la siguiente Dirección: Auditoria Interna|auditoria@velquor.mx"
                    " Plantilla desconocida",
                    forms::vbCritical);
  driver_.click(w.SSRibbon1[0]);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(status(2001), "C");
  const auto hechas = servicio_.calls();
  // Exactly two calls, in order: the audit mail, then the maker's notice.
  ASSERT_EQ(hechas.size(), 2u);
  EXPECT_EQ(hechas[0].operation, "EnviarCorreo");
  ASSERT_EQ(hechas[0].values.size(), 10u);
  // Field 2 of the mail is the recipient as name and address joined by a bar.
  EXPECT_EQ(hechas[0].values[2], "Auditoria Interna|auditoria@velquor.mx");
  // rfind with position 0 is a starts-with test on the message body.
  EXPECT_EQ(hechas[0].values[5].rfind("Se autorizó el Zentrolia No. 2001 Sin Enganche en sistema. \r"
                                      "Cliente: JUAN PEREZ LOPEZ.\rTipo de Inventario: NUEVO.\r",
                                      0),
            0u)
      << hechas[0].values[5];
  EXPECT_NE(hechas[0].values[5].find("Valor de Venta: $329,900.00\rAutorizó: JORGE RAMIREZ SOTO.\r"), std::string::npos)
      << hechas[0].values[5];
  EXPECT_EQ(hechas[1].operation, "Consulta");
  EXPECT_EQ(hechas[1].values, kContrato);
  // One audit record for each of the two attempts.
  EXPECT_EQ(valor("SELECT count(*) FROM g_bitacoras WHERE numevento = 1100"), "2");
}

}  // namespace

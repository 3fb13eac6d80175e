// The maker notices after an authorisation and after a cancellation, the send logs they read and
// mark, the dealer code of the branch, and the audit e-mail, against the test database and the
// loopback gateway and company web service.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"
#include "services/aviso_fabricante.h"
#include "tests/services/fixture.h"

namespace {

using Llamada = std::vector<std::string>;
using Llamadas = std::vector<Llamada>;

// The parameter string is the dealer code D1234, plan 100 and branch 3, joined by bars, which is
// what the notices build for plan 100 at branch 3 of the fixture.
const Llamada kContratoKia{"KMM_PROCESS_CONTRACT", "D1234|100|3"};
const Llamada kContratoHyundai{"HMM_PROCESS_CONTRACT", "D1234|100|3"};

// Each test starts from the Gateway desk, with branch 3 in warehouse 7 (code D1234) and G 5
// holding the loopback gateway address; SetUp adds plan 100 with status 'V' at location 3.
class MakerNotices : public zen::testing::Gateway {
 protected:
  void SetUp() override {
    Gateway::SetUp();
    // The status 'V' is what the failed-cancellation test expects to find again after its
    // rollback.
    database_.exec("INSERT INTO v_zentrolia (numope, nombre, localida, status) VALUES (100, 'JUAN PEREZ LOPEZ', 3, 'V')");
  }

  // Sets tipdis on every daempres row, then reloads company 1 into Publico::vg_Empresa through
  // Trae so that the services read the new letter.
  void distribuidor(const std::string& letra) {
    database_.exec("UPDATE daempres SET tipdis = '" + letra + "'");
    Publico::vg_Empresa->Trae(1);
  }
  // The plan's row of a send log (tabla "kia" or "hyd"), as tipo and enviado.
  void renglon(const std::string& tabla, const std::string& tipo, int enviado) {
    // The row always belongs to referencia 100 with tipodocto 'P'. The tabla argument is pasted
    // into the table name, so only "kia" and "hyd" name existing log tables.
    database_.exec("INSERT INTO v_" + tabla + "_bitacora_envios (referencia, tipodocto, tipo, enviado) VALUES (100, 'P', '" +
                   tipo + "', " + std::to_string(enviado) + ")");
  }
  // Folds plan 100's log rows into tipo-plus-enviado pairs joined by commas. For example, one
  // pending plan row gives "P0" and a sent one gives "P1". With no rows, string_agg yields null
  // and coalesce turns it into "(ninguno)".
  std::string bitacora(const std::string& tabla) const {
    return valor("SELECT coalesce(string_agg(tipo || enviado, ','), '(ninguno)') FROM v_" + tabla +
                 "_bitacora_envios WHERE referencia = 100");
  }
  // Links plan 100 to the lead with facturavtas and localidad 0. Quotes in the lead are doubled so
  // that "MS-O'7" stays one SQL literal, while status is pasted as it is.
  void liga(const std::string& lead, const std::string& status) {
    database_.exec("INSERT INTO kia_api_mspo (leadid, numope, facturavtas, localidad, status) VALUES ('" +
                   vb::Replace(lead, "'", "''") +
                   "', 100, 0, 0, '" + status + "')");
  }
};

TEST_F(MakerNotices, AKiaAuthorisationSendsTheContractOfAPendingPlanRowAndThePurchaseOrderOfTheLink) {
  struct Caso {
    const char* nombre;
    std::optional<std::pair<std::string, int>> fila;  // tipo, enviado
    // Passed as the third argument of AvisaAutorizacion; when true, the purchase order goes out
    // with the fourth argument, "MS-24-118", as its lead.
    bool mySales;
    // The gateway calls this case expects, in order, each as the interface name and the parameter
    // string.
    Llamadas esperadas;
  } casos[] = {
      {"sales approval, pending plan row", std::pair{"P", 0}, false, {kContratoKia}},
      {"credit approval of a linked plan whose row was sent", std::pair{"P", 1}, true,
       {{"KMM_PROCESS_SUBMIT_PO_VIN_DATA", "D1234|MS-24-118"}}},
      {"credit approval of a linked plan, pending row", std::pair{"P", 0}, true,
       {kContratoKia, {"KMM_PROCESS_SUBMIT_PO_VIN_DATA", "D1234|MS-24-118"}}},
      {"no send-log row", std::nullopt, false, {}},
      {"a pending cancellation is no plan row", std::pair{"C", 0}, false, {}},
  };
  // All cases share one fixture, so each case clears the Kia log first. Gateway calls keep piling
  // up, so only the calls made after `hechas` belong to this case.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    database_.exec("DELETE FROM v_kia_bitacora_envios");
    if (c.fila) renglon("kia", c.fila->first, c.fila->second);
    const std::string antes = bitacora("kia");
    const std::size_t hechas = llamadas().size();
    services::AvisaAutorizacion(100, 3, c.mySales, "MS-24-118");
    const Llamadas todas = llamadas();
    EXPECT_EQ(Llamadas(todas.begin() + static_cast<std::ptrdiff_t>(hechas), todas.end()), c.esperadas);
    // In every case the authorisation leaves the log as it found it, so even a pending row whose
    // contract went out stays P0.
    EXPECT_EQ(bitacora("kia"), antes) << "the review never marks its own notices sent";
  }
  // No error replies are set on the service, and no case shows a message box.
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(MakerNotices, AKiaCancellationMarksTheLogAndSendsTheContractAndTheCancelledLinksLead) {
  struct Caso {
    const char* nombre;
    bool fila;
    // When set, a link to lead "MS-O'7" is written with this status before the cancellation; per
    // the case names, 'K' is a cancelled link and 'P' an active one.
    std::optional<std::string> ligaStatus;
    bool mySales;
    // The log string expected right after MarcaCancelacion.
    std::string bitacora;
    Llamadas esperadas;
  } casos[] = {
      {"a sent plan row becomes a pending cancellation", true, std::nullopt, false, "C0", {kContratoKia}},
      {"no send-log row: the contract is sent all the same", false, std::nullopt, false, "(ninguno)", {kContratoKia}},
      {"MySales shown, cancelled link", true, "K", true, "C0",
       {kContratoKia, {"KMM_PROCESS_SUBMIT_PO_VIN_DATA", "D1234|MS-O'7"}}},
      {"MySales shown, the link still active", true, "P", true, "C0", {kContratoKia}},
      {"MySales not shown", true, "K", false, "C0", {kContratoKia}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Both the log and the links are cleared so that each case sees only its own rows.
    database_.exec("DELETE FROM v_kia_bitacora_envios; DELETE FROM kia_api_mspo");
    if (c.fila) renglon("kia", "P", 1);
    if (c.ligaStatus) liga("MS-O'7", *c.ligaStatus);
    const std::size_t hechas = llamadas().size();
    // MarcaCancelacion only rewrites the log, turning a sent plan row P1 into C0, and it calls
    // nothing. The notices come from AvisaCancelacion, which runs after the commit.
    services::MarcaCancelacion(100);
    EXPECT_EQ(bitacora("kia"), c.bitacora);
    EXPECT_EQ(llamadas().size(), hechas) << "nothing is sent before the commit";
    // The contract goes out whether or not a log row exists. The lead's purchase order goes out
    // only when mySales is true and the link's status is 'K'.
    services::AvisaCancelacion(100, 3, c.mySales);
    const Llamadas todas = llamadas();
    EXPECT_EQ(Llamadas(todas.begin() + static_cast<std::ptrdiff_t>(hechas), todas.end()), c.esperadas);
  }
  // For the Kia dealer of the fixture, no case wrote to the Hyundai log.
  EXPECT_EQ(bitacora("hyd"), "(ninguno)");
}

TEST_F(MakerNotices, HyundaiIsToldOnlyWhileItsSwitchSaysS) {
  // Letter "H" makes the company a Hyundai dealer for the whole test.
  distribuidor("H");
  // A pending Kia row that must come through unchanged, as checked after the loop.
  renglon("kia", "P", 0);
  struct Caso {
    // The G 7 parameter row, or none. As the cases show, only valtext exactly "S" turns the
    // notices on, whatever the row's status, and lower-case "s" does not.
    std::optional<zen::testing::Parametro> interruptor;
    bool envia;
  } casos[] = {
      {std::nullopt, false},
      {zen::testing::Parametro{.modulo = "G", .numero = 7, .valtext = "N"}, false},
      {zen::testing::Parametro{.modulo = "G", .numero = 7, .valtext = "s"}, false},
      {zen::testing::Parametro{.modulo = "G", .numero = 7, .valtext = "S", .status = "B"}, true},  // any status
      {zen::testing::Parametro{.modulo = "G", .numero = 7, .valtext = "S"}, true},
  };
  for (const Caso& c : casos) {
    // Traces the switch's value and status, or "sin renglón" when there is no row.
    SCOPED_TRACE(c.interruptor ? c.interruptor->valtext.value_or("") + " " + c.interruptor->status : "sin renglón");
    // Every case starts with no switch row and with a Hyundai log holding just one pending plan
    // row.
    database_.exec("DELETE FROM g_parame WHERE modulo = 'G' AND numvariable = 7; DELETE FROM v_hyd_bitacora_envios");
    if (c.interruptor) parametro(*c.interruptor);
    renglon("hyd", "P", 0);
    const std::size_t hechas = llamadas().size();

    services::AvisaAutorizacion(100, 3, false, "");
    // The single call is the HMM contract, made only while the switch is on; the log stays P0
    // either way.
    EXPECT_EQ(llamadas().size(), hechas + (c.envia ? 1 : 0));
    if (c.envia) {
      EXPECT_EQ(llamadas().back(), kContratoHyundai);
    }
    EXPECT_EQ(bitacora("hyd"), "P0");

    services::MarcaCancelacion(100);
    // With the switch off, the cancellation does not even mark the log.
    EXPECT_EQ(bitacora("hyd"), c.envia ? "C0" : "P0");
    services::AvisaCancelacion(100, 3, false);
    // Counted from `hechas`, the switch on gives two calls in all: the contract after the
    // authorisation and again after the cancellation.
    EXPECT_EQ(llamadas().size(), hechas + (c.envia ? 2 : 0));
    if (c.envia) {
      EXPECT_EQ(llamadas().back(), kContratoHyundai);
    }
  }
  EXPECT_EQ(bitacora("kia"), "P0") << "a Hyundai dealer never touches the Kia log";

  // With the switch on, an authorisation without a pending plan row sends nothing.
  database_.exec("UPDATE v_hyd_bitacora_envios SET enviado = 1, tipo = 'P'");
  const std::size_t hechas = llamadas().size();
  // The last case left the switch on. With the Hyundai row now sent, nothing goes out, even though
  // mySales is true and a lead is given.
  services::AvisaAutorizacion(100, 3, true, "MS-1");
  EXPECT_EQ(llamadas().size(), hechas);
}

TEST_F(MakerNotices, ACompanyOfNoMakerTouchesNoLogAndCallsNothing) {
  parametro({.modulo = "G", .numero = 7, .valtext = "S"});
  renglon("kia", "P", 0);
  renglon("hyd", "P", 0);
  liga("MS-1", "K");
  // The empty letter, "N" and lower-case "k" all count as no maker here.
  for (const char* letra : {"", "N", "k"}) {
    SCOPED_TRACE(std::string("Tipdis '") + letra + "'");
    distribuidor(letra);
    services::AvisaAutorizacion(100, 3, true, "MS-1");
    services::MarcaCancelacion(100);
    services::AvisaCancelacion(100, 3, true);
  }
  EXPECT_EQ(bitacora("kia"), "P0");
  EXPECT_EQ(bitacora("hyd"), "P0");
  // Pending rows in both logs, the switch on and a cancelled link were all in place, and still no
  // gateway call was made for any letter.
  EXPECT_TRUE(llamadas().empty());
}

TEST_F(MakerNotices, TheDealerCodeIsTheBranchWarehouses) {
  // Branch 4 points at warehouse 8, which has no row, and branch 9 has no row at all; both give an
  // empty code.
  sucursal({.clave = 4, .descrip = "SIN ALMACEN", .depcia = 8});  // warehouse 8 does not exist
  EXPECT_EQ(services::Trae_DealerCode(3), "D1234");
  EXPECT_EQ(services::Trae_DealerCode(4), "");
  EXPECT_EQ(services::Trae_DealerCode(9), "");

  // A notice for a branch without a code goes with an empty one, its branch as given.
  renglon("kia", "P", 0);
  // The parameter string then opens with the empty code, giving "|100|9".
  services::AvisaAutorizacion(100, 9, false, "");
  EXPECT_EQ(llamadas().back(), (Llamada{"KMM_PROCESS_CONTRACT", "|100|9"}));
}

TEST_F(MakerNotices, AFailedLogUpdateUndoesTheCancellationAndNothingIsSent) {
  renglon("kia", "P", 1);
  // The trigger makes any update of the Kia log raise an error, so MarcaCancelacion throws inside
  // the transaction.
  database_.exec(
      "CREATE FUNCTION rechaza() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'bitacora bloqueada'; END $$;"
      " CREATE TRIGGER rechaza BEFORE UPDATE ON v_kia_bitacora_envios FOR EACH ROW EXECUTE FUNCTION rechaza()");
  // The cancellation as the review window runs it: its statements and the log in one
  // transaction, the notices after the commit.
  auto& cn = *Publico::vg_Conexion;
  // The throw leaves the block before commit, so AvisaCancelacion is never reached. The checks
  // below show that the plan's status change was undone together with the log.
  EXPECT_THROW(
      {
        db::Transaction t(cn);
        cn.execute("UPDATE v_zentrolia SET status = 'K' WHERE numope = 100");
        services::MarcaCancelacion(100);
        t.commit();
        services::AvisaCancelacion(100, 3, false);
      },
      db::Error);
  EXPECT_EQ(valor("SELECT status FROM v_zentrolia WHERE numope = 100"), "V");
  EXPECT_EQ(bitacora("kia"), "P1");
  EXPECT_TRUE(llamadas().empty());
}

TEST_F(MakerNotices, AFailedNoticeShowsTheClientsBoxAndLeavesTheLogPending) {
  renglon("kia", "P", 0);
  // The contract's reply "002|Plan sin unidad" is shown as a critical box carrying its text, while
  // the purchase order's reply "000|9" raises no box.
  servicio_.reply("Consulta.KMM_PROCESS_CONTRACT", "002|Plan sin unidad");
  servicio_.reply("Consulta.KMM_PROCESS_SUBMIT_PO_VIN_DATA", "000|9");
  driver_.expectBox("Ocurrió el siguiente Error: Plan sin unidad", forms::vbCritical);
  services::AvisaAutorizacion(100, 3, true, "MS-1");
  EXPECT_EQ(llamadas().size(), 2u) << "the purchase order goes all the same";
  // The failed contract leaves the plan row pending, just as a successful one does.
  EXPECT_EQ(bitacora("kia"), "P0");
}

// ---- The audit e-mail.

class AuditMail : public zen::testing::Gateway {
 protected:
  // Set in the constructor, so they are in place before SetUp. The company name contains a bar,
  // which must stay in the first value but not inside the message block.
  AuditMail() {
    empresa_.razonsoc = "AUTOMOTRIZ VELQUOR | DEL BAJIO";
    empresa_.codact = "7";
    usuario_.nombre = "Laura Méndez Ortiz";
  }
  void SetUp() override {
    Gateway::SetUp();
    // The fax and web site show up in the message block.
    database_.exec("UPDATE daempres SET fax = '4777123401', sitioweb = 'www.velquor.mx'");
    // Desk 1's row in c_numope carries the loopback service's document URL.
    database_.exec("INSERT INTO c_numope (numope, desref, urlcfd) VALUES (1, 'CAJA 1', '" + servicio_.documentUrl() + "')");
    // G 4 holds the recipient in mixed case, and the values carry it lower-cased.
    parametro({.modulo = "G", .numero = 4, .valtext = "Auditoria@Velquor.MX"});
    // The clock is fixed so that the message ends in the time 16:05.
    driver_.setNow(*vb::Date::fromParts(2025, 3, 14, 16, 5, 0));
  }

  // A claveModelo beginning with upper-case "U" gives "USADO", and 329900.5 is shown as
  // "$329,900.50".
  services::DatosAuditoria datos_{.numope = 100,
                                  .cliente = "JUAN PEREZ LOPEZ",
                                  .claveModelo = "U-RIO",
                                  .anio = "2024",
                                  .version = "RIO SEDAN LX",
                                  .asesor = "LAURA MENDEZ ORTIZ",
                                  .valorVenta = vb::Currency::fromDouble(329900.5)};
};

TEST_F(AuditMail, TheTenValuesInOrderWithTheMessageAndTheCompanyBetweenTheBars) {
  EXPECT_TRUE(services::envia_aviso_auditoria(datos_));
  const auto llamadas = servicio_.calls();
  ASSERT_EQ(llamadas.size(), 1u);
  EXPECT_EQ(llamadas[0].operation, "EnviarCorreo");
  // The date part is read back from vg_FechaServidor rather than written out, while the time comes
  // from the driver's fixed clock.
  const std::string fecha = vb::Format(vb::Variant(Publico::vg_FechaServidor), "dd/mm/yyyy");
  // Lines are separated by a bare "\r", with a space before the first one. The authoriser is the
  // signed-in user's name in upper case with its accents kept, so "Méndez" becomes "MÉNDEZ".
  const std::string mensaje =
      "Se autorizó el Zentrolia No. 100 Sin Enganche en sistema. \r"
      "Cliente: JUAN PEREZ LOPEZ.\r"
      "Tipo de Inventario: USADO.\r"
      "Presentación: 2024 - RIO SEDAN LX.\r"
      "Asesor de Ventas: LAURA MENDEZ ORTIZ.\r"
      "Valor de Venta: $329,900.50\r"
      "Autorizó: LAURA MÉNDEZ ORTIZ.\r"
      "Fecha de Aplicación: " + fecha + " 16:05";
  // The bar in the company name is dropped here, which leaves two spaces between "VELQUOR" and
  // "DEL". The block is the message, a run of bars, the desk's and company's fields, and trailing
  // bars.
  const std::string bloque = mensaje + "||||||||||" +
                             "VENTAS1|AUTOMOTRIZ VELQUOR  DEL BAJIO|AV. JUAREZ|CENTRO|LEON|GUANAJUATO|37000|4777123400|"
                             "4777123401|www.velquor.mx" + "|||||||||||||";
  // Ten values in this order: the raw company name, the sender, "name|address" of the recipient,
  // the address alone, a title, the block, the desk "VENTAS1", "AUD", the company's codact and
  // "0".
  EXPECT_EQ(llamadas[0].values,
            (std::vector<std::string>{"AUTOMOTRIZ VELQUOR | DEL BAJIO", "soporte@velquor.mx",
                                      "Auditoria Interna|auditoria@velquor.mx", "auditoria@velquor.mx",
                                      "Auditor de Transacciones VELQUOR", bloque, "VENTAS1", "AUD", "7", "0"}));
  EXPECT_TRUE(driver_.boxes().empty());
  // The mouse pointer is reset to 0 after the send.
  EXPECT_EQ(driver_.mousePointer(), 0);
}

TEST_F(AuditMail, ANewUnitAndNoRecipientsAndAFailureOfTheService) {
  // Status 'B' on G 4 leaves no recipient address, unlike the Hyundai switch, where the status
  // does not matter.
  database_.exec("UPDATE g_parame SET status = 'B' WHERE modulo = 'G' AND numvariable = 4");
  datos_.claveModelo = "u-RIO";  // only an upper-case "U" is a used unit
  // This reply text makes the send fail. The box joins the recipient value and the reply text, and
  // the function returns false.
  servicio_.reply("EnviarCorreo", "Plantilla desconocida");
  driver_.expectBox("Hubo Un Error al Enviar el Correo a la siguiente Dirección: Auditoria Interna| Plantilla desconocida",
                    forms::vbCritical);
  EXPECT_FALSE(services::envia_aviso_auditoria(datos_));
  const auto valores = servicio_.calls().at(0).values;
  EXPECT_EQ(valores[2], "Auditoria Interna|");
  EXPECT_EQ(valores[3], "");
  EXPECT_NE(valores[5].find("Tipo de Inventario: NUEVO.\r"), std::string::npos);
  // The pointer is reset on failure as well.
  EXPECT_EQ(driver_.mousePointer(), 0);
}

}  // namespace

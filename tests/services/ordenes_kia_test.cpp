// The Kia service-order interface of the gateway client against the loopback service-order
// service and the test database: the five values of each call, the reading of the reply, the
// account read again before every call, the address of row G 10, the refresh of an
// appointment's order, and the indexes of its look-ups.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/date.h"
#include "services/kia_interface.h"
#include "tests/services/fixture.h"

namespace {

using Valores = std::vector<std::string>;
using zen::testing::SoapPeer;
constexpr const char* kSinDireccion =
    "No está configurada la URL para el acceso al Web Service. Comuníquese con Informática";
constexpr const char* kFalloLista = "Ocurrió un Error en la Ejecución de la Consulta";
constexpr const char* kFalloServicio = "Ocurrió un Error en la Ejecución de la Web Service";

// Callers pass only valid calendar parts, since the result of fromParts is dereferenced without a
// check; hour and minute default to midnight.
vb::Date fecha(int anio, int mes, int dia, int hora = 0, int minuto = 0) {
  return *vb::Date::fromParts(anio, mes, dia, hora, minuto);
}

// The client with a time limit a test can wait for.
class KiaConLimite : public Kia_Interface {
 public:
  // Writes the protected limit that the order calls wait for, so a slow reply fails within the
  // test; the timeout case uses 1500 ms.
  explicit KiaConLimite(long limiteMs) { limiteOrdenes_ = limiteMs; }
};

// The dealer's desk with the service-order interface at row G 10 of the loopback server, the
// installation's account holding token "TK-1" and the user name "TALLER" of type "A".
class OrdenesKia : public zen::testing::Gateway {
 protected:
  // The base SetUp runs first, then row G 10 is pointed at the loopback server's order address,
  // and then the account rows are written.
  void SetUp() override {
    Gateway::SetUp();
    parametro({.modulo = "G", .numero = 10, .valtext = servicio_.ordenesUrl()});
    cuenta("TK-1", "TALLER");
  }

  // Empties both account tables before inserting, so after each call there is exactly one token
  // row, under the installation's account email, and one user row of type "A"; tests call it again
  // to change the account between two calls.
  void cuenta(const std::string& token, const std::string& usuario) {
    Publico::vg_Conexion->execute("DELETE FROM kia_api_users");
    Publico::vg_Conexion->execute("DELETE FROM kia_api_usersinfomedia");
    Publico::vg_Conexion->execute("INSERT INTO kia_api_users (email, accesstoken) VALUES ($1, $2)",
                                  {std::string(services::kCuentaServicioKia), token});
    Publico::vg_Conexion->execute("INSERT INTO kia_api_usersinfomedia (tipo, username) VALUES ('A', $1)",
                                  {usuario});
  }

  // The service-order calls received, each as its five values.
  std::vector<Valores> ordenes() const {
    // The server records every operation it receives; only those named "Ordenes" are kept, in the
    // order they arrived.
    std::vector<Valores> r;
    for (const auto& c : servicio_.calls())
      if (c.operation == "Ordenes") r.push_back(c.values);
    return r;
  }

  // The pointer went busy during the call and is normal again.
  void punteroNormal() {
    // A non-empty history shows the pointer was changed during the call; a current value of 0
    // shows it was set back afterwards.
    ASSERT_FALSE(driver_.pointerHistory().empty());
    EXPECT_EQ(driver_.mousePointer(), 0);
  }
};

TEST_F(OrdenesKia, EachMemberSendsItsOperationAndParameterString) {
  Kia_Interface kia;
  std::string dealer;
  // The dealer code becomes "A" plus its last four characters, or "A" plus the whole code when it
  // is shorter: "KM12345" gives "A2345" and "K12" gives "AK12". Dates go as yyyy/mm/dd with the
  // time dropped. Save and get carry only "id=" and leave the caller's code alone.
  struct Caso {
    std::string nombre;
    std::string dealerAntes;
    std::function<bool()> llamada;
    Valores enviada;
    std::string dealerDespues;  // the caller's variable after the call
  } casos[] = {
      {"lista", "KM12345",
       [&] { return kia.Genera_Lista_Ordenes(dealer, "1", fecha(2019, 1, 1), fecha(2019, 1, 31)); },
       {"TK-1", "list", "TALLER", "type=1|dealerId=A2345|creationDateFrom=2019/01/01|creationDateTo=2019/01/31", ""},
       "A2345"},
      {"código corto", "K12",
       [&] { return kia.Genera_Lista_Ordenes(dealer, "2", fecha(2024, 12, 1), fecha(2025, 2, 28)); },
       {"TK-1", "list", "TALLER", "type=2|dealerId=AK12|creationDateFrom=2024/12/01|creationDateTo=2025/02/28", ""},
       "AK12"},
      {"fechas con hora", "D1234",
       [&] { return kia.Genera_Lista_Ordenes(dealer, "1", fecha(2019, 3, 9, 23, 59), fecha(2019, 3, 10, 8, 30)); },
       {"TK-1", "list", "TALLER", "type=1|dealerId=A1234|creationDateFrom=2019/03/09|creationDateTo=2019/03/10", ""},
       "A1234"},
      {"save", "D1234", [&] { return kia.Save(4711); }, {"TK-1", "save", "TALLER", "id=4711", ""}, "D1234"},
      {"get", "D1234", [&] { return kia.GetOrden(4711); }, {"TK-1", "get", "TALLER", "id=4711", ""}, "D1234"},
  };
  // One instance and one dealer variable serve every case, and the code is reset before each call
  // because the list call writes the converted code back into it.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    dealer = c.dealerAntes;
    EXPECT_TRUE(c.llamada());
    ASSERT_FALSE(ordenes().empty());
    EXPECT_EQ(ordenes().back(), c.enviada);
    EXPECT_EQ(dealer, c.dealerDespues);
    punteroNormal();
  }
  // One call per case shows that no member sent more than once.
  EXPECT_EQ(ordenes().size(), std::size(casos));
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_TRUE(llamadas().empty()) << "nothing goes to the makers' gateway";
}

TEST_F(OrdenesKia, OnlyAReplyOfExactly200Succeeds) {
  std::string dealer;
  struct Miembro {
    const char* nombre;
    std::function<bool(Kia_Interface&)> llamada;
    const char* fallo;
  } miembros[] = {
      {"list", [&](Kia_Interface& k) { return k.Genera_Lista_Ordenes(dealer, "1", fecha(2019, 1, 1), fecha(2019, 1, 31)); },
       kFalloLista},
      {"save", [](Kia_Interface& k) { return k.Save(4711); }, kFalloServicio},
      {"get", [](Kia_Interface& k) { return k.GetOrden(4711); }, kFalloServicio},
  };
  // Anything but the exact text "200" fails with the member's own box. A "!fault" reply makes the
  // server answer with a fault, and its text follows "Ocurrió el siguiente Error: ".
  struct Caso {
    std::string respuesta;
    bool aceptada;
    std::string caja;  // "" when accepted; the member's own failure when "fallo"
  } casos[] = {
      {"200", true, ""},
      {"200 OK", false, "fallo"},
      {"2000", false, "fallo"},
      {"", false, "fallo"},
      {"000|1", false, "fallo"},  // the gateway's success is not this service's
      {"!fault Token expirado", false, "Ocurrió el siguiente Error: Token expirado"},
  };
  for (const Miembro& m : miembros) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(m.nombre) + " '" + c.respuesta + "'");
      // The reply is set before each call, so each case meets only its own answer.
      servicio_.reply("Ordenes", c.respuesta);
      dealer = "KM12345";
      // The count is taken before the call, so a refused reply adds exactly one box and an
      // accepted one adds none.
      const std::size_t antes = driver_.boxes().size();
      if (!c.caja.empty()) driver_.expectBox(c.caja == "fallo" ? m.fallo : c.caja, forms::vbCritical);
      // Each case gets a new instance, so no state carries over from a refused call.
      Kia_Interface kia;
      EXPECT_EQ(m.llamada(kia), c.aceptada);
      EXPECT_EQ(driver_.boxes().size(), antes + (c.aceptada ? 0 : 1));
      punteroNormal();
    }
  }
  // Refused replies still reached the server: 3 members times 6 replies gives 18 calls.
  EXPECT_EQ(ordenes().size(), std::size(miembros) * std::size(casos));
}

TEST_F(OrdenesKia, ARefusedPortOrASlowReplyIsAnErrorWithItsReason) {
  // The port of a server that is gone.
  std::string muerto;
  {
    // The peer is destroyed when the block ends, so its address is left with a port that nothing
    // answers.
    SoapPeer efimero;
    muerto = efimero.ordenesUrl();
  }
  // Only the address text of row 10 is replaced; the row itself stays active.
  database_.exec("UPDATE g_parame SET valtext = '" + muerto + "' WHERE numvariable = 10");
  // The answer is queued to close the box that the refused connection raises.
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(Kia_Interface().Save(4711));
  // A prefix test, because the rest of the text is the system's own reason for the refusal.
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: No se pudo comunicar con " + muerto, 0), 0u)
      << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  punteroNormal();

  // A reply later than the limit (shortened here; the program's is net::waitLimitMs()).
  database_.exec("UPDATE g_parame SET valtext = '" + servicio_.ordenesUrl() + "' WHERE numvariable = 10");
  // The server waits 5 seconds before replying, well past the 1500 ms limit given below.
  servicio_.reply("Ordenes", "!sleep 5");
  // The box names the server's base address with "/ordenes/" and the limit in milliseconds.
  driver_.expectBox("Ocurrió el siguiente Error: No hubo respuesta de " + servicio_.base() +
                        "/ordenes/ en 1500 ms (tiempo de espera agotado)",
                    forms::vbCritical);
  EXPECT_FALSE(KiaConLimite(1500).GetOrden(4711));
  punteroNormal();
  // Only the slow call arrived; the refused port received nothing.
  EXPECT_EQ(ordenes().size(), 1u);
}

TEST_F(OrdenesKia, TheTokenAndUserAreReadAgainBeforeEveryCall) {
  Kia_Interface kia;
  // Values set on the instance are overwritten by the rows read before the call, as the getters
  // show afterwards.
  kia.Token("PUESTO");
  kia.User("YO");
  EXPECT_TRUE(kia.Save(1));
  EXPECT_EQ(ordenes().back(), (Valores{"TK-1", "save", "TALLER", "id=1", ""}));
  EXPECT_EQ(kia.Token(), "TK-1");
  EXPECT_EQ(kia.User(), "TALLER");

  // A row changed between two calls is what the second one sends.
  cuenta("TK-2", "TALLER2");
  EXPECT_TRUE(kia.GetOrden(2));
  EXPECT_EQ(ordenes().back(), (Valores{"TK-2", "get", "TALLER2", "id=2", ""}));

  // Only the installation's account and a user name of type "A" answer; the first "A" row counts.
  database_.exec(
      "DELETE FROM kia_api_users; DELETE FROM kia_api_usersinfomedia;"
      "INSERT INTO kia_api_users (email, accesstoken) VALUES ('otra.agencia@velquor.mx', 'AJENO');"
      "INSERT INTO kia_api_usersinfomedia (tipo, username) VALUES ('B', 'CONSULTA'), ('A', 'PRIMERO'), "
      "('A', 'SEGUNDO')");
  // The token is set again because the previous call left "TK-2" on the instance.
  kia.Token("PUESTO");
  EXPECT_TRUE(kia.Save(3));
  EXPECT_EQ(ordenes().back(), (Valores{"PUESTO", "save", "PRIMERO", "id=3", ""}));

  // With no rows a value set on the instance goes; a new instance sends both empty.
  database_.exec("DELETE FROM kia_api_usersinfomedia");
  kia.User("YO");
  EXPECT_TRUE(kia.Save(4));
  EXPECT_EQ(ordenes().back(), (Valores{"PUESTO", "save", "YO", "id=4", ""}));
  // The server still accepts a call with an empty token and user, so the call returns true.
  EXPECT_TRUE(Kia_Interface().Save(5));
  EXPECT_EQ(ordenes().back(), (Valores{"", "save", "", "id=5", ""}));
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(OrdenesKia, WithoutRowG10NothingIsSentAfterTheAccountIsRead) {
  // Three ways the address can be missing: the row is deleted, the row has status 'B', or the row
  // is active with no text.
  const char* filas[] = {
      "DELETE FROM g_parame WHERE numvariable = 10",
      "UPDATE g_parame SET status = 'B' WHERE numvariable = 10",
      "UPDATE g_parame SET valtext = NULL WHERE numvariable = 10",  // active, without text
  };
  std::string dealer;
  struct Miembro {
    std::function<bool(Kia_Interface&)> llamada;
    const char* dealerDespues;  // the list replaces the caller's code before it reads the address
  } miembros[] = {
      {[&](Kia_Interface& k) { return k.Genera_Lista_Ordenes(dealer, "1", fecha(2019, 1, 1), fecha(2019, 1, 31)); },
       "A2345"},
      {[](Kia_Interface& k) { return k.Save(4711); }, "KM12345"},
      {[](Kia_Interface& k) { return k.GetOrden(4711); }, "KM12345"},
  };
  for (const char* fila : filas) {
    for (const Miembro& miembro : miembros) {
      SCOPED_TRACE(std::string(fila) + " / " + miembro.dealerDespues);
      // The row is rebuilt before each case because the previous case deleted it or changed it.
      database_.exec("DELETE FROM g_parame WHERE numvariable = 10");
      parametro({.modulo = "G", .numero = 10, .valtext = servicio_.ordenesUrl()});
      database_.exec(fila);
      dealer = "KM12345";
      Kia_Interface kia;  // a new instance has no address of its own
      driver_.expectBox(kSinDireccion, forms::vbCritical);
      EXPECT_FALSE(miembro.llamada(kia));
      // The list call converts the caller's code before it reads the address, while save and get
      // never touch it.
      EXPECT_EQ(dealer, miembro.dealerDespues);
      // The account has been read into the instance even though nothing was sent, so the account
      // is read before the address.
      EXPECT_EQ(kia.Token(), "TK-1");
      EXPECT_EQ(kia.User(), "TALLER");
      punteroNormal();
    }
  }
  EXPECT_TRUE(servicio_.calls().empty()) << "row G 5 is the gateway's, not this service's";
}

TEST_F(OrdenesKia, AnErrorReadingTheAccountIsShownAndNothingIsSent) {
  // Without the table the account read fails, and the box shows the database's own error text
  // after the usual prefix.
  database_.exec("DROP TABLE kia_api_users");
  std::string dealer = "KM12345";
  driver_.expectBox("Ocurrió el siguiente Error: relation \"kia_api_users\" does not exist", forms::vbCritical);
  EXPECT_FALSE(Kia_Interface().Genera_Lista_Ordenes(dealer, "1", fecha(2019, 1, 1), fecha(2019, 1, 31)));
  // The code is unchanged, so the account is read before the dealer code is converted.
  EXPECT_EQ(dealer, "KM12345");
  EXPECT_EQ(driver_.mousePointer(), 0);
  EXPECT_TRUE(servicio_.calls().empty());
}

// ---- Actualiza_CVIS

class RefrescoDeCita : public OrdenesKia {
 protected:
  // The procedure of the same name is replaced with one that logs each call's order and workshop
  // in a serial table.
  void SetUp() override {
    OrdenesKia::SetUp();
    // A stand-in of the service module's procedure that records its calls.
    database_.exec(
        "CREATE TABLE llamadas_citas (n serial, numorden integer, taller smallint);"
        "CREATE OR REPLACE FUNCTION kia_api_actualiza_datos_citas(p_numorden integer, p_taller smallint) "
        "RETURNS void LANGUAGE sql AS $$ INSERT INTO llamadas_citas (numorden, taller) "
        "VALUES (p_numorden, p_taller) $$");
  }

  std::string procedimiento() const {
    // Lists the calls in order as "order,workshop" separated by spaces, for example "500,2"; with
    // no calls the aggregate is NULL and becomes "".
    return database_.scalar("SELECT string_agg(numorden || ',' || taller, ' ' ORDER BY n) FROM llamadas_citas")
        .value_or("");
  }
};

TEST_F(RefrescoDeCita, TheAppointmentDecidesWhichMakerOrderIsSavedAgain) {
  // The appointment of the same order and workshop selects the maker order "C" plus its folio,
  // with a NULL folio giving "C0". With no appointment, "O" plus the order number is used, for
  // example "O500". The workshop must match as text, and "O5000" does not match "O500". An
  // appointment whose "C" order is missing sends nothing and does not fall back to "O500".
  struct Caso {
    std::string nombre;
    std::string filas;  // appointments and maker orders
    std::string enviado;  // the id saved; "" when nothing is sent
  } casos[] = {
      {"sin cita: la orden O500 de su taller",
       "INSERT INTO kia_api_orden VALUES (9001, 'O500', '2'), (9004, 'O500', '3'), (9005, 'O5000', '2')", "id=9001"},
      {"cita de folio 77: la orden C77",
       "INSERT INTO s_citas VALUES (77, 500, 2);"
       "INSERT INTO kia_api_orden VALUES (9001, 'O500', '2'), (9002, 'C77', '2'), (9006, 'C77', '3')",
       "id=9002"},
      {"cita sin folio: la orden C0",
       "INSERT INTO s_citas VALUES (NULL, 500, 2);"
       "INSERT INTO kia_api_orden VALUES (9001, 'O500', '2'), (9003, 'C0', '2')",
       "id=9003"},
      {"la cita de otro taller no cuenta",
       "INSERT INTO s_citas VALUES (77, 500, 3);"
       "INSERT INTO kia_api_orden VALUES (9001, 'O500', '2'), (9002, 'C77', '2')",
       "id=9001"},
      {"sin orden del fabricante: nada se envía",
       "INSERT INTO s_citas VALUES (77, 500, 2); INSERT INTO kia_api_orden VALUES (9001, 'O500', '2')", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Both tables and the procedure log are cleared, so each case sees only its own rows.
    database_.exec("DELETE FROM s_citas; DELETE FROM kia_api_orden; DELETE FROM llamadas_citas");
    database_.exec(c.filas);
    const std::size_t antes = ordenes().size();
    // Actualiza_CVIS returns false in every case, even after a save the service accepted.
    EXPECT_FALSE(Kia_Interface().Actualiza_CVIS(500, 2)) << "False even when the service accepted the save";
    // The procedure runs exactly once, with the order and workshop passed in, even when no save is
    // sent.
    EXPECT_EQ(procedimiento(), "500,2");
    if (c.enviado.empty()) {
      EXPECT_EQ(ordenes().size(), antes);
    } else {
      ASSERT_EQ(ordenes().size(), antes + 1);
      EXPECT_EQ(ordenes().back(), (Valores{"TK-1", "save", "TALLER", c.enviado, ""}));
    }
    punteroNormal();
  }
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(RefrescoDeCita, TheProcedureRunsBeforeTheLookUp) {
  // A procedure that gives the appointment its folio: the order of the new folio is the one saved.
  database_.exec(
      "INSERT INTO s_citas VALUES (NULL, 500, 2);"
      "INSERT INTO kia_api_orden VALUES (9003, 'C0', '2'), (9007, 'C78', '2');"
      "CREATE OR REPLACE FUNCTION kia_api_actualiza_datos_citas(p_numorden integer, p_taller smallint) "
      "RETURNS void LANGUAGE sql AS $$ UPDATE s_citas SET folio = 78 WHERE numorden = p_numorden "
      "AND taller = p_taller $$");
  // The procedure sets the folio to 78 before the look-up runs, so order 9007 ("C78") is saved
  // instead of 9003 ("C0").
  EXPECT_FALSE(Kia_Interface().Actualiza_CVIS(500, 2));
  ASSERT_EQ(ordenes().size(), 1u);
  EXPECT_EQ(ordenes()[0][3], "id=9007");
}

TEST_F(RefrescoDeCita, ARefusedSaveShowsItsBoxAndAFailingProcedureSendsNothing) {
  database_.exec("INSERT INTO kia_api_orden VALUES (9001, 'O500', '2')");
  // The reply applies only to the save operation, and "500" is not exactly "200", so the save is
  // refused with the service failure box.
  servicio_.reply("Ordenes.save", "500");
  driver_.expectBox(kFalloServicio, forms::vbCritical);
  EXPECT_FALSE(Kia_Interface().Actualiza_CVIS(500, 2));
  EXPECT_EQ(ordenes().size(), 1u);
  punteroNormal();

  // A procedure that raises an exception; its message, with the order number filled in, appears in
  // the box.
  database_.exec(
      "CREATE OR REPLACE FUNCTION kia_api_actualiza_datos_citas(p_numorden integer, p_taller smallint) "
      "RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'Cita % bloqueada', p_numorden; END $$");
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(Kia_Interface().Actualiza_CVIS(500, 2));
  const auto& caja = driver_.lastBox();
  EXPECT_EQ(caja.prompt, "Ocurrió el siguiente Error: Cita 500 bloqueada");
  EXPECT_EQ(caja.icon, forms::vbCritical);
  EXPECT_EQ(caja.title, forms::kAppTitle) << "this box keeps the program's own title";
  // The count is still 1, so the failing procedure stopped the refresh before any look-up or save.
  EXPECT_EQ(ordenes().size(), 1u);
  punteroNormal();
}

// The look-ups of the refresh over tables that grow with the workshop's business.
TEST_F(RefrescoDeCita, TheLookUpsUseTheirIndexes) {
  // 20000 rows spread over 9 workshops, followed by ANALYZE, so the planner's estimates reflect
  // the table sizes when it chooses a plan.
  database_.exec(
      "INSERT INTO s_citas SELECT g, g, (g % 9)::smallint FROM generate_series(1, 20000) g;"
      "INSERT INTO kia_api_orden SELECT g, 'O' || g, (g % 9)::text FROM generate_series(1, 20000) g;"
      "ANALYZE s_citas; ANALYZE kia_api_orden");
  struct Caso {
    const char* consulta;
    const char* indice;
  } casos[] = {
      {"SELECT COALESCE(folio, 0) AS folio FROM s_citas WHERE numorden = $1 AND taller = $2 LIMIT 1", "s_citas_orden"},
      {"SELECT id FROM kia_api_orden WHERE externalid = $1 AND workshopid = $2 LIMIT 1", "kia_api_orden_externalid"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.consulta);
    // The parameters match each query's types: an integer order and a smallint workshop for the
    // appointments, and text values for the maker orders.
    const db::Params valores = std::string(c.consulta).find("s_citas") != std::string::npos
                                   ? db::Params{500, static_cast<std::int16_t>(5)}
                                   : db::Params{std::string("O500"), std::string("5")};
    db::Resultset plan = Publico::vg_Conexion->openResultset(std::string("EXPLAIN ") + c.consulta, valores);
    std::string texto;
    // Every line of the plan is collected, so the checks below cover the whole plan.
    for (; !plan.eof(); plan.moveNext()) texto += plan.value(0).toString() + "\n";
    EXPECT_NE(texto.find(c.indice), std::string::npos) << texto;
    // No line of the plan reads the table sequentially.
    EXPECT_EQ(texto.find("Seq Scan"), std::string::npos) << texto;
  }
}

// ---- The demo installation's rows

TEST_F(OrdenesKia, TheDemoAccountIsTheInstallationsOwn) {
  std::string demo;
  // The demo script is found by file name among the demo files; the assertion below fails when it
  // is missing.
  for (const auto& archivo : zen::testing::TestDatabase::demoFiles())
    if (archivo.filename() == "410_kia_ordenes.sql") {
      std::ifstream entrada(archivo);
      std::stringstream texto;
      texto << entrada.rdbuf();
      demo = texto.str();
    }
  ASSERT_FALSE(demo.empty());
  // The account rows are emptied first, so only the demo script's account and user are present.
  database_.exec("DELETE FROM kia_api_users; DELETE FROM kia_api_usersinfomedia");
  database_.exec(demo);

  Kia_Interface kia;
  EXPECT_FALSE(kia.Actualiza_CVIS(5502, 2));  // the appointment's order
  EXPECT_FALSE(kia.Actualiza_CVIS(5501, 2));  // the counter's order
  ASSERT_EQ(ordenes().size(), 2u);
  // The first refresh uses the demo script's token and user and saves 880102; the second saves
  // 880101.
  EXPECT_EQ(ordenes()[0], (Valores{"KIA-DEMO-7f3c9a21e4b8", "save", "VELQUOR.TALLER", "id=880102", ""}));
  EXPECT_EQ(ordenes()[1][3], "id=880101");
  EXPECT_TRUE(driver_.boxes().empty());
}

}  // namespace

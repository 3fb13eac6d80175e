// Two desks at once. Two managers (and the salesperson) decide on the same plans, each on his own
// connection, through the program's own decision writes (review/decisiones.h) and the plan's own
// record (plan/zentrolia.h): one after the other in a fixed order, where the winner is known and
// the loser sees the window's box; and at the same time on two threads, 10,000 rounds in an order
// drawn from a fixed seed, where whatever the timing exactly one decision wins, a unit is never on
// two approved plans, a receipt never on two plans and nothing a winner wrote is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/login_state.h"
#include "plan/zentrolia.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "review/decisiones.h"
#include "tests/review/decisiones.h"
#include "tests/support/test_database.h"

namespace {

using zen::testing::TestDatabase;

constexpr const char* kModificado = "El Zentrolia fue modificado por otro usuario. No se realizó ningún cambio.";
constexpr const char* kSerie = "3KPA24AD5SE101001";
constexpr std::int32_t kA = 2001;  // two plans of one unit
constexpr std::int32_t kB = 2002;
constexpr std::int32_t kRecibo = 7001;

// The editor's 93 values re-saving plan `numope` with the unit and the name `nombre`.
std::vector<vb::Variant> Guardado(std::int32_t numope, const std::string& nombre) {
  std::vector<vb::Variant> v(93, vb::Variant(""));
  auto pon = [&v](int posicion, vb::Variant valor) { v[static_cast<std::size_t>(posicion - 1)] = std::move(valor); };
  for (int p = 27; p <= 50; ++p) pon(p, 0);
  for (int p : {56, 64, 65, 66, 67, 69, 70, 71, 72, 75, 77, 83, 84, 85, 86, 87, 88, 89, 90, 91}) pon(p, 0);
  pon(1, numope);
  pon(2, nombre);
  pon(3, "000101");
  pon(9, kSerie);
  pon(50, 1);
  pon(52, "today");
  pon(53, "today");
  pon(56, 26);
  pon(57, "RIO");
  pon(65, 1);
  pon(66, 1001);
  pon(68, "N");
  pon(69, 1);
  pon(75, 12);
  return v;
}

// The plan's re-save as the editor writes it: the plan, over the revision the editor read when it
// loaded it, then the cash-desk receipt ticked on it, in one transaction.
bool ReGuarda(db::Connection& cn, std::int32_t numope, const std::string& nombre, std::int32_t revision) {
  return db::runTransaction(cn, [&] {
    plan::v_ins_zentrol(cn, Guardado(numope, nombre), revision);
    plan::V_Ins_Anticipos(cn, {numope, "000101", 1, kRecibo, vb::Currency::fromInt(10000), "1", 1, "", "AN", "EFECTIVO", "S"});
    return true;
  });
}

// What came of one desk's action.
enum class Fin {
  Gana,     // it wrote
  Pierde,   // the plan had changed: "modificado por otro usuario" (50633 from the editor's save),
            // nothing written
  Rehusa,   // the plan's own refusal: the receipt taken (50630), the plan no longer in "P" (50631)
  Falla,    // anything else: a database error box
};

// The desks' actions in a round.
enum class Tipo { Autoriza, Rechaza, Cancela, CancelaPlan, ReGuarda };
constexpr Tipo kTipos[] = {Tipo::Autoriza, Tipo::Rechaza, Tipo::Cancela, Tipo::CancelaPlan, Tipo::ReGuarda};

struct Accion {
  Tipo tipo = Tipo::Autoriza;
  std::int32_t numope = kA;
  std::string cargado;  // the status the desk read
  std::int32_t revision = 0;  // and the revision (every round starts at 0)
  std::string marca;    // the reason or the name it writes
  Fin fin = Fin::Falla;
  std::string error;
};

Accion Hace(Tipo tipo, std::int32_t numope, const std::string& cargado, const std::string& marca = "",
            std::int32_t revision = 0) {
  Accion a;
  a.tipo = tipo;
  a.numope = numope;
  a.cargado = cargado;
  a.revision = revision;
  a.marca = marca;
  return a;
}

bool EsDecision(Tipo t) { return t != Tipo::ReGuarda; }

// The mode a manager decides in: the sales desk approves a plan in "P", the credit desk one in "V".
std::string Modo(const std::string& cargado) { return cargado == "P" ? "V" : "C"; }

void Corre(db::Connection& cn, Accion& a) {
  try {
    bool escrito = false;
    switch (a.tipo) {
      case Tipo::Autoriza:
        escrito = review::EscribeAutorizacion(
            cn, {.numope = a.numope, .leido = {a.cargado, a.revision}, .origen = Modo(a.cargado), .serie = kSerie, .tipovta = "N"}).escrita;
        break;
      case Tipo::Rechaza: escrito = review::EscribeRechazo(cn, a.numope, {a.cargado, a.revision}, Modo(a.cargado), a.marca); break;
      case Tipo::Cancela: escrito = review::EscribeCancelacion(cn, a.numope, {a.cargado, a.revision}, a.marca); break;
      case Tipo::CancelaPlan: escrito = review::CancelaPlan(cn, a.numope, {a.cargado, a.revision}); break;
      case Tipo::ReGuarda: escrito = ReGuarda(cn, a.numope, a.marca, a.revision); break;
    }
    a.fin = escrito ? Fin::Gana : Fin::Pierde;
  } catch (const db::Error& e) {
    a.fin = e.number() == 50633                       ? Fin::Pierde
            : e.number() == 50630 || e.number() == 50631 ? Fin::Rehusa
                                                         : Fin::Falla;
    a.error = e.what();
  } catch (const std::exception& e) {
    a.fin = Fin::Falla;
    a.error = e.what();
  }
}

class TwoDesks : public zen::testing::Decisiones {
 protected:
  void SetUp() override {
    Decisiones::SetUp();
    plan({.numope = kA});
    plan({.numope = kB, .diasFecha = 3});
    sql("INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe) VALUES"
        " (current_date, 1, 7001, 7001, '000101', 10000)");
    Publico::vg_Empresa->Trae(1);  // read once here: the desks' threads only read it
  }

  // Another desk: a session of its own on the test's database. A lock wait that closes a circle
  // is found after `espera`.
  std::unique_ptr<db::Connection> mesa(const std::string& espera = "50ms") const {
    auto cn = std::make_unique<db::Connection>();
    cn->open(TestDatabase::serviceName(), database_.name(), TestDatabase::user(), "");
    cn->execute("SET deadlock_timeout = '" + espera + "'");
    return cn;
  }

  // Waits until some session waits for a lock.
  void esperaBloqueo() const {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (valor("SELECT count(*) FROM pg_locks WHERE NOT granted") == "0") {
      ASSERT_LT(std::chrono::steady_clock::now(), limite) << "no desk ever waited";
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  std::string aprobadas() const {
    return valor(std::string("SELECT count(*) FROM v_zentrolia WHERE numserie = '") + kSerie +
                 "' AND status IN ('V', 'C', 'F')");
  }
};

// One desk decides first on its own connection; the other, whose window read the plan before,
// then finds it changed: the window's box, and the first desk's write stays whole.
TEST_F(TwoDesks, TheSecondDecisionOnAPlanFindsItChangedAndTheFirstStaysWhole) {
  struct Caso {
    const char* nombre;
    Tipo primero;         // the other desk's decision, on its own connection
    std::int32_t plan;    // of this plan
    const char* cargado;  // the status both desks read
    const char* modo;     // this desk's window
    int boton;            // and its decision
    const char* queda;    // plan 2001 afterwards: status|serial|remarks
  } casos[] = {
      {"two sales approvals", Tipo::Autoriza, kA, "P", "V", 0, "V|3KPA24AD5SE101001|"},
      {"an approval of the other plan of the unit", Tipo::Autoriza, kB, "P", "V", 0, "C||"},
      {"a credit approval, then a rejection", Tipo::Autoriza, kA, "V", "C", 1, "C|3KPA24AD5SE101001|"},
      {"a cancellation, then an approval", Tipo::Cancela, kA, "P", "V", 0, "K|3KPA24AD5SE101001|EL CLIENTE SE DESISTIO"},
      {"the salesperson's cancellation, then a rejection", Tipo::CancelaPlan, kA, "V", "C", 1, "K|3KPA24AD5SE101001|"},
      {"a rejection by credit, then a cancellation", Tipo::Rechaza, kA, "V", "P", 2, "P|3KPA24AD5SE101001|, SIN CARTA"},
      // The plan keeps its status: only its revision tells the second desk.
      {"a sales rejection, then an approval", Tipo::Rechaza, kA, "P", "V", 0, "P|3KPA24AD5SE101001|, SIN CARTA"},
      {"two sales rejections", Tipo::Rechaza, kA, "P", "V", 1, "P|3KPA24AD5SE101001|, SIN CARTA"},
      {"the salesperson's save, then an approval", Tipo::ReGuarda, kA, "P", "V", 0, "P|3KPA24AD5SE101001|"},
  };
  sql("INSERT INTO a_parint (modulo, tipuni, tipven, venta, forma, almacen, cartera) VALUES ('V', 'N', '', '', 'F', 1, 'CV')");
  cuentaCliente({});
  auto otra = mesa();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("UPDATE v_zentrolia SET status = CASE numope WHEN 2001 THEN $1 ELSE 'P' END, obs = '', obsvent = '',"
        " obscxc = '', tipope = 6, numserie = $2, revision = 0 WHERE numope IN (2001, 2002)",
        {std::string(c.cargado), std::string(kSerie)});
    sql("DELETE FROM v_zentrolia_ant; UPDATE c_movdia SET anticipoap = 'N'");
    sql("UPDATE v_unidad SET estado = 'D'");
    auto& w = abre(kA, c.modo);
    Accion primera = Hace(c.primero, c.plan, c.cargado, c.primero == Tipo::Rechaza ? "SIN CARTA" : "EL CLIENTE SE DESISTIO");
    Corre(*otra, primera);
    ASSERT_EQ(primera.fin, Fin::Gana) << primera.error;

    switch (c.boton) {
      case 0:
        revisaPagos(c.primero != Tipo::ReGuarda);
        driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
        break;
      case 1:
        driver_.expectBox("Confirma Rechazar el Zentrolia?", forms::vbQuestion, forms::vbYes);
        driver_.input("SIN ENGANCHE");
        break;
      default:
        driver_.expectBox("¿Desea Cancelar el Zentrolia?", forms::vbQuestion, forms::vbYes);
        driver_.input("OTRO MOTIVO DE LA MESA");
        break;
    }
    driver_.expectBox(kModificado, forms::vbExclamation);
    driver_.click(w.SSRibbon1[c.boton]);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(valor("SELECT status || '|' || numserie || '|' || obs || obsvent || obscxc FROM v_zentrolia WHERE numope = 2001"),
              c.queda);
    EXPECT_LE(std::stoi(aprobadas()), 1);
    driver_.click(w.cmd_catalogos[2]);
    ASSERT_FALSE(w.isLoaded());
  }
}

// The editor of plan 2002 read the unit while it was free and saves it after the sales desk gave
// it to plan 2001: the unit is on the prepared plan again, and its approval must not take it a
// second time. The receipt saved on 2001 is refused to 2002 with the plan's own refusal.
TEST_F(TwoDesks, AUnitOnAnApprovedPlanIsNotTakenASecondTimeNorAReceiptOnASecondPlan) {
  auto otra = mesa();
  Accion guarda = Hace(Tipo::ReGuarda, kA, "P", "MESA UNO");
  Corre(*otra, guarda);
  ASSERT_EQ(guarda.fin, Fin::Gana) << guarda.error;
  Accion aprueba =
      Hace(Tipo::Autoriza, kA, "P", "", std::stoi(valor("SELECT revision FROM v_zentrolia WHERE numope = 2001")));
  Corre(*otra, aprueba);
  ASSERT_EQ(aprueba.fin, Fin::Gana) << aprueba.error;
  EXPECT_EQ(status(kB), "C");

  // The salesperson's editor of 2002, loaded before the approval took the unit off it: its save
  // finds the plan changed and writes nothing.
  sql("UPDATE v_zentrolia SET status = 'P' WHERE numope = 2002");
  Accion vieja = Hace(Tipo::ReGuarda, kB, "P", "MESA DOS");
  Corre(*otra, vieja);
  EXPECT_EQ(vieja.fin, Fin::Pierde) << vieja.error;
  EXPECT_EQ(valor("SELECT numserie || '|' || nombre FROM v_zentrolia WHERE numope = 2002"), "|JUAN PEREZ LOPEZ");
  // Loaded again, the unit typed back on 2002: the receipt saved on 2001 is refused.
  const std::int32_t leida = std::stoi(valor("SELECT revision FROM v_zentrolia WHERE numope = 2002"));
  Accion otraVez = Hace(Tipo::ReGuarda, kB, "P", "MESA DOS", leida);
  Corre(*otra, otraVez);
  EXPECT_EQ(otraVez.fin, Fin::Rehusa);
  EXPECT_NE(otraVez.error.find("50630"), std::string::npos) << otraVez.error;
  ASSERT_TRUE(db::runTransaction(*otra, [&] {
    plan::v_ins_zentrol(*otra, Guardado(kB, "MESA DOS"));
    return true;
  }));
  EXPECT_EQ(valor("SELECT numserie || '|' || status FROM v_zentrolia WHERE numope = 2002"), std::string(kSerie) + "|P");

  // The approval of 2002 as read: refused, naming the plan that holds the unit.
  auto& w = abre(kB, "V");
  revisaPagos();
  driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("La Unidad ya está asignada al Zentrolia No. 2001", forms::vbExclamation);
  driver_.click(w.SSRibbon1[0]);
  EXPECT_EQ(aprobadas(), "1");
  EXPECT_EQ(status(kA), "V");
  EXPECT_EQ(status(kB), "P");
  EXPECT_EQ(valor("SELECT string_agg(DISTINCT numope::text, ',') FROM v_zentrolia_ant"), "2001");
}

// The server ends an approval that waits in a circle with another session (a deadlock): the
// approval runs once more, waits its turn and takes the unit.
TEST_F(TwoDesks, ADeadlockEndsNoDecisionItIsRunOnceMore) {
  // The server looks for a circle once, when a wait has lasted the session's deadlock_timeout:
  // the approval, which waits first, looks after the other session has closed the circle.
  auto decide = mesa("3s");
  auto otra = mesa("60s");  // never the one the server ends
  // The other session holds the plan; the approval takes the unit and waits for the plan.
  otra->beginTrans();
  otra->execute("UPDATE v_zentrolia SET obsvent = obsvent WHERE numope = 2001");
  Accion aprueba = Hace(Tipo::Autoriza, kA, "P");
  std::thread desk([&] { Corre(*decide, aprueba); });
  esperaBloqueo();
  // Now the other session wants the unit: a circle. It gets the unit only once the server has
  // ended the approval's first try; it then lets go, and the second try goes through.
  std::thread circulo([&] {
    otra->execute(std::string("SELECT 1 FROM v_unidad WHERE numserie = '") + kSerie + "' FOR UPDATE");
    otra->rollbackTrans();
  });
  circulo.join();
  desk.join();
  EXPECT_EQ(aprueba.fin, Fin::Gana) << aprueba.error;
  EXPECT_EQ(status(kA), "V");
  EXPECT_EQ(status(kB), "C");
  EXPECT_EQ(estadoUnidad(), "Z");
}

// A deadlock (or a serialization failure) the server reports again on the second try is shown as
// the database's error and leaves nothing written; one reported once is not seen at all. Forced
// by a trigger on the unit that answers the first tries with the server's code.
TEST_F(TwoDesks, ADeadlockReportedTwiceIsShownAndNothingIsWritten) {
  exec("CREATE SEQUENCE intentos");
  exec("CREATE FUNCTION bloqueo_forzado() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
       " IF nextval('intentos') <= current_setting('zen.fallas')::integer THEN"
       " RAISE EXCEPTION USING ERRCODE = current_setting('zen.codigo'), MESSAGE = 'bloqueo forzado'; END IF;"
       " RETURN NEW; END $$");
  exec("CREATE TRIGGER bloqueo BEFORE UPDATE ON v_unidad FOR EACH ROW WHEN (NEW.estado = 'Z')"
       " EXECUTE FUNCTION bloqueo_forzado()");
  struct Caso {
    const char* codigo;
    int fallas;     // the first tries that fail with it
    bool aprobada;
    int intentos;   // the tries made
  } casos[] = {{"40P01", 1, true, 2}, {"40001", 1, true, 2}, {"40P01", 2, false, 2}, {"23505", 1, false, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + " x" + std::to_string(c.fallas));
    exec("ALTER DATABASE " + database_.name() + " SET zen.codigo = '" + c.codigo + "'");
    exec("ALTER DATABASE " + database_.name() + " SET zen.fallas = '" + std::to_string(c.fallas) + "'");
    exec("SELECT setval('intentos', 1, false)");
    sql("UPDATE v_zentrolia SET status = 'P', numserie = $1 WHERE numope IN (2001, 2002)", {std::string(kSerie)});
    sql("UPDATE v_unidad SET estado = 'D'");
    Publico::vg_Conexion->close();  // the window's next session reads the settings
    Publico::vg_Conexion->open(TestDatabase::serviceName(), database_.name(), TestDatabase::user(), "");

    auto& w = abre(kA, "V");
    revisaPagos();
    driver_.expectBox("Desea Autorizar el Zentrolia?", forms::vbQuestion, forms::vbYes);
    if (!c.aprobada) driver_.expectBox("Ocurrió el siguiente Error: bloqueo forzado", forms::vbCritical);
    driver_.click(w.SSRibbon1[0]);
    EXPECT_EQ(w.isLoaded(), !c.aprobada);
    EXPECT_EQ(status(kA), c.aprobada ? "V" : "P");
    EXPECT_EQ(status(kB), c.aprobada ? "C" : "P");
    EXPECT_EQ(estadoUnidad(), c.aprobada ? "Z" : "D");
    EXPECT_EQ(valor("SELECT last_value FROM intentos"), std::to_string(c.intentos));
    if (w.isLoaded()) driver_.click(w.cmd_catalogos[2]);
  }
}

// Two desks at the same moment, 10,000 rounds: each round puts the two plans of the unit back
// (each in "P" or "V", the receipt free or on 2001) and gives each desk an action drawn from the
// seed; both start together on their own threads.
TEST_F(TwoDesks, TenThousandRoundsOfTwoDesksAtOnce) {
  constexpr int kRondas = 10000;
  std::mt19937 azar(58);
  Accion acciones[2];
  std::atomic<bool> fin = false;
  std::barrier<> paso(3);
  std::vector<std::thread> mesas;
  for (int m = 0; m < 2; ++m) {
    std::shared_ptr<db::Connection> cn = mesa();
    mesas.emplace_back([&, m, cn] {
      for (;;) {
        paso.arrive_and_wait();  // the round is ready
        if (fin) return;
        Corre(*cn, acciones[m]);
        paso.arrive_and_wait();  // done
      }
    });
  }

  // The state a round starts from: the plans' statuses (at most one approved: the unit is on one
  // approved plan at most) and whether plan 2001 holds the receipt.
  struct Inicio {
    std::string status[2];
    bool conRecibo = false;
  };
  auto sortea = [&azar] {
    Inicio i;
    const bool aprobada = azar() % 2;
    i.status[0] = aprobada ? "V" : "P";
    i.status[1] = !aprobada && azar() % 2 ? "V" : "P";
    i.conRecibo = azar() % 2;
    return i;
  };
  // One request between two rounds: what the last round left (the main query reads the rows as
  // they were before the statement) and the next round's start (its data-modifying parts).
  auto entreRondas = [this](const Inicio& siguiente) {
    return Publico::vg_Conexion->openResultset(
        "WITH quita AS (DELETE FROM v_zentrolia_ant RETURNING 1),"
        " pone AS (INSERT INTO v_zentrolia_ant (numope, clacli, partida, numficha, importe, cajero, anticipo)"
        " SELECT 2001, '000101', 1, 7001, 10000, 1, 'S' WHERE $2 = 'S' RETURNING 1),"
        " caja AS (UPDATE c_movdia SET anticipoap = $2 RETURNING 1),"
        " unidad AS (UPDATE v_unidad SET estado = 'D' RETURNING 1),"
        " planes AS (UPDATE v_zentrolia SET status = CASE numope WHEN 2001 THEN $3 ELSE $4 END, numserie = $1,"
        " tipovta = 'N', numinv1 = 1, numinv2 = 1001, nummod = 26, alfmod = 'RIO', obs = '', obsvent = '',"
        " obscxc = '', nombre = 'JUAN PEREZ LOPEZ', revision = 0 RETURNING 1)"
        " SELECT (SELECT count(*) FROM v_zentrolia WHERE numserie = $1 AND status IN ('V', 'C', 'F')),"
        " (SELECT count(DISTINCT numope) FROM v_zentrolia_ant WHERE numficha = 7001),"
        " (SELECT coalesce(max(numope), 0) FROM v_zentrolia_ant WHERE numficha = 7001),"
        " (SELECT anticipoap FROM c_movdia WHERE recibo = 7001),"
        " (SELECT estado FROM v_unidad WHERE numserie = $1),"
        " (SELECT status || '|' || obs || '|' || obsvent || obscxc || '|' || nombre FROM v_zentrolia WHERE numope = 2001),"
        " (SELECT status || '|' || obs || '|' || obsvent || obscxc || '|' || nombre FROM v_zentrolia WHERE numope = 2002)",
        {std::string(kSerie), siguiente.conRecibo ? "S" : "N", siguiente.status[0], siguiente.status[1]});
  };

  int ganadas = 0;
  int perdidas = 0;
  Inicio inicio = sortea();
  entreRondas(inicio);
  for (int ronda = 1; ronda <= kRondas && !HasFailure(); ++ronda) {
    const std::string(&status)[2] = inicio.status;
    const bool conRecibo = inicio.conRecibo;
    for (int m = 0; m < 2; ++m) {
      Accion& a = acciones[m];
      a = Accion{};
      a.tipo = kTipos[azar() % 5];
      a.numope = azar() % 3 == 0 ? (m == 0 ? kB : kA) : (m == 0 ? kA : kB);  // mostly each his own plan
      if (azar() % 2) a.numope = acciones[0].numope;  // often the same plan as the first desk
      a.cargado = status[a.numope == kA ? 0 : 1];
      a.marca = "MESA " + std::to_string(m + 1) + " RONDA " + std::to_string(ronda);
    }
    paso.arrive_and_wait();
    paso.arrive_and_wait();

    const Inicio siguiente = sortea();
    db::Resultset rs = entreRondas(siguiente);
    const int conUnidad = rs.value(0).toInteger();
    const int tenedores = rs.value(1).toInteger();
    const std::int32_t tenedor = rs.value(2).toLong();
    const std::string aplicado = rs.value(3).toString();
    const std::string unidad = rs.value(4).toString();
    const std::string plan[2] = {rs.value(5).toString(), rs.value(6).toString()};
    auto partes = [&](std::int32_t numope) {
      std::vector<std::string> p;
      const std::string& texto = plan[numope == kA ? 0 : 1];
      std::size_t desde = 0;
      for (std::size_t hasta = texto.find('|'); hasta != std::string::npos; hasta = texto.find('|', desde)) {
        p.push_back(texto.substr(desde, hasta - desde));
        desde = hasta + 1;
      }
      p.push_back(texto.substr(desde));
      return p;  // status, obs, remarks, name
    };
    const Accion& a = acciones[0];
    const Accion& b = acciones[1];
    const std::string ronda_ = "round " + std::to_string(ronda) + ": desk 1 " + std::to_string(static_cast<int>(a.tipo)) +
                               " on " + std::to_string(a.numope) + " (" + a.cargado + "), desk 2 " +
                               std::to_string(static_cast<int>(b.tipo)) + " on " + std::to_string(b.numope) + " (" +
                               b.cargado + "); receipt " + (conRecibo ? "on 2001" : "free") + "; plans " + plan[0] +
                               " / " + plan[1];
    SCOPED_TRACE(ronda_);

    // No round ends in a database error: a deadlock is run once more.
    EXPECT_NE(a.fin, Fin::Falla) << a.error;
    EXPECT_NE(b.fin, Fin::Falla) << b.error;
    // Exactly one decision wins a race on one plan; of two sales approvals of the unit exactly
    // one, or none when it is on the approved plan already.
    const bool dosVentas = a.tipo == Tipo::Autoriza && b.tipo == Tipo::Autoriza && a.cargado == "P" && b.cargado == "P";
    if (EsDecision(a.tipo) && EsDecision(b.tipo) && a.numope == b.numope && !dosVentas) {
      EXPECT_EQ((a.fin == Fin::Gana) + (b.fin == Fin::Gana), 1);
    }
    if (dosVentas) {
      EXPECT_EQ((a.fin == Fin::Gana) + (b.fin == Fin::Gana), status[0] == "V" || status[1] == "V" ? 0 : 1);
    }
    // A decision and an editor's save of one plan, both over what they read: never both, so the
    // manager never decides on what he did not see and the editor never overwrites a decision.
    const bool decideYGuarda = (EsDecision(a.tipo) && b.tipo == Tipo::ReGuarda) ||
                               (a.tipo == Tipo::ReGuarda && EsDecision(b.tipo));
    if (decideYGuarda && a.numope == b.numope) {
      EXPECT_LE((a.fin == Fin::Gana) + (b.fin == Fin::Gana), 1);
    }
    // Two editors saving one plan: exactly one save, when the plan can be saved at all (in "P",
    // the receipt not on the other plan); the other sees the box.
    if (a.tipo == Tipo::ReGuarda && b.tipo == Tipo::ReGuarda && a.numope == b.numope) {
      const bool guardable = a.cargado == "P" && !(conRecibo && a.numope == kB);
      EXPECT_EQ((a.fin == Fin::Gana) + (b.fin == Fin::Gana), guardable ? 1 : 0);
    }
    // Only the plan's own refusals beside the box of a changed plan.
    for (const Accion* x : {&a, &b}) {
      if (x->fin == Fin::Rehusa) {
        EXPECT_EQ(x->tipo, Tipo::ReGuarda) << x->error;
      }
    }
    // A unit is never on two approved plans; a receipt never on two plans, and applied at the
    // cash desk exactly while a plan holds it.
    EXPECT_LE(conUnidad, 1);
    EXPECT_LE(tenedores, 1);
    EXPECT_EQ(aplicado, tenedores == 1 ? "S" : "N");
    // Nothing a winner wrote is lost.
    bool unidadTomada = false;
    for (const Accion* x : {&a, &b}) {
      if (x->fin != Fin::Gana) continue;
      const std::vector<std::string> p = partes(x->numope);
      switch (x->tipo) {
        case Tipo::Autoriza:
          EXPECT_EQ(p[0], Modo(x->cargado));
          unidadTomada = unidadTomada || x->cargado == "P";
          break;
        case Tipo::Rechaza: EXPECT_TRUE(p[2].ends_with(", " + x->marca)) << p[2]; break;
        case Tipo::Cancela:
          EXPECT_EQ(p[0] + "|" + p[1], "K|" + x->marca);
          EXPECT_NE(tenedor, x->numope);
          break;
        case Tipo::CancelaPlan:
          EXPECT_EQ(p[0], "K");
          EXPECT_NE(tenedor, x->numope);
          break;
        case Tipo::ReGuarda:
          EXPECT_EQ(p[3], x->marca);
          EXPECT_EQ(tenedor, x->numope);
          break;
      }
    }
    EXPECT_EQ(unidad, unidadTomada ? "Z" : "D");
    ganadas += (a.fin == Fin::Gana) + (b.fin == Fin::Gana);
    perdidas += (a.fin != Fin::Gana) + (b.fin != Fin::Gana);
    inicio = siguiente;
  }
  fin = true;
  paso.arrive_and_wait();
  for (std::thread& t : mesas) t.join();
  // Both outcomes were met, many times.
  EXPECT_GT(ganadas, 5000);
  EXPECT_GT(perdidas, 1000);
}

}  // namespace

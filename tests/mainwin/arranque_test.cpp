// The main window's load: the splash, the version notices retired, the expired reservations
// released, the stale-plan list, and what an error in one step does to the others.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/mainwin/fixture.h"

namespace {

// Groups the start-up tests over the MainWindow fixture.
class StartUp : public zen::testing::MainWindow {};

// Only module D notices with a title of at most four characters (trailing blanks dropped) and a
// validity before the server date are set to status B. With the server date 14/06/2025, the first
// three rows become B and the rest stay A.
TEST_F(StartUp, RetiresOnlyTheShortExpiredNoticesOfThisModule) {
  // vg_FechaServidor is 14/06/2025.
  database_.exec(
      "INSERT INTO g_notas_version (modulo, status, titulo, vigencia) VALUES"
      " ('D', 'A', '1.9', '2025-06-13'),"           // retired
      " ('D', 'A', 'ABCD', '2025-01-01'),"          // four characters: retired
      " ('D', 'A', 'AB  ', '2025-01-01'),"          // trailing blanks do not count: retired
      " ('D', 'A', 'ABCDE', '2025-01-01'),"         // five characters: stays
      " ('D', 'A', 'Nueva versión', '2025-01-01'),"  // stays whatever its validity
      " ('D', 'A', '1.9', '2025-06-14'),"           // valid on the server date: stays
      " ('A', 'A', '1.9', '2025-01-01')");          // another module: stays
  abre("VENTAS1");
  // Joining the statuses in id order gives one string that shows each row's fate in turn.
  EXPECT_EQ(scalar("SELECT string_agg(status::text, '' ORDER BY id) FROM g_notas_version"), "BBBAAAA");
}

TEST_F(StartUp, ReleasesTheReservationsWhoseDaysHavePassed) {
  // A reservation is released when fecapart plus diasapart is before today. For example, 10 days
  // ago plus 3 is 7 days ago, and 3 days ago plus 2 is yesterday; both are released. Today plus 0,
  // and 5 days ago plus 5, stay. The 01/01/1980 row is left alone.
  database_.exec(
      "INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia, agente, fecapart, diasapart, notasapart, prospecto)"
      " VALUES ('N', 1, 1, 1, 12, DATE '1980-01-01', 999, 'sin fecha', 'P1'),"
      " ('N', 1, 2, 1, 12, current_date - 1, 0, 'ayer sin dias', 'P2'),"
      " ('N', 1, 3, 1, 12, current_date - 10, 3, 'vencido', 'P3'),"
      " ('U', 2, 4, 1, 12, current_date - 3, 2, 'termina ayer', 'P4'),"
      " ('N', 1, 5, 1, 12, current_date, 0, 'hoy', 'P5'),"
      " ('N', 1, 6, 1, 12, current_date - 5, 5, 'termina hoy', 'P6'),"
      " ('N', 1, 7, 1, 12, current_date - 1, 10, 'vigente', 'P7')");
  abre("VENTAS1");
  // Released rows of both sale types get salesperson 0, date 01/01/1980, zero days and empty notes
  // and prospect.
  EXPECT_EQ(scalar("SELECT string_agg(numinv2 || ':' || agente || ':' || to_char(fecapart, 'DD/MM/YYYY') || ':' ||"
                   " diasapart || ':' || notasapart || ':' || prospecto, ' | ' ORDER BY numinv2)"
                   " FROM v_unidade WHERE agente = 0"),
            "2:0:01/01/1980:0:: | 3:0:01/01/1980:0:: | 4:0:01/01/1980:0::");
  EXPECT_EQ(scalar("SELECT string_agg(numinv2::text, ',' ORDER BY numinv2) FROM v_unidade WHERE agente = 12"),
            "1,5,6,7");
  EXPECT_EQ(scalar("SELECT notasapart || diasapart FROM v_unidade WHERE numinv2 = 1"), "sin fecha999");
}

// The stale-plan list: who gets it.
struct CasoVencidos {
  const char* caso;
  // Inserts the salespeople, plans and units for the case.
  const char* sql;  // salespeople, plans and units
  bool conParametro;
  int agente;  // the list opens for this salesperson; 0: it does not open
};

void PrintTo(const CasoVencidos& c, std::ostream* os) { *os << c.caso; }

class StalePlans : public zen::testing::MainWindow, public ::testing::WithParamInterface<CasoVencidos> {};

// The list opens only when parameter D/9 exists, the user is a salesperson with a non-zero number
// and that salesperson has an open plan at least as old as the parameter's days.
TEST_P(StalePlans, TheListOpensOnlyForASalespersonWithAStaleOpenPlan) {
  const CasoVencidos& c = GetParam();
  if (c.conParametro)
    database_.exec("INSERT INTO g_parame (modulo, numvariable, valornum, valtext, status) VALUES ('D', 9, 15, '', 'B')");
  database_.exec(c.sql);
  abre("VENTAS1");
  if (c.agente == 0) {
    EXPECT_TRUE(listasVencidos_.empty()) << c.caso;
  } else {
    EXPECT_EQ(listasVencidos_, std::vector<std::int16_t>{static_cast<std::int16_t>(c.agente)}) << c.caso;
  }
}

constexpr const char* kLaura = "INSERT INTO v_agente (nume, nombre, usuario, status) VALUES (12, 'LAURA', 'VENTAS1', 'A');";
// Every argument must be a string literal, because they are pasted together. PLAN("1", "12", "20",
// "P", "N") inserts plan 1 for salesperson 12, dated 20 days ago, on unit 1/1.
#define PLAN(numope, agente, dias, status, tipovta)                                                     \
  "INSERT INTO v_zentrolia (numope, nombre, agente, fechaop, status, tipovta, numinv1, numinv2) VALUES (" \
  numope ", 'CLIENTE', " agente ", current_date - " dias ", '" status "', '" tipovta "', 1, " numope ");"

// P, V and C count as open, F and k do not. A plan 15 days old with a 15-day parameter counts,
// while 14 days does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, StalePlans,
    ::testing::Values(
        CasoVencidos{"a stale new-unit plan", "INSERT INTO v_agente (nume, nombre, usuario, status) VALUES"
                                              " (12, 'LAURA', 'VENTAS1', 'A');" PLAN("1", "12", "20", "P", "N"),
                     true, 12},
        CasoVencidos{"a plan exactly as old as the parameter says",
                     "INSERT INTO v_agente (nume, nombre, usuario, status) VALUES (12, 'LAURA', 'VENTAS1', 'A');"
                     PLAN("1", "12", "15", "V", "N"),
                     true, 12},
        CasoVencidos{"a single stale used-unit plan whose unit is gone",
                     "INSERT INTO v_agente (nume, nombre, usuario, status) VALUES (12, 'LAURA', 'VENTAS1', 'A');"
                     PLAN("1", "12", "40", "C", "U"),
                     true, 12},
        CasoVencidos{"a blocked salesperson still gets it",
                     "INSERT INTO v_agente (nume, nombre, usuario, status) VALUES (12, 'LAURA', 'VENTAS1', 'B');"
                     PLAN("1", "12", "40", "P", "N"),
                     true, 12},
        CasoVencidos{"only invoiced, cancelled or young plans",
                     "INSERT INTO v_agente (nume, nombre, usuario, status) VALUES (12, 'LAURA', 'VENTAS1', 'A');"
                     PLAN("1", "12", "40", "F", "N") PLAN("2", "12", "40", "k", "U") PLAN("3", "12", "14", "P", "N"),
                     true, 0},
        CasoVencidos{"another salesperson's stale plan",
                     "INSERT INTO v_agente (nume, nombre, usuario, status) VALUES (12, 'LAURA', 'VENTAS1', 'A');"
                     PLAN("1", "13", "40", "P", "N"),
                     true, 0},
        CasoVencidos{"no parameter D/9", "INSERT INTO v_agente (nume, nombre, usuario, status) VALUES"
                                         " (12, 'LAURA', 'VENTAS1', 'A');" PLAN("1", "12", "400", "P", "N"),
                     false, 0},
        CasoVencidos{"not a salesperson", PLAN("1", "12", "40", "P", "N"), true, 0},
        CasoVencidos{"salesperson number 0",
                     "INSERT INTO v_agente (nume, nombre, usuario, status) VALUES (0, 'SIN', 'VENTAS1', 'A');"
                     PLAN("1", "0", "40", "P", "N"),
                     true, 0}));

// g_menus is dropped, so one step fails with a single critical box that names the table. Yet the
// notice is still retired, the reservation is released, the stale-plan list opens for salesperson
// 12 and the window is shown.
TEST_F(StartUp, AnErrorInOneStepIsToldAndTheNextStepsStillRun) {
  database_.exec(
      "DROP TABLE g_menus CASCADE;"
      "INSERT INTO g_notas_version (modulo, titulo, vigencia) VALUES ('D', '1.9', '2025-01-01');"
      "INSERT INTO v_unidade (tipovta, numinv1, numinv2, agente, fecapart, diasapart) VALUES"
      " ('N', 1, 1, 12, current_date - 10, 1);"
      "INSERT INTO g_parame (modulo, numvariable, valornum, valtext, status) VALUES ('D', 9, 15, '', 'A');"
      "INSERT INTO v_agente (nume, nombre, usuario, status) VALUES (12, 'LAURA', 'VENTAS1', 'A');" PLAN(
          "1", "12", "20", "P", "N"));
  driver_.answer(forms::vbOK);
  auto& w = abre("VENTAS1");
  ASSERT_EQ(driver_.boxes().size(), 1u);
  // rfind at position 0 is a starts-with check.
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_NE(driver_.lastBox().prompt.find("g_menus"), std::string::npos) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");
  EXPECT_EQ(scalar("SELECT status FROM g_notas_version"), "B");
  EXPECT_EQ(scalar("SELECT agente FROM v_unidade"), "0");
  EXPECT_EQ(listasVencidos_, std::vector<std::int16_t>{12});
  EXPECT_TRUE(w.isShown());
  // Items keep their design state; those without a window of their own are still disabled.
  EXPECT_TRUE(w.DC05.Enabled());
  EXPECT_FALSE(w.DC01.Enabled());
}

// Dropping v_unidade makes the reservations step fail without any box, and the window still shows.
TEST_F(StartUp, TheReservationsStepSaysNothingWhenItFails) {
  database_.exec("DROP TABLE v_unidade");
  auto& w = abre("VENTAS1");
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_TRUE(w.isShown());
}

// The module letter is set and the menus are still disabled while the splash is up. Advancing 2999
// keeps the splash loaded and one more unloads it, so it closes at 3000. Only then is DC01 enabled
// from g_permisos.
TEST_F(StartUp, TheSplashIsShownModallyBeforeThePermissionsAndTheModuleLetterIsSet) {
  database_.exec("INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'DC01')");
  Publico::vg_Usuario = "VENTAS1";
  bool visto = false;
  driver_.onModal<frmSplash>([&](frmSplash&) {
    visto = true;
    EXPECT_EQ(Publico::vg_Modulo, "D");
    EXPECT_FALSE(forms::instance<frm_Zentrolia>().DC01.Enabled());
    driver_.advance(2999);
    EXPECT_TRUE(forms::isLoaded<frmSplash>());
    driver_.advance(1);
  });
  // Getting the main window loads it, which runs the whole start-up, splash included.
  auto& w = forms::get<frm_Zentrolia>();
  EXPECT_TRUE(visto);
  EXPECT_FALSE(forms::isLoaded<frmSplash>());
  EXPECT_TRUE(w.DC01.Enabled());
}

}  // namespace

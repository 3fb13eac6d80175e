// The records the desk keeps for the suite though none of its windows calls them: the module
// catalogue, the closing calendar and the support requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/g_calend.h"
#include "core/g_modulos.h"
#include "core/g_soporte.h"
#include "tests/core/escritorio.h"

namespace {

using Registros = zen::testing::Escritorio;

// The cells of an array, row by row, "a|b|c".
std::vector<std::string> celdas(const forms::XArray& a) {
  std::vector<std::string> r;
  for (int i = a.LowerBound(1); i <= a.UpperBound(1); ++i) {
    std::string f;
    for (int c = a.LowerBound(2); c <= a.UpperBound(2); ++c) {
      const vb::Variant& v = a(i, c);
      // A separator goes before every column except index 0, and an empty Variant prints as "-",
      // so a padding row of empty cells reads as dashes joined by bars and still shows how many
      // columns it has.
      f += (c ? "|" : "") + (v.isEmpty() ? std::string("-") : v.toString());
    }
    r.push_back(f);
  }
  return r;
}

// ---- The module catalogue.

TEST_F(Registros, TheModuleListMarksTheUsersModulesWhenItHasAny) {
  // The modules go in out of key order (V, D, A), yet every expected list is sorted by key. The
  // order therefore comes from the catalogue query, not from insertion.
  database_.exec("INSERT INTO g_modulos VALUES ('V', 'UNIDADES', '2.1.0'), ('D', 'ZENTROLIA', '1.0.0'),"
                 " ('A', 'CARTERA', '3.0.0')");
  // Each case pairs the user's module letters with the rows expected. Blank or all-space letters
  // give two columns per row. Any other letters add a True/False column marking membership, and
  // the marks are the same whether the letters are upper or lower case.
  struct Caso {
    const char* modulos;
    std::vector<std::string> lista;
  } casos[] = {
      {"", {"A|CARTERA Version: 3.0.0", "D|ZENTROLIA Version: 1.0.0", "V|UNIDADES Version: 2.1.0"}},
      {"   ", {"A|CARTERA Version: 3.0.0", "D|ZENTROLIA Version: 1.0.0", "V|UNIDADES Version: 2.1.0"}},
      {"VD", {"A|CARTERA Version: 3.0.0|False", "D|ZENTROLIA Version: 1.0.0|True", "V|UNIDADES Version: 2.1.0|True"}},
      {"vd", {"A|CARTERA Version: 3.0.0|False", "D|ZENTROLIA Version: 1.0.0|True", "V|UNIDADES Version: 2.1.0|True"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modulos);
    // A new object for each case, so the array filled by one case cannot show up in the next.
    g_modulos modulos;
    modulos.Trae_Todos(c.modulos);
    EXPECT_EQ(celdas(*modulos.Arreglo()), c.lista);
  }
  g_modulos marcas;
  // Trae_Modulos_Usuario gives the key, the bare description with no version text, and the mark.
  // With "AD", A and D are marked and V is not.
  marcas.Trae_Modulos_Usuario("AD", "");
  EXPECT_EQ(celdas(*marcas.Arreglo()), (std::vector<std::string>{"A|CARTERA|True", "D|ZENTROLIA|True", "V|UNIDADES|False"}));
}

TEST_F(Registros, AnEmptyCatalogueLeavesTheListAndAMissingModuleTheProperties) {
  g_modulos modulos;
  // The array is preset to one cell holding "previo". The fixture's catalogue has no rows here, so
  // the check is that an empty result leaves the array as it was rather than clearing it.
  modulos.Arreglo()->ReDim(0, 0, 0, 0);
  (*modulos.Arreglo())(0, 0) = vb::Variant("previo");
  modulos.Trae_Todos("D");
  EXPECT_EQ(celdas(*modulos.Arreglo()), std::vector<std::string>{"previo"});

  modulos.Cve_Modulo = "D";
  modulos.Descripcion = "ZENTROLIA";
  // A key that is not found answers false and keeps the properties set before the call.
  EXPECT_FALSE(modulos.Trae("X"));
  EXPECT_EQ(modulos.Cve_Modulo, "D");
  EXPECT_EQ(modulos.Descripcion, "ZENTROLIA");
}

TEST_F(Registros, AModuleIsSavedChangedAndDeletedUnlessAProfileNamesIt) {
  g_modulos modulos;
  modulos.Cve_Modulo = "S";
  // The apostrophe in the description makes Guarda and the read-back prove the text is quoted
  // correctly on the way in.
  modulos.Descripcion = "SERVICIO O'HIGGINS";
  modulos.Version = "1.2.3";
  modulos.Guarda();
  modulos.Version = "1.2.4";
  // actualiza rewrites the row just saved; the read-back shows the second version, so the same row
  // was updated and no new one was added.
  modulos.actualiza();
  g_modulos leido;
  // The key is read back as lowercase "s" and still finds "S".
  ASSERT_TRUE(leido.Trae("s"));
  EXPECT_EQ(leido.Descripcion + "|" + leido.Version, "SERVICIO O'HIGGINS|1.2.4");

  // The profile's module letters are lowercase ("rsv") and still block the delete of "S", so the
  // profile check also ignores case.
  database_.exec("INSERT INTO g_perfiles (cve_perfil, descripcion, modulos) VALUES ('30', 'TALLER', 'rsv')");
  driver_.answer(forms::vbOK, "No se puede eliminar el registro porque existen Perfiles relacionados con este modulo");
  // The refused delete shows one critical box and the row stays.
  modulos.elimina("S");
  EXPECT_EQ(driver_.lastBox().title, "* Grupo Brimtal");
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(valor("SELECT count(*) FROM g_modulos"), "1");

  database_.exec("DELETE FROM g_perfiles");
  // With no profiles left, the delete goes through without a box; the count of boxes stays at the
  // one from the refused attempt.
  modulos.elimina("S");
  EXPECT_EQ(valor("SELECT count(*) FROM g_modulos"), "0");
  EXPECT_EQ(driver_.boxes().size(), 1u);
}

// ---- The closing calendar.

TEST_F(Registros, APeriodLoadsWithAnEmptyRowAfterItsDaysAndOnlyMarkedDaysChange) {
  // Three rows fall inside the period, one of them already closed, and one row falls in the
  // following month, outside the range asked for.
  database_.exec("INSERT INTO g_calend (tipo, area, fecha, status, nmovs, fcierre, usuario) VALUES"
                 " ('VTA', 1, '2024-06-03', 'A', 4, '1980-01-01', ''), ('CAJ', 2, '2024-06-03', 'A', 0, '1980-01-01', ''),"
                 " ('VTA', 1, '2024-06-04', 'C', 9, '2024-06-05', 'GTEVTAS'), ('VTA', 1, '2024-07-01', 'A', 0, '1980-01-01', '')");
  // The login user is lowercase with a trailing blank. The row written later holds it trimmed and
  // uppercased.
  Publico::vg_Usuario = "gtevtas ";
  g_calend calendario;
  ASSERT_TRUE(calendario.Trae(vb::Date::serial(2024, 6, 1), vb::Date::serial(2024, 6, 30)));
  // Rows come sorted by date and then type, with nine columns each: type twice, area, day,
  // movement count, status, closing date, user and a False mark. One row of nine empty cells
  // follows the period's days.
  EXPECT_EQ(celdas(*calendario.Arreglo()),
            (std::vector<std::string>{"CAJ|CAJ|2|03/06/2024|0|A|01/01/1980||False", "VTA|VTA|1|03/06/2024|4|A|01/01/1980||False",
                                      "VTA|VTA|1|04/06/2024|9|C|05/06/2024|GTEVTAS|False", "-|-|-|-|-|-|-|-|-"}));

  forms::XArray& a = *calendario.Arreglo();
  // The marked row's type is padded with blanks and still updates the VTA row, so the type is
  // trimmed before it is matched. Row 0 is set explicitly unmarked.
  a(1, 0) = vb::Variant(" VTA ");
  a(1, 8) = vb::Variant(true);
  a(0, 8) = vb::Variant(false);
  // Only the marked row gets status C, today's closing date and the login user. The query's filter
  // on the current closing date shows that no other row was stamped.
  calendario.actualiza("C");
  EXPECT_EQ(valor("SELECT string_agg(concat_ws('/', tipo, area, fecha, status, usuario), ' ' ORDER BY fecha, tipo)"
                  " FROM g_calend WHERE fcierre = current_date"),
            "VTA/1/2024-06-03/C/GTEVTAS");
}

TEST_F(Registros, MarkedDaysChangeTogetherOrNotAtAll) {
  database_.exec("INSERT INTO g_calend (tipo, area, fecha, status) VALUES ('VTA', 1, '2024-06-03', 'A'),"
                 " ('VTA', 2, '2024-06-04', 'A')");
  g_calend calendario;
  ASSERT_TRUE(calendario.Trae(vb::Date::serial(2024, 6, 1), vb::Date::serial(2024, 6, 30)));
  forms::XArray& a = *calendario.Arreglo();
  a(0, 8) = vb::Variant(true);
  a(1, 8) = vb::Variant(true);
  a(1, 3) = vb::Variant("31/06/2024");  // a day the calendar cannot hold
  // Both rows are marked, and the second holds a date that cannot exist. The call throws and
  // neither status changes, so the marked rows are applied all together or not at all.
  EXPECT_ANY_THROW(calendario.actualiza("C"));
  EXPECT_EQ(valor("SELECT string_agg(status, '') FROM g_calend"), "AA");
}

TEST_F(Registros, AnEmptyPeriodGivesNoRowsAndNothingToApply) {
  g_calend calendario;
  // A period with no days answers false. The array keeps its nine columns (upper bound 8) but has
  // zero rows, so the empty padding row is added only after real days.
  EXPECT_FALSE(calendario.Trae(vb::Date::serial(2024, 6, 1), vb::Date::serial(2024, 6, 30)));
  EXPECT_EQ(calendario.Arreglo()->Count(1), 0);
  EXPECT_EQ(calendario.Arreglo()->UpperBound(2), 8);
  // Applying the empty array writes nothing and does not throw.
  calendario.actualiza("C");
  EXPECT_EQ(valor("SELECT count(*) FROM g_calend"), "0");
}

TEST_F(Registros, ADaysStatusComesWithItsAgeInDays) {
  database_.exec("INSERT INTO g_calend (tipo, area, fecha, status) VALUES ('VTA', 1, current_date - 10, 'C')");
  // Ten days before the server's own date.
  const std::string dia = *database_.scalar("SELECT to_char(current_date - 10, 'YYYY-MM-DD')");
  // The day is taken from the server's current_date, so the expected age of 10 does not depend on
  // the client's clock.
  const vb::Date hace10 = vb::Date::serial(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2)));
  g_calend calendario;
  calendario.Status = "sin leer";
  calendario.Rango = -1;
  // A lookup for another area fails and leaves Status and Rango as they were set before the call.
  EXPECT_FALSE(calendario.Trae_Registro("VTA", 2, hace10));
  EXPECT_EQ(calendario.Status, "sin leer");
  EXPECT_EQ(calendario.Rango, -1);
  // The type is matched without regard to case. Rango is the number of days from that day to the
  // current date, here 10.
  ASSERT_TRUE(calendario.Trae_Registro("vta", 1, hace10));
  EXPECT_EQ(calendario.Status, "C");
  EXPECT_EQ(calendario.Rango, 10);
}

// ---- Support requests.

TEST_F(Registros, ASupportRequestIsNumberedBySavingAndReadBack) {
  driver_.setNow(*vb::Date::fromParts(2024, 6, 20, 10, 30, 0));
  G_Soporte nueva;
  // A number that is not found resets the record to its defaults: number 0, status P, and both
  // dates on the day of the driver's fixed clock.
  EXPECT_FALSE(nueva.Trae(77));
  EXPECT_EQ(nueva.NumSolicitud, 0);
  EXPECT_EQ(nueva.Status, "P");
  EXPECT_EQ(nueva.Fecha, vb::Date::serial(2024, 6, 20));
  EXPECT_EQ(nueva.FechaResp, vb::Date::serial(2024, 6, 20));

  nueva.Usuario = "VENTAS1";
  nueva.solicitud = "No imprime la carta de O'Brien";
  nueva.Modulo = "D";
  // Guarda(true) inserts a new row and returns the new number, but it does not write that number
  // back into NumSolicitud.
  const std::int32_t numero = nueva.Guarda(true);
  ASSERT_GT(numero, 0);
  EXPECT_EQ(nueva.NumSolicitud, 0) << "the record keeps its number until the caller sets it";
  G_Soporte leida;
  ASSERT_TRUE(leida.Trae(numero));
  EXPECT_EQ(leida.solicitud, "No imprime la carta de O'Brien");
  EXPECT_EQ(leida.Status, "P");

  leida.respuesta = "Reinstalar la impresora";
  leida.Status = "T";
  // Guarda(false) on the record read back updates that same row and returns its number, with no
  // box.
  EXPECT_EQ(leida.Guarda(false), numero);
  EXPECT_EQ(valor("SELECT status || '|' || respuesta FROM g_soporte"), "T|Reinstalar la impresora");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(Registros, DeletingARequestSaysWhenItWasAlreadyGone) {
  // The row is created straight through the database function, which returns the new number as
  // text.
  const std::string numero = *database_.scalar("SELECT g_ins_soporte(0, 'VENTAS1', '', '', '', '', 'D', 'x', 'P', '', '', '')");
  G_Soporte solicitud;
  // With NumSolicitud at 0, elimina deletes nothing.
  solicitud.elimina();  // number 0: nothing
  EXPECT_EQ(valor("SELECT count(*) FROM g_soporte"), "1");
  solicitud.NumSolicitud = std::stoi(numero);
  solicitud.elimina();
  EXPECT_EQ(valor("SELECT count(*) FROM g_soporte"), "0");
  EXPECT_TRUE(driver_.boxes().empty());
  driver_.answer(forms::vbOK, "Este registro ya fue eliminado...");
  // Deleting a row that is already gone shows a single information box instead of failing.
  solicitud.elimina();
  EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
}

TEST_F(Registros, ASaveThatCannotRunAnswersZeroAndSaysNothing) {
  // Dropping the insert function makes every save fail inside the database.
  database_.exec("DROP FUNCTION g_ins_soporte");
  G_Soporte solicitud;
  solicitud.Usuario = "VENTAS1";
  // The failed save answers 0 and shows no box.
  EXPECT_EQ(solicitud.Guarda(true), 0);
  EXPECT_TRUE(driver_.boxes().empty());
}

}  // namespace

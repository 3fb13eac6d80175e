// The new unit in the inventory: the searches, the assignment of its number, its removal and
// movement log, the inventory query and the changes of its state and branch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/error.h"
#include "platform/forms/desktop.h"
#include "tests/inventory/fixture.h"

namespace {

using zen::testing::Inventario;

// The keys of a result set's rows, "N5/1234", in its order; the result set stays at its end.
std::vector<std::string> llaves(db::Resultset& rs) {
  // The loop moves the result set to its end, so a caller cannot read it again without moving back
  // first.
  std::vector<std::string> out;
  for (; !rs.eof(); rs.moveNext())
    out.push_back(rs.value("tipovta").toString() + rs.value("numinv1").toString() + "/" +
                  rs.value("numinv2").toString());
  return out;
}

TEST_F(Inventario, TheSearchesListWholeUnitsByKey) {
  // Each extra argument sets one column of the new unit and gives it a serial. The first serial
  // holds an apostrophe, to test quoting.
  nueva("N", 5, 1235, "nummotor = 'G4FG-77'", "KNA'SPECIAL01");
  nueva("A", 1, 10, "nummotor = 'G4FG-78'", "3KPA24AD5SE100010");
  nueva("N", 5, 1234, "nummotor = 'M100'", "3KPA24AD5SE101234");
  v_unidad u;

  // An empty fragment lists every unit, ordered by sale type, numinv1 and numinv2, which puts
  // A1/10 first.
  db::Resultset todas = u.lista_serie("");
  EXPECT_EQ(todas.rowCount(), 3);
  EXPECT_EQ(llaves(todas), (std::vector<std::string>{"A1/10", "N5/1234", "N5/1235"}));
  db::Resultset apostrofo = u.lista_serie("A'S");
  EXPECT_EQ(llaves(apostrofo), (std::vector<std::string>{"N5/1235"}));
  // In "SE10_2", the underscore matches the "1" of SE101234. Against SE100010 it fails on the last
  // "2".
  db::Resultset comodin = u.lista_serie("SE10_2");  // "_" stays a wildcard
  EXPECT_EQ(llaves(comodin), (std::vector<std::string>{"N5/1234"}));
  // The engine match ignores case, and the result carries every column of the unit, including
  // p_basev.
  db::Resultset motor = u.lista_motor("g4fg");
  EXPECT_EQ(llaves(motor), (std::vector<std::string>{"A1/10", "N5/1235"}));
  EXPECT_EQ(motor.columnIndex("p_basev") >= 0, true);  // every column

  db::Resultset una = u.lista_inventario("N", 5, 1234);
  EXPECT_EQ(una.value("numserie").toString(), "3KPA24AD5SE101234");
  db::Resultset ninguna = u.lista_inventario("N", 5, 999);
  // A key with no unit gives a result set at both bof and eof, with no error.
  EXPECT_TRUE(ninguna.bof() && ninguna.eof());
  db::Resultset rara = u.lista_inventario("N'", 5, 1234);
  // The apostrophe in the key is quoted, so the call finds no row instead of failing.
  EXPECT_TRUE(rara.eof());
}

TEST_F(Inventario, TheAssignmentAddsAnAssignedUnitOrRewritesItsAssignment) {
  // The branch table maps localida 6 to depcia 4. That value is what the location row of the new
  // unit takes.
  exec("INSERT INTO o_depcia (clave, localizacion) VALUES (4, 'CELAYA');"
       "INSERT INTO v_locali (clave, descrip, depcia) VALUES (6, 'AUTOMOTRIZ VELQUOR CELAYA', 4)");
  v_unidad u = conLlave("N", 7, 3001);
  u.feasigna = dia(2024, 6, 14);
  u.nummod = 24;
  u.cvemod = "SPORTAGE";
  u.Presenta = "E";
  u.descpres = "SPORTAGE EX";
  u.economi = 2;
  u.cvecext = "ROJ";
  u.desccext = "ROJO";
  u.cvecint = "NEG";
  u.desccint = "NEGRO";
  u.NumSerie = "KNAPU81BBR7003001";
  u.TRANSMI = "A";
  u.formapag = "CREDITO";
  u.OBSERVAC = "Para el cliente 'VIP'";
  u.claven = 8;
  u.FecApart = dia(2024, 6, 20);
  u.taparta = "T";
  u.financ = "S";
  u.diasinin = 45;
  u.localida = 6;
  // On an empty table, the call with "S" inserts the unit with every assignment field below, sets
  // its state to "A", and writes one row to v_unidade.
  u.graba_asigna_nuevos("S");
  const std::string kAsignacion =
      "2024-06-14|24|SPORTAGE|E|SPORTAGE EX|2|ROJ|ROJO|NEG|NEGRO|KNAPU81BBR7003001|A|CREDITO|Para el cliente 'VIP'|8|"
      "2024-06-20|T|S|45|6";
  const char* kColumnas =
      "SELECT concat_ws('|', feasigna, nummod, cvemod, presenta, descpres, economi, cvecext, desccext, cvecint,"
      " desccint, numserie, transmi, formapag, observac, claven, fecapart, taparta, financ, diasinin, localida)"
      " FROM v_unidad";
  EXPECT_EQ(valor(kColumnas), kAsignacion);
  EXPECT_EQ(valor("SELECT estado FROM v_unidad"), "A");
  EXPECT_EQ(valor("SELECT depcia FROM v_unidade WHERE tipovta = 'N' AND numinv1 = 7 AND numinv2 = 3001"), "4");

  // A known key: the assignment rewritten, the rest kept.
  exec("UPDATE v_unidad SET estado = 'R', p_basev = 500000");
  u.OBSERVAC = "Cambio de color";
  u.desccext = "AZUL";
  u.graba_asigna_nuevos("N");
  // A second call for a known key rewrites the assignment columns in place. It adds no row to
  // either table and keeps state R and the base price.
  EXPECT_EQ(cuenta("v_unidad"), 1);
  EXPECT_EQ(valor("SELECT concat_ws('|', observac, desccext, estado, p_basev) FROM v_unidad"),
            "Cambio de color|AZUL|R|500000.0000");
  EXPECT_EQ(cuenta("v_unidade"), 1);
}

class Baja : public Inventario {
 protected:
  // v_elimina_unidad as the database has it, but keeping what it was sent.
  void registraLlamadas() {
    // The real function is renamed and wrapped. The wrapper records its arguments as one text
    // line, then calls the original, so the removal itself still happens.
    exec("CREATE TABLE llamadas (valores text);"
         "ALTER FUNCTION v_elimina_unidad(text, smallint, integer, text, smallint, text, text, text, text, text, text,"
         "  text) RENAME TO v_elimina_unidad_original;"
         "CREATE FUNCTION v_elimina_unidad("
         "  p_tipovta text, p_numinv1 smallint, p_numinv2 integer, p_estado text, p_nummod smallint, p_cvemod text,"
         "  p_presenta text, p_cvecext text, p_ferecep text, p_usuario text, p_motivo text, INOUT p_mensaje text)"
         " LANGUAGE plpgsql AS $$ BEGIN"
         "  INSERT INTO llamadas VALUES (concat_ws('|', p_tipovta, p_numinv1, p_numinv2, p_estado, p_nummod, p_cvemod,"
         "    p_presenta, p_cvecext, p_ferecep, p_usuario, p_motivo, p_mensaje));"
         "  p_mensaje := v_elimina_unidad_original(p_tipovta, p_numinv1, p_numinv2, p_estado, p_nummod, p_cvemod,"
         "    p_presenta, p_cvecext, p_ferecep, p_usuario, p_motivo, p_mensaje);"
         " END $$");
  }
  bool existe(std::int32_t numinv2) const {
    const std::string n = std::to_string(numinv2);
    const int unidades = cuenta("v_unidad WHERE numinv2 = " + n);
    // The unit row and its location row must appear and disappear together. Any mismatch fails the
    // test at this point.
    EXPECT_EQ(unidades, cuenta("v_unidade WHERE numinv2 = " + n)) << "the unit and its location row go together";
    return unidades > 0;
  }
  // The record of a unit as Trae leaves it, with its key.
  v_unidad cargada(std::int32_t numinv2) {
    v_unidad u = conLlave("N", 5, numinv2);
    // Trae must find the unit; otherwise the test fails before any removal is tried.
    EXPECT_TRUE(u.Trae("N", 5, numinv2));
    return u;
  }
};

TEST_F(Baja, TheRemovalAsksAReasonOfTwentyCharactersAndSendsTheUnitWithIt) {
  parametrosVentas({});
  nueva("N", 5, 1234,
        "estado = 'R', nummod = 24, cvemod = 'SPORTAGE', presenta = 'E', cvecext = 'ROJ', ferecep = '2024-03-05'");
  exec("INSERT INTO v_uninue (tipovta, numinv1, numinv2, partida) VALUES ('N', 5, 1234, 1), ('N', 5, 1234, 2)");
  registraLlamadas();
  v_unidad u = cargada(1234);

  // Answers are queued in order. A 19-character reason is refused with a critical box, and so is a
  // cancelled prompt; both lead to the prompt again. The 45-character reason is the one accepted.
  driver_.input("MOTIVO DE PRUEBA 19");  // nineteen characters: asked again
  driver_.expectBox("Debe Introducir un Motivo", forms::vbCritical);
  driver_.cancelInput();                 // Cancel: asked again
  driver_.expectBox("Debe Introducir un Motivo", forms::vbCritical);
  driver_.input("la unidad regresa a planta por pintura dañada");  // 45 characters
  u.elimina_unidad();

  ASSERT_EQ(driver_.inputs().size(), 3u);
  for (const auto& pregunta : driver_.inputs()) {
    EXPECT_EQ(pregunta.prompt, "Introduzca el Motivo de esta Acción");
    EXPECT_EQ(pregunta.title, "Velquor");
  }
  // The reason arrives in capitals, cut to 30 characters. The receipt date arrives as dd/mm/yyyy
  // and the user name in capitals. The message argument is empty.
  EXPECT_EQ(valor("SELECT valores FROM llamadas"),
            "N|5|1234|R|24|SPORTAGE|E|ROJ|05/03/2024|LUIS|LA UNIDAD REGRESA A PLANTA POR|");
  // The only two boxes are the two refusals. A successful removal shows nothing and takes the
  // unit's equipment lines with it.
  EXPECT_EQ(driver_.boxes().size(), 2u);  // nothing shown for a unit removed
  EXPECT_FALSE(existe(1234));
  EXPECT_EQ(cuenta("v_uninue"), 0);  // its equipment lines went with it
  EXPECT_EQ(driver_.mousePointer(), forms::vbDefault);
}

TEST_F(Baja, ARefusedRemovalShowsTheDatabasesAnswerAndAFailedOneLeavesTheDefaultPointer) {
  parametrosVentas({});
  nueva("N", 5, 1234, "estado = 'F'");
  nueva("N", 5, 1235, "estado = 'R'");
  v_unidad facturada = cargada(1234);
  // Exactly 20 characters is accepted, so twenty is the minimum. A unit in state "F" is refused,
  // and the box shows the database's answer.
  driver_.input("veinte caracteres ok");  // exactly twenty: enough
  driver_.expectBox("No se puede Eliminar la Unidad", forms::vbCritical);
  facturada.elimina_unidad();
  EXPECT_TRUE(existe(1234));

  // An answer of blanks shows nothing.
  exec("ALTER FUNCTION v_borra_unidad(text, smallint, integer) RENAME TO v_borra_unidad_original;"
       "CREATE FUNCTION v_borra_unidad(p_tipovta text, p_numinv1 smallint, p_numinv2 integer) RETURNS text"
       " LANGUAGE plpgsql AS $$ BEGIN RETURN '   '; END $$");
  v_unidad libre = cargada(1235);
  driver_.input("veinte caracteres ok");
  libre.elimina_unidad();
  EXPECT_EQ(driver_.boxes().size(), 1u);

  exec("DROP FUNCTION v_elimina_unidad");
  driver_.input("veinte caracteres ok");
  // When the function is dropped, the database error is not caught here. Even so, the mouse
  // pointer is back to default and the unit stays.
  EXPECT_THROW(libre.elimina_unidad(), db::Error);
  EXPECT_EQ(driver_.mousePointer(), forms::vbDefault);
  EXPECT_TRUE(existe(1235));
}

TEST_F(Inventario, TheMovementLogTakesOneLineWithTheUserInCapitals) {
  v_unidad u;
  // The user is written in capitals beside the key and the movement, and the call adds exactly one
  // line.
  u.registra_kardex("N", 5, 1234, "BAJA");
  EXPECT_EQ(valor("SELECT concat_ws('|', tipovta, numinv1, numinv2, movto, usuario) FROM v_kardex"),
            "N|5|1234|BAJA|LUIS");
  EXPECT_EQ(cuenta("v_kardex"), 1);
}

// ---- The inventory query.

class Consulta : public Inventario {
 protected:
  void SetUp() override {
    Inventario::SetUp();
    // There are eight units with different states, sale types, demo flags, locations and
    // transmissions. One has an apostrophe in its version, one has a NULL location and
    // transmission, one has sale type "X", and one has no state.
    exec("INSERT INTO v_invunidad (estado, tipovta, demo, descpres, numserie, desccext, desccint, localida,"
         " idubicacion, ubicacion, numinv1, numinv2, transmi) VALUES"
         " ('R', 'N', '', 'SPORTAGE EX', 'KNA1', 'ROJO', 'NEGRO', 1, 1, 'PATIO', 5, 1, 'A'),"
         " ('P', 'I', '', 'RIO LX', 'KNA2', 'BLANCO', 'GRIS', 1, 2, 'BODEGA', 5, 2, 'M'),"
         " ('F', 'N', '', 'FORTE', 'KNA3', 'AZUL', 'NEGRO', 2, 1, 'PATIO', 5, 3, 'H'),"
         " ('C', 'N', '', 'ALFA', 'KNA4', 'ROJO', 'NEGRO', 1, 1, 'PATIO', 5, 4, 'A'),"
         " ('Z', 'U', 'D', 'CIVIC', 'USA5', 'NEGRO', 'ROJO', 1, 1, 'PATIO', 7, 5, 'a'),"
         " ('A', 'A', 'D', 'O''NEIL DEMO', 'KNA6', 'VERDE', 'BEIGE', 2, 3, NULL, 5, 6, NULL),"
         " ('E', 'X', '', 'ZETA', 'KNA7', 'GRIS', 'GRIS', 1, 1, 'PATIO', 5, 7, 'M'),"
         " ('', 'N', '', 'SIN ESTADO', 'KNA8', 'GRIS', 'GRIS', 1, 1, 'PATIO', 5, 8, 'M')");
  }
  // Column 4 (the key) of each row.
  std::vector<std::string> unidades(v_unidad& u) {
    std::vector<std::string> out;
    const forms::XArray& a = *u.Arreglo();
    // Column 4 holds the key as sale type-numinv1-numinv2.
    for (int i = 0; i <= a.UpperBound(1); ++i) out.push_back(a(i, 4).toString());
    return out;
  }
};

TEST_F(Consulta, TheFiltersNarrowTheInventoryOrderedByVersion) {
  struct Caso {
    const char* nombre;
    std::string presen, color, tipo, estado;
    std::int16_t localidad, ubicacion;
    std::vector<std::string> llaves;
  };
  // Rows are ordered by version name. Type "T" with state "T" leaves out invoiced, cancelled and
  // type X units, while an empty type keeps type X. Type "N" takes every sale type but used ones.
  // The text fragment also matches the serial, ignoring case. The colour matches the exterior or
  // the interior colour. A location counts only with a branch.
  const std::vector<Caso> casos{
      {"not invoiced nor cancelled, new and used", "", "", "T", "T", 0, 0,
       {"U-7-5", "A-5-6", "I-5-2", "N-5-8", "N-5-1"}},
      {"every kind, even an unknown sale type", "", "", "", "T", 0, 0,
       {"U-7-5", "A-5-6", "I-5-2", "N-5-8", "N-5-1", "X-5-7"}},
      {"new units", "", "", "N", "T", 0, 0, {"A-5-6", "I-5-2", "N-5-8", "N-5-1"}},
      {"used units", "", "", "U", "T", 0, 0, {"U-7-5"}},
      {"demonstration units", "", "", "D", "T", 0, 0, {"U-7-5", "A-5-6"}},
      {"invoiced", "", "", "T", "F", 0, 0, {"N-5-3"}},
      {"without a state", "", "", "T", "", 0, 0, {"N-5-8"}},
      {"a version fragment with an apostrophe", "O'NEIL", "", "T", "T", 0, 0, {"A-5-6"}},
      {"a serial fragment", "kna2", "", "T", "T", 0, 0, {"I-5-2"}},
      {"an interior colour", "", "ROJ", "T", "T", 0, 0, {"U-7-5", "N-5-1"}},
      {"a branch", "", "", "T", "T", 2, 0, {"A-5-6"}},
      {"a branch and its location", "", "", "T", "T", 1, 2, {"I-5-2"}},
      {"a location without a branch is no filter", "", "", "T", "T", 0, 2,
       {"U-7-5", "A-5-6", "I-5-2", "N-5-8", "N-5-1"}},
      {"all together", "SPORTAGE", "NEGRO", "N", "R", 1, 1, {"N-5-1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    v_unidad u;
    EXPECT_TRUE(u.Trae_InvUnidades(c.presen, c.color, c.tipo, c.estado, c.localidad, c.ubicacion));
    EXPECT_EQ(unidades(u), c.llaves);
  }
}

TEST_F(Consulta, EachRowShowsTheUnitWithItsLabels) {
  v_unidad u;
  // Two arguments are left at their defaults, which act here like the unfiltered zero cases above.
  ASSERT_TRUE(u.Trae_InvUnidades("", "", "", "T"));
  const forms::XArray& a = *u.Arreglo();
  std::vector<std::string> filas;
  for (int i = 0; i <= a.UpperBound(1); ++i) {
    std::string fila;
    for (int j = 0; j <= 11; ++j) fila += (j ? "|" : "") + a(i, j).toString();
    filas.push_back(fila);
  }
  // A used unit shows USADO even when its demo flag is set. Only lower case or NULL transmission
  // gives an empty cell. An empty state gives no label.
  EXPECT_EQ(filas, (std::vector<std::string>{
                       "CIVIC|NEGRO|ROJO|USA5|U-7-5|PATIO|Z - APARTADA|USADO||U|7|5",
                       "O'NEIL DEMO|VERDE|BEIGE|KNA6|A-5-6||A - ASIGNADA|DEMO||A|5|6",
                       "RIO LX|BLANCO|GRIS|KNA2|I-5-2|BODEGA|P - PEDIDA|NUEVO|M - MANUAL|I|5|2",
                       "SIN ESTADO|GRIS|GRIS|KNA8|N-5-8|PATIO||NUEVO|M - MANUAL|N|5|8",
                       "SPORTAGE EX|ROJO|NEGRO|KNA1|N-5-1|PATIO|R - DISPONIBLE|NUEVO|A - AUTOMATICO|N|5|1",
                       "ZETA|GRIS|GRIS|KNA7|X-5-7|PATIO|E - ENTREGADA|NUEVO|M - MANUAL|X|5|7",
                   }));
  ASSERT_TRUE(u.Trae_InvUnidades("", "", "T", "F"));
  // a still refers to the same array, so each call refills it. An invoiced unit has no state
  // label, while a cancelled one has.
  EXPECT_EQ(a(0, 6).toString(), "");  // an invoiced unit has no label here
  ASSERT_TRUE(u.Trae_InvUnidades("", "", "T", "C"));
  EXPECT_EQ(a(0, 6).toString(), "C - CANCELADA");

  // Nothing found: no rows, twelve columns.
  EXPECT_FALSE(u.Trae_InvUnidades("NADA", "", "T", "T"));
  // When nothing is found, the call returns false and leaves zero rows of 12 columns.
  EXPECT_EQ(a.UpperBound(1), -1);
  EXPECT_EQ(a.Count(2), 12);
}

// ---- State changes.

TEST_F(Inventario, TheStateChangesWriteOneUnitAndShowTheirFailures) {
  nueva("N", 5, 1, "estado = 'Z', sumad = 0");
  nueva("N", 5, 2, "estado = 'Z', sumad = 0.01");
  nueva("I", 5, 1, "estado = 'Z', sumad = 0, localida = 1");
  // Results read in the order I-5-1, N-5-1, N-5-2, each shown as its state followed by its branch.
  const auto estados = [&] { return valor("SELECT string_agg(concat(estado, localida), ',' ORDER BY tipovta, numinv2) FROM v_unidad"); };
  v_unidad u;
  u.Desbloquea_Unidad("N", 5, 1);
  u.Desbloquea_Unidad("N", 5, 2);
  u.Desbloquea_Unidad("N", 5, 3);  // missing: nothing
  // Unlocking leaves I-5-1 untouched. The unit with sumad 0 becomes "A" and the one with 0.01
  // becomes "R". A missing key changes nothing and shows nothing.
  EXPECT_EQ(estados(), "Z1,A1,R1");
  u.Actualiza_Estado("I", 5, 1, "q");  // any letter, as given
  u.Actualiza_Localidad("I", 5, 1, 9);
  u.Actualiza_Estado("I", 5, 99, "R");
  // The state is written exactly as given, even in lower case. A missing key (99) changes nothing
  // and shows no box.
  EXPECT_EQ(estados(), "q9,A1,R1");
  EXPECT_TRUE(driver_.boxes().empty());

  // Once the trigger refuses every update, each of the three calls shows one critical box holding
  // the database message. None of them throws, and no value changes.
  exec("CREATE FUNCTION bloquea() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
       " RAISE EXCEPTION 'Unidad bloqueada por inventario físico'; END $$;"
       "CREATE TRIGGER bloquea BEFORE UPDATE ON v_unidad FOR EACH ROW EXECUTE FUNCTION bloquea()");
  for (int i = 0; i < 3; ++i)
    driver_.expectBox("Se generó el Siguiente Error: Unidad bloqueada por inventario físico", forms::vbCritical);
  u.Desbloquea_Unidad("N", 5, 2);
  u.Actualiza_Estado("N", 5, 2, "R");
  u.Actualiza_Localidad("N", 5, 2, 3);
  EXPECT_EQ(estados(), "q9,A1,R1");
}

TEST_F(Inventario, TheSearchByKeyIsServedByTheTablesKey) {
  // The 20000 rows and the ANALYZE let the plan reveal whether the primary key serves a lookup by
  // key.
  exec("INSERT INTO v_unidad (tipovta, numinv1, numinv2) SELECT 'N', 1, n FROM generate_series(1, 20000) n;"
       "ANALYZE v_unidad");
  EXPECT_NE(plan("SELECT * FROM v_unidad WHERE tipovta = 'N' AND numinv1 = 1 AND numinv2 = 77"
                 " ORDER BY tipovta, numinv1, numinv2")
                .find("v_unidad_pkey"),
            std::string::npos);
}

}  // namespace

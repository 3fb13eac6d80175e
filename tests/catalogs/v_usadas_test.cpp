// The used-unit record: the load the plan editor relies on, and its operations — the reception
// with its numbering, the two deletions, the look-ups by serial, the movement log, the payables
// check, the serial check and the three updates of one unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/v_usadas.h"
#include "core/login_state.h"
#include "platform/db/error.h"
#include "platform/vb/strings.h"
#include "tests/catalogs/registros.h"

namespace {

using zen::testing::Registros;

// Amounts are written as text and parsed, so four-decimal values like 168500.1234 stay exact; each
// text passed here is a valid amount.
vb::Currency importe(const char* texto) { return *vb::Currency::parse(texto); }
vb::Date dia(int anio, int mes, int d) { return *vb::Date::fromParts(anio, mes, d); }

// A unit with a value of its own in every field.
v_usadas unidadCompleta() {
  // Every field gets a value unlike the defaults a failed Trae leaves, so a field that is not
  // written, read or reset shows up as a difference.
  v_usadas u;
  u.FERECEP = dia(2019, 3, 5);
  u.NUMFACTU = 4411;
  u.NUMREMI = 5522;
  u.DESCRIP1 = "FORTE SEDAN 2018";
  u.DESCRIP2 = "EX TA";
  u.DESCRIP3 = "QUEMACOCOS";
  u.DESCRIP4 = "UN DUEÑO";
  u.COLEXT = "ROJO";
  u.COLINT = "NEGRO";
  u.tipouni = "SEDAN";
  u.TRANSMI = "A";
  u.NUMMOTOR = "G4NA0502";
  u.NumSerie = "KNAFK411AK5050502";
  u.localida = 3;
  u.costo = importe("150000.10");
  u.PRECIO = importe("172000.20");
  u.Estado = "R";
  u.RFA = "RFA-9";
  u.IVA = importe("27520.03");
  u.Total = importe("199520.23");
  u.financ = "N";
  u.CONSIG = "S";
  u.comadic = 1500;
  u.ADIC1 = 11;
  u.DESC1 = "TAPETES";
  u.PVEN1 = importe("1800.04");
  u.pdis1 = importe("1100.05");
  u.ADIC2 = 12;
  u.DESC2 = "ALARMA";
  u.PVEN2 = importe("3500.06");
  u.pdis2 = importe("2500.07");
  u.PBASEV = importe("172000.08");
  u.PBASED = importe("140000.09");
  u.SUMAV = importe("177300.11");
  u.SUMAD = importe("143600.12");
  u.IMPTOV = importe("28368.13");
  u.IMPTOD = importe("22976.14");
  u.TOTALV = importe("205668.15");
  // Four decimals, to check that the currency keeps them through a save and a load.
  u.TOTALD = importe("168500.1234");
  u.piva = importe("16");
  u.anomod = 2018;
  u.Marca = "KIA";
  u.lugapedi = "MANZANILLO";
  u.pediment = "19-47-3001-9000123";
  u.FECHPEDI = dia(2018, 1, 20);
  u.OBSERVAC = "Llega con detalle en facia";
  u.Kilometros = 91000;
  u.cvemodconta = "FORTE";
  u.interior = "TELA";
  u.puertas = "4";
  u.responsable = "ARTURO GIL NAVA";
  u.Alias = "FORTE";
  return u;
}

// The fields that travel, as one text per field, to compare two records.
std::vector<std::string> campos(const v_usadas& u) {
  // NumInv1, NumInv2, AnioMod and Total are left out, because the tests below show that none of
  // them round-trips. The record does not take the inventory numbers, Trae does not load AnioMod,
  // and graba_usadas does not send Total.
  const auto t = [](const vb::Variant& v) { return v.toString(); };
  return {t(u.FERECEP),  t(u.NUMFACTU), t(u.NUMREMI), u.DESCRIP1,   u.DESCRIP2,   u.DESCRIP3,   u.DESCRIP4,
          u.COLEXT,      u.COLINT,      u.tipouni,    u.TRANSMI,    u.NUMMOTOR,   u.NumSerie,   t(u.localida),
          t(u.costo),    t(u.PRECIO),   u.Estado,     u.RFA,        t(u.IVA),     u.financ,     u.CONSIG,
          t(u.comadic),  t(u.ADIC1),    u.DESC1,      t(u.PVEN1),   t(u.pdis1),   t(u.ADIC2),   u.DESC2,
          t(u.PVEN2),    t(u.pdis2),    t(u.PBASEV),  t(u.PBASED),  t(u.SUMAV),   t(u.SUMAD),   t(u.IMPTOV),
          t(u.IMPTOD),   t(u.TOTALV),   t(u.TOTALD),  t(u.piva),    t(u.anomod),  u.Marca,      t(u.FECHPEDI),
          u.lugapedi,    u.pediment,    u.OBSERVAC,   t(u.Kilometros), u.cvemodconta, u.interior, u.puertas,
          u.responsable, u.Alias};
}

class Usada : public Registros {
 protected:
  // A used unit with its location row.
  void usada(std::int32_t numinv2, const std::string& estado, const std::string& serie = "",
             const std::string& sumad = "0") {
    // Every unit goes under numinv1 7 with its 'U' row in v_unidade, the pair that existe expects
    // to appear and vanish together.
    exec("INSERT INTO v_usadas (numinv1, numinv2, estado, numserie, sumad) VALUES (7, " + std::to_string(numinv2) +
         ", '" + estado + "', '" + serie + "', " + sumad + ");"
         "INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia) VALUES ('U', 7, " + std::to_string(numinv2) +
         ", 1)");
  }
  bool existe(std::int32_t numinv2) const {
    const std::string n = std::to_string(numinv2);
    const int usadas = cuenta("v_usadas WHERE numinv1 = 7 AND numinv2 = " + n);
    const int ubicacion = cuenta("v_unidade WHERE tipovta = 'U' AND numinv1 = 7 AND numinv2 = " + n);
    // A failure here means one of the pair was deleted without the other.
    EXPECT_EQ(usadas, ubicacion) << "the unit and its location row go together";
    return usadas > 0;
  }
};

TEST_F(Usada, AMissingUnitLoadsWhatThePlanEditorThenShows) {
  driver_.setNow(*vb::Date::fromParts(2024, 3, 5, 10, 30));
  exec("INSERT INTO v_usadas (numinv1, numinv2) VALUES (7, 1)");
  v_usadas u = unidadCompleta();
  u.AnioMod = 1999;
  // Trae on a bare row still succeeds. The checks below show the state after the later miss, with
  // none of unidadCompleta's values left.
  ASSERT_TRUE(u.Trae(7, 1));  // a row of defaults first, then a unit that is not there
  EXPECT_FALSE(u.Trae(7, 12345));
  // These text fields end as "0", while the next group ends empty.
  for (const std::string* cero : {&u.DESCRIP1, &u.DESCRIP2, &u.DESCRIP3, &u.DESCRIP4, &u.COLEXT, &u.COLINT, &u.tipouni,
                                  &u.TRANSMI, &u.NUMMOTOR, &u.NumSerie, &u.Estado, &u.RFA, &u.financ, &u.CONSIG,
                                  &u.DESC1, &u.DESC2})
    EXPECT_EQ(*cero, "0");
  for (const std::string* vacio : {&u.Marca, &u.lugapedi, &u.pediment, &u.OBSERVAC, &u.cvemodconta, &u.interior,
                                   &u.puertas, &u.responsable, &u.Alias})
    EXPECT_EQ(*vacio, "");
  // The model year and the reception date come from the clock set above, 2024-03-05 10:30, which
  // gives year 2024 and the date without its time.
  EXPECT_EQ(u.anomod, 2024);
  EXPECT_EQ(u.FERECEP, dia(2024, 3, 5));  // the workstation's date, without its time
  EXPECT_EQ(u.FECHPEDI, vb::Date::noDate1980());
  EXPECT_EQ(u.TOTALD, vb::Currency());
  EXPECT_EQ(u.SUMAD, vb::Currency());
  EXPECT_EQ(u.localida, 0);
  EXPECT_EQ(u.Kilometros, 0);
  EXPECT_EQ(u.NumInv1, 0);  // never loaded, found or not
  EXPECT_EQ(u.NumInv2, 0);
  // Trae leaves AnioMod untouched.
  EXPECT_EQ(u.AnioMod, 1999);
}

TEST_F(Usada, TraeLoadsEveryColumnAndTheBasePricesFromTheirOwnColumns) {
  // p_basev and p_based are separate columns from the prices, and PBASEV and PBASED must come from
  // them.
  exec("INSERT INTO v_usadas (numinv1, numinv2, ferecep, descrip1, descrip2, numserie, estado, p_basev, p_based, sumad,"
       " totald, anomod, marca, fechpedi, observac, kilometros) VALUES"
       " (7, 12345, '2019-03-05', 'FORTE SEDAN 2018', '', 'KNAFK411AK5050502', 'R', 172000.08, 140000.09, 143600.12,"
       " 168500.1234, 2018, 'KIA', '2018-01-20', 'Detalle en facia', 91000)");
  v_usadas u;
  ASSERT_TRUE(u.Trae(7, 12345));
  EXPECT_EQ(u.DESCRIP1, "FORTE SEDAN 2018");
  // An empty column stays empty, unlike the "0" a missing unit leaves.
  EXPECT_EQ(u.DESCRIP2, "");
  EXPECT_EQ(u.NumSerie, "KNAFK411AK5050502");
  EXPECT_EQ(u.PBASEV, importe("172000.08"));
  EXPECT_EQ(u.PBASED, importe("140000.09"));
  EXPECT_EQ(u.TOTALD, importe("168500.1234"));
  EXPECT_EQ(u.FERECEP, dia(2019, 3, 5));
  EXPECT_EQ(u.FECHPEDI, dia(2018, 1, 20));
  EXPECT_EQ(u.anomod, 2018);
  EXPECT_EQ(u.Marca + "/" + u.OBSERVAC, "KIA/Detalle en facia");
  EXPECT_EQ(u.Kilometros, 91000);
  EXPECT_EQ(u.NumInv2, 0);
}

TEST_F(Usada, ANewReceptionTakesTheNextFreeNumberAndItsLocationRow) {
  // Series 7 already uses 1, 3 and 5 as units and 2 as a 'U' location row. The 'N' row at 4 and
  // the unit (8, 4) do not count, so 4 is the lowest free number, not the 6 that follows the
  // highest.
  exec("INSERT INTO o_depcia (clave, localizacion) VALUES (2, 'IRAPUATO');"
       "INSERT INTO v_locali (clave, descrip, depcia) VALUES (3, 'AUTOMOTRIZ VELQUOR IRAPUATO', 2);"
       // The first numbers are taken, by used units or by a location row alone, but for 4.
       "INSERT INTO v_usadas (numinv1, numinv2) VALUES (7, 1), (7, 3), (7, 5), (8, 4);"
       "INSERT INTO v_unidade (tipovta, numinv1, numinv2) VALUES ('U', 7, 2), ('N', 7, 4)");
  v_usadas u = unidadCompleta();
  u.NumInv1 = 7;
  driver_.expectBox("Inventario Asignado Número: 4", forms::vbInformation);
  u.graba_usadas("S");
  EXPECT_EQ(u.NumInv2, 0);  // the record does not take the number
  // The location row's branch, 2, is read through the unit's localida 3 in v_locali; agente is 0
  // and fecapart is the 1980 empty date.
  EXPECT_EQ(valor("SELECT depcia || '/' || agente || '/' || fecapart FROM v_unidade"
                  " WHERE tipovta = 'U' AND numinv1 = 7 AND numinv2 = 4"),
            "2/0/1980-01-01");
  v_usadas leida;
  ASSERT_TRUE(leida.Trae(7, 4));
  // Every field that travels reads back as written.
  EXPECT_EQ(campos(leida), campos(u));
  EXPECT_EQ(valor("SELECT total FROM v_usadas WHERE numinv1 = 7 AND numinv2 = 4"), "0.0000");  // the total is not sent

  // Another record, the next free number.
  driver_.expectBox("Inventario Asignado Número: 6", forms::vbInformation);
  // Now 4 and 5 are taken, so the next free number is 6.
  u.graba_usadas("S");

  // Any other first value corrects the unit of the record's number, and says nothing.
  u.NumInv2 = 4;
  u.DESCRIP1 = "FORTE SEDAN 2018 EX";
  u.TOTALD = importe("165000");
  // Lower-case "s" is not "S", so the row with NumInv2 4 is updated and no box shows. The count
  // stays at six: four units from setup and two receptions.
  u.graba_usadas("s");
  EXPECT_EQ(valor("SELECT descrip1 || '/' || totald FROM v_usadas WHERE numinv1 = 7 AND numinv2 = 4"), "FORTE SEDAN 2018 EX/165000.0000");
  EXPECT_EQ(cuenta("v_usadas"), 6);

  // A correction of a unit that is not there fails.
  u.NumInv2 = 99;
  // An update that matches no row is an error, not a new reception, and only the two assignment
  // boxes were shown.
  EXPECT_THROW(u.graba_usadas("N"), db::Error);
  EXPECT_EQ(cuenta("v_usadas"), 6);
  EXPECT_EQ(driver_.boxes().size(), 2u);
}

TEST_F(Usada, EliminaShowsTheProceduresAnswerAndDeletesOnlyAUnitThatMayGo) {
  // 'z' in lower case is a different letter from 'Z' and gets no refusal.
  usada(100, "R");
  usada(101, "Z");
  usada(102, "P");
  usada(103, "F");
  usada(104, "R");
  usada(105, "R");
  usada(106, "z");  // no state
  usada(107, "C");
  // A live charge for 104, a cancelled one for 105, and a live charge of kind 'N' that shares
  // 100's numbers.
  exec("INSERT INTO p_cargos (tipovta, numinv1, numinv2, status) VALUES"
       " ('U', 7, 104, 'A'), ('U', 7, 105, 'C'), ('N', 7, 100, 'A')");
  struct Caso {
    std::int32_t numinv2;
    const char* respuesta;
    bool queda;
  } casos[] = {
      {100, "", false},  // a charge of a new unit with the same numbers is not this unit's
      {101, "No se puede Eliminar la Unidad", true},
      {102, "No se puede Eliminar la Unidad", true},
      {103, "No se puede Eliminar la Unidad", true},
      {104, "No se puede Eliminar la Unidad", true},  // a live charge in payables
      {105, "", false},                                // only a cancelled charge
      {106, "", false},
      {107, "", false},
      {999, "No se puede Eliminar la Unidad", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numinv2);
    v_usadas u;
    u.NumInv1 = 7;
    u.NumInv2 = c.numinv2;
    // A box shows in every case with the procedure's text, which is empty when the unit may go.
    // The missing unit 999 is refused.
    driver_.expectBox(c.respuesta, forms::vbInformation);
    u.elimina();
    EXPECT_EQ(existe(c.numinv2), c.queda);
  }
}

TEST_F(Usada, EliminaUsadasAsksForAReasonOfTwentyCharactersAndSendsItWithTheUnit) {
  // Replaces v_elimina_unidad with a function that records its arguments in llamadas and answers
  // with padded text, to see what elimina_usadas sends and shows.
  exec("CREATE TABLE llamadas (valores text);"
       "CREATE OR REPLACE FUNCTION v_elimina_unidad("
       "  p_tipovta text, p_numinv1 smallint, p_numinv2 integer, p_estado text, p_nummod smallint, p_cvemod text,"
       "  p_presenta text, p_cvecext text, p_ferecep text, p_usuario text, p_motivo text, INOUT p_mensaje text)"
       " LANGUAGE plpgsql AS $$ BEGIN"
       "  INSERT INTO llamadas VALUES (concat_ws('|', p_tipovta, p_numinv1, p_numinv2, p_estado, p_nummod, p_cvemod,"
       "    p_presenta, p_cvecext, p_ferecep, p_usuario, p_motivo, p_mensaje));"
       "  p_mensaje := '  La unidad tiene movimientos  ';"
       " END $$");
  v_usadas u = unidadCompleta();
  u.NumInv1 = 7;
  u.NumInv2 = 12345;
  u.Estado = "R";
  u.FERECEP = dia(2019, 3, 5);
  const std::string motivo = "  baja por daño total, según el perito   ";
  ASSERT_EQ(vb::Len(motivo), 41);

  // A 19-character reason and a cancelled input each get the critical box and a new prompt; the
  // 41-character reason is accepted.
  driver_.input(std::string(19, 'x'));
  driver_.expectBox("Debe Introducir un Motivo", forms::vbCritical);
  driver_.cancelInput();
  driver_.expectBox("Debe Introducir un Motivo", forms::vbCritical);
  driver_.input(motivo);
  // The procedure's answer is shown with its blanks, in a critical box.
  driver_.expectBox("  La unidad tiene movimientos  ", forms::vbCritical);
  u.elimina_usadas();

  ASSERT_EQ(driver_.inputs().size(), 3u);
  for (const auto& pregunta : driver_.inputs()) {
    EXPECT_EQ(pregunta.prompt, "Introduzca el Motivo de esta Acción");
    EXPECT_EQ(pregunta.title, "Velquor");
    EXPECT_EQ(pregunta.defaultText, "");
  }
  EXPECT_EQ(valor("SELECT string_agg(valores, E'\\n') FROM llamadas"),
            "U|7|12345|R|0||||05/03/2019|ANA|  BAJA POR DAÑO TOTAL, SEGÚN E|");
  EXPECT_EQ(driver_.mousePointer(), forms::vbDefault);
  // The hourglass shows only around the call, and the default pointer returns after it.
  EXPECT_EQ(driver_.pointerHistory(), (std::vector<int>{forms::vbHourglass, forms::vbDefault}));
}

TEST_F(Usada, EliminaUsadasDeletesAUnitThatMayGoAndRestoresThePointerOnAFailure) {
  usada(100, "R");
  usada(101, "F");
  v_usadas u;
  u.NumInv1 = 7;
  u.NumInv2 = 100;
  // Twenty characters is the least length accepted.
  driver_.input("veinte caracteres ok");  // exactly twenty: enough
  u.elimina_usadas();                      // a blank answer shows nothing
  EXPECT_FALSE(existe(100));

  u.NumInv2 = 101;
  driver_.input("la factura sigue vigente");
  // The procedure on file refuses the unit in state F.
  driver_.expectBox("No se puede Eliminar la Unidad", forms::vbCritical);
  u.elimina_usadas();
  EXPECT_TRUE(existe(101));

  exec("DROP FUNCTION v_elimina_unidad");
  driver_.input("la factura sigue vigente");
  // With the procedure gone, the database error reaches the caller, yet the pointer is back to
  // default and the unit stays.
  EXPECT_THROW(u.elimina_usadas(), db::Error);
  EXPECT_EQ(driver_.mousePointer(), forms::vbDefault);
  EXPECT_TRUE(existe(101));
}

TEST_F(Usada, TheLookUpsBySerialCleanTheSerial) {
  usada(12345, "R", "KNAFK411AK5050502");
  struct Caso {
    const char* serie;
    const char* clave;
  } casos[] = {
      {"KNAFK411AK5050502", "U712345"}, {"knafk411ak5050502", "U712345"}, {"KNAF-K411AK50505'02", "U712345"},
      {"KNAFK411AK505050", "NA"},        {"", "NA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.serie);
    v_usadas u;
    u.NumInv1 = 1;
    u.NumInv2 = 2;
    EXPECT_EQ(u.trae_serie(c.serie), c.clave);
    // trae_inventario puts the found numbers in NumInv1 and NumInv2, and on a miss leaves the 1
    // and 2 set above.
    u.trae_inventario(c.serie);
    const bool hallada = std::string(c.clave) != "NA";
    EXPECT_EQ(u.NumInv1, hallada ? 7 : 1);
    EXPECT_EQ(u.NumInv2, hallada ? 12345 : 2);
  }
}

TEST_F(Usada, RegistraKardexWritesOneLineWithTheUserInCapitals) {
  Publico::vg_Usuario = "ana ";
  v_usadas u;
  u.registra_kardex("U", 7, 12345, "ALTA");
  u.registra_kardex("N", 1, 1001, "");
  // The user "ana " is stored trimmed and in capitals. An empty movement stays empty, which leaves
  // two blanks before the user.
  EXPECT_EQ(valor("SELECT string_agg(tipovta || numinv1 || '/' || numinv2 || ' ' || movto || ' [' || usuario || ']',"
                  " ', ' ORDER BY id) FROM v_kardex"),
            "U7/12345 ALTA [ANA], N1/1001  [ANA]");
}

TEST_F(Usada, RevisaCxPCountsOnlyChargesThatAreNotCancelled) {
  exec("INSERT INTO p_cargos (tipovta, numinv1, numinv2, status) VALUES"
       " ('U', 7, 1, 'C'), ('U', 7, 2, 'C'), ('U', 7, 2, 'A'), ('U', 7, 3, ''), ('N', 7, 4, 'A'), ('U', 8, 4, 'A')");
  struct Caso {
    const char* tipovta;
    std::int16_t numinv1;
    std::int32_t numinv2;
    bool integrada;
  } casos[] = {
      {"U", 7, 1, false}, {"U", 7, 2, true}, {"U", 7, 3, true}, {"U", 7, 4, false},
      {"N", 7, 4, true},  {"U", 7, 9, false}, {"U'", 7, 2, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipovta) + std::to_string(c.numinv1) + "/" + std::to_string(c.numinv2));
    const std::size_t vistas = driver_.boxes().size();
    if (c.integrada)
      driver_.expectBox("No Proceden Cambios, Solo Consulta, El Registro Ya Fue Integrado en CxP...",
                        forms::vbInformation);
    v_usadas u;
    EXPECT_EQ(u.Revisa_CxP(c.tipovta, c.numinv1, c.numinv2), c.integrada);
    EXPECT_EQ(driver_.boxes().size(), vistas + (c.integrada ? 1 : 0));
  }
}

TEST_F(Usada, ValidaNumserieRunsItsFourTestsInOrderAndSetsTheYearOnlyOnSuccess) {
  constexpr const char* kLargo = "Número de Serie Incorrecto: La Referencia debe contener 17 letras y/o números";
  constexpr const char* kPrimeras =
      "Número de Serie Incorrecto: La Referencia es Incorrecta en las Primeras 8 letras y/números";
  constexpr const char* kUltimos = "Número de Serie Incorrecto: La Referencia es Incorrecta en los Ultimos Digitos";
  constexpr const char* kDecimo = "Número de Serie Incorrecto: La Referencia es Incorrecta en la posisicion 10";
  struct Caso {
    const char* serie;
    const char* mensaje;  // "" passes
    std::int16_t anio;
  } casos[] = {
      {"ABC123459YZZ1234", kLargo, 0},
      {"ABC123459YZZ123456", kLargo, 0},
      {"", kLargo, 0},
      {"ABO123459YZZ12345", kPrimeras, 0},
      {"ABq123459YZZ12345", kPrimeras, 0},
      {"ÁBC123459YZZ12345", kPrimeras, 0},  // seventeen characters, one of them accented
      {"AB-123459YZZ12345", kPrimeras, 0},
      {"ABC123459YZZ1234A", kUltimos, 0},
      {"ABC123459YZZ 2345", kUltimos, 0},
      {"ABO123459ZZZ1234A", kPrimeras, 0},  // every test would fail: the first one speaks
      {"ABC123459ZZZ1234A", kUltimos, 0},
      {"ABC12345iYZZ12345", "", 2000},       // position 9 is not examined, nor 11 and 12
      {"abc123459Y-?12345", "", 2000},
      {"ABC1234591ZZ12345", "", 2001},
      {"ABC1234599ZZ12345", "", 2009},
      {"ABC123459AZZ12345", "", 2010},
      {"ABC123459FZZ12345", "", 2015},
      {"ABC123459GZZ12345", "", 2016},
      {"ABC123459HZZ12345", "", 1987},
      {"ABC123459XZZ12345", "", 1999},
      {"ABC1234590ZZ12345", kDecimo, 0},
      {"ABC123459ZZZ12345", kDecimo, 0},
      {"ABC123459gZZ12345", kDecimo, 0},
      {"ABC123459IZZ12345", kDecimo, 0},
      {"ABC123459UZZ12345", kDecimo, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.serie);
    v_usadas u;
    u.AnioMod = 1950;
    if (*c.mensaje) driver_.expectBox(c.mensaje, forms::vbInformation);
    EXPECT_EQ(u.validaNumserie(c.serie), !*c.mensaje);
    EXPECT_EQ(u.AnioMod, *c.mensaje ? 1950 : c.anio);
  }
}

TEST_F(Usada, TheUpdatesOfOneUnitWriteItsStateAndBranchAndShowTheirOwnFailures) {
  usada(1, "Z", "", "0");
  usada(2, "Z", "", "0.01");
  usada(3, "F", "", "150000");
  v_usadas u;
  // Per the check below, a unit in state Z becomes A when its sumad is 0 and R when it is 0.01. A
  // missing unit changes nothing and shows no box.
  u.Desbloquea_Unidad(7, 1);
  u.Desbloquea_Unidad(7, 2);
  u.Desbloquea_Unidad(7, 99);  // nothing to unlock
  // Both writes go straight to the row, so unit 3 ends in state P with localida 4.
  u.Actualiza_Estado(7, 3, "P");
  u.Actualiza_Localidad(7, 3, 4);
  EXPECT_EQ(valor("SELECT string_agg(numinv2 || estado || localida, ',' ORDER BY numinv2) FROM v_usadas"),
            "1A0,2R0,3P4");
  EXPECT_TRUE(driver_.boxes().empty());

  // A refused update is shown and goes no further.
  driver_.answer(forms::vbOK);
  // The database refuses a two-letter state, and the method shows the error in a critical box
  // titled Velquor instead of throwing.
  u.Actualiza_Estado(7, 3, "PR");
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Se generó el Siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");
  // From here on, every update of v_usadas raises an error, so both later calls show the trigger's
  // text.
  exec("CREATE FUNCTION bloquea() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'unidad bloqueada'; END"
       " $$; CREATE TRIGGER bloquea BEFORE UPDATE ON v_usadas FOR EACH ROW EXECUTE FUNCTION bloquea()");
  driver_.answer(forms::vbOK);
  u.Desbloquea_Unidad(7, 3);
  EXPECT_NE(driver_.lastBox().prompt.find("unidad bloqueada"), std::string::npos);
  driver_.answer(forms::vbOK);
  u.Actualiza_Localidad(7, 3, 1);
  EXPECT_NE(driver_.lastBox().prompt.find("unidad bloqueada"), std::string::npos);
  // Neither failed call changed unit 3.
  EXPECT_EQ(valor("SELECT estado || localida FROM v_usadas WHERE numinv2 = 3"), "P4");
}

}  // namespace

// The new-unit record's load at the exchange rate, its lists, its save and delete, and the
// look-ups by serial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/login_state.h"
#include "platform/db/error.h"
#include "platform/vb/error.h"
#include "tests/inventory/fixture.h"
#include "tests/support/vb_error.h"

namespace {

using zen::testing::Inventario;

// Every test here starts from the unit N/5/1234, added by nueva after the base SetUp; columns that
// nueva leaves unset, such as cvemod, keep the desk's defaults.
class CargaUnidad : public Inventario {
 protected:
  // The unit N/5/1234, received 10/01/2024, with amounts that show the division and the rounding.
  void SetUp() override {
    Inventario::SetUp();
    // The halves at the fourth decimal show the rounding to cents: 810.1250 loads as 810.12,
    // 2.1250 as 2.12 and 2.3750 as 2.38, so a half goes to the even cent. descuent and comadic
    // carry four decimals to show that they are left alone.
    nueva("N", 5, 1234,
          "ferecep = '2024-01-10', p_basev = 1000, p_based = 810.1250, pven1 = 2.1250, pdis1 = 2.3750,"
          " totalv = 1160, descuent = 33.3333, comadic = 12.3456, observac = 'SIN DETALLE', desc2 = 'TAPETES',"
          " piva = 16, intpiso = 1.5, numfactu = 4411, feasigna = '2024-01-02', presenta = 'L'");
  }
};

TEST_F(CargaUnidad, TheAmountsLoadAtTheRateOfTheReceptionDateRoundedToCents) {
  struct Caso {
    const char* nombre;
    std::string monpre;
    const char* tasa;  // of 10/01/2024; nullptr: no rate that day
    bool existe;
    const char* p_basev;
    const char* p_based;
    const char* pven1;
    const char* pdis1;
  };
  // Worked case at a rate of 20: 1000 / 20 = 50; 810.125 / 20 = 40.50625, which becomes 40.51;
  // 2.125 / 20 = 0.10625, which becomes 0.11; 2.375 / 20 = 0.11875, which becomes 0.12. Only an
  // upper-case monpre of S divides; the other cases load the stored amounts rounded to cents.
  const std::vector<Caso> casos{
      {"a foreign currency at 20", "S", "20", true, "50", "40.51", "0.11", "0.12"},
      {"a foreign currency without a rate that day", "S", nullptr, false, "1000", "810.12", "2.12", "2.38"},
      {"pesos", "N", "20", true, "1000", "810.12", "2.12", "2.38"},
      {"a lower-case s is not the foreign currency", "s", "20", true, "1000", "810.12", "2.12", "2.38"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case starts with no sales parameters and with rates of 5 only on the days either side
    // of the reception. A rate that is found can therefore only be the one for the exact reception
    // date, and the no-rate case shows that a neighbouring day is never used.
    exec("DELETE FROM v_parame; DELETE FROM g_cambiomoneda;"
         "INSERT INTO g_cambiomoneda (fecha, cambio) VALUES ('2024-01-09', 5), ('2024-01-11', 5)");
    parametrosVentas({.monpre = c.monpre});
    // The reception day's rate exists only in the cases that name one.
    if (c.tasa) exec(std::string("INSERT INTO g_cambiomoneda (fecha, cambio) VALUES ('2024-01-10', ") + c.tasa + ")");
    v_unidad u;
    ASSERT_TRUE(u.Trae("N", 5, 1234));
    // ExisteTipoCambio tells only whether the reception day has a rate: the pesos and lower-case
    // cases find one and still do not divide.
    EXPECT_EQ(u.ExisteTipoCambio, c.existe);
    EXPECT_EQ(u.P_BASEV, importe(c.p_basev));
    EXPECT_EQ(u.p_based, importe(c.p_based));
    EXPECT_EQ(u.PVEN1, importe(c.pven1));
    EXPECT_EQ(u.pdis1, importe(c.pdis1));
    EXPECT_EQ(u.DESCUENT, importe("33.3333"));  // never divided, never rounded
    EXPECT_EQ(u.comadic, importe("12.3456"));
  }
}

// conLlave sets a different key first. The load reads the unit by the key passed to Trae and
// leaves the record's own key fields as they were.
TEST_F(CargaUnidad, AFoundUnitLoadsEveryColumnButItsKey) {
  parametrosVentas({});
  v_unidad u = conLlave("A", 9, 99);
  ASSERT_TRUE(u.Trae("N", 5, 1234));
  EXPECT_EQ(u.TIPOVTA + "/" + std::to_string(u.NumInv1) + "/" + std::to_string(u.NumInv2), "A/9/99");
  EXPECT_EQ(u.FERECEP, dia(2024, 1, 10));
  EXPECT_EQ(u.feasigna, dia(2024, 1, 2));
  EXPECT_EQ(u.OBSERVAC, "SIN DETALLE");
  EXPECT_EQ(u.DESC2, "TAPETES");
  EXPECT_EQ(u.DESC1, "");
  EXPECT_EQ(u.Presenta, "L");
  // This is the serial nueva builds when none is given: SERIE followed by numinv2.
  EXPECT_EQ(u.NumSerie, "SERIE1234");
  EXPECT_EQ(u.cvemod, "RIO");
  EXPECT_EQ(u.NUMFACTU, 4411);
  EXPECT_FLOAT_EQ(u.piva, 16);
  EXPECT_FLOAT_EQ(u.intpiso, 1.5f);
  EXPECT_EQ(u.TOTALV, importe("1160"));
}

TEST_F(CargaUnidad, AMissingUnitResetsTheFieldsAndKeepsTheKeyAndTheWorkingValues) {
  parametrosVentas({.monpre = "S"});
  v_unidad u = conLlave("N", 5, 1234);
  // With monpre S and no rate on the reception day, the found unit leaves ExisteTipoCambio false,
  // and the later failed load must not change it.
  ASSERT_TRUE(u.Trae("N", 5, 1234));  // a unit first, without a rate that day
  ASSERT_FALSE(u.ExisteTipoCambio);
  // These working values are not table columns of the load, so a miss must leave them as set here.
  u.anomod = 2019;
  u.Stas = "R";
  u.Mano = importe("10");
  u.DESC6 = "FUNDA";
  u.PVEN6 = importe("99");
  u.ADIC6 = 6;

  // A miss returns false and resets the columns: text columns to "0", the six descriptions to
  // empty, dates to the 1980 no-date, amounts and numbers to zero, and feasigna to the server
  // date.
  EXPECT_FALSE(u.Trae("N", 5, 4321));
  for (const std::string* cero : {&u.legaliza, &u.motorn, &u.Folio, &u.lugapedi, &u.taparta, &u.dispint, &u.financ,
                                  &u.equipopc, &u.OBSERVAC, &u.Estado, &u.NumSerie, &u.NUMMOTOR, &u.pediment,
                                  &u.formapag, &u.TRANSMI, &u.desccint, &u.cvecint, &u.desccext, &u.cvecext,
                                  &u.descpres, &u.Presenta, &u.cvemod})
    EXPECT_EQ(*cero, "0");
  for (const std::string* vacio : {&u.DESC1, &u.DESC2, &u.DESC3, &u.DESC4, &u.DESC5, &u.DESC6}) EXPECT_EQ(*vacio, "");
  for (const vb::Date* fecha : {&u.FECHPEDI, &u.FecApart, &u.feventa, &u.fepedido, &u.FERECEP})
    EXPECT_EQ(*fecha, vb::Date::noDate1980());
  EXPECT_EQ(u.feasigna, dia(2024, 6, 15));  // the server's date of the sign-in
  EXPECT_EQ(u.P_BASEV, vb::Currency());
  EXPECT_EQ(u.DESCUENT, vb::Currency());
  EXPECT_EQ(u.PVEN6, vb::Currency());
  EXPECT_EQ(u.ADIC6, 0);
  EXPECT_EQ(u.NUMFACTU, 0);
  EXPECT_FLOAT_EQ(u.piva, 0);
  // Kept: the key, the working values, and the rate's finding of the last unit found.
  EXPECT_EQ(u.TIPOVTA + "/" + std::to_string(u.NumInv1) + "/" + std::to_string(u.NumInv2), "N/5/1234");
  EXPECT_EQ(u.anomod, 2019);
  EXPECT_EQ(u.Stas, "R");
  EXPECT_EQ(u.Mano, importe("10"));
  EXPECT_FALSE(u.ExisteTipoCambio);

  // A record that never loaded anything misses too. Its key stays empty, because Trae does not
  // copy the searched key into it.
  v_unidad nuevo;
  EXPECT_FALSE(nuevo.Trae("X", 1, 1));
  EXPECT_FALSE(nuevo.ExisteTipoCambio);
  EXPECT_EQ(nuevo.TIPOVTA, "");
}

TEST_F(CargaUnidad, TheSaleTypeIsLookedUpCleaned) {
  parametrosVentas({});
  v_unidad u;
  // The sale type is stripped of the apostrophe, the hyphen and the slash before the search, so
  // both spellings find the N unit.
  EXPECT_TRUE(u.Trae("N'", 5, 1234));
  EXPECT_TRUE(u.Trae("-N/", 5, 1234));
  // The amount comes back undivided, 1000, under the default sales parameters.
  EXPECT_EQ(u.P_BASEV, importe("1000"));
}

TEST_F(CargaUnidad, TheLoadFailsOnARateOfZeroAndWithoutSalesParameters) {
  v_unidad u;
  // Without the v_parame row that parametrosVentas writes, the load ends in a db::Error instead of
  // returning false.
  EXPECT_THROW(u.Trae("N", 5, 1234), db::Error);  // no v_parame row
  parametrosVentas({.monpre = "S"});
  exec("INSERT INTO g_cambiomoneda (fecha, cambio) VALUES ('2024-01-10', 0)");
  // With monpre S the stored 1000 is divided by the day's rate, so a rate of 0 raises the VB
  // division-by-zero error instead of loading.
  EXPECT_VB_ERROR(u.Trae("N", 5, 1234), vb::ErrorNumber::DivisionByZero);
}

TEST_F(CargaUnidad, ListaGivesEveryUnitByKey) {
  nueva("A", 1, 7);
  nueva("N", 1, 900);
  v_unidad u;
  db::Resultset rs = u.lista();
  std::vector<std::string> llaves;
  for (; !rs.eof(); rs.moveNext())
    llaves.push_back(rs.value("tipovta").toString() + rs.value("numinv1").toString() + "/" +
                     rs.value("numinv2").toString());
  // lista orders by tipovta, numinv1 and numinv2, so the A unit comes first and N/1/900 comes
  // before N/5/1234.
  EXPECT_EQ(llaves, (std::vector<std::string>{"A1/7", "N1/900", "N5/1234"}));
  // rowCount still gives the total after the loop has reached eof.
  EXPECT_EQ(rs.rowCount(), 3);
}

TEST(ListasUnidad, AGetGivesOneEmptyArrayAndASetSharesTheCallersOwn) {
  v_unidad u;
  // A get with nothing set creates an empty array once and returns that same pointer afterwards;
  // an UpperBound of -1 means no rows.
  const auto vacia = u.ArregloCompras();
  ASSERT_NE(vacia, nullptr);
  EXPECT_EQ(vacia->UpperBound(1), -1);
  EXPECT_EQ(u.ArregloCompras(), vacia);
  EXPECT_NE(u.Arreglo(), vacia);  // each list its own

  // The bounds are the lower and upper of the first dimension, then of the second: one row, 0,
  // with columns 0 and 1.
  auto propia = std::make_shared<forms::XArray>(0, 0, 0, 1);
  // The setter keeps the caller's shared pointer, so a later write through propia shows through
  // the record.
  u.ArregloGrales(propia);
  EXPECT_EQ(u.ArregloGrales(), propia);
  (*propia)(0, 1) = "VISTA";
  EXPECT_EQ((*u.ArregloGrales())(0, 1).toString(), "VISTA");
}

// ---- Save and delete.

class GuardadoUnidad : public Inventario {
 protected:
  // A record holding a value of its own in each of the 83 columns.
  static v_unidad completa(const std::string& tipovta, std::int16_t numinv1, std::int32_t numinv2) {
    // Each saved column gets a distinct value, so a column written in the wrong place shows up as
    // a mismatch with kGuardada.
    v_unidad u = conLlave(tipovta, numinv1, numinv2);
    u.feasigna = dia(2024, 1, 2);
    u.FERECEP = dia(2024, 1, 10);
    u.fepedido = dia(2023, 12, 1);
    u.feventa = dia(2024, 5, 20);
    u.nummod = 24;
    u.cvemod = "SPORTAGE";
    u.Presenta = "E";
    u.descpres = "SPORTAGE EX PACK";
    u.cvecext = "ROJ";
    u.desccext = "ROJO FUEGO";
    u.cvecint = "NEG";
    u.desccint = "NEGRO";
    u.TRANSMI = "A";
    u.formapag = "CONTADO";
    u.ORDENVTA = 77;
    u.NUMFACTU = 4411;
    u.NUMREMI = 5522;
    u.pediment = "24-47-3001-4000123";
    u.NUMMOTOR = "G4KJ0001";
    u.NumSerie = "KNAPU81BBR7000001";
    u.localida = 2;
    u.Estado = "R";
    // importes[i] goes to *campos[i], so the two arrays must keep the same length and order.
    const char* importes[] = {"512000.01", "430000.02", "1250.5", "1000.25", "513250.5", "431000.25", "2500.125",
                              "2000.375", "3500", "3000", "82120.08", "68960.04", "10.1249", "2.125", "2.375",
                              "20.1", "20.2", "30.1", "30.2", "40.1", "40.2", "50.1", "50.2", "520000.5",
                              "436000.5", "83200", "69760", "603200.5", "505760.5", "1500.00005"};
    vb::Currency* campos[] = {&u.P_BASEV, &u.p_based, &u.E_OPCIV, &u.e_opcid, &u.SUMAV, &u.SUMAD, &u.ACONDICV,
                              &u.acondicd, &u.TRASLADV, &u.trasladd, &u.IMPTOV, &u.IMPTOD, &u.PVEN1, &u.pdis1,
                              &u.PVEN2, &u.pdis2, &u.PVEN3, &u.pdis3, &u.PVEN4, &u.pdis4, &u.PVEN5, &u.pdis5,
                              &u.suma2v, &u.suma2d, &u.impto2v, &u.impto2d, &u.TOTALV, &u.TOTALD, &u.DESCUENT,
                              &u.comadic};
    for (std::size_t i = 0; i < std::size(campos); ++i) *campos[i] = importe(importes[i]);
    u.ADIC1 = 11;
    u.ADIC2 = 12;
    u.ADIC3 = 13;
    u.ADIC4 = 14;
    u.ADIC5 = 15;
    u.DESC1 = "TAPETES";
    u.DESC2 = "ALARMA";
    u.DESC3 = "PELICULA";
    u.DESC4 = "FUNDAS";
    u.DESC5 = "RODAPIES";
    u.piva = 16;
    u.OBSERVAC = "Detalle en facia, no tiene 'gato'";
    u.equipopc = "S";
    u.financ = "N";
    u.FecApart = dia(2024, 6, 1);
    u.claven = 8;
    u.dispint = "D";
    u.taparta = "T";
    u.FECHPEDI = dia(2023, 11, 30);
    u.lugapedi = "MANZANILLO";
    u.Folio = "F-100";
    u.mes = 6;
    u.semana = 24;
    u.motorn = "M1";
    u.legaliza = "L1";
    u.economi = 3;
    u.diasinin = 30;
    u.intpiso = 1.25f;
    // Not columns of the save.
    u.ADIC6 = 16;
    u.DESC6 = "SEXTO";
    u.PVEN6 = importe("60");
    u.pdis6 = importe("61");
    return u;
  }
  // The 83 columns as the table holds them, in the save's order.
  std::string columnas(const std::string& tipovta, std::int16_t numinv1, std::int32_t numinv2) const {
    return valor(
        "SELECT concat_ws('|', numinv1, numinv2, tipovta, feasigna, ferecep, fepedido, feventa, nummod, cvemod,"
        " presenta, descpres, cvecext, desccext, cvecint, desccint, transmi, formapag, ordenvta, numfactu, numremi,"
        " pediment, nummotor, numserie, localida, estado, p_basev, p_based, e_opciv, e_opcid, sumav, sumad,"
        " acondicv, acondicd, trasladv, trasladd, imptov, imptod, adic1, desc1, pven1, pdis1, adic2, desc2, pven2,"
        " pdis2, adic3, desc3, pven3, pdis3, adic4, desc4, pven4, pdis4, adic5, desc5, pven5, pdis5, suma2v,"
        " suma2d, piva, impto2v, impto2d, totalv, totald, observac, descuent, equipopc, financ, fecapart, claven,"
        " comadic, dispint, taparta, fechpedi, lugapedi, folio, mes, semana, motorn, legaliza, economi, diasinin,"
        " intpiso) FROM v_unidad WHERE tipovta = '" + tipovta + "' AND numinv1 = " + std::to_string(numinv1) +
        " AND numinv2 = " + std::to_string(numinv2));
  }
  // Amounts are written in cents and stored with four decimals. A half goes to the even cent
  // (acondicv 2500.125 becomes 2500.1200, acondicd 2000.375 becomes 2000.3800), pven1 10.1249
  // becomes 10.1200 and comadic 1500.00005 becomes 1500.0000. The sixth concept's values appear
  // nowhere.
  static constexpr const char* kGuardada =
      "5|1234|N|2024-01-02|2024-01-10|2023-12-01|2024-05-20|24|SPORTAGE|E|SPORTAGE EX PACK|ROJ|ROJO FUEGO|NEG|"
      "NEGRO|A|CONTADO|77|4411|5522|24-47-3001-4000123|G4KJ0001|KNAPU81BBR7000001|2|R|512000.0100|430000.0200|"
      "1250.5000|1000.2500|513250.5000|431000.2500|2500.1200|2000.3800|3500.0000|3000.0000|82120.0800|68960.0400|"
      "11|TAPETES|10.1200|2.1200|12|ALARMA|2.3800|20.1000|13|PELICULA|20.2000|30.1000|14|FUNDAS|30.2000|40.1000|"
      "15|RODAPIES|40.2000|50.1000|50.2000|520000.5000|16|436000.5000|83200.0000|69760.0000|603200.5000|"
      "Detalle en facia, no tiene 'gato'|505760.5000|S|N|2024-06-01|8|1500.0000|D|T|2023-11-30|MANZANILLO|F-100|6|"
      "24|M1|L1|3|30|1.25";
};

TEST_F(GuardadoUnidad, AMissingKeyIsAddedAndAPresentOneRewrittenInCents) {
  v_unidad u = completa("N", 5, 1234);
  // The first Guarda finds no row and inserts; the second finds the key and updates the same row,
  // so the count stays at 1.
  u.Guarda();
  EXPECT_EQ(columnas("N", 5, 1234), kGuardada);
  EXPECT_EQ(cuenta("v_unidad"), 1);

  // The reception's sixth concept, then a rewrite of the row: the concept stays as it was.
  exec("UPDATE v_unidad SET adic6 = 6, desc6 = 'SEXTO VIEJO', pven6 = 6.5, pdis6 = 6.25");
  u.OBSERVAC = "Corregido";
  u.Estado = "Z";
  u.PVEN1 = importe("2.375");
  u.Guarda();
  EXPECT_EQ(cuenta("v_unidad"), 1);
  // pven1 2.375 is written as 2.38, while adic6, desc6, pven6 and pdis6 keep the values set by SQL
  // because the update leaves those columns out.
  EXPECT_EQ(valor("SELECT concat_ws('|', observac, estado, pven1, adic6, desc6, pven6, pdis6) FROM v_unidad"),
            "Corregido|Z|2.3800|6|SEXTO VIEJO|6.5000|6.2500");
  // Neither save shows a message box.
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(GuardadoUnidad, AnEmptySaleTypeWritesAndDeletesNothing) {
  nueva("N", 5, 1234);
  const std::string antes = fila("N", 5, 1234);
  v_unidad u = completa("", 5, 1234);
  // The record's numbers match the stored unit, but with tipovta empty neither Guarda nor elimina
  // touches it.
  u.Guarda();
  u.elimina();
  EXPECT_EQ(fila("N", 5, 1234), antes);
  EXPECT_EQ(cuenta("v_unidad"), 1);
}

TEST_F(GuardadoUnidad, ARefusalAndARowChangedMeanwhileReachTheCallerWithTheTableAsItWas) {
  nueva("N", 5, 1234);
  const std::string antes = fila("N", 5, 1234);
  // The refusal of a value, as the database's rules refuse one.
  exec("CREATE FUNCTION rechaza() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
       " IF NEW.observac = 'RECHAZADA' THEN RAISE EXCEPTION 'Observación rechazada'; END IF; RETURN NEW; END $$;"
       "CREATE TRIGGER rechaza BEFORE INSERT OR UPDATE ON v_unidad FOR EACH ROW EXECUTE FUNCTION rechaza()");
  v_unidad u = completa("N", 5, 1234);
  u.OBSERVAC = "RECHAZADA";
  // The refusal comes on the update of the present key and on the insert of the missing 999. Each
  // reaches the caller as db::Error and leaves the one row as it was.
  EXPECT_THROW(u.Guarda(), db::Error);
  v_unidad otra = completa("N", 5, 999);
  otra.OBSERVAC = "RECHAZADA";
  EXPECT_THROW(otra.Guarda(), db::Error);
  EXPECT_EQ(fila("N", 5, 1234), antes);
  EXPECT_EQ(cuenta("v_unidad"), 1);

  // Another user's change between the read and the write: the row no longer holds what was read.
  exec("CREATE FUNCTION otro_usuario() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RETURN NULL; END $$;"
       "CREATE TRIGGER otro_usuario BEFORE UPDATE ON v_unidad FOR EACH ROW EXECUTE FUNCTION otro_usuario()");
  u.OBSERVAC = "Aceptable";
  // The trigger returning NULL makes the update touch no row, and Guarda reports that as
  // db::RowChangedError instead of a success. The rechaza trigger is still in place but lets this
  // text through.
  EXPECT_THROW(u.Guarda(), db::RowChangedError);
  EXPECT_EQ(fila("N", 5, 1234), antes);
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(GuardadoUnidad, EliminaDeletesWithoutAskingAndTellsOfAUnitAlreadyGone) {
  nueva("N", 5, 1234);
  nueva("N", 5, 1235);
  v_unidad u = conLlave("N", 5, 1234);
  // elimina deletes only the row of the record's key, with no confirmation box.
  u.elimina();
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_EQ(cuenta("v_unidad WHERE numinv2 = 1234"), 0);
  EXPECT_EQ(cuenta("v_unidad"), 1);

  // A second delete finds no row and says so in an information box instead of raising an error.
  driver_.expectBox("Este Registro ya fue Eliminado...", forms::vbInformation);
  u.elimina();
  EXPECT_EQ(cuenta("v_unidad"), 1);

  // A refusal of the database reaches the caller.
  exec("CREATE FUNCTION protege() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
       " RAISE EXCEPTION 'Unidad protegida'; END $$;"
       "CREATE TRIGGER protege BEFORE DELETE ON v_unidad FOR EACH ROW EXECUTE FUNCTION protege()");
  v_unidad protegida = conLlave("N", 5, 1235);
  // The trigger's exception reaches the caller as db::Error, and the remaining row stays.
  EXPECT_THROW(protegida.elimina(), db::Error);
  EXPECT_EQ(cuenta("v_unidad"), 1);
}

TEST_F(GuardadoUnidad, BorraComisionZeroesTheTablesCommissionAndAlwaysSaysSo) {
  nueva("N", 5, 1234, "comadic = 1500");
  nueva("N", 5, 1235, "comadic = 900");
  v_unidad u = conLlave("N", 5, 1234);
  u.comadic = importe("1500");
  driver_.expectBox("Se Eliminó la Comisión...", forms::vbInformation);
  // Only the record's key is zeroed in the table; the other unit keeps its 900, and the box is
  // shown.
  u.borra_comision();
  EXPECT_EQ(valor("SELECT string_agg(comadic::text, '/' ORDER BY numinv2) FROM v_unidad"), "0.0000/900.0000");
  EXPECT_EQ(u.comadic, importe("1500"));  // the record keeps its own until the unit is loaded again

  v_unidad ausente = conLlave("N", 5, 4321);
  driver_.expectBox("Se Eliminó la Comisión...", forms::vbInformation);
  // A key with no row still gets the same box, so the message does not depend on a row being
  // found.
  ausente.borra_comision();
}

// ---- Look-ups by serial.

TEST_F(Inventario, TheLookUpsBySerialGiveTheKeyInTheirSpellings) {
  // The second unit's serial is stored with a hyphen to show that the search never matches it.
  nueva("N", 5, 1234, "", "KNAPU81BBR7000001");
  nueva("N", 5, 1240, "", "KNA-ESPECIAL");
  v_unidad u = conLlave("A", 9, 99);

  // trae_serie spells the key as tipovta-numinv1/numinv2 and trae_serieF uses hyphens only; both
  // answer NA when nothing is found.
  EXPECT_EQ(u.trae_serie("KNAPU81BBR7000001"), "N-5/1234");
  EXPECT_EQ(u.trae_serieF("KNAPU81BBR7000001"), "N-5-1234");
  EXPECT_EQ(u.trae_serie("KNAPU-81BBR-7000001"), "N-5/1234");  // typed with hyphens: searched without
  EXPECT_EQ(u.trae_serie("KNA-ESPECIAL"), "NA");                // a stored hyphen is never found
  EXPECT_EQ(u.trae_serieF("NOEXISTE"), "NA");
  // Neither look-up changes the record's key.
  EXPECT_EQ(u.TIPOVTA + "/" + std::to_string(u.NumInv1) + "/" + std::to_string(u.NumInv2), "A/9/99");

  // On a miss, trae_inventario leaves the record's key as it was.
  u.trae_inventario("NOEXISTE");
  EXPECT_EQ(u.TIPOVTA + "/" + std::to_string(u.NumInv1) + "/" + std::to_string(u.NumInv2), "A/9/99");
  // The trailing apostrophe is dropped before the search, and the found key is loaded into the
  // record.
  u.trae_inventario("KNAPU81BBR7000001'");
  EXPECT_EQ(u.TIPOVTA + "/" + std::to_string(u.NumInv1) + "/" + std::to_string(u.NumInv2), "N/5/1234");
}

TEST_F(Inventario, TheSerialLookUpAndTheEquipmentLinesAreServedByIndexes) {
  // 20000 units with three lines each, followed by ANALYZE, give the planner real statistics, so
  // the plan it chooses reflects the indexes rather than a tiny table.
  exec("INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie)"
       " SELECT 'N', 1, n, 'SERIE' || n FROM generate_series(1, 20000) n;"
       "INSERT INTO v_uninue (tipovta, numinv1, numinv2, partida, codigo)"
       " SELECT 'N', 1, n, p, 'EQ' || p FROM generate_series(1, 20000) n, generate_series(1, 3) p;"
       "ANALYZE v_unidad; ANALYZE v_uninue");
  // The plan text must name the serial index v_unidad_numserie.
  EXPECT_NE(plan("SELECT tipovta, numinv1, numinv2 FROM v_unidad WHERE numserie = 'SERIE77'"
                 " ORDER BY tipovta, numinv1, numinv2")
                .find("v_unidad_numserie"),
            std::string::npos);
  // One unit's equipment lines, in line order, must be read through the primary key of v_uninue.
  EXPECT_NE(plan("SELECT selec, codigo, descrip, p_venta, p_distri FROM v_uninue"
                 " WHERE numinv2 = 77 AND numinv1 = 1 AND tipovta = 'N' ORDER BY partida")
                .find("v_uninue_pkey"),
            std::string::npos);
}

}  // namespace

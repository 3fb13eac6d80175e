// The new unit's optional equipment (the list a unit window shows and saves) and its reception.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/error.h"
#include "platform/forms/desktop.h"
#include "tests/inventory/fixture.h"

namespace {

using zen::testing::Inventario;

// A list's rows as texts: "line|code|description|sale|dealer|mark".
std::vector<std::string> filas(const forms::XArray& a) {
  std::vector<std::string> out;
  // Rows run from the lower to the upper bound of the first dimension, so an array with no rows
  // gives an empty vector; columns 0 to 5 are joined by a bar.
  for (int i = a.LowerBound(1); i <= a.UpperBound(1); ++i) {
    std::string fila;
    for (int j = 0; j <= 5; ++j) fila += (j ? "|" : "") + a(i, j).toString();
    out.push_back(fila);
  }
  return out;
}

// The catalogue is keyed by clave_num, matched against nummod, and clave_alf, matched against
// cvemod. The 25 SPORTAGE row shares the code but not the number, so it never appears for a model
// 24 unit; in sel1 only an upper-case X marks.
class Equipo : public Inventario {
 protected:
  // The unit N/5/1234 of the model SPORTAGE 24, whose catalogue has three items, the second
  // marked; the model O'NEIL 24 has one item; another model's items never show.
  void SetUp() override {
    Inventario::SetUp();
    nueva("N", 5, 1234, "cvemod = 'SPORTAGE', nummod = 24");
    // O''NEIL is the SQL spelling of O'NEIL, the model code that the apostrophe case searches for.
    exec("INSERT INTO v_eqiopc (clave_num, clave_alf, partida, codigo, descrip, p_venta, p_distr, sel1) VALUES"
         " (24, 'SPORTAGE', 1, 'TAP', 'TAPETES', 1500.1250, 1200.3750, ''),"
         " (24, 'SPORTAGE', 2, 'ALA', 'ALARMA', 3500, 2800.5, 'X'),"
         " (24, 'SPORTAGE', 3, 'PEL', 'PELICULA', 999.9999, 800, 'x'),"
         " (25, 'SPORTAGE', 1, 'OTRO', 'OTRO AÑO', 1, 1, 'X'),"
         " (24, 'O''NEIL', 1, 'RIN', 'RINES', 9000, 7000, 'X')");
  }
  // The unit's own list.
  void listaPropia() {
    // The unit's own lines: the first is marked with X and priced differently from the catalogue,
    // and the second is a code the catalogue lacks.
    exec("INSERT INTO v_uninue (tipovta, numinv1, numinv2, partida, selec, codigo, descrip, p_venta, p_distri) VALUES"
         " ('N', 5, 1234, 1, 'X', 'TAP', 'TAPETES', 1400.1250, 1100.3750),"
         " ('N', 5, 1234, 2, '', 'GAN', 'GANCHO', 2.5, 2)");
  }
};

TEST_F(Equipo, AUnitWithoutItsOwnListTakesItsModelsCatalogue) {
  struct Caso {
    const char* nombre;
    std::string cvemod;
    std::vector<std::string> lista;  // empty: the list as it was
    std::string tag;
  };
  // This is the one row placed in the array before each load, to show whether the load replaces
  // it.
  const std::vector<std::string> anterior{"9|ANTES|ANTERIOR|1|1|0"};
  const std::vector<Caso> casos{
      {"three items, the second marked; a lower-case x is no mark", "SPORTAGE",
       {"1|TAP|TAPETES|1500.125|1200.375|0", "2|ALA|ALARMA|3500|2800.5|-1", "3|PEL|PELICULA|999.9999|800|0"}, "SI"},
      {"a model without a catalogue keeps the list as it was", "RIO", anterior, "NO"},
      {"a model code with an apostrophe", "O'NEIL", {"1|RIN|RINES|9000|7000|-1"}, "SI"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    v_unidad u = conLlave("N", 5, 1234);
    u.cvemod = c.cvemod;
    u.nummod = 24;
    auto arreglo = u.Arreglo();
    // One row, 0, with columns 0 to 5, refilled before each case.
    arreglo->ReDim(0, 0, 0, 5);
    const std::vector<std::string> celdas{"9", "ANTES", "ANTERIOR", "1", "1", "0"};
    for (int j = 0; j <= 5; ++j) (*arreglo)(0, j) = celdas[static_cast<std::size_t>(j)];
    // Without lines of its own, the unit's load returns false whether or not the catalogue has its
    // model.
    EXPECT_FALSE(u.trae_equipo());
    // The catalogue path keeps the stored four decimals (1500.125, 999.9999) and turns an X in
    // sel1 into -1 and anything else into 0.
    EXPECT_EQ(filas(*u.Arreglo()), c.lista);
    EXPECT_EQ(u.Arreglo(), arreglo);  // the same array, filled anew
    // Tag tells whether the catalogue had any item: SI when the list was refilled, NO when it was
    // left alone.
    EXPECT_EQ(u.Tag, c.tag);
  }
  // None of these loads asks a question.
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(Equipo, AUnitWithItsOwnListAsksWhichListToShowBothInCents) {
  listaPropia();
  struct Caso {
    int respuesta;
    std::vector<std::string> lista;
  };
  const std::vector<Caso> casos{
      {forms::vbYes,
       {"1|TAP|TAPETES|1500.12|1200.38|0", "2|ALA|ALARMA|3500|2800.5|-1", "3|PEL|PELICULA|1000|800|0"}},
      {forms::vbNo, {"1|TAP|TAPETES|1400.12|1100.38|-1", "2|GAN|GANCHO|2.5|2|0"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta);
    v_unidad u = conLlave("N", 5, 1234);
    u.cvemod = "SPORTAGE";
    u.nummod = 24;
    u.Tag = "previo";
    // The question is asked only because the unit has lines of its own, and the answer picks the
    // source of the list.
    driver_.expectBox("Desea Actualizar el Equipo Opcional de esta Unidad?", forms::vbQuestion, c.respuesta);
    // trae_equipo returns true with either answer.
    EXPECT_TRUE(u.trae_equipo());
    EXPECT_EQ(driver_.lastBox().buttons, forms::vbYesNo);
    // Both answers load in cents. Yes gives the catalogue with 1500.125 as 1500.12, 1200.375 as
    // 1200.38 and 999.9999 as 1000. No gives the unit's own lines with 1400.125 as 1400.12 and
    // 1100.375 as 1100.38, the X in selec marking the first.
    EXPECT_EQ(filas(*u.Arreglo()), c.lista);
    // This path leaves Tag untouched.
    EXPECT_EQ(u.Tag, "previo");
  }
}

// ---- Saving the list.

class GuardaEquipo : public Inventario {
 protected:
  void SetUp() override {
    Inventario::SetUp();
    // The stored amounts already include equipment of 10 and 8 on bases of 5000 and 4000, so the
    // totals after a save show whether they were recomputed from the bases.
    nueva("N", 5, 1234, "p_basev = 5000, p_based = 4000, e_opciv = 10, e_opcid = 8, sumav = 5010, sumad = 4008");
  }
  // The record of the unit with the three lines of a person's choice: the first and the third
  // marked (as the list and as the person's click leave a mark), the second not.
  v_unidad conTresLineas() {
    // The marks come in two spellings, the text -1 and a boolean true, and both must count as
    // marked; the price texts carry two decimals.
    v_unidad u = conLlave("N", 5, 1234);
    u.P_BASEV = importe("5000");
    u.p_based = importe("4000");
    u.E_OPCIV = importe("10");
    u.e_opcid = importe("8");
    u.SUMAV = importe("5010");
    u.SUMAD = importe("4008");
    forms::XArray& a = *u.Arreglo();
    a.ReDim(0, 2, 0, 5);
    const std::vector<std::vector<vb::Variant>> lineas{
        {std::string("1"), std::string("TAP"), std::string("TAPETES"), std::string("1000"), std::string("800"),
         std::string("-1")},
        {std::string("2"), std::string("GAN"), std::string("GANCHO"), std::string("99"), std::string("80"),
         std::string("0")},
        {std::string("3"), std::string("ALA"), std::string("ALARMA"), std::string("250.50"), std::string("200.25"),
         vb::Variant(true)},
    };
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j <= 5; ++j) a(i, j) = lineas[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    return u;
  }
  std::string lineas() const {
    // All lines of every unit, one text per line, joined in line order.
    return valor("SELECT string_agg(concat_ws('|', partida, selec, codigo, descrip, p_venta, p_distri), ';'"
                 " ORDER BY partida) FROM v_uninue");
  }
  // The fixture holds one unit, so this reads that unit's totals.
  std::string totales() const { return valor("SELECT concat_ws('|', e_opciv, e_opcid, sumav, sumad) FROM v_unidad"); }
};

TEST_F(GuardaEquipo, TheListIsSavedLineByLineWithTheTotalsOfTheMarkedLines) {
  v_unidad u = conTresLineas();
  driver_.expectBox("Equipo Adicional Grabado...", forms::vbInformation);
  // The marked lines add up: sale 1000 + 250.50 = 1250.50 and dealer 800 + 200.25 = 1000.25. The
  // sums are the bases plus these, 5000 + 1250.50 = 6250.50 and 4000 + 1000.25 = 5000.25, written
  // to the table and to the record alike.
  u.ins_equipop();
  // A marked line is stored with selec X and an unmarked one with an empty selec.
  EXPECT_EQ(lineas(), "1|X|TAP|TAPETES|1000.0000|800.0000;2||GAN|GANCHO|99.0000|80.0000;"
                      "3|X|ALA|ALARMA|250.5000|200.2500");
  EXPECT_EQ(totales(), "1250.5000|1000.2500|6250.5000|5000.2500");
  EXPECT_EQ(u.E_OPCIV, importe("1250.50"));
  EXPECT_EQ(u.e_opcid, importe("1000.25"));
  EXPECT_EQ(u.SUMAV, importe("6250.50"));
  EXPECT_EQ(u.SUMAD, importe("5000.25"));
  // The mouse pointer is back at 0 once the save ends.
  EXPECT_EQ(driver_.mousePointer(), 0);

  // Saved again with nothing marked: the same lines replaced, the equipment 0.
  (*u.Arreglo())(0, 5) = std::string("0");
  (*u.Arreglo())(2, 5) = 0;
  driver_.expectBox("Equipo Adicional Grabado...", forms::vbInformation);
  u.ins_equipop();
  // The three lines are replaced, not added to, all now unmarked, and the sums fall back to the
  // bases.
  EXPECT_EQ(cuenta("v_uninue WHERE selec = ''"), 3);
  EXPECT_EQ(totales(), "0.0000|0.0000|5000.0000|4000.0000");
  EXPECT_EQ(u.SUMAV, importe("5000"));
}

TEST_F(GuardaEquipo, AnEmptyListDeletesTheUnitsLinesAndKeepsTheAmounts) {
  nueva("N", 5, 1235);
  exec("INSERT INTO v_uninue (tipovta, numinv1, numinv2, partida, selec) VALUES"
       " ('N', 5, 1234, 1, 'X'), ('N', 5, 1234, 2, ''), ('N', 5, 1235, 1, 'X')");
  v_unidad u = conLlave("N", 5, 1234);
  u.E_OPCIV = importe("10");
  u.SUMAV = importe("5010");
  // Bounds of 0 to -1 leave the list with no rows.
  u.Arreglo()->ReDim(0, -1, 0, 5);
  driver_.expectBox("Equipo Opcional Eliminado...", forms::vbInformation);
  // An empty list deletes only this unit's lines, the other unit's line stays, and no totals are
  // computed.
  u.ins_equipop();
  EXPECT_EQ(cuenta("v_uninue WHERE numinv2 = 1234"), 0);
  EXPECT_EQ(cuenta("v_uninue WHERE numinv2 = 1235"), 1);
  EXPECT_EQ(totales(), "10.0000|8.0000|5010.0000|4008.0000");  // the unit's stored totals kept
  // The record's own amounts are not recomputed either.
  EXPECT_EQ(u.E_OPCIV, importe("10"));
  EXPECT_EQ(u.SUMAV, importe("5010"));
}

TEST_F(GuardaEquipo, ALineRefusedKeepsNoLineRunsNoTotalsAndShowsNothing) {
  exec("CREATE FUNCTION rechaza_linea() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
       " IF NEW.partida = 3 THEN RAISE EXCEPTION 'Línea rechazada'; END IF; RETURN NEW; END $$;"
       "CREATE TRIGGER rechaza_linea BEFORE INSERT ON v_uninue FOR EACH ROW EXECUTE FUNCTION rechaza_linea()");
  v_unidad u = conTresLineas();
  // The trigger refuses the third line after the first two were inserted, yet no line remains: the
  // lines go in together or not at all, and the totals are not written.
  EXPECT_THROW(u.ins_equipop(), db::Error);
  EXPECT_EQ(cuenta("v_uninue"), 0);
  EXPECT_EQ(totales(), "10.0000|8.0000|5010.0000|4008.0000");
  EXPECT_EQ(u.E_OPCIV, importe("10"));
  EXPECT_EQ(u.SUMAD, importe("4008"));
  // The mouse pointer is restored and no box is shown, even though the save failed.
  EXPECT_EQ(driver_.mousePointer(), 0);
  EXPECT_TRUE(driver_.boxes().empty());

  // Inside a caller's transaction the save joins it: the caller's whole work goes back.
  {
    db::Transaction suya(*Publico::vg_Conexion);
    sql("UPDATE v_unidad SET observac = 'DEL LLAMADOR'");
    EXPECT_THROW(u.ins_equipop(), db::Error);
  }
  // The scope ended without a commit after the save threw; observac reads empty again, so the
  // caller's update was undone along with the save.
  EXPECT_EQ(valor("SELECT observac FROM v_unidad"), "");
}

// ---- Reception.

TEST_F(Inventario, TheReceptionCreatesTheUnitWithItsLocationAndStoresEveryValueInPlace) {
  // Location 6 has depcia 4, and insertaa must copy that depcia into the unit's v_unidade row.
  exec("INSERT INTO o_depcia (clave, localizacion) VALUES (4, 'CELAYA');"
       "INSERT INTO v_locali (clave, descrip, depcia) VALUES (6, 'AUTOMOTRIZ VELQUOR CELAYA', 4)");
  v_unidad u = conLlave("N", 7, 2001);
  u.FERECEP = dia(2024, 6, 10);
  u.ORDENVTA = 31;
  u.NUMFACTU = 32;
  u.NUMREMI = 33;
  u.pediment = "24-47-3001-4000123";
  u.NUMMOTOR = "G4KJ2001";
  u.NumSerie = "KNAPU81BBR7002001";
  u.localida = 6;
  u.FECHPEDI = dia(2024, 5, 30);
  u.lugapedi = "MANZANILLO";
  // An apostrophe in a value is stored as typed.
  u.legaliza = "LEG'A";
  u.Folio = "F-1";
  u.motorn = "MN";
  // insertaa creates the unit with these reception columns and shows no box.
  u.insertaa();
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_EQ(valor("SELECT concat_ws('|', ferecep, ordenvta, numfactu, numremi, pediment, nummotor, numserie,"
                  " localida, fechpedi, lugapedi, legaliza, folio, motorn) FROM v_unidad"),
            "2024-06-10|31|32|33|24-47-3001-4000123|G4KJ2001|KNAPU81BBR7002001|6|2024-05-30|MANZANILLO|LEG'A|F-1|MN");
  EXPECT_EQ(valor("SELECT depcia FROM v_unidade WHERE tipovta = 'N' AND numinv1 = 7 AND numinv2 = 2001"), "4");

  // The price build-up: 52 values, each in its place, in cents, the sixth concept included.
  const char* importes[] = {"100.01", "100.02", "100.03", "100.04", "100.05", "100.06", "100.07", "100.08",
                            "100.09", "100.10", "100.11", "10.1249", "2.125", "2.375", "3.01", "3.02",
                            "6.01", "6.02", "6.03", "6.04", "6.05", "6.06", "7.01", "7.02", "7.03", "7.04",
                            "7.05", "7.06", "8.01", "8.02"};
  // campos is paired by position with importes, in an order different from the table's, so a value
  // landing in the wrong column shows. suma2v 10.1249, suma2d 2.125 and impto2v 2.375 become
  // 10.12, 2.12 and 2.38.
  vb::Currency* campos[] = {&u.P_BASEV, &u.p_based, &u.E_OPCIV, &u.e_opcid, &u.SUMAV, &u.SUMAD, &u.ACONDICV,
                            &u.acondicd, &u.TRASLADV, &u.IMPTOV, &u.IMPTOD, &u.suma2v, &u.suma2d, &u.impto2v,
                            &u.TOTALV, &u.TOTALD, &u.PVEN1, &u.PVEN2, &u.PVEN3, &u.PVEN4, &u.PVEN5, &u.PVEN6,
                            &u.pdis1, &u.pdis2, &u.pdis3, &u.pdis4, &u.pdis5, &u.pdis6, &u.impto2d, &u.trasladd};
  for (std::size_t i = 0; i < std::size(campos); ++i) *campos[i] = importe(importes[i]);
  u.ADIC1 = 1;
  u.ADIC2 = 2;
  u.ADIC3 = 3;
  u.ADIC4 = 4;
  u.ADIC5 = 5;
  u.ADIC6 = 6;
  u.DESC1 = "D1";
  u.DESC2 = "D2";
  u.DESC3 = "D3";
  u.DESC4 = "D4";
  u.DESC5 = "D5";
  u.DESC6 = "D6";
  u.nummod = 24;
  u.cvemod = "SPORTAGE";
  u.Presenta = "E";
  u.cvecext = "ROJ";
  u.cvecint = "NEG";
  u.FERECEP = dia(2024, 6, 11);
  u.Estado = "R";
  driver_.expectBox("Proceso Realizado...", forms::vbInformation);
  // insertab updates the row insertaa created, writes the sixth concept that Guarda leaves out,
  // and shows one box.
  u.insertab();
  EXPECT_EQ(driver_.boxes().size(), 1u);
  EXPECT_EQ(driver_.mousePointer(), 0);
  EXPECT_EQ(valor("SELECT concat_ws('|', p_basev, p_based, e_opciv, e_opcid, sumav, sumad, acondicv, acondicd,"
                  " trasladv, imptov, imptod, adic1, adic2, adic3, adic4, adic5, adic6, desc1, desc2, desc3, desc4,"
                  " desc5, desc6, pven1, pven2, pven3, pven4, pven5, pven6, pdis1, pdis2, pdis3, pdis4, pdis5, pdis6,"
                  " suma2v, suma2d, impto2v, impto2d, totalv, totald, nummod, cvemod, presenta, cvecext, ferecep,"
                  " cvecint, estado, trasladd) FROM v_unidad"),
            "100.0100|100.0200|100.0300|100.0400|100.0500|100.0600|100.0700|100.0800|100.0900|100.1000|100.1100|"
            "1|2|3|4|5|6|D1|D2|D3|D4|D5|D6|6.0100|6.0200|6.0300|6.0400|6.0500|6.0600|7.0100|7.0200|7.0300|7.0400|"
            "7.0500|7.0600|10.1200|2.1200|2.3800|8.0100|3.0100|3.0200|24|SPORTAGE|E|ROJ|2024-06-11|NEG|R|8.0200");
  EXPECT_EQ(valor("SELECT numserie FROM v_unidad"), "KNAPU81BBR7002001");  // the reception data kept
  EXPECT_EQ(cuenta("v_unidad"), 1);

  // Its equipment lines go with the unit.
  exec("INSERT INTO v_uninue (tipovta, numinv1, numinv2, partida) VALUES ('N', 7, 2001, 1), ('N', 7, 2001, 2)");
  // v_elimina_unidad removes the unit, its equipment lines and its v_unidade row together.
  sql("SELECT v_elimina_unidad('N', 7::smallint, 2001, 'R', 24::smallint, 'SPORTAGE', 'E', 'ROJ', '11/06/2024',"
      " 'LUIS', 'PRUEBA', '')");
  EXPECT_EQ(cuenta("v_unidad"), 0);
  EXPECT_EQ(cuenta("v_uninue"), 0);
  EXPECT_EQ(cuenta("v_unidade"), 0);
}

TEST_F(Inventario, ThePriceBuildUpAloneAddsAMissingUnit) {
  v_unidad u = conLlave("N", 7, 2002);
  u.P_BASEV = importe("1000");
  u.Estado = "A";
  u.FERECEP = dia(2024, 6, 12);
  driver_.expectBox("Proceso Realizado...", forms::vbInformation);
  // With no row for the key, insertab inserts one holding the key and the columns it writes.
  u.insertab();
  EXPECT_EQ(valor("SELECT concat_ws('|', tipovta, numinv1, numinv2, p_basev, estado, ferecep) FROM v_unidad"),
            "N|7|2002|1000.0000|A|2024-06-12");
}

}  // namespace

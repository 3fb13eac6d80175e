// The equipment-per-version window as the catalogue user works it in 2019: a model by year and
// code (or by description), a version, the marks of its optional equipment ticked in the grid and
// saved (and the save with its session lost half-way); Escape, the closing question and the
// one-window flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/frm_cat_presen_vent.h"
#include "core/frm_views.h"
#include "core/login_state.h"
#include "platform/db/testing.h"
#include "platform/forms/desktop.h"
#include "tests/catalogs/fixture.h"

namespace {

using zen::testing::Catalogos;

// The fixture seeds year-19 models ABC12345, with items QC and RA, and VACIO, with none, plus
// VIEJO of year 18 only. It gives each year-19 model a version A and stores QC as the one mark of
// ABC12345 A. Tests open the window with abre and reach marking through marca. renglones reads the
// grid back as partida|X-if-ticked|code|description, and marcas reads the stored marks. cierra
// answers the closing question Yes before Unload, and the tests that keep the window open end
// through it.
class Equipamiento : public Catalogos {
 protected:
  void SetUp() override {
    Catalogos::SetUp();
    // The clock is fixed so the year field opens on 19, the number of the seeded models.
    driver_.desktop().setNow(*vb::Date::fromParts(2019, 6, 14, 10, 0));
    exec("INSERT INTO v_modelo (numero, clave, descrip) VALUES (19, 'ABC12345', 'SEDAN'),"
         " (19, 'VACIO', 'SEDAN SIN EQUIPO'), (18, 'VIEJO', 'MODELO 2018');"
         "INSERT INTO v_presen (clave_num, clave_alf, present, descrip) VALUES (19, 'ABC12345', 'A', 'SEDAN BASE'),"
         " (19, 'VACIO', 'A', 'SIN EQUIPO BASE');"
         "INSERT INTO v_eqiopc (clave_num, clave_alf, partida, codigo, descrip, p_venta, p_distr) VALUES"
         " (19, 'ABC12345', 1, 'QC', 'QUEMACOCOS', 1500, 1200), (19, 'ABC12345', 2, 'RA', 'RINES', 900, 700);"
         "INSERT INTO v_eqoppre (clave_num, clave_alf, present, cve_eqopc) VALUES (19, 'ABC12345', 'A', 'QC')");
  }

  frm_cat_presen_vent& abre() {
    auto& w = forms::get<frm_cat_presen_vent>();
    w.Show();
    return w;
  }
  // The model and version typed and left, as the person does: into Marking.
  void marca(frm_cat_presen_vent& w) {
    // Lower case is accepted, since the code field uppercases it; the Tab runs the model look-up
    // that the version field needs.
    driver_.type(w.txt_catalogos[0], "abc12345\t");
    driver_.type(w.txt_catalogos[1], "a\t");
  }
  std::vector<std::string> renglones(const frm_cat_presen_vent& w) const {
    std::vector<std::string> r;
    const auto a = w.TDBGrid1.Array();
    // Before a version is chosen there may be no array, and the guard then returns an empty
    // vector; a nonzero column 1 shows as X.
    for (int i = 0; a && i <= a->UpperBound(1); ++i) {
      r.push_back((*a)(i, 0).toString() + "|" + ((*a)(i, 1).toLong() != 0 ? "X" : "") + "|" + (*a)(i, 2).toString() +
                  "|" + (*a)(i, 3).toString());
    }
    return r;
  }
  std::string marcas() const {
    // With no marks, string_agg is null and coalesce turns it into an empty string.
    return valor("SELECT coalesce(string_agg(cve_eqopc, ',' ORDER BY cve_eqopc), '') FROM v_eqoppre"
                 " WHERE clave_num = 19 AND clave_alf = 'ABC12345' AND present = 'A'");
  }
  void cierra(frm_cat_presen_vent& w) {
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    w.Unload();
  }
};

TEST_F(Equipamiento, OpensOnTheYearAndHoldsTheOneWindowFlagUntilAConfirmedClose) {
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Equipamiento");
  EXPECT_EQ(w.txt_numeros[0].Text(), "19");
  // Opening sets the one-window flag and leaves the query flag clear.
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
  EXPECT_FALSE(Publico::vg_ConsultaAbierta);

  // Answering No to the closing question keeps both the window and the flag.
  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
  driver_.pressEscape(w);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(Publico::vg_VentanaAbierta);

  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
  driver_.pressEscape(w);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

TEST_F(Equipamiento, TheVersionShowsTheModelsItemsWithItsMarksAndTheSaveKeepsExactlyTheTicks) {
  auto& w = abre();
  driver_.type(w.txt_catalogos[0], "abc12345\t");
  EXPECT_EQ(w.txt_catalogos[0].Text(), "ABC12345");
  EXPECT_EQ(w.lbl_ligas.Caption(), "SEDAN");
  EXPECT_EQ(w.models.Text(), "SEDAN");

  driver_.type(w.txt_catalogos[1], "a\t");
  // Existe means the version was found; a disabled version frame and an enabled grid mark the
  // marking state.
  EXPECT_EQ(w.frm_catalogos[1].Caption(), "Existe");
  EXPECT_EQ(w.txt_catalogos[2].Text(), "SEDAN BASE");
  EXPECT_FALSE(w.frm_catalogos[1].Enabled());
  EXPECT_TRUE(w.TDBGrid1.Enabled());
  // QC shows ticked from its stored mark and RA unticked.
  EXPECT_EQ(renglones(w), (std::vector<std::string>{"1|X|QC|QUEMACOCOS", "2||RA|RINES"}));
  EXPECT_EQ(w.TDBGrid1.Columns(1).Caption(), "Sel.");

  // The box click unticks QC on row 0, and the cell click plus the space bar tick RA on row 1.
  driver_.toggleCell(w.TDBGrid1, 0, 1);  // a click on the box
  driver_.clickCell(w.TDBGrid1, 1, 1);   // the space bar on the cell
  driver_.press(w, forms::vbKeySpace);
  driver_.click(w.SSRibbon1[2]);  // the pending tick of the row is taken too
  // Only RA is stored: the save leaves exactly the ticked rows as marks.
  EXPECT_EQ(marcas(), "RA");
  EXPECT_TRUE(driver_.boxes().empty());
  // Cleared, back at the year, Selecting.
  EXPECT_EQ(w.txt_numeros[0].Text(), "19");
  EXPECT_EQ(w.txt_catalogos[0].Text(), "");
  EXPECT_EQ(w.frm_catalogos[1].Caption(), "");
  EXPECT_TRUE(w.frm_catalogos[1].Enabled());
  EXPECT_FALSE(w.TDBGrid1.Enabled());
  EXPECT_TRUE(renglones(w).empty());

  // Marking the same version again shows the saved ticks.
  marca(w);
  EXPECT_EQ(renglones(w), (std::vector<std::string>{"1||QC|QUEMACOCOS", "2|X|RA|RINES"}));
  cierra(w);
}

TEST_F(Equipamiento, AModelOfAnotherYearOrAMissingVersionIsRefused) {
  auto& w = abre();
  driver_.expectBox("No encontré el registro", forms::vbInformation);
  driver_.type(w.txt_catalogos[0], "viejo\t");  // a model of 2018 only
  EXPECT_EQ(w.txt_catalogos[0].Text(), "");
  EXPECT_TRUE(w.txt_catalogos[0].hasFocus());
  EXPECT_EQ(w.lbl_ligas.Caption(), "");

  driver_.type(w.txt_catalogos[0], "ABC12345\t");
  // The version B does not exist: it is kept uppercased with focus on it, and the frame stays
  // enabled, so the window remains selecting.
  driver_.expectBox("La Presentación No Existe.", forms::vbInformation);
  driver_.type(w.txt_catalogos[1], "b\t");
  EXPECT_EQ(w.txt_catalogos[1].Text(), "B");
  EXPECT_TRUE(w.txt_catalogos[1].hasFocus());
  EXPECT_EQ(w.frm_catalogos[1].Caption(), "");
  EXPECT_TRUE(w.frm_catalogos[1].Enabled());
  driver_.clear(w.txt_catalogos[1]);
  cierra(w);
}

TEST_F(Equipamiento, EscapeWhileMarkingDropsTheMarksAndAgainClosesTheWindow) {
  auto& w = abre();
  marca(w);
  // The RA tick is made but never saved: Escape goes back to selecting and QC stays the only mark.
  driver_.toggleCell(w.TDBGrid1, 1, 1);
  driver_.pressEscape(w);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(w.frm_catalogos[1].Enabled());
  EXPECT_FALSE(w.TDBGrid1.Enabled());
  EXPECT_TRUE(renglones(w).empty());
  EXPECT_TRUE(w.txt_numeros[0].hasFocus());
  EXPECT_EQ(marcas(), "QC");

  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
  driver_.pressEscape(w);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

TEST_F(Equipamiento, ASaveTheDatabaseRefusesLeavesEveryMarkAndStaysMarking) {
  // The second row's call fails after the first row's mark was written.
  exec("CREATE OR REPLACE FUNCTION v_actualiza_eqoppre(p_clave_num integer, p_clave_alf text, p_present text,"
       " p_codigo text, p_descrip text, p_marca text) RETURNS void LANGUAGE plpgsql AS $$"
       " BEGIN"
       "   IF p_codigo = 'RA' THEN RAISE EXCEPTION 'sin espacio para marcas'; END IF;"
       "   DELETE FROM v_eqoppre WHERE clave_num = p_clave_num AND clave_alf = p_clave_alf AND present = p_present"
       "     AND cve_eqopc = p_codigo;"
       " END $$");
  auto& w = abre();
  marca(w);
  // Unticking QC makes the first row's call delete its mark before the second row fails.
  driver_.toggleCell(w.TDBGrid1, 0, 1);
  driver_.answer(forms::vbOK);
  driver_.click(w.SSRibbon1[2]);
  EXPECT_EQ(driver_.lastBox().prompt, "Ocurrió el siguiente Error: sin espacio para marcas");
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(marcas(), "QC");
  // After the error the mouse pointer is back to 0, and the window stays marking with the ticks as
  // the user left them.
  EXPECT_EQ(forms::ScreenMousePointer(), 0);
  EXPECT_FALSE(w.frm_catalogos[1].Enabled());
  EXPECT_EQ(renglones(w), (std::vector<std::string>{"1||QC|QUEMACOCOS", "2||RA|RINES"}));
  cierra(w);
}

// The session lost after each row's mark in turn: every mark stays as it was, the window says so
// and keeps the ticks, and saving again (on a new session) stores them all.
TEST_F(Equipamiento, ALostSessionAnywhereInTheSaveKeepsEveryMarkAndSavingAgainStoresAll) {
  // A third item TA adds a row, so the save runs more statements that can each be cut.
  exec("INSERT INTO v_eqiopc (clave_num, clave_alf, partida, codigo, descrip, p_venta, p_distr) VALUES"
       " (19, 'ABC12345', 3, 'TA', 'TAPETES', 300, 200)");
  auto& w = abre();
  // The failure's box is answered OK; a save that goes through shows none.
  driver_.desktop().onBox = [this](const forms::RecordedBox&) {
    if (driver_.desktop().pendingAnswers() == 0) driver_.answer(forms::vbOK);
  };
  // n is the number of statements after which the session drops; each pass cuts one statement
  // later until a save completes.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // The marks are reset to QC alone so every pass starts from the same state.
    exec("DELETE FROM v_eqoppre; INSERT INTO v_eqoppre (clave_num, clave_alf, present, cve_eqopc)"
         " VALUES (19, 'ABC12345', 'A', 'QC')");
    marca(w);
    // QC is unticked and RA and TA ticked, so the expected result is RA,TA.
    driver_.toggleCell(w.TDBGrid1, 0, 1);
    driver_.toggleCell(w.TDBGrid1, 1, 1);
    driver_.toggleCell(w.TDBGrid1, 2, 1);
    db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
    const std::size_t cajas = driver_.boxes().size();
    driver_.click(w.SSRibbon1[2]);
    // takeDrop reports whether the scheduled drop happened during this save.
    const bool perdida = db::testing::takeDrop(*Publico::vg_Conexion);
    if (perdida) {
      ASSERT_EQ(driver_.boxes().size(), cajas + 1);
      EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
      EXPECT_EQ(marcas(), "QC") << "no mark of the save is stored";
      EXPECT_FALSE(w.frm_catalogos[1].Enabled()) << "still marking";
      EXPECT_EQ(renglones(w), (std::vector<std::string>{"1||QC|QUEMACOCOS", "2|X|RA|RINES", "3|X|TA|TAPETES"}));
      // Saving again on a new session must store all the ticks kept after the failure.
      driver_.click(w.SSRibbon1[2]);
    } else {
      EXPECT_EQ(driver_.boxes().size(), cajas);
    }
    // Whichever way the pass went, the stored marks end as RA,TA.
    EXPECT_EQ(marcas(), "RA,TA");
    EXPECT_TRUE(renglones(w).empty()) << "cleared after the save";
    if (!perdida) {
      EXPECT_GE(n, 3) << "two statements or more, each cut in turn";
      break;
    }
    // 40 passes bound the loop if the drop never stops firing.
    ASSERT_LT(n, 40) << "the save never went through";
  }
  cierra(w);
}

TEST_F(Equipamiento, AModelWithoutItemsIsToldAndTheWindowCleared) {
  auto& w = abre();
  driver_.type(w.txt_catalogos[0], "vacio\t");
  // VACIO has no items, so leaving the version shows this box and clears the fields.
  driver_.expectBox("Primero debe dar de Alta el Equipo Opcional para Continuar...", forms::vbInformation);
  driver_.type(w.txt_catalogos[1], "a\t");
  EXPECT_EQ(w.txt_catalogos[0].Text(), "");
  EXPECT_EQ(w.txt_catalogos[1].Text(), "");
  EXPECT_EQ(w.txt_numeros[0].Text(), "19");
  EXPECT_TRUE(w.frm_catalogos[1].Enabled());
  EXPECT_TRUE(renglones(w).empty());
  // The year stays 19, and the marks of the other model are untouched.
  EXPECT_EQ(marcas(), "QC");
  cierra(w);
}

TEST_F(Equipamiento, ChangingAFieldEmptiesTheFieldsThatDependOnIt) {
  struct Caso {
    const char* cambio;
    std::function<void(frm_cat_presen_vent&)> haz;
    std::string codigo, version, descripcion, combo;
  };
  // Changing the year empties code, version, description and combo; changing the code keeps only
  // itself; changing the version empties only the description.
  const std::vector<Caso> casos{
      {"the year", [&](frm_cat_presen_vent& w) { driver_.retype(w.txt_numeros[0], "20"); }, "", "", "", ""},
      {"the code", [&](frm_cat_presen_vent& w) { driver_.retype(w.txt_catalogos[0], "X"); }, "X", "", "", ""},
      {"the version", [&](frm_cat_presen_vent& w) { driver_.retype(w.txt_catalogos[1], "C"); }, "ABC12345", "C",
       "", "SEDAN"},
  };
  auto& w = abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cambio);
    // The code and version filled without leaving them (no look-up runs), the description too.
    w.txt_numeros[0].Value(19);
    w.txt_catalogos[0].Text("ABC12345");
    w.models.Text("SEDAN");
    w.txt_catalogos[1].Text("A");
    w.txt_catalogos[2].Text("SEDAN BASE");
    c.haz(w);
    EXPECT_EQ(w.txt_catalogos[0].Text(), c.codigo);
    EXPECT_EQ(w.txt_catalogos[1].Text(), c.version);
    EXPECT_EQ(w.txt_catalogos[2].Text(), c.descripcion);
    EXPECT_EQ(w.models.Text(), c.combo);
  }
  cierra(w);
}

TEST_F(Equipamiento, TheComboFindsTheYearsModelsByDescriptionAndTakesTheChosenOne) {
  exec("INSERT INTO v_modelo (numero, clave, descrip) VALUES (18, 'SEDOLD', 'SEDAN VIEJO')");
  auto& w = abre();
  driver_.type(w.models, "sed");
  driver_.openList(w.models);
  ASSERT_EQ(w.models.ListCount(), 2);  // not the model of 2018
  // The typed text stays in the combo until a line is chosen.
  EXPECT_EQ(w.models.Text(), "sed");
  EXPECT_EQ(w.models.List(0), "19-ABC12345 - SEDAN");
  EXPECT_EQ(w.models.List(1), "19-VACIO - SEDAN SIN EQUIPO");
  driver_.choose(w.models, 0);
  EXPECT_EQ(w.txt_numeros[0].Text(), "19");
  EXPECT_EQ(w.txt_catalogos[0].Text(), "ABC12345");
  EXPECT_EQ(w.lbl_ligas.Caption(), "SEDAN");
  EXPECT_EQ(w.models.Text(), "SEDAN");
  EXPECT_TRUE(w.models.hasFocus());
  cierra(w);
}

TEST_F(Equipamiento, F2ListsForReferenceOnlyAndTheVersionsOnlyOnceTheModelIsValid) {
  auto& w = abre();
  w.txt_catalogos[0].Text("ABC12345");      // not left yet: no model validated
  driver_.press(w.txt_catalogos[1], 113);  // nothing opens
  driver_.type(w.txt_catalogos[0], "\t");
  ASSERT_EQ(w.lbl_ligas.Caption(), "SEDAN");
  driver_.onModal<frm_views>([&](frm_views& v) {
    // While the list is open, the query flag is set.
    EXPECT_TRUE(Publico::vg_ConsultaAbierta);
    EXPECT_EQ(v.ListView1.ListItemsCount(), 1);  // the versions of that model only
    driver_.pressEscape(v);
  });
  driver_.press(w.txt_catalogos[1], 113);
  // Closing the list clears the query flag again.
  EXPECT_FALSE(Publico::vg_ConsultaAbierta);
  // Escape picks nothing, so the version stays empty and the window keeps selecting.
  EXPECT_EQ(w.txt_catalogos[1].Text(), "");
  EXPECT_TRUE(w.frm_catalogos[1].Enabled());

  driver_.onModal<frm_views>([&](frm_views& v) {
    EXPECT_EQ(v.ListView1.ListItemsCount(), 3);  // every model of every year
    driver_.pressEscape(v);
  });
  driver_.press(w.txt_numeros[0], 113);
  // Escape from the all-models list leaves the year and code unchanged.
  EXPECT_EQ(w.txt_numeros[0].Text(), "19");
  EXPECT_EQ(w.txt_catalogos[0].Text(), "ABC12345");
  cierra(w);
}

}  // namespace

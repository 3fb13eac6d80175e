// The quotation's line lists: the optional equipment of the version (ticked items) or typed for
// a used or other unit, and the additional concepts.
#include <string>

#include "quotes/v_cotiza_a.h"
#include "quotes/v_cotiza_p.h"
#include "tests/quotes/cotizaciones.h"

namespace zen::testing {
namespace {

// Fixture for the quotation's line lists. The equipment tests call catalogo() first to seed the
// RIO and K3 catalogues.
class Partidas : public Cotizaciones {
 protected:
  // The RIO's optional equipment: the mats marked for both versions, the sunroof for the EX
  // only; another model marks an item of the same code.
  void catalogo() {
    // RIO's items are inserted out of order (3, 1, 2); the lists below come back ordered by
    // partida. The L version marks its item as lowercase 'tap' and still gets TAP ticked, so the
    // marks match codes regardless of case. K3's mark on ALR never ticks RIO's ALR, so marks count
    // only for their own model.
    exec(R"(
      INSERT INTO v_modelo (numero, clave, descrip) VALUES (26, 'RIO', 'RIO SEDAN'), (26, 'K3', 'K3 SEDAN');
      INSERT INTO v_eqiopc (clave_num, clave_alf, partida, codigo, descrip, p_venta) VALUES
        (26, 'RIO', 3, 'ALR', 'ALARMA', 2500.50),
        (26, 'RIO', 1, 'TAP', 'TAPETES ALFOMBRA', 1800),
        (26, 'RIO', 2, 'QCO', 'QUEMACOCOS ELECTRICO', 14500),
        (26, 'K3', 1, 'TAP', 'TAPETES K3', 1900);
      INSERT INTO v_eqoppre (clave_num, clave_alf, present, cve_eqopc) VALUES
        (26, 'RIO', 'L', 'tap'), (26, 'RIO', 'S', 'TAP'), (26, 'RIO', 'S', 'QCO'), (26, 'K3', 'E', 'ALR');)");
  }
};

// Each listed row is partida|ticked|code|description|price. Ticked is -1 when the item is marked
// for the version and 0 otherwise, and the price 2500.50 shows as 2500.5.
TEST_F(Partidas, TheVersionsEquipmentComesTickedAsMarkedForTheVersion) {
  catalogo();
  V_Cotiza_P p;
  struct Caso {
    const char* version;
    const char* lista;
  };
  for (const Caso& caso : {
           Caso{"L", "1|-1|TAP|TAPETES ALFOMBRA|1800;2|0|QCO|QUEMACOCOS ELECTRICO|14500;3|0|ALR|ALARMA|2500.5"},
           Caso{"S", "1|-1|TAP|TAPETES ALFOMBRA|1800;2|-1|QCO|QUEMACOCOS ELECTRICO|14500;3|0|ALR|ALARMA|2500.5"},
           Caso{"X", "1|0|TAP|TAPETES ALFOMBRA|1800;2|0|QCO|QUEMACOCOS ELECTRICO|14500;3|0|ALR|ALARMA|2500.5"},
       }) {
    SCOPED_TRACE(caso.version);
    EXPECT_TRUE(p.TraeEqOpcional(26, "RIO", caso.version));
    EXPECT_EQ(celdas(*p.Arreglo()), caso.lista);
    // Count(2) is the number of columns and Count(1) the number of rows.
    EXPECT_EQ(p.Arreglo()->Count(2), 5);
  }
  // A model without equipment: no rows, five columns.
  EXPECT_FALSE(p.TraeEqOpcional(26, "SPORTAGE", "X"));
  // With no equipment the call returns false but still leaves an empty list shaped with five
  // columns.
  EXPECT_EQ(p.Arreglo()->Count(1), 0);
  EXPECT_EQ(p.Arreglo()->Count(2), 5);
}

TEST_F(Partidas, ANewUnitSavesOnlyTheTickedItemsNumberedInListOrder) {
  // The quotation starts with its own QCO and EST lines, which the save below replaces entirely.
  const int folio = cotizacion({.equipo = {{"QCO", "QUEMACOCOS"}, {"EST", "ESTRIBOS"}}});
  V_Cotiza_E c;
  ASSERT_TRUE(c.Trae(folio));
  // The ticked column is given as -1, 0, "-1" and vb::True; every form except 0 counts as ticked.
  // Row 2 (QCO) is dropped and the other three are renumbered 1 to 3. The description is trimmed
  // and loses its double quotes, apostrophe and dash, so "ALARMA - O'NEIL" becomes "ALARMA
  // ONEIL". "2,500.50" is stored as 2500.5. The ticked blank row 4 is stored with code 0 and price
  // 0.
  c.oCotizaP.Arreglo(lista(5, {{"1", -1, "TAP", " TAPETES: \"ALFOMBRA\" ", "1800"},
                               {"2", 0, "QCO", "QUEMACOCOS", "14500"},
                               {"3", "-1", "ALR", "ALARMA - O'NEIL", "2,500.50"},
                               {"4", vb::True, "", "", ""}}));
  ASSERT_TRUE(c.Guarda(folio));
  EXPECT_EQ(equipo(folio),
            "1|26|RIO|L|TAP|TAPETES ALFOMBRA|1800.0000;2|26|RIO|L|ALR|ALARMA  ONEIL|2500.5000;"
            "3|26|RIO|L|0||0.0000");
  // The header's description joins every saved line's description with ", ", so the empty third
  // line leaves a trailing ", ".
  EXPECT_EQ(columna(folio, "descripeqopcional"), "TAPETES ALFOMBRA, ALARMA  ONEIL, ");

  // Nothing ticked: every line goes, and the header's description with them.
  c.oCotizaP.Arreglo(lista(5, {{"1", 0, "TAP", "TAPETES", "1800"}}));
  ASSERT_TRUE(c.Guarda(folio));
  EXPECT_EQ(equipo(folio), "");
  EXPECT_EQ(columna(folio, "descripeqopcional"), "");
}

TEST_F(Partidas, AUsedOrOtherUnitSavesEveryRowUnderItsKind) {
  // A used (U) or other (O) unit keeps every row, ticked or not. Each row is stored under model 0,
  // the kind's word and version 0.
  for (auto [tipo, clave] : {std::pair{"U", "USADO"}, std::pair{"O", "OTROS"}}) {
    SCOPED_TRACE(tipo);
    V_Cotiza_E c = nueva();
    c.TipoUnidad = tipo;
    // The code "   " is stored as 0 while " PEL " keeps its spaces. The given numbers 9 and ""
    // become 1 and 2, and the empty price becomes 0.
    c.oCotizaP.Arreglo(lista(5, {{"9", 0, "   ", "RINES", ""}, {"", -1, " PEL ", "PELICULA", "3000"}}));
    // Saving with folio 0 creates the quotation and sets c.Folio.
    ASSERT_TRUE(c.Guarda(0));
    const std::string k = std::string("|0|") + clave + "|0|";
    EXPECT_EQ(equipo(c.Folio), "1" + k + "0|RINES|0.0000;2" + k + " PEL |PELICULA|3000.0000");
    EXPECT_EQ(columna(c.Folio, "descripeqopcional"), "RINES, PELICULA");
    EXPECT_EQ(c.oCotizaP.Clave_Alf, clave);
  }
}

TEST_F(Partidas, ConceptAmountsWrittenWithSeparatorsAreSummedAndStoredAsPlainAmounts) {
  const int folio = cotizacion({});
  V_Cotiza_E c;
  ASSERT_TRUE(c.Trae(folio));
  // In both rows the fourth column equals the sum of the last two (5800 = 800 + 5000).
  EXPECT_EQ(celdas(*c.oCotizaA.Arreglo()), "1|1|PLACAS Y TENENCIA|5800|800|5000");

  c.oCotizaA.Arreglo(lista(6, {{7, 1, "PLACAS Y TENENCIA", "5,800.00", "800.00", "5,000.00"},
                               {3, 2, "SEGURO \"AMPLIO\" - 1 AÑO", "12,500.50", "1,724.21", "10,776.29"}}));
  // TotalAdicionales sums the fourth column: 5,800.00 + 12,500.50 = 18300.5, with the thousands
  // separators accepted.
  EXPECT_EQ(c.oCotizaA.TotalAdicionales(), monto("18300.5"));
  // The order column 7, 3 is renumbered 1, 2 before saving.
  c.oCotizaA.RenumeraOrdenArreglo();
  ASSERT_TRUE(c.Guarda(folio, true));
  EXPECT_EQ(conceptos(folio),
            "1|1|PLACAS Y TENENCIA|5800.0000|800.0000|5000.0000;"
            "2|2|SEGURO \"AMPLIO\" - 1 AÑO|12500.5000|1724.2100|10776.2900");
  // Read back, the amounts lose their trailing zeros (12500.5000 shows as 12500.5).
  ASSERT_TRUE(c.oCotizaA.TraeAdicionalesCotiza(folio));
  EXPECT_EQ(celdas(*c.oCotizaA.Arreglo()),
            "1|1|PLACAS Y TENENCIA|5800|800|5000;2|2|SEGURO \"AMPLIO\" - 1 AÑO|12500.5|1724.21|10776.29");

  // An empty list adds up to 0 and leaves no line.
  c.oCotizaA.Arreglo(lista(6, {}));
  // An empty list totals to a default (zero) Currency.
  EXPECT_EQ(c.oCotizaA.TotalAdicionales(), vb::Currency());
  c.oCotizaA.RenumeraOrdenArreglo();
  EXPECT_EQ(c.oCotizaA.Arreglo()->Count(1), 0);
  ASSERT_TRUE(c.Guarda(folio, true));
  EXPECT_EQ(conceptos(folio), "");
  // With no lines the read returns false but keeps the six-column shape.
  EXPECT_FALSE(c.oCotizaA.TraeAdicionalesCotiza(folio));
  EXPECT_EQ(c.oCotizaA.Arreglo()->Count(2), 6);
}

TEST_F(Partidas, AConceptAmountThatIsNotANumberIsAnError) {
  V_Cotiza_A a;
  a.Arreglo(lista(6, {{1, 1, "PLACAS", "5,800.00", "800", "5000"}, {2, 1, "SEGURO", "MIL", "0", "0"}}));
  // One amount that is not a number ("MIL") raises TypeMismatch, even though the row before it is
  // valid.
  EXPECT_VB_ERROR(a.TotalAdicionales(), vb::ErrorNumber::TypeMismatch);
}

TEST_F(Partidas, RenumberingNumbersTheRowsFromOne) {
  V_Cotiza_P p;
  p.Arreglo(lista(5, {{"7", -1, "A", "A", "1"}, {"3", 0, "B", "B", "2"}, {"", 0, "C", "C", "3"}}));
  // Rows are numbered from 1 in list order whatever they held, "" included; the other columns are
  // untouched.
  p.RenumeraOrdenArreglo();
  EXPECT_EQ(celdas(*p.Arreglo()), "1|-1|A|A|1;2|0|B|B|2;3|0|C|C|3");
  // The new number is an Integer variant, not the string the row held before.
  EXPECT_EQ((*p.Arreglo())(2, 0).type(), vb::VarType::Integer);
}

}  // namespace
}  // namespace zen::testing

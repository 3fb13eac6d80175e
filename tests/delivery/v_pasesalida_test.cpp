// The exit pass record: a unit without a pass, a pass stored and stored again, the status change.
#include <gtest/gtest.h>

#include "delivery/v_pasesalida.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/vb/strings.h"
#include "tests/delivery/fixture.h"

namespace {

class PaseSalida : public zen::testing::Entregas {
 protected:
  // A pass as the exit-pass window fills it for the unit (N, 7, 12345).
  static v_pasesalida pase() {
    v_pasesalida p;
    p.TIPOVTA = "N";
    p.NumInv1 = 7;
    p.NumInv2 = 12345;
    p.Trae(p.TIPOVTA, p.NumInv1, p.NumInv2);
    p.Folio = 999;  // never sent: the database numbers the pass
    p.fechapase = fecha(5, 3, 2019);
    p.zentrolia = 1003;
    p.fechaplan = fecha(12, 1, 2019);
    p.numfac = 8420;
    p.fechafac = fecha(28, 2, 2019);
    p.cartafac = "X";
    p.numcartafac = 55;
    p.seguro = "X";
    p.polseguro = 770012;
    p.contrato = "X";
    p.numcontrato = 3001;
    p.tipoope = "C";
    p.tipocred = "0";
    p.gtecredito = "ELENA TORRES VEGA";
    p.gteventas = "JORGE RAMIREZ SOTO";
    p.idvendedor = "X";
    return p;
  }

  std::string guardado(const std::string& columnas) const {
    return valor("SELECT " + columnas + " FROM v_pasesalida WHERE tipovta = 'N' AND numinv1 = 7 AND numinv2 = 12345");
  }
};

TEST_F(PaseSalida, AUnitWithoutAPassLoadsTheValuesANewPassStartsWithAndKeepsItsKey) {
  v_pasesalida p;
  p.TIPOVTA = "N";
  p.NumInv1 = 7;
  p.NumInv2 = 12345;
  // What an earlier unit left in the record goes.
  p.Folio = 41;
  p.numfac = 8;
  p.cartafac = "X";
  p.gteventas = "ALGUIEN";
  p.Status = "A";
  p.fechaplan = fecha(1, 1, 2000);

  EXPECT_FALSE(p.Trae("N", 7, 12345));

  const vb::Date hoy = fecha(15, 3, 2019);
  EXPECT_EQ(p.Folio, 0);
  EXPECT_EQ(p.fechapase, hoy);
  EXPECT_EQ(p.fechaplan, hoy);
  EXPECT_EQ(p.fechafac, hoy);
  for (auto numero : {p.zentrolia, p.numfac, p.numcartafac, p.polseguro, p.numgtiaext, p.numcontrato})
    EXPECT_EQ(numero, 0);
  for (const auto& marca : {p.cartafac, p.seguro, p.gtiaext, p.contrato, p.manual, p.pase, p.engcompleto, p.comxapert,
                            p.deposito, p.idvendedor, p.idfinanciero, p.idgteventas})
    EXPECT_EQ(marca, "0");
  EXPECT_EQ(p.tipoope, "R");
  EXPECT_EQ(p.tipocred, "F");
  EXPECT_EQ(p.gtecredito, "");
  EXPECT_EQ(p.gteventas, "");
  EXPECT_EQ(p.Status, "P");
  EXPECT_EQ(p.TIPOVTA, "N");
  EXPECT_EQ(p.NumInv1, 7);
  EXPECT_EQ(p.NumInv2, 12345);
}

TEST_F(PaseSalida, ASavedPassLoadsAsSentAndASecondSaveRewritesTheOneRowKeepingItsFolio) {
  v_pasesalida p = pase();
  EXPECT_TRUE(p.inserta_pase());
  // The dates travel day first: 5 March, not 3 May. The database numbers the pass.
  EXPECT_EQ(guardado("to_char(fechapase, 'DD/MM/YYYY') || ' ' || to_char(fechaplan, 'DD/MM/YYYY') || ' ' ||"
                     " to_char(fechafac, 'DD/MM/YYYY')"),
            "05/03/2019 12/01/2019 28/02/2019");
  const std::string folio = guardado("folio");
  EXPECT_NE(folio, "999");

  v_pasesalida leido;
  leido.TIPOVTA = "N";  // the window sets the key; the load only reads by it
  leido.NumInv1 = 7;
  leido.NumInv2 = 12345;
  ASSERT_TRUE(leido.Trae(leido.TIPOVTA, leido.NumInv1, leido.NumInv2));
  EXPECT_EQ(std::to_string(leido.Folio), folio);
  EXPECT_EQ(leido.fechapase, fecha(5, 3, 2019));
  EXPECT_EQ(leido.fechaplan, fecha(12, 1, 2019));
  EXPECT_EQ(leido.fechafac, fecha(28, 2, 2019));
  EXPECT_EQ(leido.zentrolia, 1003);
  EXPECT_EQ(leido.numfac, 8420);
  EXPECT_EQ(leido.cartafac, "X");
  EXPECT_EQ(leido.numcartafac, 55);
  EXPECT_EQ(leido.seguro, "X");
  EXPECT_EQ(leido.polseguro, 770012);
  EXPECT_EQ(leido.gtiaext, "0");
  EXPECT_EQ(leido.contrato, "X");
  EXPECT_EQ(leido.numcontrato, 3001);
  EXPECT_EQ(leido.tipoope, "C");
  EXPECT_EQ(leido.tipocred, "0");
  EXPECT_EQ(leido.gtecredito, "ELENA TORRES VEGA");
  EXPECT_EQ(leido.gteventas, "JORGE RAMIREZ SOTO");
  EXPECT_EQ(leido.idvendedor, "X");
  EXPECT_EQ(leido.idfinanciero, "0");
  EXPECT_EQ(leido.Status, "P");

  // Saved again after a change: still one pass, with its number.
  leido.gtiaext = "X";
  leido.numgtiaext = 9;
  leido.tipoope = "R";
  leido.tipocred = "B";
  EXPECT_TRUE(leido.inserta_pase());
  EXPECT_EQ(valor("SELECT count(*) FROM v_pasesalida"), "1");
  EXPECT_EQ(guardado("folio || ' ' || gtiaext || numgtiaext || ' ' || tipoope || tipocred"), folio + " X9 RB");

  // Another unit's pass gets a number of its own.
  v_pasesalida otro = pase();
  otro.NumInv2 = 12346;
  otro.inserta_pase();
  EXPECT_EQ(valor("SELECT count(DISTINCT folio) FROM v_pasesalida"), "2");
}

TEST_F(PaseSalida, TheStatusChangeMarksTheUnitsPassOnlyAndARefusalIsShownAndAnswered) {
  pase().inserta_pase();
  v_pasesalida otra = pase();
  otra.NumInv2 = 500;
  otra.inserta_pase();

  v_pasesalida p;
  p.TIPOVTA = "N";
  p.NumInv1 = 7;
  p.NumInv2 = 12345;
  EXPECT_TRUE(p.Actualiza_Status("A"));
  EXPECT_EQ(valor("SELECT string_agg(numinv2 || status, ' ' ORDER BY numinv2) FROM v_pasesalida"), "500P 12345A");

  // A unit without a pass: nothing changes and nothing is shown.
  p.NumInv2 = 77;
  EXPECT_TRUE(p.Actualiza_Status("A"));
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_EQ(valor("SELECT string_agg(numinv2 || status, ' ' ORDER BY numinv2) FROM v_pasesalida"), "500P 12345A");

  // A status the table refuses: shown, answered False, and the caller's transaction rolls back.
  p.NumInv2 = 500;
  driver_.answer(forms::vbOK);
  {
    db::Transaction t(*Publico::vg_Conexion);
    EXPECT_FALSE(p.Actualiza_Status("AB"));
    EXPECT_THROW(t.commit(), db::Error);
  }
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_TRUE(driver_.lastBox().prompt.starts_with("Ocurrió el siguiente Error: ")) << driver_.lastBox().prompt;
  EXPECT_EQ(valor("SELECT string_agg(numinv2 || status, ' ' ORDER BY numinv2) FROM v_pasesalida"), "500P 12345A");
}

TEST_F(PaseSalida, TheLoadCleansTheSaleTypeAndTheListHoldsEveryPassByUnit) {
  pase().inserta_pase();
  v_pasesalida otra = pase();
  otra.TIPOVTA = "A";
  otra.inserta_pase();

  v_pasesalida p;
  EXPECT_TRUE(p.Trae("N'-", 7, 12345));  // the quote and hyphen never reach the statement
  EXPECT_EQ(p.numfac, 8420);

  db::Resultset rs = p.lista();
  EXPECT_EQ(rs.rowCount(), 2);
  EXPECT_EQ(rs.text("tipovta"), "A");
}

}  // namespace

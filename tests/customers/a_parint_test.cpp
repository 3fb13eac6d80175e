// The receivables interface parameters: the portfolio of a sale, the cash-desk concept rows,
// their list, and the saves and deletes that no window calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "customers/a_parint.h"
#include "platform/db/error.h"
#include "tests/support/desk.h"

namespace {

class InterfaceParameters : public zen::testing::Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    // Every portfolio a_parint rows use gets a description here, because the concept list joins
    // each portfolio to its text (for example "CV - CLIENTES VEHICULOS").
    exec("INSERT INTO a_carter (clave, descrip) VALUES ('CV', 'CLIENTES VEHICULOS'), ('CU', 'CLIENTES USADOS'),"
         " ('CS', 'CLIENTES SERVICIO')");
    // The "0" movement type supplies the description that the concept list shows beside a row
    // whose cargo is "0" ("AB - SIN MOVIMIENTO").
    exec("INSERT INTO a_tipmov (clave, descrip) VALUES ('0', 'SIN MOVIMIENTO'), ('AN', 'ANTICIPO'),"
         " ('AB', 'ABONO'), ('FS', 'FACTURA DE SERVICIO')");
    // BAJ has status 'B', and it is the one concept the not-configured case of the list must leave
    // out, since that case expects only ENG and SER.
    exec("INSERT INTO c_conceptos (clave, descripcion, modulo, status) VALUES"
         " ('ANT', 'ANTICIPO A VEHICULO', 'C', 'A'), ('ABO', 'ABONO A CUENTA', 'C', 'A'),"
         " ('SER', 'PAGO DE SERVICIO', 'C', 'A'), ('ENG', 'ENGANCHE', 'C', 'A'), ('BAJ', 'DADO DE BAJA', 'C', 'B')");
    // There are two sale rows (module V) and three cash-desk rows (module C). The cash-desk rows
    // carry their concept in tipven and the cashier number in almacen. The ABO row has an empty
    // portfolio and cargo "0", and the list tests rely on both.
    exec("INSERT INTO a_parint (modulo, tipuni, tipven, venta, forma, almacen, cartera, cargo, nocre, nocar, pago,"
         " uniusa, platen, financ) VALUES"
         " ('V', 'N', '', '', 'C', 1, 'CV', 'FV', 'R1', 'R2', 'AB', 'U1', 'P1', 'F1'),"
         " ('V', 'U', 'A1', '', 'P', 2, 'CU', 'FU', '', '', 'AB', '', '', ''),"
         " ('C', '', 'ANT', '', '', 1, 'CV', '', '', '', 'AN', '', '', ''),"
         " ('C', '', 'ABO', '', '', 1, '', '0', '', '', 'AB', '', '', ''),"
         " ('C', '', 'SER', '', '', 2, 'CS', 'FS', '', '', 'AB', '', '', '')");
  }

  void exec(const std::string& sql) { Publico::vg_Conexion->execute(sql); }

  // Joins all fourteen properties in column order so that one string compares the whole object. An
  // empty property shows as nothing between two bars, so "V|N|||C|1" means tipven and venta are
  // empty.
  static std::string propiedades(const a_parint& p) {
    return p.Modulo + "|" + p.TipUni + "|" + p.tipven + "|" + p.venta + "|" + p.Forma + "|" +
           std::to_string(p.almacen) + "|" + p.Cartera + "|" + p.cargo + "|" + p.nocre + "|" + p.nocar + "|" +
           p.pago + "|" + p.uniusa + "|" + p.platen + "|" + p.financ;
  }
  // The stored row of the key, in the same order.
  std::string fila(const std::string& condicion) const {
    // The bars are concatenated in SQL. When no row matches, valor gives "(null)", and the delete
    // tests use that to show a row is gone.
    return valor(
        "SELECT modulo || '|' || tipuni || '|' || tipven || '|' || venta || '|' || forma || '|' || almacen || '|' ||"
        " cartera || '|' || cargo || '|' || nocre || '|' || nocar || '|' || pago || '|' || uniusa || '|' ||"
        " platen || '|' || financ FROM a_parint WHERE " + condicion);
  }
  // Each row of the list array as its four cells joined by "|".
  static std::vector<std::string> renglones(a_parint& p) {
    std::vector<std::string> filas;
    // Count(1) is the number of rows in the first dimension; each row's four cells sit at columns
    // 0 to 3.
    const forms::XArray& a = *p.Arreglo();
    for (int r = 0; r < a.Count(1); ++r)
      filas.push_back(a(r, 0).toString() + "|" + a(r, 1).toString() + "|" + a(r, 2).toString() + "|" +
                      a(r, 3).toString());
    return filas;
  }
};

TEST_F(InterfaceParameters, TheSaleFindsItsPortfolioByTheCleanedKeyButTheModuleAsGiven) {
  a_parint p;
  // The six arguments are the key: module, unit type, sale type, sale, payment form and number.
  ASSERT_TRUE(p.Trae("V", "N", "", "", "C", 1));
  EXPECT_EQ(propiedades(p), "V|N|||C|1|CV|FV|R1|R2|AB|U1|P1|F1");

  // The unit type, sale type, sale and payment form are cleaned: "A-1" is "A1".
  a_parint usada;
  // The sale type "A-1" is cleaned to "A1", so it matches the second row. The cleaned value is
  // what ends up in tipven.
  ASSERT_TRUE(usada.Trae("V", "U", "A-1", "", "P", 2));
  EXPECT_EQ(usada.Cartera, "CU");
  EXPECT_EQ(usada.tipven, "A1");

  // The module is not: "V-" finds nothing. A miss empties the eight columns outside the key
  // and keeps the key as it was.
  EXPECT_FALSE(p.Trae("V-", "N", "", "", "C", 1));
  // The module stays "V", not "V-". A miss leaves the key properties with what the earlier hit set
  // and copies none of the missed arguments into them.
  EXPECT_EQ(propiedades(p), "V|N|||C|1||||||||");
  // The portfolio is set again so that the second miss can be seen emptying it.
  p.Cartera = "CV";
  // No V/N/C row exists with number 2, and almacen still reads 1 afterwards. This again shows that
  // a miss does not assign the arguments.
  EXPECT_FALSE(p.Trae("V", "N", "", "", "C", 2));
  EXPECT_EQ(propiedades(p), "V|N|||C|1||||||||");
}

TEST_F(InterfaceParameters, ThePortfolioOfAModuleSaleTypeAndNumberChangesNothingElse) {
  a_parint p;
  ASSERT_TRUE(p.Trae("V", "N", "", "", "C", 1));
  // The sale type "S-ER" is cleaned to "SER", which finds the C row with number 2. Only Cartera
  // changes, to "CS"; the other thirteen properties keep what Trae loaded.
  ASSERT_TRUE(p.existe_placa("C", "S-ER", 2));
  EXPECT_EQ(propiedades(p), "V|N|||C|1|CS|FV|R1|R2|AB|U1|P1|F1");
  // SER has no row with number 1, so only Cartera is emptied.
  EXPECT_FALSE(p.existe_placa("C", "SER", 1));
  EXPECT_EQ(propiedades(p), "V|N|||C|1||FV|R1|R2|AB|U1|P1|F1");
}

TEST_F(InterfaceParameters, AListOfAModuleIsOrderedByNumberAndPortfolio) {
  a_parint p;
  // The three rows of module C are returned. ABO and ANT both have number 1, and ABO's empty
  // portfolio sorts before ANT's "CV", so ABO comes first; SER, with number 2, comes last.
  db::Resultset rs = p.lista("C");
  EXPECT_EQ(rs.rowCount(), 3);
  std::string orden;
  for (; !rs.eof(); rs.moveNext()) orden += rs.value("tipven").toString() + " ";
  EXPECT_EQ(orden, "ABO ANT SER ");
  EXPECT_TRUE(p.lista("X").eof());
}

TEST_F(InterfaceParameters, ASaveInsertsThenOverwritesAllFourteenColumns) {
  a_parint p;
  p.Modulo = "V";
  p.TipUni = "N";
  p.Forma = "F";
  p.almacen = 3;
  p.Cartera = "CV";
  p.cargo = "FV";
  p.pago = "AB";
  // No row has this key (V, N, empty sale type and sale, F, 3), so the save inserts one.
  // Properties never set are stored as empty texts.
  p.Guarda();
  EXPECT_EQ(fila("almacen = 3"), "V|N|||F|3|CV|FV|||AB|||");

  p.Cartera = "CU";
  p.cargo = "FU";
  p.nocre = "R1";
  p.nocar = "R2";
  p.pago = "AN";
  p.uniusa = "U1";
  p.platen = "P1";
  // The apostrophe goes through the save and comes back unchanged.
  p.financ = "F'1";
  p.Guarda();
  EXPECT_EQ(fila("almacen = 3"), "V|N|||F|3|CU|FU|R1|R2|AN|U1|P1|F'1");
  // Five seeded rows plus one: the second save overwrote the inserted row instead of adding
  // another.
  EXPECT_EQ(valor("SELECT count(*) FROM a_parint"), "6");

  // Without a unit type nothing is written, whatever the rest holds.
  a_parint sinTipo;
  sinTipo.Modulo = "C";
  sinTipo.tipven = "ENG";
  sinTipo.almacen = 1;
  sinTipo.Cartera = "CV";
  // TipUni is empty, so Guarda writes nothing. The empty box list below shows it gave no message
  // either.
  sinTipo.Guarda();
  EXPECT_EQ(valor("SELECT count(*) FROM a_parint"), "6");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(InterfaceParameters, DeletesSayWhenTheRowIsGone) {
  a_parint p;
  ASSERT_TRUE(p.Trae("V", "N", "", "", "C", 1));
  // This deletes the one row of module V with number 1. The C rows that share number 1 stay.
  p.elimina();
  EXPECT_EQ(fila("modulo = 'V' AND almacen = 1"), "(null)");
  // The box is queued before the second delete, which now finds no row and must show exactly this
  // message.
  driver_.expectBox("Este registro ya fue eliminado...", forms::vbInformation);
  p.elimina();

  // Without a module nothing is looked at.
  a_parint vacio;
  vacio.elimina();

  a_parint caja;
  caja.almacen = 2;
  caja.tipven = "SER";
  // The cash-desk delete finds its row by number and concept (2, SER).
  caja.elimina_Movto();
  EXPECT_EQ(fila("tipven = 'SER'"), "(null)");
  driver_.expectBox("El Registro No Existe en la BD...", forms::vbInformation);
  caja.elimina_Movto();
  // Five rows less the V/N row and the SER row leave three.
  EXPECT_EQ(valor("SELECT count(*) FROM a_parint"), "3");
}

TEST_F(InterfaceParameters, ACashDeskRowIsFoundByCashierAndConceptAndSavedUnderTheObjectsModule) {
  a_parint p;
  p.nocre = "R9";
  // Modulo, almacen, Cartera and pago come from the row, while tipven is left empty. The preset
  // nocre "R9" survives the lookup.
  ASSERT_TRUE(p.existe_Movto("ANT", 1));
  EXPECT_EQ(propiedades(p), "C|||||1|CV||R9||AN|||");
  // The concept is not cleaned.
  EXPECT_FALSE(p.existe_Movto("A-NT", 1));
  EXPECT_EQ(p.Cartera, "");
  EXPECT_EQ(p.pago, "AN");

  a_parint nuevo;
  nuevo.Modulo = "C";
  nuevo.tipven = "ENG";
  nuevo.almacen = 1;
  nuevo.Cartera = "CV";
  nuevo.pago = "AN";
  // Guarda_Movto inserts under the key ENG/1. The second call overwrites that same row's portfolio
  // instead of adding a row.
  nuevo.Guarda_Movto();
  EXPECT_EQ(fila("tipven = 'ENG'"), "C||ENG|||1|CV||||AN|||");
  nuevo.Cartera = "CS";
  nuevo.Guarda_Movto();
  EXPECT_EQ(fila("tipven = 'ENG'"), "C||ENG|||1|CS||||AN|||");

  // Stored under another module, the row is no cash-desk row any more.
  nuevo.Modulo = "V";
  // The module is not part of this save's key, so the ENG/1 row is rewritten under module V.
  // existe_Movto looks only at module C and therefore no longer finds it.
  nuevo.Guarda_Movto();
  EXPECT_EQ(fila("tipven = 'ENG'"), "V||ENG|||1|CS||||AN|||");
  EXPECT_FALSE(nuevo.existe_Movto("ENG", 1));
}

TEST_F(InterfaceParameters, TheConceptListShowsConfiguredOrPendingConcepts) {
  struct Caso {
    const char* nombre;
    bool configurados;
    std::string concepto;
    std::int16_t cajero;
    std::vector<std::string> filas;
  } casos[] = {
      // Cargo "0" shows the payment's code, with the description found for "0"; an empty
      // portfolio shows " - ".
      {"one cashier", true, "", 1,
       {"ABO - ABONO A CUENTA| - |AB - SIN MOVIMIENTO|1", "ANT - ANTICIPO A VEHICULO|CV - CLIENTES VEHICULOS|AN - ANTICIPO|1"}},
      {"every cashier", true, "", 0,
       {"ABO - ABONO A CUENTA| - |AB - SIN MOVIMIENTO|1", "ANT - ANTICIPO A VEHICULO|CV - CLIENTES VEHICULOS|AN - ANTICIPO|1",
        "SER - PAGO DE SERVICIO|CS - CLIENTES SERVICIO|FS - FACTURA DE SERVICIO|2"}},
      {"a filter with an apostrophe, cleaned", true, "vehic'ulo", 1,
       {"ANT - ANTICIPO A VEHICULO|CV - CLIENTES VEHICULOS|AN - ANTICIPO|1"}},
      {"a filter for every cashier", true, "SERVICIO", 0,
       {"SER - PAGO DE SERVICIO|CS - CLIENTES SERVICIO|FS - FACTURA DE SERVICIO|2"}},
      {"no rows", true, "", 7, {}},
      {"an injection finds nothing", true, "' OR '1'='1", 1, {}},
      // The pending active concepts of the number, the filter not used.
      {"not configured", false, "ANTICIPO", 1, {"ENG - ENGANCHE|||", "SER - PAGO DE SERVICIO|||"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    a_parint p;
    // The return value tells whether any row was put into the array.
    EXPECT_EQ(p.Lista_Conceptos(c.configurados, c.concepto, c.cajero), !c.filas.empty());
    std::vector<std::string> filas = renglones(p);
    if (!c.configurados) std::sort(filas.begin(), filas.end());  // no order is asked for
    EXPECT_EQ(filas, c.filas);
    // The second dimension always runs from 0 to 3, even when no row was found.
    EXPECT_EQ(p.Arreglo()->LowerBound(2), 0);
    EXPECT_EQ(p.Arreglo()->UpperBound(2), 3);
  }
}

TEST_F(InterfaceParameters, FailuresReachTheCallerAndTheCashDeskSaveShowsIts) {
  a_parint p;
  p.Modulo = "V";
  p.TipUni = "N";
  p.almacen = 9;
  // The constraint makes any write of number 9 fail in the database.
  exec("ALTER TABLE a_parint ADD CONSTRAINT prueba CHECK (almacen <> 9)");
  // Guarda lets the database error reach the caller.
  EXPECT_THROW(p.Guarda(), db::Error);
  p.Modulo = "C";
  p.tipven = "ENG";
  // Guarda_Movto catches the same failure and shows it in a critical box; this answers that box.
  driver_.answer(forms::vbOK);
  p.Guarda_Movto();
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0U) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(valor("SELECT count(*) FROM a_parint WHERE almacen = 9"), "0");

  // Without a_tipmov, the configured concept list's query fails, and the error reaches the caller.
  exec("DROP TABLE a_tipmov");
  EXPECT_THROW(p.Lista_Conceptos(true, "", 1), db::Error);
  // With a_parint renamed, every remaining read and delete fails in the database and throws.
  exec("ALTER TABLE a_parint RENAME TO a_parint_x");
  EXPECT_THROW(p.Trae("V", "N", "", "", "C", 1), db::Error);
  EXPECT_THROW(p.elimina(), db::Error);
  EXPECT_THROW(p.elimina_Movto(), db::Error);
  EXPECT_THROW(p.existe_Movto("ANT", 1), db::Error);
}

}  // namespace

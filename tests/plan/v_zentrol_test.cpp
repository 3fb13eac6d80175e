// The operation type record: loading a type, its refusal to delete a type that plans use, and
// its save of all ten columns.
#include <gtest/gtest.h>

#include "plan/v_zentrol.h"
#include "tests/plan/fixture.h"
#include "tests/support/titulo_mensajes.h"

namespace {

// Tests reach the tables directly through the fixture's sql() and valor() and expect message boxes
// through its driver_; the list tests rely on exactly seven types being present.
class OperationTypes : public zen::testing::Planes {};

// A failed Trae returns false and leaves Clave alone; on a record already loaded it also empties
// every text and zeroes every number, so nothing loaded for key 2 survives.
TEST_F(OperationTypes, AMissingTypeReadsEmptyAndKeepsItsKey) {
  v_zentrol nuevo;
  nuevo.Clave = 99;
  EXPECT_FALSE(nuevo.Trae(99));
  EXPECT_EQ(nuevo.Clave, 99);

  v_zentrol tipo;
  ASSERT_TRUE(tipo.Trae(2));
  EXPECT_EQ(tipo.Descripcion + "|" + tipo.Tipo + "|" + tipo.VtaProv, "CREDITO|P|P");
  EXPECT_FALSE(tipo.Trae(99));
  EXPECT_EQ(tipo.Clave, 2);  // the key it held
  EXPECT_EQ(tipo.Descripcion + tipo.Tipo + tipo.TipoComi + tipo.VtaProv + tipo.Alias, "");
  EXPECT_EQ(tipo.Dias + tipo.CveFormaPago + tipo.CveCondpago + tipo.CveLeyenda3, 0);

  // A NULL description loads as an empty string while the other columns of that row still load.
  sql("INSERT INTO v_zentrol (clave, descripcion, tipo, dias) VALUES (8, NULL, 'C', 15)");
  ASSERT_TRUE(tipo.Trae(8));
  EXPECT_EQ(tipo.Descripcion, "");
  EXPECT_EQ(tipo.Dias, 15);
}

// Plan 500 uses type 2, which makes elimina refuse with a critical box and leave the type in
// place.
TEST_F(OperationTypes, ATypeThatAPlanUsesCannotBeDeleted) {
  sql("INSERT INTO v_zentrolia (numope, tipope) VALUES (500, 2)");
  v_zentrol tipo;
  tipo.Clave = 2;
  driver_.expectBox("Existen Documentos Pendientes. Imposible Eliminar...", forms::vbCritical);
  tipo.elimina();
  EXPECT_EQ(valor("SELECT count(*)::text FROM v_zentrol WHERE clave = 2"), "1");

  // Type 3 has no plan, so it is deleted with no box; deleting the now absent key again shows only
  // the information box, and the total of two boxes confirms it.
  tipo.Clave = 3;
  tipo.elimina();
  EXPECT_EQ(valor("SELECT count(*)::text FROM v_zentrol WHERE clave = 3"), "0");
  driver_.expectBox("Este Registro ya fue Eliminado...", forms::vbInformation);
  tipo.elimina();
  EXPECT_EQ(driver_.boxes().size(), 2u);
}

// Guarda refuses a record whose Clave is 0 and writes no row; given a key it inserts a new type or
// overwrites an existing one.
TEST_F(OperationTypes, SavingWritesAllTenColumnsOfItsKeyAndNothingWithoutOne) {
  v_zentrol tipo;
  tipo.Descripcion = "PROMOCION";
  tipo.Tipo = "B";
  tipo.Dias = 45;
  tipo.CveFormaPago = 2;
  tipo.CveCondpago = 3;
  tipo.CveLeyenda3 = 4;
  tipo.TipoComi = "F";
  tipo.VtaProv = "D";
  tipo.Alias = "PROMO";
  const std::string antes = valor("SELECT count(*)::text FROM v_zentrol");
  EXPECT_FALSE(tipo.Guarda());  // Clave 0
  EXPECT_EQ(valor("SELECT count(*)::text FROM v_zentrol"), antes);

  // concat_ws joins the nine non-key columns with '|', so one string compares them all in the
  // order they were set.
  const char* fila =
      "SELECT concat_ws('|', descripcion, tipo, dias, cveformapago, cvecondpago, cveleyenda3, tipocomi, vtaprov, alias)"
      " FROM v_zentrol WHERE clave = ";
  tipo.Clave = 9;
  EXPECT_TRUE(tipo.Guarda());
  EXPECT_EQ(valor(std::string(fila) + "9"), "PROMOCION|B|45|2|3|4|F|D|PROMO");

  tipo.Clave = 5;  // an existing type is overwritten whole
  EXPECT_TRUE(tipo.Guarda());
  EXPECT_EQ(valor(std::string(fila) + "5"), "PROMOCION|B|45|2|3|4|F|D|PROMO");
}

TEST_F(OperationTypes, TheListComesInTheOrderAsked) {
  v_zentrol tipo;
  db::Resultset rs = tipo.lista("descripcion");
  EXPECT_EQ(rs.rowCount(), 7);
  EXPECT_EQ(rs.value("descripcion").toString(), "AUTOFINANCIAMIENTO");
}

// The order may name table columns in any case, with a direction and separated by commas; anything
// else, an empty order included, throws db::Error, and the unchanged count of seven shows the
// DELETE never ran.
TEST_F(OperationTypes, TheListIsOrderedOnlyByColumnsOfTheTable) {
  v_zentrol tipo;
  EXPECT_EQ(tipo.lista("Tipo DESC, clave").rowCount(), 7);
  for (const char* orden : {"descripcion; DELETE FROM v_zentrol", "descripcion --", "nombre", ""})
    EXPECT_THROW(tipo.lista(orden), db::Error) << orden;
  EXPECT_EQ(valor("SELECT count(*)::text FROM v_zentrol"), "7");
}

}  // namespace

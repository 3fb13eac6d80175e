// The salesperson record: its loads and lists, the next free number, the name list, its save and
// its delete with the database's refusal of a salesperson still in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/v_agente.h"
#include "tests/catalogs/fixture.h"

namespace {

using zen::testing::Catalogos;

// Salespeople 3 and 5 share user VENTAS1, 1 is status B and 2 has an apostrophe in the name, so
// loads by user, status and name part each meet an edge case.
class Salespeople : public Catalogos {
 protected:
  void SetUp() override {
    Catalogos::SetUp();
    exec("INSERT INTO v_agente (nume, nombre, base, descuen, iniciale, usuario, promotor, status, alias, mysales)"
         " VALUES (3, 'LAURA MENDEZ', 'LEON', 2.5, 'LM', 'VENTAS1', 'P03', 'A', 'LAURA', 'S'),"
         "        (1, 'RICARDO SALAS', '', 0, '', 'RSALAS', 'P01', 'B', '', ''),"
         "        (2, 'ANA O''NEIL', '', 0, '', 'ANA', 'P02', 'A', '', ''),"
         "        (5, 'BRUNO DIAZ', '', 0, '', 'VENTAS1', '', 'A', '', '')");
  }

  static std::vector<std::string> nombres(db::Resultset rs) {
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs.value("nombre").toString());
    return out;
  }
  // Empty text columns show as nothing between two bars, e.g. an empty base gives "NAME||1.5".
  std::string fila(int nume) {
    return valor("SELECT concat_ws('|', nombre, base, descuen, iniciale, usuario, promotor, status, alias, mysales)"
                  " FROM v_agente WHERE nume = " + std::to_string(nume));
  }
};

TEST_F(Salespeople, LoadsByNumberNamePartAndUser) {
  v_agente agente;
  ASSERT_TRUE(agente.Trae(3));
  EXPECT_EQ(agente.nume, 3);
  EXPECT_EQ(agente.Nombre, "LAURA MENDEZ");
  EXPECT_EQ(agente.Base, "LEON");
  EXPECT_FLOAT_EQ(agente.descuen, 2.5f);
  EXPECT_EQ(agente.iniciale, "LM");
  EXPECT_EQ(agente.usuarioV, "VENTAS1");
  EXPECT_EQ(agente.promotor, "P03");
  EXPECT_EQ(agente.Alias, "LAURA");
  EXPECT_EQ(agente.MySales, "S");

  // A deactivated salesperson loads like any other; the callers test Status.
  ASSERT_TRUE(agente.Trae(1));
  EXPECT_EQ(agente.Status, "B");

  // A name part with an apostrophe is searched, not pasted into the statement.
  ASSERT_TRUE(agente.traeLike("O'NEIL"));
  EXPECT_EQ(agente.nume, 2);
  // An empty name part matches every row and yields number 1, the lowest.
  ASSERT_TRUE(agente.traeLike(""));
  EXPECT_EQ(agente.nume, 1);

  // Two salespeople of one user: the lowest number.
  ASSERT_TRUE(agente.Trae_usuario("ventas1  "));
  EXPECT_EQ(agente.nume, 3);

  // A failed load keeps nume but clears the other fields, with Status back to "A", so no earlier
  // salesperson's data remains.
  ASSERT_FALSE(agente.Trae(9));
  EXPECT_EQ(agente.nume, 3);
  EXPECT_EQ(agente.Nombre, "");
  EXPECT_EQ(agente.usuarioV, "");
  EXPECT_EQ(agente.MySales, "");
  EXPECT_EQ(agente.descuen, 0.0f);
  EXPECT_EQ(agente.Status, "A");
  EXPECT_FALSE(agente.Trae_usuario("X' OR '1'='1"));
}

TEST_F(Salespeople, ListsEveryoneOrOnlyOneStatusInTheGivenOrder) {
  v_agente agente;
  db::Resultset todos = agente.lista("Nombre", "");
  EXPECT_EQ(todos.rowCount(), 4);
  EXPECT_EQ(nombres(std::move(todos)),
            (std::vector<std::string>{"ANA O'NEIL", "BRUNO DIAZ", "LAURA MENDEZ", "RICARDO SALAS"}));
  EXPECT_EQ(nombres(agente.lista("nume", "A")),
            (std::vector<std::string>{"ANA O'NEIL", "LAURA MENDEZ", "BRUNO DIAZ"}));
  // The status is matched as a value, so this text finds no row instead of every row.
  EXPECT_TRUE(agente.lista("nume", "X' OR '1'='1").eof());
  // The order must name an accepted column; anything else throws db::Error before reaching the
  // table, which still holds its 4 rows.
  for (const char* orden : {"", "nombre; DELETE FROM v_agente", "nume DESC", "apellido"})
    EXPECT_THROW(agente.lista(orden, ""), db::Error) << orden;
  EXPECT_EQ(valor("SELECT count(*) FROM v_agente"), "4");
}

TEST_F(Salespeople, AUserLinkedElsewhereAndTheNextFreeNumber) {
  v_agente agente;
  // True when a salesperson other than the given number holds that user; number 7 does not exist,
  // so any holder counts.
  EXPECT_TRUE(agente.Existe_usuario_Agente(3, "VENTAS1"));  // also salesperson 5
  EXPECT_FALSE(agente.Existe_usuario_Agente(2, "ANA"));     // only salesperson 2 itself
  EXPECT_TRUE(agente.Existe_usuario_Agente(7, "ana "));
  EXPECT_FALSE(agente.Existe_usuario_Agente(7, "NADIE"));
  EXPECT_EQ(agente.nume, 0);  // loads nothing

  exec("INSERT INTO v_agente (nume, nombre) VALUES (4, 'CUATRO')");
  // The next free number is the highest plus one (5 + 1 = 6, not the gap at 4), and 1 on an empty
  // table.
  EXPECT_EQ(agente.traeMax(), 6);
  exec("DELETE FROM v_agente");
  EXPECT_EQ(agente.traeMax(), 1);
}

TEST_F(Salespeople, TheNameListFillsByNameAndAnEmptyTableLeavesIt) {
  v_agente agente;
  // The name list is ordered by name and keeps the number as text in column 1. Reloading over an
  // empty table leaves the same array with its previous 4 rows.
  agente.CargaAgente();
  const auto lista = agente.Arreglo();
  ASSERT_EQ(lista->Count(1), 4);
  EXPECT_EQ((*lista)(0, 0).toString(), "ANA O'NEIL");
  EXPECT_EQ((*lista)(3, 0).toString(), "RICARDO SALAS");
  ASSERT_NE((*lista)(0, 1).ifString(), nullptr);  // the number as text
  EXPECT_EQ(*(*lista)(0, 1).ifString(), "2");

  exec("DELETE FROM v_agente");
  agente.CargaAgente();
  EXPECT_EQ(agente.Arreglo(), lista);
  EXPECT_EQ(lista->Count(1), 4);
}

TEST_F(Salespeople, SaveAddsOrOverwritesTheWholeRowAndNumberZeroWritesNothing) {
  v_agente agente;
  agente.Trae(1);
  agente.Nombre = "RICARDO SALAS PEÑA";
  agente.descuen = 1.5f;
  agente.Status = "A";
  agente.MySales = "S";
  // Guarda writes every field from memory, so the fields not set here keep salesperson 1's loaded
  // values.
  agente.Guarda();
  EXPECT_EQ(fila(1), "RICARDO SALAS PEÑA||1.5||RSALAS|P01|A||S");

  agente.nume = 8;
  agente.usuarioV = "NUEVO";
  agente.Guarda();
  // A number not in the table adds a row with the same data.
  EXPECT_EQ(fila(8), "RICARDO SALAS PEÑA||1.5||NUEVO|P01|A||S");

  agente.nume = 0;
  agente.Guarda();
  // Number zero writes nothing: 4 original rows plus row 8 give 5.
  EXPECT_EQ(valor("SELECT count(*) FROM v_agente"), "5");

  // A refused write reaches the caller and leaves the row as it was.
  agente.nume = 2;
  agente.Status = "AB";
  // The database refuses the two-letter status; the error is thrown to the caller and row 2 is
  // unchanged.
  EXPECT_THROW(agente.Guarda(), db::Error);
  EXPECT_EQ(fila(2), "ANA O'NEIL||0||ANA|P02|A||");
}

TEST_F(Salespeople, ASalespersonStillInUseIsNotDeleted) {
  // The unit row points at salesperson 3 and the v_zentrolia row at salesperson 2; each deletion
  // is refused with the same units message.
  exec("INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia, agente) VALUES ('N', 1, 10, 1, 3);"
       "INSERT INTO v_zentrolia (agente) VALUES (2)");
  v_agente agente;
  for (int nume : {3, 2}) {
    SCOPED_TRACE(nume);
    agente.nume = static_cast<std::int16_t>(nume);
    driver_.expectBox("El Agente ya tiene Movimientos en Unidades. No se puede Eliminar...", forms::vbCritical);
    agente.elimina();
    EXPECT_EQ(valor("SELECT count(*) FROM v_agente WHERE nume = " + std::to_string(nume)), "1");
  }

  agente.nume = 1;
  agente.elimina();
  EXPECT_EQ(valor("SELECT count(*) FROM v_agente WHERE nume = 1"), "0");
  // Deleting a row already gone shows an information box and deletes nothing more.
  driver_.expectBox("Este registro ya fue eliminado...", forms::vbInformation);
  agente.elimina();

  agente.nume = 0;
  agente.elimina();
  // Number zero deletes nothing: 4 rows less salesperson 1 leave 3.
  EXPECT_EQ(valor("SELECT count(*) FROM v_agente"), "3");
}

TEST_F(Salespeople, TheRefusalsOfOtherRecordsShowTheirOwnMessagesAndOtherErrorsReachTheCaller) {
  // rechaza replaces the trigger function so any deletion raises the given SQLSTATE and message,
  // letting each kind of refusal be produced without other records.
  const auto rechaza = [this](const std::string& sqlstate, const std::string& numero) {
    exec("CREATE OR REPLACE FUNCTION v_agente_borra() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
         " RAISE EXCEPTION USING ERRCODE = '" + sqlstate + "', MESSAGE = '" + numero + "'; END; $$");
  };
  v_agente agente;
  agente.nume = 3;
  rechaza("P5013", "50013");
  driver_.expectBox("El Agente ya se encuentra en Pedidos. No se puede Eliminar...", forms::vbCritical);
  agente.elimina();
  rechaza("P5015", "50015");
  driver_.expectBox("El Agente ya tiene Movimientos en Cotizaciones. No se puede Eliminar...", forms::vbCritical);
  agente.elimina();
  rechaza("P0001", "otra falla");
  // A refusal with no message of its own is not shown; the db::Error reaches the caller and
  // salesperson 3 remains.
  EXPECT_THROW(agente.elimina(), db::Error);
  EXPECT_EQ(valor("SELECT count(*) FROM v_agente WHERE nume = 3"), "1");
}

}  // namespace

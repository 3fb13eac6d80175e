// The list of the sources of information: every source or only those of a status, in the order
// of a column of the table, and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crm/v_fuenteinformacion.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "tests/support/desk.h"

namespace {

class Sources : public zen::testing::Desk {
 protected:
  static std::vector<std::string> descripciones(db::Resultset& rs) {
    // The walk moves the result set to its end, so each result set can be read this way only once.
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs.value("Descripcion").toString());
    return out;
  }
};

TEST_F(Sources, TheListHoldsEverySourceOrThoseOfTheStatusAsked) {
  // The three sources get their keys in insert order, which is why the IDFuente cases list them in
  // that order.
  database_.exec(
      "INSERT INTO v_fuenteinformacion (descripcion, status) VALUES"
      " ('VISITA A PISO', 'A'), ('PERIODICO', 'B'), ('PAGINA WEB', 'A')");
  V_FuenteInformacion fuentes;
  struct Caso {
    const char* orden;
    const char* status;
    std::vector<std::string> descripciones;
  } casos[] = {
      {"Descripcion", "A", {"PAGINA WEB", "VISITA A PISO"}},
      {"descripcion", "", {"PAGINA WEB", "PERIODICO", "VISITA A PISO"}},
      {"IDFuente", "", {"VISITA A PISO", "PERIODICO", "PAGINA WEB"}},
      {"IDFuente", "B", {"PERIODICO"}},
      {"IDFuente", "X", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.orden) + " '" + c.status + "'");
    db::Resultset rs = fuentes.lista(c.orden, c.status);
    // rowCount is checked before the walk, while the set is still at its first row.
    EXPECT_EQ(rs.rowCount(), static_cast<std::int64_t>(c.descripciones.size()));
    EXPECT_EQ(descripciones(rs), c.descripciones);
  }
}

TEST_F(Sources, AnOrderingThatIsNoColumnRunsNothing) {
  database_.exec("INSERT INTO v_fuenteinformacion (descripcion) VALUES ('PAGINA WEB')");
  V_FuenteInformacion fuentes;
  // An unknown column, a column followed by a second statement, and an empty name each throw
  // db::Error.
  for (const char* orden : {"Nombre", "idfuente; DELETE FROM v_fuenteinformacion", ""}) {
    SCOPED_TRACE(orden);
    EXPECT_THROW(fuentes.lista(orden, ""), db::Error);
  }
  // The status is a value, never SQL.
  db::Resultset rs = fuentes.lista("IDFuente", "A' OR 'x' = 'x");
  EXPECT_TRUE(rs.eof());
  // One row remains, so the text after the semicolon never ran and the status text matched no row.
  EXPECT_EQ(valor("SELECT count(*) FROM v_fuenteinformacion"), "1");
}

}  // namespace

// Saving, registering and deleting a customer.
#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "customers/a_client.h"
#include "tests/customers/fixture.h"
#include "tests/support/otra_mesa.h"

namespace {

using zen::testing::asigna;
using zen::testing::columnasCliente;
using zen::testing::Escritura;
using zen::testing::leida;

class CustomerSave : public zen::testing::Clientes {
 protected:
  // The customer's columns as the database holds them, in table order.
  std::string fila(const std::string& clave) {
    std::string lista;
    // Each column is read with its own query, cast to text, and written as one "column=value"
    // line.
    for (const auto& col : columnasCliente())
      lista += std::string(col.columna) + "=" + valor(std::string("SELECT ") + col.columna + "::text FROM a_client WHERE clave = '" + clave + "'") + "\n";
    return lista;
  }
  // A row as `valor` would show it, each column from `valor(col)`.
  template <class F>
  static std::string filaEsperada(F valor) {
    std::string lista;
    for (const auto& col : columnasCliente()) lista += std::string(col.columna) + "=" + valor(col) + "\n";
    return lista;
  }
};

}  // namespace

TEST_F(CustomerSave, GuardaWritesTheRowAndHandsTheAddressToTheDatabase) {
  clienteCompleto("71");
  // From here on llamadas gives the argument lists that each named database function received.
  espiaFunciones();
  a_client c;
  ASSERT_TRUE(c.Trae("71"));
  for (const auto& col : columnasCliente()) asigna(c, col.propiedad, col.otro);
  // The loop also overwrote the key, so it is set back to 71 for the save to rewrite that row.
  c.Clave = "71";

  c.Guarda("", 0);

  // Columns written as the user get the signed-in user, columns the save never writes keep their
  // earlier value, and all the others take the new value.
  EXPECT_EQ(fila("71"), filaEsperada([](const zen::testing::ColumnaCliente& col) -> std::string {
              if (col.escritura == Escritura::Usuario) return "ventas1";  // the signed-in user, not sUsuario
              if (col.escritura == Escritura::Ninguna) return col.valor;
              return col.otro;
            }));
  const std::vector<std::vector<std::string>> esperadas = {
      {"D", "0", "71", "CALLE HIDALGO", "200", "C", "OBREGON", "SILAO", "JALISCO", "ESPAÑA", "36100", "4772220001",
       "4772220003", "4772220004", "ventas@correo.mx", "ventas1", "10.0.0.7", "1"}};
  // The address goes to g_actual_datos_cliente in one call of 18 arguments. The save's second
  // argument arrives as that call's second argument, here 0.
  EXPECT_EQ(llamadas("g_actual_datos_cliente"), esperadas);
  EXPECT_TRUE(llamadas("a_agrega_cliente").empty());
  EXPECT_TRUE(driver_.boxes().empty());

  a_client leido;
  ASSERT_TRUE(leido.Trae("71"));
  EXPECT_EQ(leido.Direccio, "CALLE HIDALGO");
  EXPECT_EQ(leido.fech_nac, fecha(1971, 4, 3));  // sent day first
}

TEST_F(CustomerSave, TheRowUpdateLeavesTheAddressToTheDatabaseFunction) {
  clienteCompleto("71");
  // A database whose address function keeps the data elsewhere.
  database_.exec("CREATE OR REPLACE FUNCTION g_actual_datos_cliente(VARIADIC a text[]) RETURNS void"
                 " LANGUAGE plpgsql AS $f$ BEGIN END $f$");
  database_.exec("DROP FUNCTION g_actual_datos_cliente(text, integer, text, text, text, text, text, text, text,"
                 " text, text, text, text, text, text, text, text, integer)");
  a_client c;
  ASSERT_TRUE(c.Trae("71"));
  for (const auto& col : columnasCliente()) asigna(c, col.propiedad, col.otro);
  c.Guarda("", 3);
  // Only the columns marked Fila take the new values, which shows the row update itself leaves the
  // address columns alone.
  EXPECT_EQ(fila("71"), filaEsperada([](const zen::testing::ColumnaCliente& col) -> std::string {
              if (col.escritura == Escritura::Usuario) return "ventas1";
              if (col.escritura == Escritura::Fila) return col.otro;
              return col.valor;
            }));
}

TEST_F(CustomerSave, WithKindAAnExistingCustomerIsUpdatedNotRegistered) {
  clienteCompleto("71");
  espiaFunciones();
  a_client c;
  ASSERT_TRUE(c.Trae("71"));
  c.Razon = "ACME RENOVADA";
  // With kind A and an existing row, the row is updated and the address call receives 2, the
  // second argument. No registration is made.
  c.Guarda("A", 2);
  EXPECT_EQ(valor("SELECT string_agg(clave || ' ' || razon, ',') FROM a_client"), "71 ACME RENOVADA");
  ASSERT_EQ(llamadas("g_actual_datos_cliente").size(), 1u);
  EXPECT_EQ(llamadas("g_actual_datos_cliente")[0][1], "2");
  EXPECT_TRUE(llamadas("a_agrega_cliente").empty());
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(CustomerSave, WithoutARowOnlyKindARegisters) {
  espiaFunciones();
  a_client c;
  EXPECT_FALSE(c.Trae("ZZZ"));
  c.Razon = "NUEVO SA";
  c.Direccio = "AV. DEL NUEVO";
  driver_.expectBox("Se Asignó la Clave Num. 000001 al Cliente: NUEVO SA", forms::vbInformation);
  // With no row and kind A, a_agrega_cliente receives all 52 values and gives the first free
  // six-digit key, 000001. The object takes that key and the information box announces it.
  c.Guarda("A", 0);
  EXPECT_EQ(driver_.lastBox().buttons, forms::vbOKOnly);
  EXPECT_EQ(c.Clave, "000001");
  EXPECT_TRUE(llamadas("g_actual_datos_cliente").empty());
  ASSERT_EQ(llamadas("a_agrega_cliente").size(), 1u);
  const std::vector<std::string> args = llamadas("a_agrega_cliente")[0];
  ASSERT_EQ(args.size(), 52u);
  EXPECT_EQ(args[0], "NUEVO SA");
  EXPECT_EQ(args[2], "AV. DEL NUEVO");
  EXPECT_EQ(args[7], "14/06/2025");  // the login date the miss left in fecalt
  EXPECT_EQ(args[27], "0");
  // The registering user is passed uppercase in argument 28 and as signed in at argument 47.
  EXPECT_EQ(args[28], "VENTAS1");
  EXPECT_EQ(args[29], "P");
  EXPECT_EQ(args[47], "ventas1");
  EXPECT_EQ(args[51], "S");
  EXPECT_EQ(valor("SELECT razon || '|' || direccio || '|' || fecalt || '|' || usuario FROM a_client WHERE clave = '000001'"),
            "NUEVO SA|AV. DEL NUEVO|2025-06-14|ventas1");

  // Any other kind inserts the row under the object's key and then hands over the address.
  for (const char* tipo : {"a", "", "B"}) {
    a_client otro;
    otro.Trae("ZZZ");
    otro.Clave = std::string("N") + (*tipo ? tipo : "0");
    otro.Razon = "POR CLAVE";
    otro.Email = "clave@correo.mx";
    // Kinds "a", "" and "B" store the customer under the keys Na, N0 and NB, with the signed-in
    // user.
    otro.Guarda(tipo, 0);
    EXPECT_EQ(valor("SELECT razon || '|' || email || '|' || usuario FROM a_client WHERE clave = '" + otro.Clave + "'"),
              "POR CLAVE|clave@correo.mx|ventas1")
        << tipo;
  }
  // Across all four saves only the kind-A save registered, the other three each made one address
  // call, and only one box was shown.
  EXPECT_EQ(llamadas("a_agrega_cliente").size(), 1u);
  EXPECT_EQ(llamadas("g_actual_datos_cliente").size(), 3u);
  EXPECT_EQ(driver_.boxes().size(), 1u);
}

TEST_F(CustomerSave, AgregaClientePassesEveryValueInTableOrder) {
  espiaFunciones();
  a_client c;
  for (const auto& col : columnasCliente()) asigna(c, col.propiedad, col.valor);
  // Agrega_Cliente ignores the object's key and replaces it with the one the database gives.
  c.Clave = "IGNORADA";

  driver_.expectBox("Se Asignó la Clave Num. 000001 al Cliente: ACME SA", forms::vbInformation);
  c.Agrega_Cliente();

  EXPECT_EQ(c.Clave, "000001");
  const std::vector<std::string> args = llamadas("a_agrega_cliente").at(0);
  ASSERT_EQ(args.size(), 52u);
  // Dates are sent day first, so the value for 3 February 2019 arrives as 03/02/2019.
  EXPECT_EQ(args[7], "03/02/2019");
  EXPECT_EQ(args[14], "06/05/1970");
  EXPECT_EQ(args[15], "08/07/1995");
  EXPECT_EQ(args[18], "10/09/1972");
  EXPECT_EQ(args[27], "7");
  EXPECT_EQ(args[39], "3");
  EXPECT_EQ(args[40], "2");
  // The stored row equals the values given, except that the key is the new 000001, claveant is
  // empty and the user columns hold the signed-in user.
  EXPECT_EQ(fila("000001"), filaEsperada([](const zen::testing::ColumnaCliente& col) -> std::string {
              const std::string nombre = col.columna;
              if (nombre == "clave") return "000001";
              if (nombre == "claveant") return "";
              if (col.escritura == Escritura::Usuario) return "ventas1";
              return col.valor;
            }));
}

TEST_F(CustomerSave, RegistrationsTakeTheNextFreeKeyEvenSideBySide) {
  // The key 999 does not have six digits, so it occupies no six-digit key.
  database_.exec("INSERT INTO a_client (clave) VALUES ('000002'), ('999')");
  a_client primero;
  primero.Razon = "PRIMERO";
  Publico::vg_Conexion->beginTrans();
  driver_.expectBox("Se Asignó la Clave Num. 000001 al Cliente: PRIMERO", forms::vbInformation);
  // Inside a transaction that has not been committed, PRIMERO takes 000001.
  primero.Agrega_Cliente();  // not yet committed when the other desk registers

  db::Connection otra;
  otra.openConnInfo(database_.conninfo());
  std::string claves;
  for (int i = 0; i < 2; ++i) {
    // The second connection is not held up by that transaction. Its two registrations skip 000001,
    // which is held, and 000002, which is taken, and get 000003 and 000004.
    db::Resultset rs = otra.openResultset(
        "SELECT a_agrega_cliente('OTRO', '', '', '', '', '', '', '01/01/2025', '', '', '', '', '', '', '01/01/1980',"
        " '01/01/1980', '', '', '01/01/1980', '', '', '', '', '', '', '', '', 0, '', '', '', '', '', '', '', '', '',"
        " '', '', 0, 0, '', '', '', '', '', '', 'otro', '', '', '', 'S')");
    claves += rs.value(0).toString() + " ";
  }
  Publico::vg_Conexion->commitTrans();

  EXPECT_EQ(primero.Clave, "000001");
  EXPECT_EQ(claves, "000003 000004 ");
  EXPECT_EQ(valor("SELECT string_agg(clave || '=' || razon, ',' ORDER BY clave) FROM a_client WHERE razon <> ''"),
            "000001=PRIMERO,000003=OTRO,000004=OTRO");
}

TEST_F(CustomerSave, ARunOfTakenKeysIsSkippedInOneSearchAndTheSequenceMovesPastIt) {
  // Keys 000001-000040 but 000017, saved under keys of their own, and keys of other shapes among them.
  database_.exec("INSERT INTO a_client (clave) SELECT lpad(g::text, 6, '0') FROM generate_series(1, 40) g WHERE g <> 17");
  // None of these keys has exactly six digits, so none of them occupies a six-digit key.
  database_.exec("INSERT INTO a_client (clave) VALUES ('00018'), ('00001A'), ('ABC'), ('41')");
  const std::pair<const char*, const char*> registros[] = {{"UNO", "000017"}, {"DOS", "000041"}, {"TRES", "000042"}};
  // UNO gets the hole 000017. DOS then skips the run 000018 to 000040 in one search and gets
  // 000041, and TRES gets 000042, which leaves the sequence at 42.
  for (const auto& [razon, clave] : registros) {
    a_client c;
    c.Razon = razon;
    driver_.expectBox(std::string("Se Asignó la Clave Num. ") + clave + " al Cliente: " + razon, forms::vbInformation);
    c.Agrega_Cliente();
    EXPECT_EQ(c.Clave, clave);
  }
  EXPECT_EQ(valor("SELECT last_value FROM a_client_clave_seq"), "42");
}

// Keys have six digits. The last one, 999999, is given like any other; once the sequence has
// given it, or every key from the sequence's number up to it is taken, the registration is
// refused with a message that says so: no customer is written, no key is cut to six digits, and
// the free keys further down (000002 here) stay free.
TEST_F(CustomerSave, WhenEverySixDigitKeyUpToTheLastIsTakenTheRegistrationIsRefused) {
  database_.exec("INSERT INTO a_client (clave) SELECT lpad(g::text, 6, '0') FROM generate_series(999990, 999998) g");
  // 100000: the six digits a key 1000000 cut to its width would give.
  database_.exec("INSERT INTO a_client (clave) VALUES ('000001'), ('100000')");
  const std::string refusal = "No quedan claves de cliente libres: están ocupadas todas las claves hasta la 999999";
  const struct {
    const char* como;
    const char* secuencia;  // where the sequence stands before the registration; "" as the last one left it
    const char* clave;      // the key given, or "" when refused
  } registros[] = {
      {"the run ends just before the last key", "999989", "999999"},
      {"the sequence has given its last number", "", ""},
      {"the run of taken keys reaches the last key", "999989", ""},
      {"the sequence's number is taken and last", "999998", ""},
  };
  // With the sequence at 999989, the run 999990 to 999998 is skipped and 999999 is given. After
  // that, whether the sequence stands at 999999, at 999989 before a run now reaching 999999, or at
  // 999998, the registration is refused.
  for (const auto& r : registros) {
    SCOPED_TRACE(r.como);
    if (*r.secuencia) database_.exec(std::string("SELECT setval('a_client_clave_seq', ") + r.secuencia + ")");
    const std::string clientes = cuenta("a_client");
    a_client c;
    c.Clave = "ANTES";
    c.Razon = "NUEVO";
    // Only the case that gives a key expects a box. A refused registration throws db::Error
    // carrying the refusal text, keeps ANTES as the key and writes no customer.
    if (*r.clave) {
      driver_.expectBox(std::string("Se Asignó la Clave Num. ") + r.clave + " al Cliente: NUEVO", forms::vbInformation);
      c.Agrega_Cliente();
      EXPECT_EQ(c.Clave, r.clave);
      continue;
    }
    try {
      c.Agrega_Cliente();
      ADD_FAILURE() << "registered as " << c.Clave;
    } catch (const db::Error& e) {
      EXPECT_EQ(e.description(), refusal);
    }
    EXPECT_EQ(c.Clave, "ANTES");
    EXPECT_EQ(cuenta("a_client"), clientes);
  }
  EXPECT_EQ(driver_.boxes().size(), 1u);  // a refusal shows nothing: the caller reports it
  // Below 999990 only 000001 and 100000 exist, so neither 000002 nor a key cut down from 1000000
  // was ever given.
  EXPECT_EQ(valor("SELECT string_agg(clave::text, ',' ORDER BY clave) FROM a_client WHERE clave < '999990'"), "000001,100000");
}

// The runs of taken keys the registration reads follow the customers written by any means: a load
// of thousands of keys with a hole, single keys joining two runs, a delete splitting one, a key
// changed into a hole. After each change they are exactly the runs the keys make, and the
// registration after a long run still gets the first free key.
TEST_F(CustomerSave, TheRunsOfTakenKeysFollowEveryWriteAndTheRegistrationTakesTheFirstFreeKey) {
  const std::string tramos = "SELECT coalesce(string_agg(desde || '-' || hasta, ' ' ORDER BY desde), '') FROM a_client_tramos";
  const std::string islas =
      "SELECT coalesce(string_agg(desde || '-' || hasta, ' ' ORDER BY desde), '') FROM (SELECT min(n) AS desde, max(n) AS hasta"
      " FROM (SELECT n, n - row_number() OVER (ORDER BY n) AS g FROM (SELECT clave::text::integer AS n FROM a_client"
      " WHERE clave::text ~ '^[0-9]{6}$') k) x GROUP BY g) i";
  const std::pair<const char*, const char*> escrituras[] = {
      {"INSERT INTO a_client (clave) SELECT lpad(g::text, 6, '0') FROM generate_series(1, 5000) g WHERE g <> 2500",
       "1-2499 2501-5000"},
      {"INSERT INTO a_client (clave) VALUES ('005002'), ('ABC'), ('5004'), ('00500X')", "1-2499 2501-5000 5002-5002"},
      {"INSERT INTO a_client (clave) VALUES ('005001')", "1-2499 2501-5002"},
      {"DELETE FROM a_client WHERE clave IN ('000100', '000001', '005002', 'ABC')", "2-99 101-2499 2501-5001"},
      {"UPDATE a_client SET clave = '002500' WHERE clave = '000200'", "2-99 101-199 201-5001"},
      {"UPDATE a_client SET razon = 'SIN CAMBIO DE CLAVE' WHERE clave = '000300'", "2-99 101-199 201-5001"},
      {"INSERT INTO a_client (clave) VALUES ('000100'), ('000001'), ('000200')", "1-5001"},
      {"DELETE FROM a_client WHERE clave IN ('000150', '000151')", "1-149 152-5001"},
  };
  for (const auto& [sql, esperado] : escrituras) {
    SCOPED_TRACE(sql);
    database_.exec(sql);
    EXPECT_EQ(valor(tramos), esperado);
    EXPECT_EQ(valor(tramos), valor(islas));
  }

  // The sequence on a free key, before a long run, and before a run whose first free key is a
  // hole a delete left.
  const struct {
    const char* secuencia;
    const char* clave;
  } registros[] = {{"149", "000150"}, {"1", "000151"}, {"4000", "005002"}};
  for (const auto& r : registros) {
    SCOPED_TRACE(r.secuencia);
    database_.exec(std::string("SELECT setval('a_client_clave_seq', ") + r.secuencia + ")");
    a_client c;
    c.Razon = "NUEVO";
    driver_.expectBox(std::string("Se Asignó la Clave Num. ") + r.clave + " al Cliente: NUEVO", forms::vbInformation);
    c.Agrega_Cliente();
    EXPECT_EQ(c.Clave, r.clave);
  }
  EXPECT_EQ(valor(tramos), "1-5002");
  // Emptying the table with TRUNCATE also leaves a_client_tramos with no runs.
  database_.exec("TRUNCATE a_client CASCADE");
  EXPECT_EQ(valor(tramos), "");
}

TEST_F(CustomerSave, AFailedRegistrationKeepsTheKeyAndSaysNothing) {
  a_client c;
  c.Clave = "ANTES";
  c.Razon = "NUEVO SA";
  c.CP = "123456";  // longer than a postal code
  // A postal code too long for its column makes the registration throw. The key stays ANTES, no
  // box is shown and no row is written.
  EXPECT_THROW(c.Agrega_Cliente(), db::Error);
  EXPECT_EQ(c.Clave, "ANTES");
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_EQ(cuenta("a_client"), "0");
  Publico::vg_Conexion->close();
  c.CP = "37000";
  // With the connection closed, a kind-A save throws db::Error before any box or key change.
  EXPECT_THROW(c.Guarda("A", 0), db::Error);
  EXPECT_EQ(c.Clave, "ANTES");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(CustomerSave, WhenTheAddressIsRefusedNothingOfTheCustomerChanges) {
  clienteCompleto("71");
  const std::string antes = fila("71");
  a_client c;
  ASSERT_TRUE(c.Trae("71"));
  c.Razon = "CAMBIADA";
  c.CP = "123456";  // refused by the address function
  // The address function refuses the postal code, and the row update made in the same save is
  // undone with it.
  EXPECT_THROW(c.Guarda("", 0), db::Error);
  EXPECT_EQ(fila("71"), antes);

  a_client nuevo;
  nuevo.Trae("ZZZ");
  nuevo.Clave = "81";
  nuevo.CP = "123456";
  // For a new key the refusal also leaves no inserted row, and no transaction is left open on the
  // connection.
  EXPECT_THROW(nuevo.Guarda("", 0), db::Error);
  EXPECT_EQ(cuenta("a_client"), "1");
  EXPECT_EQ(Publico::vg_Conexion->transactionLevel(), 0);
}

TEST_F(CustomerSave, InsideTheCallersTransactionTheSaveStandsOrFallsWithIt) {
  clienteCompleto("71");
  const std::string antes = fila("71");
  db::Connection& cn = *Publico::vg_Conexion;
  a_client c;
  ASSERT_TRUE(c.Trae("71"));
  c.Razon = "CAMBIADA";
  c.Direccio = "OTRA CALLE";

  cn.beginTrans();
  c.Guarda("", 0);
  // When the caller rolls back, the save made inside its transaction is undone too.
  cn.rollbackTrans();
  EXPECT_EQ(fila("71"), antes);

  // The save fails after the caller wrote (its address, which goes out with the caller's next
  // request, here the commit): the caller's whole work is undone.
  cn.beginTrans();
  cn.execute("INSERT INTO a_client (clave, razon) VALUES ('90', 'DEL LLAMADOR')");
  c.CP = "123456";
  EXPECT_THROW(
      {
        c.Guarda("", 0);
        cn.commitTrans();
      },
      db::Error);
  // After the failed commit no transaction is open, and both the caller's row 90 and the save's
  // changes are gone.
  EXPECT_EQ(cn.transactionLevel(), 0);
  EXPECT_EQ(fila("71"), antes);
  EXPECT_EQ(cuenta("a_client"), "1");
}

TEST_F(CustomerSave, ARowChangedByAnotherDeskMeanwhileIsNotOverwritten) {
  clienteCompleto("71");
  espiaFunciones();
  a_client c;
  ASSERT_TRUE(c.Trae("71"));
  c.Notas = "de esta caja";

  // Another desk has changed the row and commits while this save waits for it.
  db::Connection otra;
  // The other connection updates the row inside a transaction it has not committed.
  // confirmaAlEsperar commits it while this save waits on the row.
  otra.openConnInfo(database_.conninfo());
  otra.beginTrans();
  otra.execute("UPDATE a_client SET notas = 'de la otra caja' WHERE clave = '71'");
  std::thread confirma = zen::testing::confirmaAlEsperar(otra, database_.conninfo());
  // The save then sees the row changed since Trae and throws RowChangedError. It overwrites
  // nothing and never calls the address function.
  EXPECT_THROW(c.Guarda("", 0), db::RowChangedError);
  confirma.join();

  EXPECT_EQ(valor("SELECT notas FROM a_client WHERE clave = '71'"), "de la otra caja");
  EXPECT_TRUE(llamadas("g_actual_datos_cliente").empty());
}

TEST_F(CustomerSave, TextsAreStoredExactly) {
  const char* textos[] = {"O'HARA", "\"EL GÜERO\"", "'; DROP TABLE a_client; --", "PEÑA ÁLVAREZ, S.A.", "\\N"};
  int n = 0;
  for (const char* texto : textos) {
    a_client c;
    c.Trae("ZZZ");
    // Texts with quotes, a semicolon, accented letters and a backslash go through both Guarda and
    // Agrega_Cliente and are read back unchanged. This gives keys T1 to T5 and 000001 to 000005,
    // ten rows in all.
    c.Clave = "T" + std::to_string(++n);
    c.Razon = texto;
    c.Notas = texto;
    c.Direccio = texto;
    c.Guarda("", 0);
    a_client leido;
    ASSERT_TRUE(leido.Trae(c.Clave)) << texto;
    EXPECT_EQ(leido.Razon, texto);
    EXPECT_EQ(leido.Notas, texto);
    EXPECT_EQ(leido.Direccio, texto);

    a_client registrado;
    registrado.Razon = texto;
    registrado.Colonia = texto;
    driver_.expectBox("Se Asignó la Clave Num. 00000" + std::to_string(n) + " al Cliente: " + texto,
                      forms::vbInformation);
    registrado.Agrega_Cliente();
    ASSERT_TRUE(leido.Trae(registrado.Clave)) << texto;
    EXPECT_EQ(leido.Razon, texto);
    EXPECT_EQ(leido.Colonia, texto);
  }
  EXPECT_EQ(cuenta("a_client"), "10");
}

TEST_F(CustomerSave, EliminaArchivesTheCustomerAndDeletesIt) {
  clienteCompleto("71");
  database_.exec("UPDATE a_client SET razon = 'O''HARA \"Y\" ASOCIADOS', claveant = 'OLD''71' WHERE clave = '71'");
  a_client c;
  ASSERT_TRUE(c.Trae("71"));
  c.Razon = "NO SE ARCHIVA LO DEL OBJETO";
  // elimina archives the row as the database holds it, not the object's changed Razon. It adds the
  // user in uppercase, the address and today's date, then deletes the row without a box.
  c.elimina();
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_EQ(cuenta("a_client"), "0");
  EXPECT_EQ(valor("SELECT concat_ws('|', tipo, clave, razon, direccio, ciudad, cp, fecalt, rfc, tipopers, carapli,"
                    " agente, estado, colonia, claveant, usuario, ip, fecha::date = current_date) FROM a_client_elim"),
            "0|71|O'HARA \"Y\" ASOCIADOS|AV. JUAREZ|LEON|37000|2019-02-03|ACM-990101-AB1|M|CV|12|GUANAJUATO|CENTRO|"
            "OLD'71|VENTAS1|10.0.0.7|t");

  driver_.expectBox("Este registro ya fue eliminado...", forms::vbInformation);
  // A second delete shows the information box and adds no second archive row.
  c.elimina();  // gone already
  EXPECT_EQ(cuenta("a_client_elim"), "1");

  a_client vacio;
  // An object with no key deletes nothing and shows no box.
  vacio.elimina();
  EXPECT_EQ(driver_.boxes().size(), 1u);
}

TEST_F(CustomerSave, ARefusedDeleteLeavesNoArchiveRow) {
  clienteCompleto("71");
  database_.exec(
      "CREATE FUNCTION rehusa() RETURNS trigger LANGUAGE plpgsql AS"
      " $f$ BEGIN RAISE EXCEPTION 'El cliente tiene movimientos'; END $f$;"
      "CREATE TRIGGER rehusa BEFORE DELETE ON a_client FOR EACH ROW EXECUTE FUNCTION rehusa()");
  a_client c;
  ASSERT_TRUE(c.Trae("71"));
  // A trigger that refuses the delete is shown as a critical box with the database's message, and
  // elimina does not throw. Neither the archive row nor the delete remains.
  driver_.expectBox("Ocurrió el siguiente Error: El cliente tiene movimientos", forms::vbCritical);
  EXPECT_NO_THROW(c.elimina());
  EXPECT_EQ(cuenta("a_client_elim"), "0");
  EXPECT_EQ(cuenta("a_client"), "1");

  Publico::vg_Conexion->close();
  driver_.answer(forms::vbOK);
  // With the connection closed, elimina still reports through a critical box instead of throwing,
  // unlike Guarda.
  EXPECT_NO_THROW(c.elimina());
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
}

// The lists and searches over the tables that grow with the business read their indexes.
//
// A search by a fragment of a name was a citext LIKE, which no index serves; the programs now
// write it as the ILIKE of the column's text, which the trigram indexes serve. The table of typed
// fragments below, against a small set of names, shows both conditions pick the same rows, and
// the plans show which index each list condition reads. The planner is told to avoid whole-table
// reads, so that the tiny tables of a test show what it does on a large one.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/db/error.h"
#include "platform/db/resultset.h"
#include "tests/db/db_fixture.h"
#include "tests/support/otra_mesa.h"

namespace {

using dbtest::DbTest;

// Names with what people type into them: accents, ñ, an apostrophe, percent and underscore signs,
// a backslash, blanks inside and at the end, mixed case, an empty name.
const std::vector<std::string> kNombres = {
    "JOSÉ PÉREZ NÚÑEZ",    "jose perez nunez", "María de la Peña",  "PEÑA MUÑOZ ÁNGEL", "O'BRIEN SMITH PATRICK",
    "OBRIEN PATRICK",      "DESCUENTO 10% SA", "DESCUENTO 100 SA",  "AUTO_PARTES SA",   "AUTOXPARTES SA",
    "BACK\\SLASH MOTORS",  "RUIZ  GARCÍA  ",   "ruiz garcía",       "ÑANDÚ",            "",
    "Sánchez-Villaseñor",  "ÁLVAREZ",          "alvarez",
};

// What a person types, and the patterns the searches build from it: inside '%…%' (every fragment
// search) and as typed (the plan administration's own pattern).
const std::vector<std::string> kFragmentos = {
    "PÉREZ", "pérez", "perez",  "PEÑA",   "peña",  "Ñ",    "ñandú", "O'BRIEN", "o'b",   "10%",    "%",
    "_",     "O_P",   "TO_PA",  "AUTO_",  "\\",    "K\\S", " ",     "  ",      "RUIZ  ", "a  g",   "Z GA",
    "Á",     "á",     "ÁLV",    "alv",    "VILLASEÑOR",    "-",     "",        "%SA",    "JO%NU", "_A%"};

// The rows' keys, or the refusal of a pattern (a lone escape at the end) as its message.
std::string Folios(db::Connection& cn, const std::string& sql, const std::string& patron) {
  try {
    db::Resultset rs = cn.openResultset(sql, {patron}, db::CursorType::ForwardOnly);
    return rs.eof() || rs.value(0).isNull() ? std::string() : rs.value(0).toString();
  } catch (const db::Error& e) {
    return std::string("error: ") + e.what();
  }
}

class Busquedas : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    int clave = 100;
    for (const std::string& nombre : kNombres) {
      cn.execute("INSERT INTO v_prospecto (n_nombre, nombre_pila, apellido_paterno) VALUES ($1, $1, $1)", {nombre});
      cn.execute("INSERT INTO a_client (clave, razon) VALUES ($1, $2)", {std::to_string(++clave), nombre});
    }
    cn.execute("INSERT INTO v_prospecto (n_nombre, nombre_pila, apellido_paterno) VALUES (NULL, NULL, NULL)");
  }
};

TEST_F(Busquedas, ATypedFragmentSelectsTheSameRowsAsTheCitextLike) {
  struct Columna {
    const char* tabla;
    const char* columna;
    const char* clave;
  };
  const Columna columnas[] = {{"v_prospecto", "n_nombre", "folio"},
                              {"v_prospecto", "nombre_pila", "folio"},
                              {"v_prospecto", "apellido_paterno", "folio"},
                              {"a_client", "razon", "clave"}};
  int distintos = 0;  // fragments that do select some rows and not all of them
  for (const Columna& c : columnas) {
    const std::string lista = std::string("SELECT coalesce(string_agg(") + c.clave + "::text, ' ' ORDER BY " +
                              c.clave + "), '') FROM " + c.tabla + " WHERE ";
    for (const std::string& fragmento : kFragmentos) {
      for (const std::string& patron : {"%" + fragmento + "%", fragmento}) {
        SCOPED_TRACE(std::string(c.tabla) + "." + c.columna + " pattern [" + patron + "]");
        const std::string antes = Folios(cn, lista + c.columna + " LIKE $1", patron);
        const std::string ahora = Folios(cn, lista + c.columna + "::text ILIKE $1", patron);
        EXPECT_EQ(ahora, antes);
        const std::string todos = Folios(cn, lista + "$1::text IS NOT NULL", patron);
        if (!antes.empty() && antes != todos && antes.rfind("error", 0) != 0) ++distintos;
      }
    }
  }
  EXPECT_GT(distintos, 60) << "the fragments must tell the names apart";

  // Case and accents as the database compares them: É is é, not e; "%" and "_" stay patterns.
  const std::string porNombre = "SELECT string_agg(razon::text, '|' ORDER BY clave) FROM a_client WHERE razon::text ILIKE $1";
  EXPECT_EQ(Folios(cn, porNombre, "%pérez%"), "JOSÉ PÉREZ NÚÑEZ");
  EXPECT_EQ(Folios(cn, porNombre, "%peña%"), "María de la Peña|PEÑA MUÑOZ ÁNGEL");
  EXPECT_EQ(Folios(cn, porNombre, "%O'B%"), "O'BRIEN SMITH PATRICK");
  EXPECT_EQ(Folios(cn, porNombre, "%TO_PA%"), "AUTO_PARTES SA|AUTOXPARTES SA");
  EXPECT_EQ(Folios(cn, porNombre, "%10%%"), "DESCUENTO 10% SA|DESCUENTO 100 SA");
}

// The plan each list's condition gets, as its code writes it, and the index it must read.
struct CondicionDeLista {
  const char* lista;
  const char* consulta;
  const char* indice;
};

TEST_F(Busquedas, EachListConditionReadsItsIndex) {
  const CondicionDeLista casos[] = {
      {"plan administration by customer name",
       "SELECT p.numope FROM v_zentrolia p INNER JOIN v_unidad u ON p.numserie = u.numserie"
       " WHERE p.numope IN (SELECT a.numope FROM v_zentrolia_archivo a WHERE a.nombre::text ILIKE '%PEÑA%')"
       " ORDER BY p.nombre, p.numope",
       "v_zentrolia_archivo_nombre_trgm"},
      {"prospect list by given name and surname",
       "SELECT * FROM v_prospecto WHERE nombre_pila::text ILIKE '%' || 'JOSE' || '%'"
       " AND apellido_paterno::text ILIKE '%' || '' || '%'",
       "v_prospecto_nombre_pila_trgm"},
      {"prospect list by surname", "SELECT * FROM v_prospecto WHERE apellido_paterno::text ILIKE '%PEÑA%'",
       "v_prospecto_apellido_paterno_trgm"},
      {"plan editor's prospect search, administration",
       "SELECT n_nombre, folio FROM v_prospecto WHERE n_nombre::text ILIKE '%PEREZ%' ORDER BY n_nombre",
       "v_prospecto_n_nombre_trgm"},
      {"plan editor's prospects of a salesperson",
       "SELECT razon, folio FROM v_prosp_razon WHERE razon LIKE '%PEREZ%' AND c_promotor = 7 ORDER BY razon",
       "v_prospecto_c_promotor"},
      {"salesperson's own prospects by name",
       "SELECT * FROM v_prospecto WHERE n_nombre::text ILIKE '%' || 'PE' || '%' AND c_promotor = 7 ORDER BY n_nombre",
       "v_prospecto_c_promotor"},
      {"plan editor's customer search", "SELECT clave, razon FROM a_client WHERE razon::text ILIKE '%PEREZ%' ORDER BY razon",
       "a_client_razon_trgm"},
      {"customer by taxpayer id", "SELECT clave FROM a_client WHERE rfc = 'PEPJ800101AB1' ORDER BY clave ASC LIMIT 1",
       "a_client_rfc"},
      {"customer by exact name", "SELECT clave FROM a_client WHERE rtrim(razon)::citext = rtrim('JOSE PEREZ')::citext",
       "a_client_razon_exacta"},
      {"customer by exact names",
       "SELECT clave FROM a_client WHERE rtrim(nombre)::citext = rtrim('JOSE')::citext"
       " AND rtrim(apepat)::citext = rtrim('PEREZ')::citext AND rtrim(apemat)::citext = rtrim('NUÑEZ')::citext",
       "a_client_nombres_exactos"},
      {"plan editor's unit picker, new units by model",
       "SELECT U.numserie FROM v_unidad U WHERE U.descpres::text ILIKE '%' || 'SPORTAGE' || '%'"
       " AND U.estado NOT IN ('F', 'C') ORDER BY lower(U.numserie::text)",
       "v_unidad_descpres_existencia_trgm"},
      {"plan editor's unit picker, used units by model",
       "SELECT U.numserie FROM v_usadas U WHERE U.descrip1::text ILIKE '%' || 'FORTE' || '%'"
       " AND U.estado NOT IN ('F', 'C') ORDER BY lower(U.numserie::text)",
       "v_usadas_descrip1_existencia_trgm"},
      {"plan editor's unit picker, new units by serial",
       "SELECT U.numserie FROM v_unidad U WHERE U.numserie::text ILIKE '%' || 'SE1050' || '%'"
       " ORDER BY lower(U.numserie::text)",
       "v_unidad_numserie_trgm"},
      {"plan editor's unit picker, used units by serial",
       "SELECT U.numserie FROM v_usadas U WHERE U.numserie::text ILIKE '%' || 'AL0005' || '%'"
       " ORDER BY lower(U.numserie::text)",
       "v_usadas_numserie_trgm"},
      {"unit invoices of a branch and month",
       "SELECT * FROM v_lista_fact_entrega F WHERE F.Entregado = 'S' AND F.Localida = 1"
       " AND (F.Fecha BETWEEN current_date - 30 AND current_date) ORDER BY F.FECHA, F.FOLIOFISCAL",
       "v_fact_f_localida_fecha"},
      {"unit invoices of a period, any branch",
       "SELECT * FROM v_lista_fact_entrega F WHERE (F.Fecha BETWEEN current_date - 365 AND current_date)"
       " AND (F.NomClte LIKE '%PEREZ%' OR F.NumSerie LIKE '%PEREZ%') ORDER BY F.FECHA, F.FOLIOFISCAL",
       "v_fact_f_fecha"},
  };
  // The delivery list's search by name or serial, as the list writes it: the invoices of the
  // plans found by name, and of the units found by serial, each through its index.
  const std::string porTexto =
      "SELECT * FROM v_lista_fact_entrega F WHERE (F.Fecha BETWEEN current_date - 365 AND current_date)"
      " AND (F.NomClte LIKE '%PEREZ%' OR F.NumSerie LIKE '%PEREZ%') AND (F.Factura, F.Localida) IN ("
      "SELECT X.factura, X.localida FROM V_ZENTROLIA Z INNER JOIN V_FACT_F X ON X.numplan = Z.numope"
      " WHERE Z.nombre::text ILIKE '%PEREZ%'"
      " UNION ALL SELECT X.factura, X.localida FROM V_UNIDAD U INNER JOIN V_FACT_F X ON X.tipovta = U.tipovta"
      " AND X.numinv1 = U.numinv1 AND X.numinv2 = U.numinv2 WHERE X.tipovta <> 'U' AND U.numserie::text ILIKE '%PEREZ%'"
      " UNION ALL SELECT X.factura, X.localida FROM V_USADAS S INNER JOIN V_FACT_F X ON X.numinv1 = S.numinv1"
      " AND X.numinv2 = S.numinv2 WHERE X.tipovta = 'U' AND S.numserie::text ILIKE '%PEREZ%'"
      " UNION ALL SELECT X.factura, X.localida FROM V_FACT_F X WHERE ''::citext LIKE '%PEREZ%')"
      " ORDER BY F.FECHA, F.FOLIOFISCAL";
  const std::string delVendedor =
      "SELECT * FROM v_lista_fact_entrega F WHERE F.Entregado = 'S' AND F.Localida = 1 AND F.NumVend = 7"
      " AND F.NumPlan IN (SELECT numope FROM V_ZENTROLIA WHERE agente = 7)"
      " AND (F.Fecha BETWEEN current_date - 365 AND current_date) ORDER BY F.FECHA, F.FOLIOFISCAL";
  const CondicionDeLista entregas[] = {
      {"delivery list by name: the plans by name", porTexto.c_str(), "v_zentrolia_nombre_trgm"},
      {"delivery list by name: their invoices", porTexto.c_str(), "v_fact_f_numplan"},
      {"delivery list by serial: the new units", porTexto.c_str(), "v_unidad_numserie_trgm"},
      {"delivery list of a salesperson: his plans", delVendedor.c_str(), "v_zentrolia_agente_numope"},
  };
  // Two years of invoices of twenty branches, so that a branch's month and a year of all of them
  // are told apart.
  cn.execute("INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2, fecha)"
             " SELECT g, (g % 20 + 1)::smallint, 'N', 1, g, current_date - (g % 730) FROM generate_series(1, 4000) g");
  cn.execute("ANALYZE v_fact_f");
  // Four thousand new and used units of three models, half of them invoiced, their serials as
  // varied as the makers'.
  cn.execute("INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie, descpres, estado)"
             " SELECT 'N', 1, g, upper(substr(md5(g::text), 1, 17)),"
             " (ARRAY['RIO SEDAN LX', 'K3 SEDAN EX', 'SPORTAGE SXL TA'])[g % 3 + 1], (ARRAY['F', 'R'])[g % 2 + 1]"
             " FROM generate_series(1, 4000) g");
  cn.execute("INSERT INTO v_usadas (numinv1, numinv2, numserie, descrip1, estado)"
             " SELECT 2, g, upper(substr(md5((-g)::text), 1, 17)), (ARRAY['FORTE SEDAN', 'RIO HB'])[g % 2 + 1],"
             " (ARRAY['F', 'R'])[g % 2 + 1] FROM generate_series(1, 4000) g");
  // Rows added after a trigram index wait in its pending list, which the planner prices as read
  // whole, until a vacuum (autovacuum, on a live database) merges them into the index.
  cn.execute("VACUUM ANALYZE v_unidad");
  cn.execute("VACUUM ANALYZE v_usadas");
  cn.execute("SET enable_seqscan = off");
  std::vector<CondicionDeLista> todas(std::begin(casos), std::end(casos));
  todas.insert(todas.end(), std::begin(entregas), std::end(entregas));
  for (const CondicionDeLista& c : todas) {
    SCOPED_TRACE(c.lista);
    db::Resultset rs = cn.openResultset(std::string("EXPLAIN ") + c.consulta, {}, db::CursorType::ForwardOnly);
    std::string plan;
    for (; !rs.eof(); rs.moveNext()) plan += rs.value(0).toString() + "\n";
    const bool leeIndice = plan.find(std::string(" on ") + c.indice + " ") != std::string::npos ||
                           plan.find(std::string(" using ") + c.indice + " ") != std::string::npos;
    EXPECT_TRUE(leeIndice) << plan;
  }
}

// The plans whose unit is on file (v_zentrolia_archivo), where the plan administration's search
// by name starts, follow every write to the plans and to the new and used units: loads of many
// rows, single rows, a plan renamed or given another serial or number, units deleted or given
// another serial, a serial of two units or written in other case, truncations. After each write
// they are exactly the plans the plans joined to their units select, with their names.
TEST_F(Busquedas, ThePlansWhoseUnitIsOnFileFollowEveryWrite) {
  const std::string archivo =
      "SELECT coalesce(string_agg(numope || '=' || nombre, ' ' ORDER BY numope), '') FROM v_zentrolia_archivo";
  const std::string enArchivo =
      "SELECT coalesce(string_agg(numope || '=' || nombre, ' ' ORDER BY numope), '') FROM v_zentrolia p"
      " WHERE EXISTS (SELECT 1 FROM v_unidad u WHERE u.numserie = p.numserie)"
      " OR EXISTS (SELECT 1 FROM v_usadas s WHERE s.numserie = p.numserie)";
  const auto valor = [this](const std::string& sql) {
    db::Resultset rs = cn.openResultset(sql, {}, db::CursorType::ForwardOnly);
    return rs.value(0).toString();
  };
  const std::pair<const char*, const char*> escrituras[] = {
      {"INSERT INTO v_zentrolia (numope, nombre, numserie) SELECT g, 'P' || g, 'S' || g FROM generate_series(1, 3000) g",
       ""},
      {"INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie) VALUES ('N', 1, 1, 's5'), ('N', 1, 2, 'S7'),"
       " ('N', 1, 3, 'S7')",
       "5=P5 7=P7"},
      {"INSERT INTO v_usadas (numinv1, numinv2, numserie) SELECT 2, g, 'S' || g FROM generate_series(1001, 1003) g",
       "5=P5 7=P7 1001=P1001 1002=P1002 1003=P1003"},
      {"INSERT INTO v_zentrolia (numope, nombre, numserie) VALUES (5000, 'OTRO DE S5', 'S5'), (5001, 'SIN UNIDAD', 'S9999')",
       "5=P5 7=P7 1001=P1001 1002=P1002 1003=P1003 5000=OTRO DE S5"},
      {"UPDATE v_zentrolia SET nombre = 'PEÑA' WHERE numope IN (7, 8)",
       "5=P5 7=PEÑA 1001=P1001 1002=P1002 1003=P1003 5000=OTRO DE S5"},
      {"UPDATE v_zentrolia SET nombre = 'peña' WHERE numope = 7", "5=P5 7=peña 1001=P1001 1002=P1002 1003=P1003 5000=OTRO DE S5"},
      {"UPDATE v_zentrolia SET numserie = 'S1001' WHERE numope IN (5, 6)",
       "5=P5 6=P6 7=peña 1001=P1001 1002=P1002 1003=P1003 5000=OTRO DE S5"},
      {"UPDATE v_zentrolia SET numserie = 'S9999' WHERE numope = 1002",
       "5=P5 6=P6 7=peña 1001=P1001 1003=P1003 5000=OTRO DE S5"},
      {"UPDATE v_zentrolia SET numope = numope + 10000 WHERE numope IN (1003, 1004)",
       "5=P5 6=P6 7=peña 1001=P1001 5000=OTRO DE S5 11003=P1003"},
      {"UPDATE v_zentrolia SET status = 'F', numserie = numserie, nombre = nombre WHERE numope <= 10",
       "5=P5 6=P6 7=peña 1001=P1001 5000=OTRO DE S5 11003=P1003"},
      {"DELETE FROM v_unidad WHERE numinv2 = 2", "5=P5 6=P6 7=peña 1001=P1001 5000=OTRO DE S5 11003=P1003"},
      {"DELETE FROM v_unidad WHERE numserie = 'S7'", "5=P5 6=P6 1001=P1001 5000=OTRO DE S5 11003=P1003"},
      {"UPDATE v_usadas SET numserie = 'S2000' WHERE numserie = 'S1001'", "2000=P2000 5000=OTRO DE S5 11003=P1003"},
      {"UPDATE v_unidad SET numserie = 'S1001' WHERE numserie = 's5'", "5=P5 6=P6 1001=P1001 2000=P2000 11003=P1003"},
      {"DELETE FROM v_zentrolia WHERE numope IN (6, 2000, 2001)", "5=P5 1001=P1001 11003=P1003"},
      {"TRUNCATE v_usadas", "5=P5 1001=P1001"},
      {"INSERT INTO v_usadas (numinv1, numinv2, numserie) VALUES (3, 1, 'S10')", "5=P5 10=P10 1001=P1001"},
      {"TRUNCATE v_unidad CASCADE", "10=P10"},
      {"INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie) VALUES ('N', 1, 1, 'S11')", "10=P10 11=P11"},
      {"TRUNCATE v_zentrolia", ""},
      {"INSERT INTO v_zentrolia (numope, nombre, numserie) VALUES (1, 'DE NUEVO', 'S10')", "1=DE NUEVO"},
  };
  for (const auto& [sql, esperado] : escrituras) {
    SCOPED_TRACE(sql);
    cn.execute(sql);
    EXPECT_EQ(valor(archivo), esperado);
    EXPECT_EQ(valor(archivo), valor(enArchivo));
  }
}

// A unit put on file (or given a serial) while another desk saves or renames a plan of its serial,
// and a plan saved while another desk puts its unit on file: the second write waits for the first
// desk's commit, and the plan is among those whose unit is on file, with its name, either way.
TEST_F(Busquedas, AUnitAndAPlanOfItsSerialWrittenAtOnceDoNotMissEachOther) {
  const struct {
    const char* primero;  // the other desk's, committed while the second waits
    const char* segundo;
  } casos[] = {
      {"INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie) VALUES ('N', 1, 1, 'CRUCE-1')",
       "INSERT INTO v_zentrolia (numope, nombre, numserie) VALUES (1, 'PLAN UNO', 'CRUCE-1')"},
      {"INSERT INTO v_zentrolia (numope, nombre, numserie) VALUES (2, 'PLAN DOS', 'CRUCE-2')",
       "INSERT INTO v_usadas (numinv1, numinv2, numserie) VALUES (2, 2, 'CRUCE-2')"},
      {"UPDATE v_usadas SET numserie = 'CRUCE-3' WHERE numinv1 = 9",
       "INSERT INTO v_zentrolia (numope, nombre, numserie) VALUES (3, 'PLAN TRES', 'cruce-3')"},
      {"UPDATE v_zentrolia SET nombre = 'PLAN CUATRO CAMBIADO' WHERE numope = 4",
       "INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie) VALUES ('N', 1, 4, 'CRUCE-4')"},
  };
  cn.execute("INSERT INTO v_usadas (numinv1, numinv2, numserie) VALUES (9, 9, 'LIBRE')");
  cn.execute("INSERT INTO v_zentrolia (numope, nombre, numserie) VALUES (4, 'PLAN CUATRO', 'CRUCE-4')");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.segundo);
    db::Connection otra;
    otra.openConnInfo(database.conninfo());
    otra.beginTrans();
    otra.execute(c.primero);
    std::thread confirma = zen::testing::confirmaAlEsperar(otra, database.conninfo());
    cn.execute(c.segundo);
    confirma.join();
  }
  db::Resultset rs = cn.openResultset(
      "SELECT string_agg(numope || '=' || nombre, ' ' ORDER BY numope) FROM v_zentrolia_archivo", {},
      db::CursorType::ForwardOnly);
  EXPECT_EQ(rs.value(0).toString(), "1=PLAN UNO 2=PLAN DOS 3=PLAN TRES 4=PLAN CUATRO CAMBIADO");
}

// The text import's look-up of the prospect it updates (v_ins_prospecto_g): a salesperson with
// two thousand prospects, one of them of the three names looked for, is searched by the names.
TEST_F(Busquedas, TheTextImportFindsTheProspectByItsNames) {
  cn.execute("INSERT INTO v_prospecto (apellido_paterno, apellido_materno, nombre_pila, c_promotor)"
             " SELECT 'PATERNO' || g, 'MATERNO' || g, 'NOMBRE' || g, 12 FROM generate_series(1, 2000) g");
  cn.execute("ANALYZE v_prospecto");
  db::Resultset rs = cn.openResultset(
      "EXPLAIN SELECT folio FROM v_prospecto WHERE apellido_paterno = 'PATERNO7'::citext"
      " AND apellido_materno = 'MATERNO7'::citext AND nombre_pila = 'NOMBRE7'::citext AND c_promotor = 12"
      " ORDER BY folio LIMIT 1",
      {}, db::CursorType::ForwardOnly);
  std::string plan;
  for (; !rs.eof(); rs.moveNext()) plan += rs.value(0).toString() + "\n";
  EXPECT_NE(plan.find("v_prospecto_nombres"), std::string::npos) << plan;
}

}  // namespace

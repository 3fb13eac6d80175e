// Deleting models, versions and colours: the database refuses a row still in use with its number
// and each record shows that refusal's message and keeps the row; a row already gone is said so;
// an empty key deletes nothing; any other failure reaches the caller (or, for a version, is
// shown).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalogs/v_colore.h"
#include "catalogs/v_modelo.h"
#include "catalogs/v_presen.h"
#include "platform/db/error.h"
#include "tests/catalogs/registros.h"

namespace {

using zen::testing::Registros;

// Seeds four number-19 models with a version, colours, an equipment item and units that pin some
// of them. Three static builders then make the record each case deletes, keyed to that seed. Each
// test calls elimina on a built record and checks the boxes the driver recorded and the rows left.
// cuenta counts rows for a table-and-condition tail, and valor reads one value. In refusal cases
// the expected message goes to the driver with the answer before the delete, so that text is part
// of what is checked.
class BajasCatalogo : public Registros {
 protected:
  void SetUp() override {
    Registros::SetUp();
    // Model 19 RIO has a version, 19 K3 a colour, 19 SOUL an item; 19 NIRO nothing.
    exec("INSERT INTO v_modelo (numero, clave) VALUES (19, 'RIO'), (19, 'K3'), (19, 'SOUL'), (19, 'NIRO');"
         "INSERT INTO v_presen (clave_num, clave_alf, present, descrip) VALUES"
         " (19, 'RIO', 'L', 'RIO LX'), (19, 'RIO', 'S', 'RIO EX');"
         "INSERT INTO v_colore (nummod, cvemod, tipo, clave, descrip) VALUES"
         " (19, 'K3', 'E', 'ROJ', 'ROJO'), (19, 'K3', 'I', 'ROJ', 'ROJO'), (19, 'K3', 'I', 'NEG', 'NEGRO'),"
         " (19, 'K3', 'E', 'NEG', 'NEGRO');"
         "INSERT INTO v_eqiopc (clave_num, clave_alf, partida, codigo, descrip) VALUES (19, 'SOUL', 1, 'TAP', 'TAPETES');"
         "INSERT INTO v_eqoppre (clave_num, clave_alf, present, cve_eqopc) VALUES (19, 'RIO', 'L', 'TAP')");
    // A unit of version 19 RIO L, red outside and black inside, of model K3's colours.
    exec("INSERT INTO v_unidad (tipovta, numinv1, numinv2, nummod, cvemod, presenta, cvecext, cvecint) VALUES"
         " ('N', 1, 1, 19, 'RIO', 'L', '', ''), ('N', 1, 2, 19, 'K3', 'E', 'ROJ', 'NEG')");
  }

  // Only the number and key are set, and every case uses number 19, so the key alone picks the
  // seeded model.
  static v_modelo modelo(const char* clave) {
    v_modelo m;
    m.Numero = 19;
    m.Clave = clave;
    return m;
  }
  // The key of a version is number 19, the model key and the version letter; the other fields stay
  // as constructed.
  static v_presen version(const char* modelo, const char* present) {
    v_presen p;
    p.Clave_Num = 19;
    p.Clave_Alf = modelo;
    p.Present = present;
    return p;
  }
  static v_colore color(const char* tipo, const char* clave) {
    v_colore c;
    c.nummod = 19;
    c.cvemod = "K3";
    c.Tipo = tipo;
    c.Clave = clave;
    return c;
  }
};

TEST_F(BajasCatalogo, ARowStillInUseIsRefusedWithItsMessageAndStays) {
  struct Caso {
    const char* que;
    std::function<void()> elimina;
    const char* mensaje;
    std::string_view titulo;
    const char* fila;  // the row that stays
  } casos[] = {
      {"model with versions", [] { modelo("RIO").elimina(); },
       "El Modelo ya se Encuentra en el Catálogo de Presentaciones.No se Puede Eliminar...", "Velquor",
       "v_modelo WHERE clave = 'RIO'"},
      {"model with colours", [] { modelo("K3").elimina(); },
       "El Modelo ya se Encuentra en el Catálogo de Colores.No se Puede Eliminar...", "Velquor",
       "v_modelo WHERE clave = 'K3'"},
      {"model with equipment", [] { modelo("SOUL").elimina(); },
       "El Modelo ya se Encuentra en el Catálogo de Equipo Opcional.No se Puede Eliminar...", "Velquor",
       "v_modelo WHERE clave = 'SOUL'"},
      {"version of a unit", [] { version("RIO", "L").elimina(); },
       "La presentación ya se encuentra en Unidades. No se puede Eliminar...", "Velquor",
       "v_presen WHERE present = 'L'"},
      {"exterior colour of a unit", [] { color("E", "ROJ").elimina(); },
       "El Color ya se encuentra en Unidades. No se puede Eliminar...", v_colore::kTitulo,
       "v_colore WHERE tipo = 'E' AND clave = 'ROJ'"},
      {"interior colour of a unit", [] { color("I", "NEG").elimina(); },
       "El Color ya se encuentra en Unidades. No se puede Eliminar...", v_colore::kTitulo,
       "v_colore WHERE tipo = 'I' AND clave = 'NEG'"},
  };
  // The cases share one seeded database in order; a refused delete keeps its row, so no case
  // changes what later cases see.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The expected message goes with the answer before the delete that raises the box.
    driver_.answer(forms::vbOK, c.mensaje);
    c.elimina();
    // Refusals show a critical icon, while a row already gone shows an informational one.
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_EQ(driver_.lastBox().title, c.titulo);
    // One matching row left means the refused delete removed nothing.
    EXPECT_EQ(cuenta(c.fila), 1);
  }
  // The refused version kept its marks.
  EXPECT_EQ(cuenta("v_eqoppre"), 1);
}

TEST_F(BajasCatalogo, WhatNoUnitCarriesIsDeleted) {
  // NIRO has no version, colour or item, so nothing blocks its delete.
  modelo("NIRO").elimina();
  version("RIO", "S").elimina();   // no unit of this version
  color("I", "ROJ").elimina();     // the unit is red outside only
  color("E", "NEG").elimina();     // and black inside only
  EXPECT_EQ(cuenta("v_modelo WHERE clave = 'NIRO'"), 0);
  EXPECT_EQ(cuenta("v_presen WHERE present = 'S'"), 0);
  // After I ROJ and E NEG go, only E ROJ and I NEG remain; sorted by tipo then clave and joined,
  // they read EROJ,INEG.
  EXPECT_EQ(valor("SELECT string_agg(tipo || clave, ',' ORDER BY tipo, clave) FROM v_colore"), "EROJ,INEG");
  // A delete that goes through shows no box at all.
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(BajasCatalogo, ARowAlreadyGoneIsSaidSoAndAnEmptyKeyDoesNothing) {
  struct Caso {
    const char* que;
    std::function<void()> elimina;
    std::string_view titulo;
  } casos[] = {
      {"model", [] { modelo("STINGER").elimina(); }, "Velquor"},
      {"version", [] { version("RIO", "Z").elimina(); }, "Velquor"},
      {"colour", [] { color("E", "AZU").elimina(); }, v_colore::kTitulo},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Each kind expects the same message; only the window title differs per case.
    driver_.answer(forms::vbOK, "Este Registro ya fue Eliminado...");
    c.elimina();
    EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
    EXPECT_EQ(driver_.lastBox().title, c.titulo);
  }

  // The boxes seen so far are counted so the empty-key calls can be checked to add none.
  const std::size_t vistas = driver_.boxes().size();
  modelo("").elimina();
  version("RIO", "").elimina();
  color("E", "").elimina();
  EXPECT_EQ(driver_.boxes().size(), vistas);
  // The seed holds 4 models, 2 versions and 4 colours; 10 means no empty-key call removed a row.
  EXPECT_EQ(cuenta("v_modelo") + cuenta("v_presen") + cuenta("v_colore"), 10);
}

TEST_F(BajasCatalogo, AnyOtherFailureOfAModelOrColourReachesTheCaller) {
  // A trigger that raises on every row delete makes a failure that is neither an in-use refusal
  // nor a row already gone.
  exec("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'sin permiso'; END; $$;"
       "CREATE TRIGGER falla BEFORE DELETE ON v_modelo FOR EACH ROW EXECUTE FUNCTION falla();"
       "CREATE TRIGGER falla BEFORE DELETE ON v_colore FOR EACH ROW EXECUTE FUNCTION falla()");
  // NIRO and I ROJ are free of dependents, so only the trigger can fail these deletes.
  EXPECT_THROW(modelo("NIRO").elimina(), db::Error);
  EXPECT_THROW(color("I", "ROJ").elimina(), db::Error);
  // These errors are thrown to the caller and not shown in a box.
  EXPECT_TRUE(driver_.boxes().empty());
  // Both rows are still present, 1 + 1 = 2, so the failed deletes changed nothing.
  EXPECT_EQ(cuenta("v_modelo WHERE clave = 'NIRO'") + cuenta("v_colore WHERE tipo = 'I' AND clave = 'ROJ'"), 2);
}

}  // namespace

// A version or a salesperson that a quotation names is not deleted; the refusals the catalogues
// made before still stand.
#include <string>

#include "catalogs/v_presen.h"
#include "core/v_agente.h"
#include "platform/db/error.h"
#include "tests/quotes/cotizaciones.h"

namespace zen::testing {
namespace {

// Builds on the quotations desk with model 26 RIO, its versions L, S and X, and salespeople 12, 14
// and 15; each test names one entry from a quotation, one from a unit and leaves the third
// unnamed, so only the third can be deleted.
class Bajas : public Cotizaciones {
 protected:
  void SetUp() override {
    Cotizaciones::SetUp();
    exec(R"(
      INSERT INTO v_modelo (numero, clave, descrip) VALUES (26, 'RIO', 'RIO SEDAN');
      INSERT INTO v_presen (clave_num, clave_alf, present, descrip) VALUES
        (26, 'RIO', 'L', 'RIO SEDAN LX TM'), (26, 'RIO', 'S', 'RIO SEDAN EX TA'), (26, 'RIO', 'X', 'RIO X');)");
    // Salesperson 12 is the one no quotation or unit will name, so its deletion is the one
    // expected to go through.
    agente({.nume = 12});
    agente({.nume = 14, .usuario = "VENTAS2"});
    agente({.nume = 15, .usuario = "VENTAS3"});
  }
  // Deletes the version through its record, as the catalogue window does.
  void eliminaVersion(const std::string& present) {
    v_presen version;
    version.Clave_Num = 26;
    version.Clave_Alf = "RIO";
    version.Present = present;
    // The record's deletion raises the refusal boxes itself, so the tests queue each expected box
    // with expectBox before calling this.
    version.elimina();
  }
  void eliminaAgente(int nume) {
    v_agente agente;
    // The key field is 16 bits wide; the numbers 12 to 15 used here fit it.
    agente.nume = static_cast<std::int16_t>(nume);
    agente.elimina();
  }
};

TEST_F(Bajas, AVersionAQuotationNamesStays) {
  cotizacion({.presenta = "L"});
  unidad({.presenta = "S"});

  driver_.expectBox("La presentación ya se encuentra en Cotizaciones. No se puede Eliminar...", forms::vbCritical);
  // L is named by the quotation, S by the unit, X by neither; the catalogue reports the quotation
  // and the unit refusals with different texts.
  eliminaVersion("L");
  driver_.expectBox("La presentación ya se encuentra en Unidades. No se puede Eliminar...", forms::vbCritical);
  eliminaVersion("S");
  eliminaVersion("X");
  // Only X went; string_agg lists the survivors in key order.
  EXPECT_EQ(valor("SELECT string_agg(present, ',' ORDER BY present) FROM v_presen"), "L,S");

  // The database refuses it whoever deletes it, with the refusal's number.
  try {
    // The statement skips the record and its checks, so only a rule in the database itself can
    // stop it; the test expects error number 50006.
    Publico::vg_Conexion->execute("DELETE FROM v_presen WHERE present = 'L'");
    ADD_FAILURE() << "the version was deleted";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 50006);
  }
}

TEST_F(Bajas, ASalespersonAQuotationNamesStays) {
  cotizacion({.idagente = 14});
  unidad({.agente = 15});

  driver_.expectBox("El Agente ya tiene Movimientos en Cotizaciones. No se puede Eliminar...", forms::vbCritical);
  eliminaAgente(14);
  driver_.expectBox("El Agente ya tiene Movimientos en Unidades. No se puede Eliminar...", forms::vbCritical);
  eliminaAgente(15);
  eliminaAgente(12);
  EXPECT_EQ(valor("SELECT string_agg(nume::text, ',' ORDER BY nume) FROM v_agente"), "14,15");

  try {
    // As above for salespeople: the direct delete must fail with error number 50015.
    Publico::vg_Conexion->execute("DELETE FROM v_agente WHERE nume = 14");
    ADD_FAILURE() << "the salesperson was deleted";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), 50015);
  }
}

}  // namespace
}  // namespace zen::testing

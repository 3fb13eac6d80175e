// The checks a unit window runs before it lets a new unit change, and the serial-number rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/v_usadas.h"
#include "platform/forms/testing/driver.h"
#include "tests/inventory/fixture.h"

namespace {

using zen::testing::Inventario;

class Taller : public Inventario {
 protected:
  // Orders of the unit with serial KNA1 (workshop 1) and of another unit, each invoiced with
  // labour 1 to 8 in its eight kinds and parts.
  void SetUp() override {
    Inventario::SetUp();
    exec("INSERT INTO s_ordens (taller, numorden, numserie, tiposerv, status) VALUES"
         " (1, 10, 'KNA1', 'G', 'R'), (1, 11, 'KNA1', 'G', 'R'), (1, 12, 'KNA1', 'G', 'R'),"
         " (1, 20, 'KNA1', 'V', 'R'), (1, 30, 'OTRA', 'G', 'R');"
         "INSERT INTO s_fact_f (taller, numorden, totameca, totamant, totahoja, totapint, totaotrm, totaotrp,"
         " totaarco, totavari, totarefa) VALUES"
         " (1, 10, 1, 2, 3, 4, 5, 6, 7, 8.5, 100.25), (1, 11, 10, 0, 0, 0, 0, 0, 0, 0, 50),"
         " (1, 20, 1000, 0, 0, 0, 0, 0, 0, 0, 1000), (1, 30, 1000, 0, 0, 0, 0, 0, 0, 0, 1000),"
         " (2, 10, 1000, 0, 0, 0, 0, 0, 0, 0, 1000)");
  }
};

TEST_F(Taller, InvoicedOrdersGiveTheirLabourAndPartsAndAnOpenOneMakesThemPending) {
  v_unidad u;
  // Invoiced orders only: the eight labour kinds and the parts of their invoices; an order
  // without invoice adds nothing.
  EXPECT_TRUE(u.Revisa_Taller("G", "KNA1"));
  EXPECT_EQ(u.Stas, "R");
  EXPECT_EQ(u.Mano, importe("46.5"));
  EXPECT_EQ(u.Refa, importe("150.25"));

  // No order of the type.
  EXPECT_TRUE(u.Revisa_Taller("G", "SINORDEN"));
  EXPECT_EQ(u.Stas + "/" + u.Mano.toString() + "/" + u.Refa.toString(), "R/0/0");

  // One order still open ("P" or "T") beside the invoiced ones.
  for (const char* abierta : {"P", "T"}) {
    SCOPED_TRACE(abierta);
    exec(std::string("DELETE FROM s_ordens WHERE numorden = 13;"
                     "INSERT INTO s_ordens (taller, numorden, numserie, tiposerv, status) VALUES (1, 13, 'KNA1', 'G', '") +
         abierta + "')");
    u.Mano = u.Refa = importe("1");
    EXPECT_TRUE(u.Revisa_Taller("G", "KNA1"));
    EXPECT_EQ(u.Stas + "/" + u.Mano.toString() + "/" + u.Refa.toString(), "P/0/0");
  }
  EXPECT_TRUE(u.Revisa_Taller("G", "KNA1'"));  // an apostrophe is taken as typed
  EXPECT_EQ(u.Stas, "R");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(Taller, RevisaPreviaFindsTheInvoicedPreDeliveryOrder) {
  exec("INSERT INTO s_ordens (taller, numorden, numserie, tiposerv, status) VALUES (1, 40, 'KNA2', 'V', 'P')");
  v_unidad u;
  EXPECT_TRUE(u.Revisa_Previa("KNA1"));
  EXPECT_EQ(u.Stas, "P");
  EXPECT_FALSE(u.Revisa_Previa("KNA2"));  // open, not invoiced
  EXPECT_EQ(u.Stas, "N");
  EXPECT_FALSE(u.Revisa_Previa("OTRA"));  // no pre-delivery order
}

TEST_F(Inventario, TheUnitChecksTellWhatTheUnitAlreadyCarries) {
  exec("INSERT INTO p_cargos (tipovta, numinv1, numinv2, status) VALUES ('N', 5, 1, 'A'), ('N', 5, 2, 'C');"
       "INSERT INTO v_unidadp (tipovta, numinv1, numinv2, costo) VALUES ('N', 5, 1, 10), ('N', 5, 2, 0);"
       "INSERT INTO v_notcom (tipovta, numinv1, numinv2) VALUES ('N', 5, 1), ('N', 5, 1)");
  const std::string cxp = "No Proceden Cambios, Solo Consulta, El Registro Ya Fue Integrado en CxP...";
  const std::string costos = "La Unidad Tiene Costos Adicionales Cancelar Orden de Servicio/Orden de Compra...";
  const std::string notas = "¡Atención!, La Unidad Ya Tiene Aplicada una Nota de Compra...";
  v_unidad u;
  struct Caso {
    std::int32_t numinv2;
    bool cargo, costo, nota;
  };
  // 1: a live charge, a cost and notes; 2: a cancelled charge and a cost of 0; 3: nothing.
  for (const Caso& c : {Caso{1, true, true, true}, Caso{2, false, false, false}, Caso{3, false, false, false}}) {
    SCOPED_TRACE(c.numinv2);
    if (c.cargo) driver_.expectBox(cxp, forms::vbInformation);
    EXPECT_EQ(u.Revisa_CxP("N", 5, c.numinv2), c.cargo);
    if (c.costo) driver_.expectBox(costos, forms::vbInformation);
    EXPECT_EQ(u.Revisa_Costos_Unidad("N", 5, c.numinv2), c.costo);
    if (c.nota) driver_.expectBox(notas, forms::vbInformation);
    EXPECT_EQ(u.Revisa_Notas_Unidad("N", 5, c.numinv2), c.nota);
  }
  EXPECT_EQ(driver_.boxes().size(), 3u);
  EXPECT_FALSE(u.Revisa_CxP("U", 5, 1));  // another sale type, another unit

  // The used-unit record asks the same.
  exec("INSERT INTO p_cargos (tipovta, numinv1, numinv2, status) VALUES ('U', 7, 1, '')");
  v_usadas usada;
  driver_.expectBox(cxp, forms::vbInformation);
  EXPECT_TRUE(usada.Revisa_CxP("U", 7, 1));
}

// ---- The serial rule.

TEST(SerieNueva, TheSerialRuleRefusesWithTheMessageOfTheFirstRuleThatFails) {
  const std::string kDigito = "Número de Serie Incorrecto. Verificar...";
  const std::string kLargo = "Número de Serie Incorrecto: La Referencia debe contener 17 letras y/o números";
  const std::string kPrimeras =
      "Número de Serie Incorrecto: La Referencia es Incorrecta en las Primeras 8 letras y/números";
  const std::string kUltimos = "Número de Serie Incorrecto: La Referencia es Incorrecta en los Ultimos Digitos";
  const std::string kDecima = "Número de Serie Incorrecto: La Referencia es Incorrecta en la posición 10";
  struct Caso {
    const char* serie;
    std::int16_t anio;    // 0: refused
    std::string mensaje;  // of the refusal
  };
  const std::vector<Caso> casos{
      {"1M8GDM9AXKP042788", 1989, ""},
      {"1M8GDM9AxKP042788", 0, kDigito},   // a lower-case x is no check digit
      {"", 0, kDigito},                    // the expected "0" is not the empty ninth character
      {"1M8GDM9A", 0, kDigito},
      {"1M8GDM9A5KP04278", 0, kLargo},     // 16 characters, check digit right
      {"1M8GDM9A0KP0427881", 0, kLargo},   // 18
      {"1M8GDM9AXKP042788123", 0, kLargo}, // 20: never checked for its digit
      {"1m8gdm9a8KP042788", 1989, ""},     // lower case passes, worth 0 in the check digit
      {"1M8GDM9I0KP042788", 0, kPrimeras},  // I is no serial letter
      {"1M8GDM9A5KP04A788", 0, kUltimos},  // a letter among the last five
      {"1M8GDM9A30P042788", 0, kDecima},
      {"1M8GDM9A6UP042788", 0, kDecima},
      {"1M8GDM9A7ZP042788", 0, kDecima},
      {"1M8GDM9A9HP042788", 1987, ""},
      {"1M8GDM9A0GP042788", 2016, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.serie);
    forms::testing::Driver driver;
    v_unidad u;
    u.anomod = 1900;
    if (c.anio == 0)
      driver.expectBox(c.mensaje, c.mensaje == kDigito ? forms::vbCritical : forms::vbInformation);
    EXPECT_EQ(u.validaNumserie(c.serie), c.anio != 0);
    EXPECT_EQ(u.anomod, c.anio != 0 ? c.anio : 1900);
    EXPECT_EQ(driver.boxes().size(), c.anio != 0 ? 0u : 1u);
  }
}

}  // namespace

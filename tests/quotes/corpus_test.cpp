// The hostile texts in the quotation wizard: each, pasted into the used unit's description,
// brand and colour and into the observations of a new quotation and saved, is stored as the
// wizard leaves it (blanks trimmed, the box's length; the observations without the characters
// that must not reach SQL text), and the save writes no table but the quotation's, the agenda's and the models of
// interest.
#include <gtest/gtest.h>

#include <string>

#include "core/publico.h"
#include "prospects/ventana_cotizaciones.h"
#include "quotes/asistente_cotizacion.h"
#include "quotes/frm_cotizacion.h"
#include "quotes/ventanas.h"
#include "tests/prospects/fixture.h"
#include "tests/support/hostile_texts.h"

namespace {

using zen::testing::enCaja;
using zen::testing::kTextosHostiles;

// Salesperson 5 on 15/03/2024, branch LEON at 16 %, a prospect with a process.
class QuotesCorpus : public zen::testing::Prospectos {
 protected:
  void SetUp() override {
    Prospectos::SetUp();
    agente({.nume = 5, .nombre = "ROBERTO DIAZ", .usuario = "ANA", .status = "A", .promotor = "P05"});
    Publico::vg_Agente = 5;
    Publico::vg_FechaServidor = fecha(15, 3, 2024);
    driver_.setNow(*vb::Date::fromParts(2024, 3, 15, 10, 30));
    sucursal({.clave = 1, .descrip = "LEON", .piva = 16});
    catalogosCrm();
    prospecto_ = prospecto({.agente = 5, .dato2 = "P05"});
    proceso_ = proceso({.prospecto = prospecto_, .agente = 5});
    database_.exec("INSERT INTO v_zentrol (clave, descripcion) VALUES (1, 'CONTADO')");
    quotes::RegistraVentanas();
  }
  void TearDown() override {
    AsistenteCotizacion::Registra({});
    VentanaCotizaciones::Registra({});
    Prospectos::TearDown();
  }
  std::int32_t prospecto_ = 0;
  std::int32_t proceso_ = 0;
};

TEST_F(QuotesCorpus, EachTextPastedIntoANewQuotationIsStoredAsTheWizardLeavesIt) {
  const std::string antes =
      zen::testing::huellas(database_, {"v_cotiza_e", "v_cotiza_p", "v_cotiza_a", "v_agenda", "v_modelosprospeccion"});
  ASSERT_NE(antes, "");
  for (const auto& t : kTextosHostiles) {
    SCOPED_TRACE(t.nombre);
    driver_.onModal<frm_Cotizacion>([&](frm_Cotizacion& w) {
      driver_.choose(w.cmb_Localidad, "LEON");
      driver_.type(w.dteVigencia, "31/03/2024");
      driver_.click(w.cmdSiguiente);
      driver_.choose(w.cmb_TipoUnidad, "USADO");
      driver_.type(w.txt_PrecioVenta, "116");
      driver_.paste(w.txt_Presentacion, t.texto);
      driver_.type(w.txt_Anio, "2018");
      driver_.paste(w.txt_Marca, t.texto);
      driver_.paste(w.txt_ColorExt, t.texto);
      driver_.click(w.cmdSiguiente);
      driver_.click(w.cmdSiguiente);
      driver_.paste(w.txt_Observaciones, t.texto);
      driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.answer(forms::vbNo);  // the print question
      driver_.click(w.cmdGuardar);
    });
    ASSERT_TRUE(AsistenteCotizacion::Muestra(1, prospecto_, proceso_, 0));
    // The observations cleaned; the unit of interest trimmed only.
    const auto recortado = [&](int largo) { return vb::Trim(enCaja(t, largo)); };
    EXPECT_EQ(valor("SELECT observaciones FROM v_cotiza_e ORDER BY folio DESC LIMIT 1"),
              Publico::LimpiaCadena(recortado(200)));
    EXPECT_EQ(valor("SELECT concat_ws('|', descripcion, marca, desccolor) FROM v_modelosprospeccion"
                    " WHERE status = 'S'"),
              recortado(50) + "|" + recortado(20) + "|" + recortado(20));
  }
  EXPECT_EQ(valor("SELECT count(*) FROM v_cotiza_e"), std::to_string(kTextosHostiles.size()));
  EXPECT_EQ(
      zen::testing::huellas(database_, {"v_cotiza_e", "v_cotiza_p", "v_cotiza_a", "v_agenda", "v_modelosprospeccion"}),
      antes);
}

}  // namespace

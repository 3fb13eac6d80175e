// The quotation wizard, opened on the demo's first quotation to change it, and the concept dialog,
// drawn by the Qt view on the offscreen platform with the demo data. The pictures are kept in the
// build tree (artifacts/quotation_wizard.png, artifacts/quotation_concept.png).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>

#include "core/login_state.h"
#include "quotes/frm_cotizacion.h"
#include "quotes/frm_cotizacion_adicionales.h"
#include "tests/support/pictures.h"

namespace {

class QuotationWizardPicture : public zen::testing::Pictures {
 protected:
  void SetUp() override {
    Pictures::SetUp();
    Publico::vg_Agente = 12;  // the demo salesperson's number
  }
};

TEST_F(QuotationWizardPicture, TheDemoQuotationAndTheConceptDialog) {
  auto& w = forms::instance<frm_Cotizacion>();
  w.TipoAccion = 3;
  w.Folio = 1;
  w.iIDProspecto = 31;
  run([&] { w.Show(); });  // modeless for the picture
  ASSERT_NE(windowOf(w), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(w)->isVisible(); }));
  EXPECT_EQ(w.lbl_Folio.Caption(), "Folio: 1");
  auto* versiones = widgetOf<QComboBox>(w.cmb_Presentacion);
  ASSERT_NE(versiones, nullptr);
  EXPECT_TRUE(versiones->currentText().startsWith("RIO SEDAN LX TM")) << versiones->currentText().toStdString();
  EXPECT_GT(colores(guarda(windowOf(w), "quotation_wizard.png")), 20);

  // The concept dialog over the wizard, both windows of their own.
  auto& d = forms::instance<frm_Cotizacion_Adicionales>();
  d.TipoAccion = 1;
  d.piva = vb::Currency::fromInt(16);
  run([&] { d.Show(); });
  ASSERT_NE(windowOf(d), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(d)->isVisible(); }));
  zen::testing::processPendingEvents();
  EXPECT_EQ(forms::activeForm(), &d);
  auto* conceptos = widgetOf<QComboBox>(d.cmb_Adicional);
  ASSERT_NE(conceptos, nullptr);
  EXPECT_EQ(conceptos->count(), 4) << "the demo's concepts of type V";
  EXPECT_GT(colores(guarda(windowOf(d), "quotation_concept.png")), 20);
  // Both windows are left to the desktop's removal as they stand.
}

}  // namespace

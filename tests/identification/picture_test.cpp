// The format chooser on the demo salesperson's plan and the natural person window on its stored
// record, drawn by the Qt view on the offscreen platform. The pictures are kept in the build tree
// (artifacts/identification_chooser.png and artifacts/identification_natural_person.png).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>

#include "identification/frm_cedula_clientes.h"
#include "identification/frm_cedula_fideicomiso.h"
#include "identification/frm_cedula_fisica.h"
#include "identification/frm_cedula_fisica_extranjera.h"
#include "identification/frm_cedula_moral.h"
#include "identification/frm_cedula_moral_publico.h"
#include "identification/frm_cedula_orginternacional.h"
#include "platform/forms/user.h"
#include "tests/support/pictures.h"

namespace {

class IdentificationPictures : public zen::testing::Pictures {
 protected:
  IdentificationPictures() { fechaServidor_ = *vb::Date::fromParts(2024, 6, 15); }

  // Window W opened on a demo plan as the chooser opens it (modeless here, so the test goes on),
  // each of its pages drawn and kept as artifacts/identification_<archivo>_<page>.png, and
  // checked for a finished look.
  template <class W>
  void retrataCedula(const std::string& cliente, const std::string& tipo, std::int32_t numope,
                     const std::string& archivo) {
    auto& w = forms::instance<W>();
    w.vm_Cliente = cliente;
    w.vm_TipoPers = tipo;
    w.vm_numope = numope;
    run([&] { w.Show(); });
    ASSERT_TRUE(waitFor([&] { return enPantalla(w); })) << archivo;
    for (int pagina = 0; pagina < w.TabCedula.Tabs(); ++pagina) {
      if (!w.TabCedula.TabEnabled(pagina)) continue;
      const QImage imagen =
          guardaPagina(w, w.TabCedula, pagina, "identification_" + archivo + "_" + std::to_string(pagina) + ".png");
      EXPECT_GE(imagen.width(), 700) << archivo;
      EXPECT_GT(colores(imagen), 20) << archivo;
      EXPECT_EQ(sinAcabar(w), std::vector<std::string>{}) << archivo << " page " << pagina;
    }
    oculta(w);
  }
};

TEST_F(IdentificationPictures, TheChooserOnAPlanAndTheNaturalPersonWindowOnItsRecord) {
  // Sales administration types the demo plan 1001 and leaves the box.
  auto& selector = forms::instance<frm_cedula_clientes>();
  selector.vm_Actor = 2;
  run([&] {
    selector.Show();
    forms::user::type(selector.txt_numope, "1001\t");
  });
  auto* formatos = widgetOf<QComboBox>(selector.cbo_formato);
  ASSERT_NE(formatos, nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(selector)->isVisible() && formatos->count() == 2; }));
  EXPECT_EQ(formatos->currentText(), "PERSONA FÍSICA MEXICANA O EXTRANJERA RESIDENTE");
  const QImage imagenSelector = guarda(windowOf(selector), "identification_chooser.png");
  EXPECT_GE(imagenSelector.width(), 300);
  EXPECT_GT(colores(imagenSelector), 10);

  // The natural person window on the stored record (shown modeless here, so the test goes on).
  auto& fisica = forms::instance<frm_cedula_fisica>();
  fisica.vm_Cliente = "000101";
  fisica.vm_TipoPers = "F";
  fisica.vm_numope = 1001;
  run([&] { fisica.Show(); });
  auto* pestanas = widgetOf<QTabWidget>(fisica.TabCedula);
  auto* nombre = widgetOf<QLineEdit>(fisica.txt_fisica[identification::kNombre]);
  ASSERT_NE(pestanas, nullptr);
  ASSERT_NE(nombre, nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(fisica)->isVisible() && nombre->isVisible(); }));
  EXPECT_EQ(pestanas->count(), 2);
  EXPECT_FALSE(pestanas->isTabEnabled(1));
  EXPECT_EQ(nombre->text(), "JUAN");
  EXPECT_TRUE(nombre->isReadOnly());
  const QImage imagenFisica = guarda(windowOf(fisica), "identification_natural_person.png");
  EXPECT_GE(imagenFisica.width(), 700);
  EXPECT_GE(imagenFisica.height(), 500);
  EXPECT_GT(colores(imagenFisica), 20);

  // Closing would ask "Desea Cerrar de la Ventana?" of each window: the program ends instead.
  run([] { forms::End(); });
  EXPECT_TRUE(qt().ended());
}

TEST_F(IdentificationPictures, TheVisitingForeignerAndTheLegalEntityWindowsOnTheDemoPlans) {
  retrataCedula<frm_cedula_fisica_extranjera>("000102", "V", 1002, "visiting_foreigner");
  retrataCedula<frm_cedula_moral>("000105", "M", 1007, "company");
  retrataCedula<frm_cedula_orginternacional>("000105", "E", 1007, "embassy");
  retrataCedula<frm_cedula_moral_publico>("000105", "P", 1007, "public_law");
  retrataCedula<frm_cedula_fideicomiso>("000105", "I", 1007, "trust");
  run([] { forms::End(); });
}

}  // namespace

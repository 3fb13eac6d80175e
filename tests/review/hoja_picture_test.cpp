// The credit application sheet drawn by the Qt view on the offscreen platform with the demo's
// pending application of salesperson 18 loaded by the demo salesperson VENTAS1, who promotes her:
// the first page (artifacts/hoja_solicitante.png) and the last (artifacts/hoja_operacion.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>

#include "core/login_state.h"
#include "platform/forms/user.h"
#include "review/frmhoja.h"
#include "tests/support/pictures.h"

namespace {

class SheetPictures : public zen::testing::Pictures {
 protected:
  void SetUp() override {
    Pictures::SetUp();
    Publico::vg_Agente = 12;
  }
};

TEST_F(SheetPictures, TheDemoApplicationOnItsFirstAndLastPage) {
  auto& w = forms::instance<frmhoja>();
  ASSERT_TRUE(muestra(w));
  const std::string numero =
      Publico::vg_Conexion->openResultset("SELECT numsol FROM v_solperfis WHERE promotor = 18").text(0);
  run([&] {
    forms::user::type(w.num_catalogos[frmhoja::kNumero], numero);
    forms::user::focus(w.cmb_solicitud[0]);
  });
  ASSERT_TRUE(waitFor([&] { return !w.num_catalogos[frmhoja::kNumero].Enabled(); }));
  EXPECT_EQ(w.cmb_cliente.Text(), "HERNANDEZ RUIZ MARIA JOSE");
  EXPECT_EQ(w.cmb_solicitud[frmhoja::kPromotor].Text(), "18 - SOFIA RAMOS LEAL");

  const QImage primera = guardaPagina(w, w.SSTab1, frmhoja::kSolicitante, "hoja_solicitante.png");
  EXPECT_GT(colores(primera), 10);
  for (const std::string& falta : sinAcabar(w)) ADD_FAILURE() << falta;

  const QImage ultima = guardaPagina(w, w.SSTab1, frmhoja::kOperacion, "hoja_operacion.png");
  EXPECT_GT(colores(ultima), 10);
  EXPECT_EQ(w.models.Text(), "RIO SEDAN LX TM");
  for (const std::string& falta : sinAcabar(w)) ADD_FAILURE() << falta;

  // Every box a person types or chooses in carries the caption in front of it as its name for
  // assistive tools, not the control's own name.
  for (const forms::Control* c : w.Controls()) {
    QWidget* widget = widgetOf(*c);
    ASSERT_NE(widget, nullptr) << c->qualifiedName();
    const std::string nombre = widget->accessibleName().toStdString();
    EXPECT_FALSE(nombre.empty()) << c->qualifiedName();
    switch (c->kind()) {
      case forms::Kind::TextBox:
      case forms::Kind::NumberBox:
      case forms::Kind::ComboBox:
      case forms::Kind::MaskEdBox:
      case forms::Kind::DTPicker:
        EXPECT_NE(nombre, c->qualifiedName());
        break;
      default:
        break;
    }
  }
  run([&] { w.Unload(); });
}

}  // namespace

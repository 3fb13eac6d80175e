// The customers' windows drawn on Qt's offscreen platform over the demo data: the contacts
// editor in list mode and on each tab, the postal-code search with a result, the customer search
// with a list and the alternative address picker. The pictures are kept in the build tree (artifacts/customers_*.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <string>

#include "customers/frm_busca_cliente.h"
#include "customers/frm_busca_sepomex.h"
#include "customers/frm_cat_cli_contacto.h"
#include "customers/frm_ver_dir_cliente.h"
#include "platform/forms/user.h"
#include "tests/support/pictures.h"

namespace {

class CustomersPictures : public zen::testing::Pictures {
 protected:
  CustomersPictures() { fechaServidor_ = *vb::Date::fromParts(2025, 6, 14); }
  void TearDown() override {
    zen::testing::processPendingEvents();
    Pictures::TearDown();
  }

  // The window as drawn now, kept as artifacts/customers_<nombre>.png.
  QImage retrata(const forms::Form& w, const std::string& nombre) {
    QWidget* ventana = windowOf(w);
    EXPECT_NE(ventana, nullptr) << nombre;
    if (!ventana) return {};
    EXPECT_TRUE(waitFor([&] { return ventana->isVisible(); })) << nombre;
    zen::testing::processPendingEvents();
    const QImage imagen = guarda(ventana, "customers_" + nombre + ".png");
    EXPECT_GE(imagen.width(), 400) << nombre;
    EXPECT_GE(imagen.height(), 250) << nombre;
    EXPECT_GT(colores(imagen), 20) << nombre;
    return imagen;
  }
};

TEST_F(CustomersPictures, TheContactsEditorInListModeAndOnEachTab) {
  auto& w = forms::instance<frm_cat_cli_contacto>();
  run([&] {
    w.sCliente = "000105";
    w.Show();
  });
  ASSERT_EQ(w.listcontactos.rowCount(), 3);
  retrata(w, "contactos_lista");

  run([&] { w.cmd_Editar.Value(true); });
  ASSERT_TRUE(w.tab_contacto.Visible());
  EXPECT_EQ(w.txt_contacto[3].Text(), "HECTOR");
  retrata(w, "contactos_personales");

  run([&] { w.tab_contacto.Tab(1); });
  retrata(w, "contactos_domicilio");
}

TEST_F(CustomersPictures, ThePostalCodeSearchWithItsResults) {
  auto& w = forms::instance<frm_busca_sepomex>();
  run([&] {
    w.edo_sepomex = "GUANAJUATO";
    w.Show();
    w.opt_tipo[1].Value(true);
    w.txt_busca.Text("37");
    w.cmd_buscar.Value(true);
  });
  EXPECT_GE(w.list_sepomex.rowCount(), 5);
  retrata(w, "sepomex");
}

TEST_F(CustomersPictures, TheCustomerSearchWithAList) {
  auto& w = forms::instance<frm_busca_cliente>();
  run([&] {
    w.Tag("Personal");
    w.Show();
    forms::user::type(w.txt_nombre, "ma\n");
  });
  ASSERT_GE(w.list_clientes.rowCount(), 1);
  EXPECT_EQ(w.list_clientes.cellText(0, 1), "MARIA GONZALEZ RUIZ");
  retrata(w, "customer_search");
}

TEST_F(CustomersPictures, TheAlternativeAddressPicker) {
  auto& w = forms::instance<frm_ver_dir_cliente>();
  run([&] {
    w.sCliente = "000101";
    w.Show();
  });
  EXPECT_EQ(w.listDirecciones.rowCount(), 2);
  retrata(w, "direcciones");
}

}  // namespace

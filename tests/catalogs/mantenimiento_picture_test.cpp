// The catalogue maintenance windows over the demo installation, drawn by the Qt view on the
// offscreen platform: each looks finished (nothing under another control, no text cut short, no
// empty band) and is kept as a picture in the build tree (artifacts/catalog_*.png): the
// salespeople, the model and colour catalogues, the available units, the add-agent dialog, the
// equipment of a version being marked and a price list showing its prices.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTableView>

#include <string>

#include "catalogs/agentes.h"
#include "catalogs/catalogos_impresos.h"
#include "catalogs/frm_cat_presen_vent.h"
#include "catalogs/frm_disponibles.h"
#include "catalogs/frm_listprecio.h"
#include "core/login_state.h"
#include "core/reloj.h"
#include "platform/forms/user.h"
#include "tests/support/pictures.h"

namespace {

class CatalogMaintenancePictures : public zen::testing::Pictures {
 protected:
  // The window shown and looked at: finished, and kept as `archivo`.
  template <class W>
  void mira(W& w, const std::string& archivo) {
    const std::vector<std::string> faltas = sinAcabar(w);
    EXPECT_TRUE(faltas.empty()) << archivo << ":\n" << ::testing::PrintToString(faltas);
    retrata(w, archivo);
  }
};

TEST_F(CatalogMaintenancePictures, TheListsAndReportWindows) {
  auto& agentes = forms::instance<Agentes>();
  ASSERT_TRUE(muestra(agentes));
  ASSERT_TRUE(waitFor([&] { return agentes.Agent.ListCount() >= 2; }));
  mira(agentes, "catalog_salespeople.png");

  auto& alta = forms::instance<FrmAddagen>();
  ASSERT_TRUE(muestra(alta));
  run([&] { forms::user::type(alta.Agenom, "laura mendez ortiz"); });
  mira(alta, "catalog_add_agent.png");
  ASSERT_TRUE(oculta(alta));

  auto& modelos = forms::instance<Modelos>();
  ASSERT_TRUE(muestra(modelos));
  EXPECT_GE(modelos.models.ListCount(), 3);
  mira(modelos, "catalog_models.png");
  ASSERT_TRUE(oculta(modelos));

  auto& colores = forms::instance<Colores>();
  ASSERT_TRUE(muestra(colores));
  run([&] { forms::user::choose(colores.models, 0); });
  EXPECT_GE(colores.lst_colores.ListCount(), 1);
  mira(colores, "catalog_colours.png");
  ASSERT_TRUE(oculta(colores));

  auto& disponibles = forms::instance<frm_disponibles>();
  ASSERT_TRUE(muestra(disponibles));
  run([&] {
    forms::user::type(disponibles.txt_numeros[0], std::to_string(core::Hoy().year() - 2000));
    forms::user::type(disponibles.txt_catalogos[0], "rio\t");
  });
  EXPECT_EQ(disponibles.models.Text(), "RIO SEDAN LX TM");
  mira(disponibles, "catalog_available_units.png");
  ASSERT_TRUE(oculta(disponibles));
}

TEST_F(CatalogMaintenancePictures, TheEquipmentOfAVersionBeingMarked) {
  auto& w = forms::instance<frm_cat_presen_vent>();
  ASSERT_TRUE(muestra(w));
  run([&] {
    forms::user::type(w.txt_catalogos[0], "rio\t");
    forms::user::type(w.txt_catalogos[1], "s\t");
  });
  auto* rejilla = widgetOf<QTableView>(w.TDBGrid1);
  ASSERT_NE(rejilla, nullptr);
  ASSERT_TRUE(waitFor([&] { return rejilla->model()->rowCount() == 2 && rejilla->isVisible(); }));
  EXPECT_EQ(w.frm_catalogos[1].Caption(), "Existe");
  mira(w, "catalog_equipment_marking.png");
  Publico::vg_VentanaAbierta = false;
}

TEST_F(CatalogMaintenancePictures, APriceListWithItsPrices) {
  auto& w = forms::instance<frm_ListPrecio>();
  ASSERT_TRUE(muestra(w));
  run([&] {
    forms::user::type(w.numeros[0], "2\t");
    // The header confirmed, as its button's Yes leaves it.
    w.frm_encabezado.Enabled(false);
    w.cmd_lista[2].Visible(false);
    w.cmd_lista[3].Visible(true);
    w.frm_precios.Enabled(true);
    forms::user::type(w.msk_catalogos, "26rio\t");
    forms::user::type(w.txt_catalogos[1], "l\t");
  });
  ASSERT_TRUE(waitFor([&] { return w.frm_precios.Caption() == "Existe"; }));
  EXPECT_EQ(w.numeros[1].Text(), "329,900.00");
  mira(w, "catalog_price_list.png");
}

}  // namespace

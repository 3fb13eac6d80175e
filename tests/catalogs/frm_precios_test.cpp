// The price picker as a salesperson uses it from a plan: the lists valid on the plan's date, an
// inactive list refused, a list opened on the model's prices, a price kind chosen and handed back
// rounded to whole pesos, and a cancel that hands back nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalogs/frm_precios.h"
#include "tests/catalogs/fixture.h"

namespace {

using zen::testing::Catalogos;

class PricePicker : public Catalogos {
 protected:
  void SetUp() override {
    Catalogos::SetUp();
    exec("INSERT INTO v_preclist_e (numlist, referencia, vigini, vigfin, status) VALUES"
         " (5, 'MAR-1', DATE '2019-03-01', DATE '2019-03-15', 'A'),"
         " (6, 'ANUAL', DATE '2019-01-01', DATE '2019-12-31', 'I'),"
         " (7, 'MAR-2', DATE '2019-03-16', DATE '2019-12-31', 'A');"
         "INSERT INTO v_preclist_p (numlist, numero, clave, paquete, plista, pfinanciado, pflotilla, pminimo, punico,"
         " ppromocion, pespecial, potro) VALUES"
         " (5, 19, 'RIO', 'L', 250000.50, 260000, 240000, 235000, 245000, 230000, 232500, 123457.50),"
         " (5, 19, 'RIO', 'X', 1, 2, 3, 4, 5, 6, 7, 8),"
         " (6, 19, 'RIO', 'L', 9, 9, 9, 9, 9, 9, 9, 9)");
  }

  // The plan editor's way of opening the picker: its model, version and date, its current sale
  // price in vg_PrecioOtro; the person's session runs while the window is up.
  void abre(const std::string& fecha, std::function<void(frm_Precios&)> sesion, const std::string& paquete = "L") {
    auto& w = forms::instance<frm_Precios>();
    w.Numero = 19;
    w.Clave = "RIO";
    w.PAQUETE = paquete;
    w.Fecha = fecha;
    driver_.onModal<frm_Precios>(std::move(sesion));
    w.Show(forms::vbModal);
  }

  static std::string precios(const frm_Precios& w) {
    std::string out;
    for (int k = 1; k <= 8; ++k) out += (k > 1 ? " " : "") + w.numeros[k].Text();
    return out;
  }
  static int visible(const frm_Precios& w) {
    int shown = 0;
    for (int k = 1; k <= 8; ++k)
      if (w.numeros[k].Visible()) shown = shown == 0 ? k : -1;
    return shown;  // the one box shown, -1 when several are
  }
};

TEST_F(PricePicker, TheChosenKindAndTheListPriceComeBackInWholePesos) {
  Publico::vg_PrecioOtro = 310000;
  abre("15/03/2019", [this](frm_Precios& w) {
    EXPECT_EQ(w.Caption(), "Lista de Precios");
    ASSERT_EQ(w.TDBGrid1.rowCount(), 2);  // both ends of a validity count; list 7 starts the day after
    EXPECT_TRUE(w.TDBGrid1.Enabled());
    EXPECT_EQ(w.TDBGrid1.cellText(0, 0), "1");
    EXPECT_EQ(w.TDBGrid1.cellText(0, 1), "5");
    EXPECT_EQ(w.TDBGrid1.cellText(0, 2), "01/03/2019");
    EXPECT_EQ(w.TDBGrid1.cellText(0, 3), "15/03/2019");
    EXPECT_EQ(w.TDBGrid1.cellText(0, 4), "MAR-1");
    EXPECT_EQ(w.TDBGrid1.cellText(1, 1), "6");
    EXPECT_EQ(w.TDBGrid1.cellText(1, 5), "I");

    driver_.expectBox("La Lista de Precios se encuentra Inactiva", forms::vbInformation);
    driver_.dblClickCell(w.TDBGrid1, 1, 1);
    EXPECT_EQ(precios(w), "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");

    driver_.dblClickCell(w.TDBGrid1, 0, 1);
    EXPECT_EQ(precios(w), "250,000.50 260,000.00 240,000.00 235,000.00 245,000.00 230,000.00 232,500.00 123,457.50");
    EXPECT_EQ(visible(w), 1);
    driver_.click(w.opt_precio[7]);
    EXPECT_EQ(visible(w), 8);
    driver_.click(w.cmd_precios[0]);
  });
  EXPECT_TRUE(forms::instance<frm_Precios>().Seleccionado);
  EXPECT_EQ(Publico::vg_PrecioVenta, 123458);  // 123,457.50: halves go to the even peso
  EXPECT_EQ(Publico::vg_PrecioOtro, 250000);   // the list price, 250,000.50
  EXPECT_FALSE(forms::instance<frm_Precios>().isLoaded());

  // Open again: the first kind is chosen, and Escape hands back nothing.
  Publico::vg_PrecioOtro = 310000;
  abre("15/03/2019", [this](frm_Precios& w) {
    EXPECT_TRUE(w.opt_precio[0].Value());
    EXPECT_EQ(visible(w), 1);
    EXPECT_EQ(precios(w), "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
    driver_.dblClickCell(w.TDBGrid1, 0, 0);
    driver_.pressEscape(w);
  });
  EXPECT_FALSE(forms::instance<frm_Precios>().Seleccionado);
  EXPECT_EQ(Publico::vg_PrecioVenta, 123458);
  EXPECT_EQ(Publico::vg_PrecioOtro, 310000);

  abre("15/03/2019", [this](frm_Precios& w) { driver_.close(w); });
  abre("15/03/2019", [this](frm_Precios& w) { driver_.click(w.cmd_precios[1]); });
  EXPECT_FALSE(forms::instance<frm_Precios>().Seleccionado);
  EXPECT_EQ(Publico::vg_PrecioVenta, 123458);
  EXPECT_EQ(Publico::vg_PrecioOtro, 310000);
}

// The headers come in the order the server returns them (the order they were written in, here),
// not by their numbers, each numbered by its place.
TEST_F(PricePicker, TheHeadersKeepTheServersOrder) {
  exec("INSERT INTO v_preclist_e (numlist, referencia, vigini, vigfin, status) VALUES"
       " (3, 'VIEJA', DATE '2019-01-01', DATE '2019-12-31', 'A')");
  abre("15/03/2019", [this](frm_Precios& w) {
    std::string filas;
    for (int r = 0; r < w.TDBGrid1.rowCount(); ++r)
      filas += (r ? ";" : "") + w.TDBGrid1.cellText(r, 0) + "|" + w.TDBGrid1.cellText(r, 1);
    EXPECT_EQ(filas, "1|5;2|6;3|3");
    driver_.click(w.cmd_precios[1]);  // "Cancelar"
  });
}

TEST_F(PricePicker, PricesWithCentsAreRoundedHalfToEven) {
  struct Caso {
    const char* lista;
    const char* otro;
    std::int32_t venta;
    std::int32_t precioLista;
  } casos[] = {
      {"123456.50", "99.49", 99, 123456},
      {"123457.50", "99.50", 100, 123458},
      {"-0.50", "-1.50", -2, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    exec(std::string("UPDATE v_preclist_p SET plista = ") + c.lista + ", potro = " + c.otro +
         " WHERE numlist = 5 AND paquete = 'L'");
    abre("15/03/2019", [this](frm_Precios& w) {
      driver_.dblClickCell(w.TDBGrid1, 0, 1);
      driver_.click(w.opt_precio[7]);
      driver_.pressEnter(w);  // "&Seleccionar" is the default button
    });
    EXPECT_EQ(Publico::vg_PrecioVenta, c.venta);
    EXPECT_EQ(Publico::vg_PrecioOtro, c.precioLista);
  }
}

TEST_F(PricePicker, AListWithoutTheVersionOrADateWithoutListsHandsBackZero) {
  Publico::vg_PrecioVenta = 7;
  Publico::vg_PrecioOtro = 8;
  driver_.expectBox("No se existen precios para este Modelo.", forms::vbInformation);
  abre(
      "15/03/2019",
      [this](frm_Precios& w) {
        driver_.dblClickCell(w.TDBGrid1, 0, 1);
        EXPECT_EQ(precios(w), "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
        driver_.click(w.cmd_precios[0]);
      },
      "Z");
  EXPECT_TRUE(forms::instance<frm_Precios>().Seleccionado);
  EXPECT_EQ(Publico::vg_PrecioVenta, 0);
  EXPECT_EQ(Publico::vg_PrecioOtro, 0);

  driver_.expectBox("No Existe Lista de Precios para esta Fecha...", forms::vbInformation);
  abre("28/02/2018", [this](frm_Precios& w) {
    EXPECT_EQ(w.TDBGrid1.rowCount(), 0);
    EXPECT_FALSE(w.TDBGrid1.Enabled());
    driver_.cannotClick(w.TDBGrid1);
    driver_.click(w.cmd_precios[1]);
  });
  EXPECT_FALSE(forms::instance<frm_Precios>().Seleccionado);
}

TEST_F(PricePicker, AnInactiveListAfterAnOpenOneLeavesNothingToHandBack) {
  exec("INSERT INTO v_preclist_e (numlist, referencia, vigini, vigfin, status) VALUES"
       " (8, 'MINUS', DATE '2019-03-15', DATE '2019-03-15', 'i'), (9, 'VACIA', DATE '2019-03-15', DATE '2019-03-15', '');"
       "INSERT INTO v_preclist_p (numlist, numero, clave, paquete, plista, potro) VALUES (8, 19, 'RIO', 'L', 1000, NULL)");
  abre("15/03/2019", [this](frm_Precios& w) {
    ASSERT_EQ(w.TDBGrid1.rowCount(), 4);
    // Only "I" itself is inactive: "i" opens, and its Null price reads 0.
    driver_.dblClickCell(w.TDBGrid1, 2, 1);
    EXPECT_EQ(precios(w), "1,000.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
    driver_.click(w.opt_precio[3]);
    driver_.expectBox("La Lista de Precios se encuentra Inactiva", forms::vbInformation);
    driver_.dblClickCell(w.TDBGrid1, 1, 1);
    EXPECT_EQ(precios(w), "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
    EXPECT_TRUE(w.opt_precio[3].Value());  // the refused list leaves the kind as it was
    driver_.click(w.cmd_precios[0]);
  });
  EXPECT_EQ(Publico::vg_PrecioVenta, 0);
  EXPECT_EQ(Publico::vg_PrecioOtro, 0);
}

TEST_F(PricePicker, APriceBeyondWholePesosOfTheHandBackChangesNeither) {
  exec("UPDATE v_preclist_p SET potro = 2147483648 WHERE numlist = 5 AND paquete = 'L'");
  Publico::vg_PrecioVenta = 7;
  Publico::vg_PrecioOtro = 8;
  abre("15/03/2019", [this](frm_Precios& w) {
    driver_.dblClickCell(w.TDBGrid1, 0, 1);
    driver_.click(w.opt_precio[7]);
    driver_.expectBox("Ocurrió el siguiente Error: Overflow", forms::vbCritical);
    driver_.click(w.cmd_precios[0]);
    EXPECT_TRUE(w.isLoaded());
    driver_.click(w.opt_precio[6]);
    driver_.click(w.cmd_precios[0]);
  });
  EXPECT_TRUE(forms::instance<frm_Precios>().Seleccionado);
  EXPECT_EQ(Publico::vg_PrecioVenta, 232500);
  EXPECT_EQ(Publico::vg_PrecioOtro, 250000);
}

}  // namespace

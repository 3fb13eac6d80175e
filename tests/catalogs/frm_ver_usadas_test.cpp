// The used-unit picker as a salesperson uses it from the plan editor: searching by part of a
// serial, the units still offered (invoiced ones only for the configured days after their
// invoice), and the hand-back of the picked unit that the editor reads once the picker closes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogs/frm_ver_usadas.h"
#include "catalogs/v_usadas.h"
#include "core/login_state.h"
#include "tests/catalogs/registros.h"

namespace {

using zen::testing::Parametro;
using zen::testing::Registros;

constexpr const char* kSeis = "Debe Indicar al menos 6 caracteres para la búsqueda";
constexpr const char* kNinguno = "No se encontraron Números de Serie Similares a lo capturado";

class SelectorUsadas : public Registros {
 protected:
  void SetUp() override {
    Registros::SetUp();
    Publico::vg_FechaServidor = *vb::Date::fromParts(2019, 3, 15);  // D0
    // Serials holding XYZ123, by state and invoices (dated from D0), and one that does not.
    usada(1, "KXYZ123001", "R", "FORTE SEDAN 2018", "168500.5");
    usada(2, "BXYZ123002", "C", "RIO HB 2017", "0");
    usada(3, "AXYZ123003", "F", "SOUL EX 2019", "215000");
    usada(4, "DXYZ123004", "F", "SORENTO 2016", "255000");
    usada(5, "EXYZ123005", "F", "SPORTAGE 2017", "239000");
    usada(6, "CXYZ123006", "F", "OPTIMA 2018", "1234567.891");
    usada(7, "FXYZ123007", "F", "NIRO 2020", "310000");
    usada(8, "ZXYZ123008", "Z", "K3 2019", "240000");
    usada(9, "MXYZ123009", "P", "STINGER 2019", "520000");
    usada(10, "QWE9876543", "R", "RIO 2016", "99000");
    factura(3, "2019-03-07", "F");  // D0 - 8
    factura(4, "2019-03-06", "F");  // D0 - 9
    factura(5, "2019-03-14", "C");  // cancelled
    factura(6, "2019-03-13", "F");  // two active invoices inside the limit
    factura(6, "2019-03-12", "F");
    factura(7, "2019-03-15", "F");  // D0
    exec("INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2, fecha, status) VALUES"
         " (9001, 1, 'N', 7, 4, '2019-03-14', 'F')");  // a new unit's invoice with the same numbers
  }

  void usada(std::int32_t numinv2, const std::string& serie, const std::string& estado, const std::string& descrip,
             const std::string& totald) {
    exec("INSERT INTO v_usadas (numinv1, numinv2, numserie, estado, descrip1, marca, colext, totald) VALUES (7, " +
         std::to_string(numinv2) + ", '" + serie + "', '" + estado + "', '" + descrip + "', 'KIA', 'GRIS', " + totald +
         ")");
  }
  void factura(std::int32_t numinv2, const std::string& fecha, const std::string& status) {
    exec("INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2, fecha, status) VALUES (" +
         std::to_string(++factura_) + ", 1, 'U', 7, " + std::to_string(numinv2) + ", '" + fecha + "', '" + status +
         "')");
  }

  // The plan editor's used-unit button: shows the picker, then reads the hand-back.
  void abre(std::function<void(frm_ver_usadas&)> sesion) {
    driver_.onModal<frm_ver_usadas>(std::move(sesion));
    auto& w = forms::get<frm_ver_usadas>();
    w.Show(forms::vbModal);
    numinv1_ = w.iNuminv1;
    numinv2_ = w.iNuminv2;
  }

  static std::vector<std::string> series(const frm_ver_usadas& w) {
    std::vector<std::string> out;
    for (int r = 0; r < w.lst_unidad.rowCount(); ++r) out.push_back(w.lst_unidad.cellText(r, 0));
    return out;
  }
  static std::string renglon(const frm_ver_usadas& w, int fila) {
    std::string out;
    for (int c = 0; c < 7; ++c) out += (c ? "|" : "") + w.lst_unidad.cellText(fila, c);
    return out;
  }

  int factura_ = 8000;
  std::int16_t numinv1_ = -1;
  std::int32_t numinv2_ = -1;
};

TEST_F(SelectorUsadas, ListsTheUnitsStillOfferedBySerialOnceForEachInvoice) {
  struct Caso {
    const char* que;
    std::function<void()> parametro;
    std::vector<std::string> series;
  } casos[] = {
      {"eight days", [this] { parametro(Parametro{.numero = 8, .valornum = 8}); },
       {"AXYZ123003", "CXYZ123006", "CXYZ123006", "FXYZ123007", "KXYZ123001", "MXYZ123009", "ZXYZ123008"}},
      {"an inactive row", [this] { parametro(Parametro{.numero = 8, .valornum = 8, .status = "I"}); },
       {"FXYZ123007", "KXYZ123001", "MXYZ123009", "ZXYZ123008"}},
      {"no row", [] {}, {"FXYZ123007", "KXYZ123001", "MXYZ123009", "ZXYZ123008"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    exec("DELETE FROM g_parame");
    c.parametro();
    abre([&](frm_ver_usadas& w) {
      driver_.type(w.txt_catalogos, "XYZ123\n");
      EXPECT_EQ(series(w), c.series);
      EXPECT_EQ(w.ActiveControl(), &w.txt_catalogos);
      driver_.close(w);
    });
  }
}

TEST_F(SelectorUsadas, ShowsTheSerialDescriptionBrandColourAndAmountOfEachUnit) {
  parametro(Parametro{.numero = 8, .valornum = 8});
  abre([&](frm_ver_usadas& w) {
    EXPECT_EQ(w.Caption(), "Búsqueda por No. de Serie (Usadas)");
    EXPECT_EQ(w.txt_catalogos.ToolTipText(), "Capture el Número de Serie a Buscar y presione ENTER");
    driver_.type(w.txt_catalogos, "xyz12300\n");  // typed letters turn upper case
    EXPECT_EQ(w.txt_catalogos.Text(), "XYZ12300");
    ASSERT_EQ(w.lst_unidad.rowCount(), 7);
    EXPECT_EQ(renglon(w, 0), "AXYZ123003|SOUL EX 2019|KIA|GRIS|215,000.00|7|3");
    EXPECT_EQ(renglon(w, 1), "CXYZ123006|OPTIMA 2018|KIA|GRIS|1,234,567.89|7|6");
    EXPECT_EQ(renglon(w, 4), "KXYZ123001|FORTE SEDAN 2018|KIA|GRIS|168,500.50|7|1");
    std::vector<std::string> encabezados;
    for (const auto& columna : w.lst_unidad.columns()) encabezados.push_back(columna.caption);
    EXPECT_EQ(encabezados,
              (std::vector<std::string>{"No. de Serie", "Descripción", "Marca", "Color", "Importe", "Numinv1", "Numinv2"}));
    EXPECT_TRUE(w.lst_unidad.ColumnVisible(4));
    EXPECT_FALSE(w.lst_unidad.ColumnVisible(5));
    EXPECT_FALSE(w.lst_unidad.ColumnVisible(6));
    driver_.close(w);
  });
}

TEST_F(SelectorUsadas, TheSearchTextIsCheckedAndAPatternButNeverStatementText) {
  abre([&](frm_ver_usadas& w) {
    driver_.type(w.txt_catalogos, "   \n");  // blank: nothing happens
    EXPECT_EQ(w.lst_unidad.rowCount(), 0);

    driver_.expectBox(kSeis, forms::vbCritical);
    driver_.retype(w.txt_catalogos, " XYZ12 \n");
    EXPECT_EQ(w.ActiveControl(), &w.txt_catalogos);
    EXPECT_EQ(w.lst_unidad.rowCount(), 0);

    driver_.retype(w.txt_catalogos, "  KXYZ12  \n");  // six between blanks
    EXPECT_EQ(series(w), std::vector<std::string>{"KXYZ123001"});

    // A search without matches keeps the list.
    driver_.expectBox(kNinguno, forms::vbInformation);
    driver_.retype(w.txt_catalogos, "XYZ'123\n");
    EXPECT_EQ(series(w), std::vector<std::string>{"KXYZ123001"});
    EXPECT_EQ(w.ActiveControl(), &w.txt_catalogos);

    // "%" and "_" match as in LIKE.
    driver_.retype(w.txt_catalogos, "XYZ_2300_\n");
    EXPECT_EQ(series(w), (std::vector<std::string>{"FXYZ123007", "KXYZ123001", "MXYZ123009", "ZXYZ123008"}));
    driver_.retype(w.txt_catalogos, "K%3001\n");
    EXPECT_EQ(series(w), std::vector<std::string>{"KXYZ123001"});
    driver_.close(w);
  });
  EXPECT_EQ(numinv2_, 0);
}

TEST_F(SelectorUsadas, APickHandsTheUnitBackAndAClosedPickerHandsBackNothing) {
  exec("INSERT INTO v_usadas (numinv1, numinv2, numserie, estado, descrip1, marca, anomod, totald) VALUES"
       " (7, 12345, 'KNAFK411AK5050502', 'R', 'FORTE SEDAN 2018', 'KIA', 2018, 168500)");
  abre([&](frm_ver_usadas& w) {
    // Before any search, and before a row is current, a pick does nothing.
    driver_.dblClick(w.lst_unidad);
    driver_.press(w.lst_unidad, forms::vbKeyReturn);
    driver_.type(w.txt_catalogos, "AK5050\n");
    driver_.dblClick(w.lst_unidad);
    EXPECT_TRUE(w.isLoaded());
    driver_.choose(w.lst_unidad, 0);
    driver_.dblClick(w.lst_unidad);
  });
  EXPECT_FALSE(forms::instance<frm_ver_usadas>().isLoaded());
  EXPECT_EQ(numinv1_, 7);
  EXPECT_EQ(numinv2_, 12345);
  // What the editor then does with it.
  v_usadas unidad;
  ASSERT_TRUE(unidad.Trae(numinv1_, numinv2_));
  EXPECT_EQ(unidad.Marca + " " + std::to_string(unidad.anomod) + " " + unidad.NumSerie + " " + unidad.DESCRIP1,
            "KIA 2018 KNAFK411AK5050502 FORTE SEDAN 2018");

  // The next opening starts empty, and closing it hands back nothing: with no button of its own,
  // Escape closes it as its close box does.
  abre([&](frm_ver_usadas& w) {
    EXPECT_EQ(w.txt_catalogos.Text(), "");
    EXPECT_EQ(w.lst_unidad.rowCount(), 0);
    EXPECT_EQ(w.iNuminv1, 0);
    EXPECT_EQ(w.iNuminv2, 0);
    EXPECT_TRUE(driver_.pressEscape(w));
    EXPECT_FALSE(w.isLoaded());
  });
  EXPECT_EQ(numinv1_, 0);
  EXPECT_EQ(numinv2_, 0);

  // Enter on a row picks it too, also from a list kept after a search without matches.
  abre([&](frm_ver_usadas& w) {
    driver_.type(w.txt_catalogos, "XYZ123\n");
    driver_.expectBox(kNinguno, forms::vbInformation);
    driver_.retype(w.txt_catalogos, "NOEXISTE\n");
    driver_.choose(w.lst_unidad, 1);  // KXYZ123001
    driver_.press(w.lst_unidad, forms::vbKeyReturn);
  });
  EXPECT_EQ(numinv1_, 7);
  EXPECT_EQ(numinv2_, 1);
}

TEST_F(SelectorUsadas, AFailingSearchIsShownAndThePickerStaysUsable) {
  abre([&](frm_ver_usadas& w) {
    exec("ALTER TABLE v_fact_f RENAME TO v_fact_f_fuera");
    driver_.answer(forms::vbOK);
    driver_.type(w.txt_catalogos, "XYZ123\n");
    EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_EQ(w.lst_unidad.rowCount(), 0);

    exec("ALTER TABLE v_fact_f_fuera RENAME TO v_fact_f");
    driver_.press(w.txt_catalogos, forms::vbKeyReturn);
    EXPECT_EQ(w.lst_unidad.rowCount(), 4);
    driver_.choose(w.lst_unidad, 0);
    driver_.dblClick(w.lst_unidad);
  });
  EXPECT_EQ(numinv2_, 7);
}

}  // namespace

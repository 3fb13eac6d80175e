// The price-list window as the catalogue user keeps a list in 2019: the header stored or loaded,
// then the eight prices of a model and version added, shown again, deleted; the checks of the
// model and version fields and the boxes' titles.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "catalogs/frm_listprecio.h"
#include "core/login_state.h"
#include "platform/vb/strings.h"
#include "tests/catalogs/fixture.h"

namespace {

using zen::testing::Catalogos;

// The fixture seeds model 9 ABC with versions A and B and model 9 XY with none. Tests open the
// window with abre. caja sets the answer to the next box and records its text and icon in
// esperadas_. revisaCajas then walks the recorded boxes in order, matching each expected prompt
// once and checking its title and icon. It fails if an expected box never appeared. nuevaLista
// stores a new header and returns the number the window then shows, eligeModelo picks 9 ABC
// through the combo, and precios reads the eight price fields.
class ListaPrecios : public Catalogos {
 protected:
  void SetUp() override {
    Catalogos::SetUp();
    driver_.setNow(*vb::Date::fromParts(2019, 6, 14, 10, 0));
    exec("INSERT INTO v_modelo (numero, clave, descrip) VALUES (9, 'ABC', 'SEDAN'), (9, 'XY', 'CAMIONETA');"
         "INSERT INTO v_presen (clave_num, clave_alf, present, descrip) VALUES (9, 'ABC', 'A', 'SEDAN BASE'),"
         " (9, 'ABC', 'B', 'SEDAN LUJO')");
  }
  frm_ListPrecio& abre() {
    auto& w = forms::get<frm_ListPrecio>();
    w.Show();
    return w;
  }
  // The box that shows next: its text, icon and the window's title; `boton` answers it.
  void caja(const std::string& texto, int icono, int boton = forms::vbOK) {
    driver_.answer(boton, texto);
    esperadas_.push_back({texto, icono});
  }
  void revisaCajas() {
    std::size_t i = 0;
    for (const auto& b : driver_.boxes()) {
      // Boxes not expected are skipped, but the expected ones must appear in the order caja
      // recorded them.
      if (i < esperadas_.size() && b.prompt == esperadas_[i].first) {
        EXPECT_EQ(b.title, "Grupo Brimtal") << b.prompt;
        EXPECT_EQ(b.icon, esperadas_[i].second) << b.prompt;
        ++i;
      }
    }
    EXPECT_EQ(i, esperadas_.size());
  }
  // A new list stored from the header: its number.
  std::int32_t nuevaLista(frm_ListPrecio& w, const std::string& referencia, const char* status) {
    // List number 0 with Tab puts the header in new mode.
    driver_.type(w.numeros[0], "0\t");
    driver_.type(w.txt_catalogos[0], referencia);
    driver_.pickDate(w.Fecha[0], vb::Variant(*vb::Date::fromParts(2019, 1, 1)));
    driver_.pickDate(w.Fecha[1], vb::Variant(*vb::Date::fromParts(2019, 12, 31)));
    if (status) driver_.choose(w.cmb_status, status);
    caja("Desea Agregar la Nueva Lista de Precios?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_lista[2]);
    // The window shows the number the store assigned, read back as a long.
    return vb::CLng(w.numeros[0].Value());
  }
  void eligeModelo(frm_ListPrecio& w) {
    driver_.type(w.models, "sed");
    driver_.openList(w.models);
    driver_.choose(w.models, "9-ABC - SEDAN");
  }
  std::vector<std::string> precios(const frm_ListPrecio& w) const {
    std::vector<std::string> r;
    // Indices 1 to 8 are the prices; index 0 is the list number.
    for (int k = 1; k <= 8; ++k) r.push_back(w.numeros[k].Text());
    return r;
  }

  std::vector<std::pair<std::string, int>> esperadas_;
};

// The window opens in "Lista"; Tab then goes through the header in its order, "Status" last.
TEST_F(ListaPrecios, TheWindowOpensInTheListNumberAndTabGoesThroughTheHeader) {
  auto& w = abre();
  EXPECT_TRUE(w.numeros[0].hasFocus());
  driver_.type(w.numeros[0], "0\t");
  EXPECT_EQ(w.frm_encabezado.Caption(), "Nueva");
  EXPECT_TRUE(w.txt_catalogos[0].hasFocus());
  for (forms::Control* siguiente : std::initializer_list<forms::Control*>{&w.Fecha[0], &w.Fecha[1], &w.cmb_status,
                                                                           &w.cmd_lista[2]}) {
    // Each Tab moves focus to the next header control, ending on the store button.
    driver_.pressTab(w);
    EXPECT_TRUE(siguiente->hasFocus()) << siguiente->qualifiedName();
  }
}

TEST_F(ListaPrecios, ANewListIsStoredAndItsPricesAddedShownAndDeleted) {
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Lista de Precios");
  EXPECT_FALSE(w.frm_precios.Enabled());
  driver_.type(w.numeros[0], "0\t");
  EXPECT_EQ(w.frm_encabezado.Caption(), "Nueva");

  const std::int32_t lista = nuevaLista(w, "promo1", "A - Activa");
  EXPECT_GT(lista, 0);
  // promo1 is stored uppercased, the dates as picked, and the status as the letter A from the
  // chosen line.
  EXPECT_EQ(valor("SELECT count(*) || '|' || max(numlist) || '|' || max(referencia) || '|' || max(vigini) || '|' ||"
                  " max(vigfin) || '|' || max(status) FROM v_preclist_e"),
            "1|" + std::to_string(lista) + "|PROMO1|2019-01-01|2019-12-31|A");
  // Once stored, the header is locked, the prices open, the store button hides, the new-list
  // button shows and focus moves to the model field.
  EXPECT_EQ(w.frm_encabezado.Caption(), "Existe");
  EXPECT_FALSE(w.frm_encabezado.Enabled());
  EXPECT_TRUE(w.frm_precios.Enabled());
  EXPECT_FALSE(w.cmd_lista[2].Visible());
  EXPECT_TRUE(w.cmd_lista[3].Visible());
  EXPECT_TRUE(w.msk_catalogos.hasFocus());

  eligeModelo(w);
  // The masked field holds the year zero-padded to 09, then the key right-aligned in eight
  // characters, five spaces then ABC.
  EXPECT_EQ(vb::Left(w.msk_catalogos.ClipText(), 2), "09");
  EXPECT_EQ(vb::Mid(w.msk_catalogos.ClipText(), 3), "     ABC");
  EXPECT_EQ(w.models.Text(), "SEDAN");
  EXPECT_TRUE(w.txt_catalogos[1].hasFocus());

  driver_.type(w.txt_catalogos[1], "a\t");
  EXPECT_EQ(w.lbl_movs[3].Caption(), "SEDAN BASE");
  EXPECT_EQ(w.frm_precios.Caption(), "Nuevo");
  // A version with no prices starts as Nuevo with all eight at 0.00.
  EXPECT_EQ(precios(w), std::vector<std::string>(8, "0.00"));

  // The fourth amount is empty and stored as a null pminimo; the eighth, 1.5, comes back with four
  // decimals.
  const char* montos[] = {"250000", "260000", "240000", "", "245000", "235000", "230000", "1.5"};
  for (int k = 1; k <= 8; ++k) {
    if (*montos[k - 1])
      driver_.retype(w.numeros[k], montos[k - 1]);
    else
      driver_.clear(w.numeros[k]);  // "P. Minimo" left empty
  }
  driver_.click(w.cmd_lista[0]);
  // Only the first, fourth and eighth prices are read: plista, pminimo and potro.
  EXPECT_EQ(valor("SELECT numero || '|' || clave || '|' || paquete || '|' || plista || '|' || coalesce(pminimo::text,"
                  " 'null') || '|' || potro FROM v_preclist_p"),
            "9|ABC|A|250000.0000|null|1.5000");
  // The price part cleared, the header kept.
  EXPECT_EQ(w.msk_catalogos.ClipText(), "");
  EXPECT_EQ(w.txt_catalogos[1].Text(), "");
  EXPECT_EQ(w.frm_precios.Caption(), "");
  EXPECT_EQ(precios(w), std::vector<std::string>(8, "0.00"));
  EXPECT_EQ(vb::CLng(w.numeros[0].Value()), lista);
  EXPECT_EQ(w.txt_catalogos[0].Text(), "PROMO1");

  eligeModelo(w);
  driver_.type(w.txt_catalogos[1], "a\t");
  EXPECT_EQ(w.frm_precios.Caption(), "Existe");
  // The loaded prices show thousands separators and two decimals, and the null fourth shows empty.
  EXPECT_EQ(w.numeros[1].Text(), "250,000.00");
  EXPECT_EQ(w.numeros[4].Text(), "");
  EXPECT_EQ(w.numeros[8].Text(), "1.50");

  caja("Desea Eliminar los precios de este Modelo y Presentación?", forms::vbQuestion, forms::vbYes);
  // The delete removes the rows but leaves the prices and the Existe caption on screen.
  driver_.click(w.cmd_lista[5]);
  EXPECT_EQ(valor("SELECT count(*) FROM v_preclist_p"), "0");
  EXPECT_EQ(w.frm_precios.Caption(), "Existe");
  EXPECT_EQ(w.numeros[1].Text(), "250,000.00");

  // Another version zeroes the prices before its own are looked up.
  driver_.retype(w.txt_catalogos[1], "b");
  EXPECT_EQ(precios(w), std::vector<std::string>(8, "0.00"));
  EXPECT_EQ(w.frm_precios.Caption(), "");
  revisaCajas();
  driver_.pressEscape(w);
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(ListaPrecios, AHeaderIsStoredAsTypedAndAnExistingOneLoadedAndChanged) {
  auto& w = abre();
  const std::int32_t lista = nuevaLista(w, "o'neil", nullptr);
  // The quote is stored as typed and uppercased, and no chosen status stores an empty status of
  // length 0.
  EXPECT_EQ(valor("SELECT referencia || '|' || status || '|' || length(status) FROM v_preclist_e"), "O'NEIL||0");

  driver_.click(w.cmd_lista[3]);  // a new list
  EXPECT_TRUE(w.frm_encabezado.Enabled());
  EXPECT_FALSE(w.frm_precios.Enabled());
  EXPECT_EQ(vb::CLng(w.numeros[0].Value()), 0);
  EXPECT_TRUE(w.numeros[0].hasFocus());

  // Retyping the stored number loads that header.
  driver_.retype(w.numeros[0], std::to_string(lista) + "\t");
  EXPECT_EQ(w.frm_encabezado.Caption(), "Existe");
  EXPECT_EQ(w.txt_catalogos[0].Text(), "O'NEIL");
  EXPECT_EQ(w.Fecha[1].Value().toDate(), *vb::Date::fromParts(2019, 12, 31));
  driver_.choose(w.cmb_status, "I - Inactiva");
  caja("Desea Modificar la Lista?", forms::vbQuestion, forms::vbYes);
  driver_.click(w.cmd_lista[2]);
  // Still one header, now with status I: the second store modified the row and did not insert
  // another.
  EXPECT_EQ(valor("SELECT count(*) || '|' || max(status) FROM v_preclist_e"), "1|I");
  EXPECT_TRUE(w.frm_precios.Enabled());
  revisaCajas();
  w.Unload();
}

TEST_F(ListaPrecios, AMissingListNumberIsRefusedAndTheDatesAndStatusReset) {
  auto& w = abre();
  driver_.type(w.txt_catalogos[0], "VIEJA");
  driver_.choose(w.cmb_status, "A - Activa");
  driver_.pickDate(w.Fecha[0], vb::Variant(*vb::Date::fromParts(2019, 1, 1)));
  caja("No se encontro el No. de Lista", forms::vbInformation);
  // 77 is not a list: the number goes back to 0, the start date to the clock's day and the status
  // to no selection, while the reference stays.
  driver_.retype(w.numeros[0], "77\t");
  EXPECT_EQ(vb::CLng(w.numeros[0].Value()), 0);
  EXPECT_EQ(w.Fecha[0].Value().toDate(), *vb::Date::fromParts(2019, 6, 14));
  EXPECT_EQ(w.cmb_status.ListIndex(), -1);
  EXPECT_EQ(w.txt_catalogos[0].Text(), "VIEJA");
  EXPECT_TRUE(w.numeros[0].hasFocus());
  revisaCajas();
  w.Unload();
}

TEST_F(ListaPrecios, AHeaderTheDatabaseRefusesLeavesTheHeaderOpenAndThePricesLocked) {
  // The check rejects MALA; the typed mala reaches it uppercased, so the header store is refused.
  exec("ALTER TABLE v_preclist_e ADD CONSTRAINT sin_malas CHECK (referencia <> 'MALA')");
  auto& w = abre();
  driver_.type(w.numeros[0], "0\t");
  driver_.type(w.txt_catalogos[0], "mala");
  caja("Desea Agregar la Nueva Lista de Precios?", forms::vbQuestion, forms::vbYes);
  driver_.answer(forms::vbOK);  // the cursor layer's box
  driver_.click(w.cmd_lista[2]);
  // The error shown names the violated constraint.
  EXPECT_NE(driver_.lastBox().prompt.find("sin_malas"), std::string::npos) << driver_.lastBox().prompt;
  EXPECT_EQ(valor("SELECT count(*) FROM v_preclist_e"), "0");
  // The header stays open, the prices stay locked, the store button stays visible and the number
  // stays 0.
  EXPECT_TRUE(w.frm_encabezado.Enabled());
  EXPECT_FALSE(w.frm_precios.Enabled());
  EXPECT_TRUE(w.cmd_lista[2].Visible());
  EXPECT_EQ(vb::CLng(w.numeros[0].Value()), 0);
  w.Unload();
}

TEST_F(ListaPrecios, TheModelAndVersionChecksTellWhatIsMissingWithTheirOwnBoxes) {
  auto& w = abre();
  nuevaLista(w, "LISTA", "A - Activa");
  struct Caso {
    const char* que;
    std::function<void()> haz;
    const char* texto;
    int icono;
  };
  // Each case raises one box, in order, with its own text and icon.
  const std::vector<Caso> casos{
      {"the year alone", [&] { driver_.type(w.msk_catalogos, "09\t"); }, "Clave Incorrecta...", forms::vbCritical},
      {"a model that does not exist", [&] { driver_.retype(w.msk_catalogos, "09ZZZ\t"); },
       "Introduzca un Modelo Existente...", forms::vbExclamation},
      {"a version that does not exist",
       [&] {
         driver_.retype(w.msk_catalogos, "09ABC\t");
         driver_.type(w.txt_catalogos[1], "z\t");
       },
       "La Presentación No Existe.", forms::vbInformation},
      {"Agregar without a model",
       [&] {
         driver_.clear(w.msk_catalogos);
         driver_.click(w.cmd_lista[0]);
       },
       "Falta Información...", forms::vbInformation},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The box is set before the action that raises it, so revisaCajas can check all four in order
    // at the end.
    caja(c.texto, c.icono);
    c.haz();
  }
  // After Agregar without a model, the model field is empty and has focus again.
  EXPECT_EQ(w.msk_catalogos.ClipText(), "");
  EXPECT_TRUE(w.msk_catalogos.hasFocus());
  // None of the checks stored a price row.
  EXPECT_EQ(valor("SELECT count(*) FROM v_preclist_p"), "0");
  revisaCajas();
  w.Unload();
}

}  // namespace

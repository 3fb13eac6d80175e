/*
 * Exercises the shared window helpers of Publico and Vizavaz_var on a headless desktop. They cover
 * centring on the work area, clearing a run of control-array elements, selecting a field's text on
 * entry, filtering keys, choosing a combo item by prefix, numbering grid rows and the not-found
 * message. Tests that touch a window first build a Driver, then take the frm_captura instance from
 * forms::get. Typing goes through Driver::type, which fires the KeyPress and GotFocus handlers
 * that frm_captura's constructor assigns, so those handlers are what the typing tests observe.
 */
#include "core/formas.h"

#include <gtest/gtest.h>

#include "core/reloj.h"
#include "platform/forms/testing/driver.h"
#include "platform/vb/strings.h"

namespace {

using forms::testing::Driver;

// A capture window with the kinds of fields the helpers work on.
class frm_captura : public forms::Form {
 public:
  // Each of these control arrays gets elements 0 to 2 in the constructor. The clearing test relies
  // on element 3 being absent.
  forms::ControlArray<forms::TextBox> txt_catalogos{this, "txt_catalogos"};
  forms::ControlArray<forms::Label> lbl_catalogos{this, "lbl_catalogos"};
  forms::ControlArray<forms::NumberBox> num_catalogos{this, "num_catalogos"};
  forms::ControlArray<forms::DateBox> fec_catalogos{this, "fec_catalogos"};
  forms::ControlArray<forms::CheckBox> chk_catalogos{this, "chk_catalogos"};
  forms::TextBox txt_sexo{this, "txt_sexo"};
  forms::TextBox txt_clave{this, "txt_clave"};
  forms::Label lbl_nombre{this, "lbl_nombre"};
  // This field is shown in the format "#,##0.00", so its Text is the formatted number. The
  // selection tests compare against Len(Text) for that reason.
  forms::NumberBox num_importe{this, "num_importe", "#,##0.00"};
  forms::ComboBox cmb_sucursal{this, "cmb_sucursal"};
  forms::ComboBox cmb_lista{this, "cmb_lista", forms::vbComboDropdownList};
  forms::Grid grd_lineas{this, "grd_lineas"};

  frm_captura() : Form("frm_captura") {
    Width(6000);
    Height(4500);
    // Each element of the five arrays goes in its own row, with the arrays spread over columns 0
    // to 4.
    for (int i = 0; i < 3; ++i) {
      txt_catalogos.add(i, this).place(i, 0);
      lbl_catalogos.add(i, this).place(i, 1);
      num_catalogos.add(i, this).place(i, 2);
      fec_catalogos.add(i, this).place(i, 3);
      chk_catalogos.add(i, this, "marca").place(i, 4);
    }
    txt_sexo.place(4, 0);
    txt_clave.place(5, 0);
    lbl_nombre.place(5, 1);
    num_importe.place(6, 0);
    cmb_sucursal.place(7, 0);
    cmb_lista.place(8, 0);
    grd_lineas.place(9, 0);
    // The handler replaces the key with FiltraTecla's result. A result of zero drops the key, and
    // a capital letter is inserted in place of a lower-case one.
    txt_sexo.KeyPress = [](int& keyAscii) { keyAscii = Vizavaz_var::FiltraTecla("FfMm", keyAscii); };
    txt_clave.KeyPress = [](int& keyAscii) { keyAscii = Vizavaz_var::FiltraTecla("SN", keyAscii); };
    // Entering either field selects its whole text through SeleccionaTexto.
    txt_clave.GotFocus = [this] { Vizavaz_var::SeleccionaTexto(txt_clave); };
    num_importe.GotFocus = [this] { Vizavaz_var::SeleccionaTexto(num_importe); };
  }
  void Form_Load() override { Publico::CentraForma(*this); }
};

// Both combos get the same three items in the same order, one editable and one a drop-down list,
// so each BuscaCombo case can compare the two kinds.
void llenaCombos(frm_captura& w) {
  for (const char* item : {"01 - MATRIZ", "02 - NORTE", "10 - SUR"}) {
    w.cmb_sucursal.AddItem(item);
    w.cmb_lista.AddItem(item);
  }
}

}  // namespace

// The area's fields are left, top, width and height, and the result is the area's left plus half
// the spare width, truncated. For example, (15001 - 6000) / 2 = 4500.5 becomes 4500, giving a left
// of 4800. With a window wider than the area, (5000 - 6001) / 2 = -500.5 becomes -500. The size is
// never changed.
TEST(CentraForma, CentresOnTheWorkAreaWithTruncatedHalves) {
  Driver d;
  struct Case {
    forms::Area area;
    int width, height, left, top;
  } cases[] = {
      {{0, 0, 15360, 11520}, 6000, 4500, 4680, 3510},
      {{300, 450, 15001, 11001}, 6000, 4500, 300 + 4500, 450 + 3250},  // odd differences truncate
      {{0, 0, 5000, 4000}, 6001, 4501, -500, -250},                     // wider than the area: towards zero
  };
  for (const auto& c : cases) {
    d.desktop().area = c.area;
    auto& w = forms::get<frm_captura>();
    w.Move(0, 0, c.width, c.height);
    Publico::CentraForma(w);
    EXPECT_EQ(w.Left(), c.left);
    EXPECT_EQ(w.Top(), c.top);
    EXPECT_EQ(w.Width(), c.width);
    EXPECT_EQ(w.Height(), c.height);
  }
  // With a zero work area, CentraForma leaves the position as it was.
  d.desktop().area = {0, 0, 0, 0};  // no work area: the window stays where it is
  auto& w = forms::get<frm_captura>();
  w.Move(123, 456);
  Publico::CentraForma(w);
  EXPECT_EQ(w.Left(), 123);
  EXPECT_EQ(w.Top(), 456);
}

// The first argument is the end index (excluded) and the last is the start. So (3, ..., 1) clears
// elements 1 and 2, (2, ..., 0) clears 0 and 1, and a range reaching a missing element throws. The
// sample's kind decides the clearing: text and caption become empty, a number becomes 0, and a
// date becomes the driver's date.
TEST(LimpiaControles, ClearsTheElementsByTheSamplesKind) {
  Driver d;
  d.setNow(*vb::Date::fromParts(2024, 3, 5, 9, 30));
  auto& w = forms::get<frm_captura>();
  for (int i = 0; i < 3; ++i) {
    w.txt_catalogos[i].Text("texto");
    w.lbl_catalogos[i].Caption("etiqueta");
    w.num_catalogos[i].Value(vb::Variant(1500));
    w.fec_catalogos[i].Value(vb::Variant(*vb::Date::fromParts(2020, 1, 1)));
    w.chk_catalogos[i].Value(1);
  }
  Vizavaz_var::LimpiaControles(3, w.txt_catalogos[0], w.txt_catalogos, 1);
  EXPECT_EQ(w.txt_catalogos[0].Text(), "texto");
  EXPECT_EQ(w.txt_catalogos[1].Text(), "");
  EXPECT_EQ(w.txt_catalogos[2].Text(), "");
  Vizavaz_var::LimpiaControles(2, w.lbl_catalogos[0], w.lbl_catalogos, 0);
  EXPECT_EQ(w.lbl_catalogos[0].Caption(), "");
  EXPECT_EQ(w.lbl_catalogos[1].Caption(), "");
  EXPECT_EQ(w.lbl_catalogos[2].Caption(), "etiqueta");
  Vizavaz_var::LimpiaControles(3, w.num_catalogos[0], w.num_catalogos, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.num_catalogos[i].Value().toDouble(), 0.0);
  Vizavaz_var::LimpiaControles(3, w.fec_catalogos[0], w.fec_catalogos, 0);
  // The driver's clock says 2024-03-05 9:30, and cleared dates hold that day without the time.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.fec_catalogos[i].Value().toDate(), *vb::Date::fromParts(2024, 3, 5));
  // A check box is a kind LimpiaControles does not clear, so its value 1 stays.
  Vizavaz_var::LimpiaControles(3, w.chk_catalogos[0], w.chk_catalogos, 0);  // a kind it leaves alone
  EXPECT_EQ(w.chk_catalogos[2].Value(), 1);
  Vizavaz_var::LimpiaControles(0, w.txt_catalogos[0], w.txt_catalogos, 0);
  EXPECT_EQ(w.txt_catalogos[0].Text(), "texto");
  EXPECT_ANY_THROW(Vizavaz_var::LimpiaControles(4, w.txt_catalogos[0], w.txt_catalogos, 0));  // no element 3
}

TEST(SeleccionaTexto, SelectsTheWholeFieldWhenAPersonEntersIt) {
  // Reached with Tab: a click would put the caret where the mouse is, after GotFocus.
  Driver d;
  auto& w = forms::get<frm_captura>();
  w.Show();
  w.txt_clave.Text("ABCDE");
  w.num_importe.Value(vb::Variant(1500));
  // Typing an empty string moves the focus into the field, which fires GotFocus without sending
  // any keys.
  ASSERT_TRUE(d.type(w.txt_clave, ""));
  EXPECT_EQ(w.txt_clave.SelStart(), 0);
  EXPECT_EQ(w.txt_clave.SelLength(), 5);
  ASSERT_TRUE(d.type(w.num_importe, ""));
  EXPECT_EQ(w.num_importe.SelStart(), 0);
  EXPECT_EQ(w.num_importe.SelLength(), vb::Len(w.num_importe.Text()));
  EXPECT_GT(w.num_importe.SelLength(), 0);

  // A number field showing zero has its 0 selected as well: the first digit typed replaces it
  // (a 0 left in front of the caret made 1006 typed read 10060).
  ASSERT_TRUE(d.type(w.txt_clave, ""));
  w.num_importe.Value(vb::Variant(0));
  ASSERT_TRUE(d.type(w.num_importe, ""));
  EXPECT_EQ(w.num_importe.SelStart(), 0);
  EXPECT_EQ(w.num_importe.SelLength(), vb::Len(w.num_importe.Text()));
  ASSERT_TRUE(d.type(w.num_importe, "1006"));
  EXPECT_EQ(w.num_importe.Value(), vb::Variant(1006));
}

// The key is checked as typed against the allowed characters, then answered in capitals. So with
// "FfMm" the key 'f' gives 'F', while with "SN" the key 's' is dropped. Backspace (8) passes even
// with an empty list.
TEST(FiltraTecla, PassesAllowedKeysInCapitalsAndDropsTheRest) {
  struct Case {
    std::string permitidos;
    int key, result;
  } cases[] = {
      {"SN", 'S', 'S'}, {"SN", 's', 0},   {"SN", 'x', 0},   {"FfMm", 'f', 'F'}, {"FfMm", 'M', 'M'},
      {"", 'a', 0},     {"", 8, 8},       {"SN", 8, 8},     {"01234567890", '7', '7'}, {"01234567890", '-', 0},
      {"ñÑ", 0xF1, 0xD1},  // ñ comes out as Ñ
  };
  for (const auto& c : cases)
    EXPECT_EQ(Vizavaz_var::FiltraTecla(c.permitidos, c.key), c.result) << c.permitidos << " " << c.key;
}

TEST(FiltraTecla, FiltersWhatAPersonTypes) {
  Driver d;
  auto& w = forms::get<frm_captura>();
  w.Show();
  // "fxMm1" becomes "FMM": f is raised to F, x and 1 are dropped, and m is raised to M.
  ASSERT_TRUE(d.type(w.txt_sexo, "fxMm1"));
  EXPECT_EQ(w.txt_sexo.Text(), "FMM");
  ASSERT_TRUE(d.type(w.txt_sexo, "\b"));
  EXPECT_EQ(w.txt_sexo.Text(), "FM");
  // With "SN" only the capitals pass, so "sSnN" keeps S and N.
  ASSERT_TRUE(d.type(w.txt_clave, "sSnN"));
  EXPECT_EQ(w.txt_clave.Text(), "SN");
}

// The text's trailing spaces are trimmed, and the first item in list order that begins with it is
// chosen, matching case exactly. For example, "0" picks 01 - MATRIZ. When nothing matches, the
// drop-down list is left with -1 and the editable combo shows the trimmed text.
TEST(BuscaCombo, ChoosesTheFirstItemThatBeginsWithTheText) {
  Driver d;
  auto& w = forms::get<frm_captura>();
  llenaCombos(w);
  struct Case {
    std::string texto;
    int editable, lista;  // chosen item in each combo; -2: left to the combo (see below)
    std::string editText;
  } cases[] = {
      {"02   ", 1, 1, "02 - NORTE"},
      {"0", 0, 0, "01 - MATRIZ"},
      {"10 - SUR", 2, 2, "10 - SUR"},
      // Exact case: nothing matches. The editable combo then takes the text as its edit text, and
      // the combo itself may match that text to an item the way a combo does.
      {"01 - matriz", -2, -1, "01 - matriz"},
      {"99  ", -1, -1, "99"},
      {"", -1, -1, ""},
  };
  for (const auto& c : cases) {
    // Both combos are reset to item 0 before each case, so a case that expects -1 proves that
    // BuscaCombo cleared the choice.
    w.cmb_sucursal.ListIndex(0);
    w.cmb_lista.ListIndex(0);
    Publico::BuscaCombo(w.cmb_sucursal, c.texto);
    Publico::BuscaCombo(w.cmb_lista, c.texto);
    if (c.editable != -2) {
      EXPECT_EQ(w.cmb_sucursal.ListIndex(), c.editable) << "'" << c.texto << "'";
    }
    EXPECT_EQ(w.cmb_lista.ListIndex(), c.lista) << "'" << c.texto << "'";
    EXPECT_EQ(w.cmb_sucursal.Text(), c.editText) << "'" << c.texto << "'";
  }
  // An emptied editable combo still takes the trimmed text.
  w.cmb_sucursal.Clear();
  Publico::BuscaCombo(w.cmb_sucursal, "01 ");
  EXPECT_EQ(w.cmb_sucursal.ListIndex(), -1);
  EXPECT_EQ(w.cmb_sucursal.Text(), "01");
}

TEST(NumeraRenglones, WritesEachRowsPositionIntoColumnZero) {
  Driver d;
  auto& w = forms::get<frm_captura>();
  // The array has rows 0 to 2 and columns 0 to 1, as the indices used below show. Only cell (1,1)
  // is given a value, to check that columns other than 0 are left alone.
  auto arreglo = std::make_shared<forms::XArray>(0, 2, 0, 1);
  (*arreglo)(1, 1) = vb::Variant("b");
  w.grd_lineas.Array(arreglo);
  // The grid is bound to the array before numbering.
  w.grd_lineas.ReBind();
  // Row r gets r + 1 in column 0, so the rows read 1, 2 and 3.
  Vizavaz_var::NumeraRenglones(w.grd_lineas, *arreglo);
  EXPECT_EQ((*arreglo)(0, 0).toLong(), 1);
  EXPECT_EQ((*arreglo)(1, 0).toLong(), 2);
  EXPECT_EQ((*arreglo)(2, 0).toLong(), 3);
  EXPECT_EQ((*arreglo)(1, 1).toString(), "b");
  // An array with rows 0 to -1 has no rows, and numbering it does nothing and does not fail.
  forms::XArray vacio(0, -1, 0, 1);
  Vizavaz_var::NumeraRenglones(w.grd_lineas, vacio);
  EXPECT_EQ(vacio.Count(1), 0);
}

TEST(NoEncontrado, TellsThePersonAndEmptiesTheKeyField) {
  Driver d;
  auto& w = forms::get<frm_captura>();
  w.Show();
  ASSERT_TRUE(d.type(w.txt_clave, "S"));
  w.lbl_nombre.Caption("ANTERIOR");
  // The OK answer is queued before the call, so the box NoEncontrado shows gets answered.
  d.answer(forms::vbOK, "No encontré el registro");
  // The focus is first moved away so that hasFocus below proves NoEncontrado put it back on the
  // key field.
  ASSERT_TRUE(d.focus(w.num_importe));
  Vizavaz_var::NoEncontrado(w.txt_clave, w.lbl_nombre);
  EXPECT_EQ(d.lastBox().title, "Velquor");
  EXPECT_EQ(d.lastBox().icon, forms::vbInformation);
  EXPECT_EQ(w.txt_clave.Text(), "");
  EXPECT_TRUE(w.txt_clave.hasFocus());
  EXPECT_EQ(w.lbl_nombre.Caption(), "");

  // A field that cannot take the focus: the other steps still run.
  w.txt_clave.Text("S");
  w.lbl_nombre.Caption("OTRA");
  // A disabled field cannot take the focus, but the text and the label are still emptied.
  w.txt_clave.Enabled(false);
  d.answer(forms::vbOK, "No encontré el registro");
  Vizavaz_var::NoEncontrado(w.txt_clave, w.lbl_nombre);
  EXPECT_EQ(w.txt_clave.Text(), "");
  EXPECT_EQ(w.lbl_nombre.Caption(), "");
}

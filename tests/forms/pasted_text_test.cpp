// What a box holds of a pasted text: a text box, an editable combo and a masked box without a
// mask take the hostile texts as an edit control can hold them (no NUL, a lone surrogate one
// replacement character), cut to the box's MaxLength, and raise Change once.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/testing/driver.h"
#include "tests/support/hostile_texts.h"

using namespace forms;
using forms::testing::Driver;
using zen::testing::enCaja;
using zen::testing::kTextosHostiles;

namespace {

class frm_pegado : public Form {
 public:
  TextBox txt_libre{this, "txt_libre"};
  TextBox txt_corta{this, "txt_corta"};
  ComboBox cmb_nombre{this, "cmb_nombre", vbComboDropdown};
  MaskEdBox msk_libre{this, "msk_libre"};
  int cambios = 0;

  frm_pegado() : Form("frm_pegado") {
    txt_corta.MaxLength(8);
    txt_libre.Change = [this] { ++cambios; };
  }
};

TEST(PastedText, EachBoxHoldsWhatAnEditControlCanOfTheHostileTexts) {
  for (const auto& t : kTextosHostiles) {
    SCOPED_TRACE(t.nombre);
    Driver d;
    auto& w = get<frm_pegado>();
    w.Show();
    ASSERT_TRUE(d.paste(w.txt_libre, t.texto));
    ASSERT_TRUE(d.paste(w.txt_corta, t.texto));
    ASSERT_TRUE(d.paste(w.cmb_nombre, t.texto));
    ASSERT_TRUE(d.paste(w.msk_libre, t.texto));
    EXPECT_EQ(w.txt_libre.Text(), t.caja);
    EXPECT_EQ(w.txt_corta.Text(), enCaja(t, 8));
    EXPECT_EQ(w.cmb_nombre.Text(), t.caja);
    EXPECT_EQ(w.msk_libre.Text(), t.caja);
    EXPECT_EQ(w.cambios, 1);
    EXPECT_EQ(w.txt_libre.SelStart(), static_cast<int>(vb::Len(t.caja)));
  }
}

TEST(PastedText, NothingButNulsChangesNothingAndBrokenSequencesBecomeOneCharacterEach) {
  Driver d;
  auto& w = get<frm_pegado>();
  w.Show();
  ASSERT_TRUE(d.paste(w.txt_libre, std::string("\0\0", 2)));
  EXPECT_EQ(w.txt_libre.Text(), "");
  EXPECT_EQ(w.cambios, 0);
  // A sequence cut short, a stray continuation byte, an overlong "/", a code point past U+10FFFF.
  ASSERT_TRUE(d.paste(w.txt_libre, "A\xE2\x82" "B\x80" "C\xC0\xAF" "D\xF4\x90\x80\x80"));
  EXPECT_EQ(w.txt_libre.Text(), "A\xEF\xBF\xBD" "B\xEF\xBF\xBD" "C\xEF\xBF\xBD" "D\xEF\xBF\xBD");
  EXPECT_EQ(vb::Len(w.txt_libre.Text()), 8);
}

}  // namespace

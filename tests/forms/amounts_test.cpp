// Amounts in number boxes: what a person types or code sets is held exactly, and the windows'
// arithmetic on it (through Currency) does not drift.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/testing/driver.h"
#include "platform/vb/strings.h"

using namespace forms;
using forms::testing::Driver;
using vb::Currency;
using vb::Variant;

namespace {

Currency cur(const char* text) { return *Currency::parse(text); }

class frm_importes : public Form {
 public:
  NumberBox num_precio{this, "num_precio", "#,##0.00"};
  NumberBox num_amplio{this, "num_amplio"};  // the whole Currency range, shown unformatted
  TextBox txt_otro{this, "txt_otro"};
  CommandButton cmd_agregar{this, "cmd_agregar", "&Agregar"};
  Label lbl_total{this, "lbl_total"};
  Currency total;
  int cambios = 0;

  frm_importes() : Form("frm_importes") {
    num_amplio.MinValue(-1e15).MaxValue(1e15);
    num_amplio.Change = [this] { ++cambios; };
    cmd_agregar.Click = [this] {
      total += vb::CCur(num_precio.Value());
      lbl_total.Caption(vb::Format(Variant(total), "#,##0.00"));
    };
  }
};

// What the box holds: a Currency, a Double or Null.
struct Held {
  vb::VarType type;
  Currency currency{};
  double number = 0;
};
Held exact(const char* amount) { return {vb::VarType::Currency, cur(amount)}; }
Held inexact(double d) { return {vb::VarType::Double, {}, d}; }
const Held kNull{vb::VarType::Null};

void expectHeld(const Variant& v, const Held& h) {
  ASSERT_EQ(v.type(), h.type);
  if (h.type == vb::VarType::Currency) {
    EXPECT_EQ(v.toCurrency().toString(), h.currency.toString());
  } else if (h.type == vb::VarType::Double) {
    EXPECT_EQ(v.toDouble(), h.number);
  }
}

bool typeable(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!(c >= '0' && c <= '9') && c != '.' && c != '-') return false;
  }
  return true;
}

TEST(NumberBoxAmounts, TypedAmountsAreHeldExactlyUpToFourDecimals) {
  struct Case {
    std::string text;
    Held held;
    const char* shown;  // once the focus has left (no format: the default text conversion)
  };
  const Case cases[] = {
      {"1,500.10", exact("1500.1"), "1500.1"},
      {"-1,500.10", exact("-1500.1"), "-1500.1"},
      {"  42.50  ", exact("42.5"), "42.5"},
      {"$25", exact("25"), "25"},
      {"0.0001", exact("0.0001"), "0.0001"},
      {"123456789012.3456", exact("123456789012.3456"), "123456789012.3456"},  // 16 digits
      {"1.50000", exact("1.5"), "1.5"},  // trailing zeros add no decimal
      {"-7.25", exact("-7.25"), "-7.25"},
      {"0", exact("0"), "0"},
      {"", kNull, ""},
      {"922,337,203,685,477.5807", exact("922337203685477.5807"), "922337203685477.5807"},
      {"-922,337,203,685,477.5808", exact("-922337203685477.5808"), "-922337203685477.5808"},
      // Beyond four decimals or beyond Currency's range: a Double, as before.
      {"1.23456", inexact(1.23456), "1.23456"},
      {"922337203685477.5808", inexact(922337203685477.5808), "922337203685478"},
  };
  Driver d;
  auto& w = get<frm_importes>();
  w.Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    w.num_amplio.Text(c.text);
    expectHeld(w.num_amplio.Value(), c.held);
    EXPECT_EQ(w.num_amplio.Text(), c.shown);
    if (typeable(c.text)) {  // and the same keys typed one by one
      w.num_amplio.Text("999");
      ASSERT_TRUE(d.retype(w.num_amplio, c.text));
      expectHeld(w.num_amplio.Value(), c.held);
      d.focus(w.txt_otro);
      expectHeld(w.num_amplio.Value(), c.held);
      EXPECT_EQ(w.num_amplio.Text(), c.shown);
    }
  }
}

TEST(NumberBoxAmounts, TheWindowsArithmeticOnTypedAmountsIsExact) {
  Driver d;
  auto& w = get<frm_importes>();
  w.Show();
  d.type(w.num_precio, "1500.10");
  d.focus(w.txt_otro);
  EXPECT_EQ(w.num_precio.Text(), "1,500.10");
  const Currency importe = vb::CCur(w.num_precio.Value()) * 3;
  EXPECT_EQ(importe, cur("4500.30"));
  EXPECT_EQ(vb::Format(Variant(importe), "#,##0.00"), "4,500.30");

  // Ten thousand dimes typed one after another add up to the exact thousand.
  w.total = Currency();
  for (int i = 0; i < 10'000; ++i) {
    d.retype(w.num_precio, "0.10");
    d.click(w.cmd_agregar);
  }
  EXPECT_EQ(w.total, Currency::fromInt(1000));
  EXPECT_EQ(w.lbl_total.Caption(), "1,000.00");
}

TEST(NumberBoxAmounts, ValuesSetByCodeShowAndReadBackUnchanged) {
  struct Case {
    const char* what;
    Variant value;
    Held held;
    const char* shown;        // by num_amplio, unformatted
    const char* shownPrecio;  // by num_precio, "#,##0.00"
  };
  const Case cases[] = {
      {"a Currency of four decimals", Variant(cur("1234.5678")), exact("1234.5678"), "1234.5678", "1,234.57"},
      {"the largest Currency", Variant(cur("922337203685477.5807")), exact("922337203685477.5807"),
       "922337203685477.5807", "922,337,203,685,477.58"},
      {"a negative Currency", Variant(cur("-0.0001")), exact("-0.0001"), "-0.0001", "0.00"},
      {"a Double of few decimals", Variant(1740.116), exact("1740.116"), "1740.116", "1,740.12"},
      {"a whole number", Variant(25), exact("25"), "25", "25.00"},
      {"a numeric text", Variant("  1500.10 "), exact("1500.1"), "1500.1", "1,500.10"},
      {"a Double of many decimals", Variant(1.0 / 3), inexact(1.0 / 3), "0.333333333333333", "0.33"},
      {"Null", Variant(vb::Null), kNull, "", ""},
  };
  Driver d;
  auto& w = get<frm_importes>();
  w.Show();
  w.num_precio.MinValue(-1e15).MaxValue(1e15);
  d.focus(w.txt_otro);  // the boxes show their display text
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    w.num_amplio.Value(c.value);
    w.num_precio.Value(c.value);
    expectHeld(w.num_amplio.Value(), c.held);
    expectHeld(w.num_precio.Value(), c.held);
    EXPECT_EQ(w.num_amplio.Text(), c.shown);
    EXPECT_EQ(w.num_precio.Text(), c.shownPrecio);

    // An exact amount's text, given back to the box, is the same value: no Change.
    if (c.held.type != vb::VarType::Double) {
      const int cambios = w.cambios;
      w.num_amplio.Text(w.num_amplio.Text());
      expectHeld(w.num_amplio.Value(), c.held);
      EXPECT_EQ(w.cambios, cambios);
    }

    // Passing through the box without typing keeps the value to its last decimal.
    d.focus(w.num_precio);
    d.focus(w.txt_otro);
    expectHeld(w.num_precio.Value(), c.held);
  }
}

}  // namespace

/*
 * Checks Format, which turns a Variant into text through a pattern string. Each test builds a
 * table of Case rows and passes it to check, which calls Format once per row and names the row in
 * the trace when it fails. The rows cover digit placeholders, semicolon sections, rounding of the
 * shown digits, exact types, named formats, date tokens with Spanish names, text placeholders,
 * Null and the empty pattern.
 */
#include <gtest/gtest.h>

#include "platform/vb/strings.h"
#include "vb_test_support.h"

namespace vb {
namespace {

using test::cur;
using test::ymd;

// One row: the value handed to Format, the pattern, and the exact text Format must return.
struct Case {
  Variant value;
  const char* pattern;
  const char* expected;
};

void check(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    // Null gets a fixed label instead of going through toString; any other value prints its own
    // text, so a failure names both value and pattern.
    SCOPED_TRACE(testing::Message() << "[" << (c.value.isNull() ? std::string("Null") : c.value.toString()) << "] with \""
                                    << c.pattern << "\"");
    // EXPECT rather than ASSERT lets the remaining rows run after a failure.
    EXPECT_EQ(Format(c.value, c.pattern), c.expected);
  }
}

TEST(FormatNumber, PatternsOfTheWindows) {
  // '#' shows no digit for zero, so 0 and 0.3 with '#####' give empty text; a comma before the end
  // divides by a thousand, so 1234567 with '#,##0,' becomes 1234.567 and rounds to 1,235; digits
  // fill from the right, so 5551234 leaves the first three phone zeros as 000; the minus goes
  // before the currency sign.
  check({
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {-1234567.891, "#,##0.00", "-1,234,567.89"},
      {0, "#,##0.00", "0.00"},
      {0.5, "#,##0.00", "0.50"},
      {999.996, "#,##0.00", "1,000.00"},
      {1234567.5, "#,###,##0.00", "1,234,567.50"},
      {12.3, "#,###,##0.00", "12.30"},
      {1234567890.12, "#,###,##0.00", "1,234,567,890.12"},
      {0, "#####", ""},
      {0.3, "#####", ""},
      {42, "#####", "42"},
      {1234567, "#####", "1234567"},
      {-42, "#####", "-42"},
      {5, "00", "05"},
      {123, "00", "123"},
      {7, "000", "007"},
      {3.14159, "0.00", "3.14"},
      {-3.14159, "0.00", "-3.14"},
      {1234.5, "#,##0", "1,235"},
      {-1234.5, "#,##0", "-1,235"},
      {999, "#,##0", "999"},
      {1000, "#,##0", "1,000"},
      {0.1234, "0.00%", "12.34%"},
      {1, "0.00%", "100.00%"},
      {-0.005, "0.0%", "-0.5%"},
      {5, "#.##", "5."},
      {0.5, "#.##", ".5"},
      {0.5, "0.##", "0.5"},
      {1.25, "0.0#", "1.25"},
      {1.2, "0.0#", "1.2"},
      {12.5, ".00", "12.50"},
      {1234567, "#,##0,", "1,235"},
      {12345.678, "0.00E+00", "1.23E+04"},
      {0.00012, "0.00E+00", "1.20E-04"},
      {0, "0.00E+00", "0.00E+00"},
      {5551234, "(000) 000-0000", "(000) 555-1234"},
      {5, "\"No. \"000", "No. 005"},
      {5, "\\#0", "#5"},
      {1234.5, "$#,##0.00", "$1,234.50"},
      {-1234.5, "$#,##0.00", "-$1,234.50"},
      {1234567.5, "$##,###,##0.00", "$1,234,567.50"},
      {1234.5, "##,##0.00", "1,234.50"},
      {7.5, "#0.00", "7.50"},
      {0.75, "#0.00", "0.75"},
      {42, "00000", "00042"},
      {123456, "0000000000", "0000123456"},
      {0, "####0", "0"},
      {12345678, "########", "12345678"},
  });
}

// Two sections with no sign in the second show negatives without their minus.
TEST(FormatNumber, TwoSectionsDropTheSign) {
  // Zero takes the first section, so '##;##' shows nothing for 0.
  check({
      {24, "#0;#0", "24"},
      {-24, "#0;#0", "24"},
      {0, "#0;#0", "0"},
      {-12, "##;##", "12"},
      {0, "##;##", ""},
      {2024, "####;####", "2024"},
  });
}

// The decimal shown comes from the value's 15 significant digits and ties go away from zero.
TEST(FormatNumber, RoundsTheShownDecimalHalfAwayFromZero) {
  // 1.005 is stored slightly below 1.005; cut to 15 significant digits it becomes
  // 1.00500000000000, a tie that goes up to 1.01.
  check({
      {2.345, "0.00", "2.35"},
      {1.005, "0.00", "1.01"},
      {-1.005, "0.00", "-1.01"},
      {0.125, "0.00", "0.13"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.5, "0", "1"},
      {1.5, "#,##0", "2"},
      {0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"},
  });
}

TEST(FormatNumber, ExactTypesFormatExactly) {
  // The largest currency value keeps all its digits; currency ties such as 1234.565 go away from
  // zero; a Single shows 1.1, not its binary expansion; True formats as -1.
  check({
      {cur("922337203685477.5807"), "#,##0.0000", "922,337,203,685,477.5807"},
      {cur("-0.005"), "0.00", "-0.01"},
      {cur("1234.565"), "#,##0.00", "1,234.57"},
      {Variant(-2147483647 - 1), "#,##0", "-2,147,483,648"},
      {Variant(std::int16_t{-5}), "00", "-05"},
      {Variant::byte(7), "000", "007"},
      {Variant(1.1f), "0.0000000", "1.1000000"},
      {Variant(true), "0", "-1"},
  });
}

TEST(FormatNumber, Sections) {
  // A third section is used for zero and a fourth for Null; an empty second section falls back to
  // the first, keeping its minus.
  check({
      {5, "0;(0);cero", "5"},
      {-5, "0;(0);cero", "(5)"},
      {0, "0;(0);cero", "cero"},
      {-5, "#,##0.00;(#,##0.00)", "(5.00)"},
      {0, "#,##0.00;(#,##0.00)", "0.00"},
      {-5, "0.00;;\"nada\"", "-5.00"},
      {0, "0.00;;\"nada\"", "nada"},
      {0, "#####;-#####;\"-\"", "-"},
      {Variant(Null), "0;(0);cero;\"sin dato\"", "sin dato"},
  });
}

// A negative amount that shows as zero has no sign.
TEST(FormatNumber, NegativeThatRoundsToZeroShowsNoSign) {
  // -0.4 with '#####' rounds to zero, which '#' shows as nothing.
  check({
      {-0.001, "0.00", "0.00"},
      {-0.4, "#,##0", "0"},
      {-0.4, "#####", ""},
  });
}

// Numeric text, spaces and thousands separators allowed, is formatted as a number; other text
// returns unchanged; Empty formats as zero.
TEST(FormatNumber, NumericTextFormatsAsANumber) {
  check({
      {"1234.5", "#,##0.00", "1,234.50"},
      {" -1,234.5 ", "#,##0.00", "-1,234.50"},
      {"0", "#####", ""},
      {"abc", "0.00", "abc"},
      {"", "#,##0.00", ""},
      {Variant(), "0.00", "0.00"},
      {Variant(), "#####", ""},
  });
}

// Names match regardless of case; Yes/No, True/False and On/Off treat nonzero as true.
TEST(FormatNamed, NumberFormats) {
  check({
      {1234.5, "Currency", "$1,234.50"},
      {-1234.5, "currency", "-$1,234.50"},
      {3.5, "Fixed", "3.50"},
      {1234.5, "Standard", "1,234.50"},
      {0.25, "Percent", "25.00%"},
      {12345.678, "Scientific", "1.23E+04"},
      {1234.5, "General Number", "1234.5"},
      {1e20, "General Number", "1E+20"},
      {"1,234.50", "General Number", "1234.5"},
      {"abc", "General Number", "abc"},
      {true, "Yes/No", "Yes"},
      {0, "Yes/No", "No"},
      {5, "True/False", "True"},
      {0, "On/Off", "Off"},
  });
}

// 'mm' is minutes after an hour or before seconds and months otherwise in these rows; 'y' is the
// day of the year, 'w' the weekday with Sunday as 1, so a Friday gives 6; hour 0 shows as 12 AM.
TEST(FormatDate, PatternsOfTheWindows) {
  const Variant d(ymd(2024, 6, 14, 15, 30, 5));
  const Variant morning(ymd(2024, 1, 5, 9, 7, 3));
  check({
      {d, "dd/mm/yyyy", "14/06/2024"},
      {morning, "dd/mm/yyyy", "05/01/2024"},
      {morning, "d/m/yyyy", "5/1/2024"},
      {d, "dd/mm/yy", "14/06/24"},
      {d, "hh:mm", "15:30"},
      {morning, "hh:mm", "09:07"},
      {d, "hh:mm:ss", "15:30:05"},
      {morning, "h:n:s", "9:7:3"},
      {d, "hh:mm AM/PM", "03:30 PM"},
      {morning, "hh:mm AM/PM", "09:07 AM"},
      {Variant(ymd(2024, 1, 5, 0, 15)), "hh:mm AM/PM", "12:15 AM"},
      {Variant(ymd(2024, 1, 5, 12, 15)), "h:mm am/pm", "12:15 pm"},
      {d, "h:mm am/pm", "3:30 pm"},
      {d, "h:mm A/P", "3:30 P"},
      {d, "dd/mmm/yyyy", "14/jun/2024"},
      {morning, "dd/mmm/yyyy", "05/ene/2024"},
      {Variant(ymd(2024, 8, 1)), "dd/mmm/yyyy", "01/ago/2024"},
      {Variant(ymd(2024, 12, 1)), "mmm", "dic"},
      {d, "mmmm", "junio"},
      {Variant(ymd(2024, 9, 1)), "mmmm", "septiembre"},
      {d, "dddd", "viernes"},
      {Variant(ymd(2024, 6, 12)), "dddd", "miércoles"},
      {Variant(ymd(2024, 6, 15)), "ddd", "sáb"},
      {d, "yyyymmdd", "20240614"},
      {d, "yyyy-mm-dd", "2024-06-14"},
      {d, "dd/mm/yyyy hh:mm", "14/06/2024 15:30"},
      {d, "mm/yyyy", "06/2024"},
      {d, "mm:ss", "30:05"},
      {d, "\"Día\" d \"de\" mmmm", "Día 14 de junio"},
      {d, "q", "2"},
      {d, "w", "6"},
      {d, "y", "166"},
      {Variant(ymd(2024, 1, 1)), "ww", "1"},
      {Variant(ymd(2024, 1, 7)), "ww", "2"},
      {d, "HH:MM AM/PM", "03:30 PM"},
      {Variant(ymd(2024, 6, 14, 23, 59)), "HH:MM AM/PM", "11:59 PM"},
      {d, "yyyy,mm,dd", "2024,06,14"},
      {d, "mm/dd/yyyy", "06/14/2024"},
      {d, "yyyy/mm/dd", "2024/06/14"},
      {d, "ttttt", "03:30:05 PM"},
      {d, "c", "14/06/2024 03:30:05 PM"},
  });
}

// Short Time is 24-hour while Medium and Long Time use AM/PM; General Date omits a time the value
// lacks.
TEST(FormatNamed, DateFormats) {
  const Variant d(ymd(2024, 6, 14, 15, 30, 5));
  check({
      {d, "Short Date", "14/06/2024"},
      {d, "short date", "14/06/2024"},
      {d, "Long Date", "viernes, 14 de junio de 2024"},
      {Variant(ymd(2024, 6, 3)), "Long Date", "lunes, 3 de junio de 2024"},
      {d, "Medium Date", "14-jun-24"},
      {d, "Short Time", "15:30"},
      {d, "Medium Time", "03:30 PM"},
      {d, "Long Time", "03:30:05 PM"},
      {d, "General Date", "14/06/2024 03:30:05 PM"},
      {"14/06/2024", "General Date", "14/06/2024"},
  });
}

// 45457, as number or text, is the same day as the first row; a Date with a numeric pattern prints
// that serial.
TEST(FormatDate, TextsAndNumbersHoldingDates) {
  check({
      {"14/06/2024", "yyyymmdd", "20240614"},
      {"14/06/2024", "dd/mmm/yyyy", "14/jun/2024"},
      {"2024-06-14 15:30", "dd/mm/yyyy hh:mm", "14/06/2024 15:30"},
      {45457, "dd/mm/yyyy", "14/06/2024"},
      {"45457", "dd/mm/yyyy", "14/06/2024"},
      {"no es fecha", "dd/mm/yyyy", "no es fecha"},
      {"25/12/2018", "mm/dd/yyyy", "12/25/2018"},
      {"01/01/1900 12:00 AM", "dd/mm/yyyy hh:mm AM/PM", "01/01/1900 12:00 AM"},
      {Variant(Date::noDate1900()), "dd/mm/yyyy", "01/01/1900"},
      {Variant(ymd(2024, 6, 14)), "#,##0.00", "45,457.00"},
  });
}

// '@' pads on the left and '!' on the right; '&' adds no padding; longer text prints whole;
// padding counts characters, so año gets two spaces.
TEST(FormatText, PlaceholdersAndCase) {
  check({
      {"hola", "@@@@@@@@", "    hola"},
      {"hola", "!@@@@@@@@", "hola    "},
      {"hola", "&&&&&&&&", "hola"},
      {"holamundo", "@@@@", "holamundo"},
      {"holamundo", "!@@@@", "holamundo"},
      {"hola", ">", "HOLA"},
      {"HoLa", "<", "hola"},
      {"HoLa", "<@@@@@@", "  hola"},
      {"árbol ñ", ">@@@@@@@@", " ÁRBOL Ñ"},
      {"5551234", "@@@-@@@@", "555-1234"},
      {"año", "@@@@@", "  año"},
      {12, "@@@@@", "   12"},
      {"", "@@@", "   "},
  });
}

// Null yields empty text for each listed pattern, named ones and the empty one included.
TEST(FormatNull, IsAlwaysEmpty) {
  for (const char* pattern : {"", "#,##0.00", "#####", "dd/mm/yyyy", "@@@@", "Short Date", "Currency", "General Number", ">"}) {
    SCOPED_TRACE(pattern);
    EXPECT_EQ(Format(Variant(Null), pattern), "");
  }
}

// Without a pattern, large doubles use E notation, currency drops trailing zeros and dates show
// day first.
TEST(FormatDefault, EmptyPatternIsTheDefaultText) {
  check({
      {0.1, "", "0.1"},
      {1e20, "", "1E+20"},
      {true, "", "True"},
      {cur("1234.50"), "", "1234.5"},
      {Variant(ymd(2024, 6, 14)), "", "14/06/2024"},
      {Variant(), "", ""},
      {"texto", "", "texto"},
  });
}

}  // namespace
}  // namespace vb

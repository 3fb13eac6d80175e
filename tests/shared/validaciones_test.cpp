/*
 * Table-driven tests of the validation helpers in Publico. ValidaRFC checks the shape of a tax id
 * and the date inside it, EsBisiesto decides leap years, ValidaCorreo looks for a point and an at
 * sign, and ValidaTelefono trims, rewrites and checks a phone number. A RecordedBoxes instance
 * captures the message boxes a helper shows. Each refusal must show exactly one critical, OK-only
 * box with the expected prompt and title, and each acceptance must show none.
 */
#include <gtest/gtest.h>

#include "core/publico.h"
#include "platform/forms/msgbox.h"
#include "tests/support/recorded_boxes.h"

namespace {

// ValidaRFC shows the same prompt whichever rule the text breaks.
constexpr const char* kRfcInvalido = "RFC Inválido, Verifique Formato (XXXX-AAMMDD-XXX)...";

}  // namespace

// Beyond the letters and dashes, the cases fix the two-digit year window: 00 to 30 read as 20xx
// and 31 to 99 as 19xx. So "290229" is 29 February 2029 and is refused, "000229" is 2000 and is
// accepted, and "310229" is 1931 and is refused.
TEST(ValidaRFC, AcceptsAndRefusesByTheShapeRules) {
  struct Case {
    std::string rfc;
    bool accepted;
    const char* why;
  } cases[] = {
      {"GOMJ-850312-AB1", true, "natural person: four letters, date, three characters"},
      {"VEL-980512-1K3", true, "legal entity: three letters"},
      {"GO-850312-AB12", true, "two letters and four final characters in 14"},
      {"-8503121-ABC1234", false, "16 characters"},
      {"-850312-ABCDEFG", true, "an empty letter run is allowed"},
      {"M&R-010101-A12", true, "& is a letter"},
      {"gomj-850312-ab1", false, "lower case letters"},
      {"GOMJ-850312-ab1", false, "lower case final characters"},
      {"GOMJ850312AB1", false, "no dash"},
      {"GOMJ8503120AB1X", false, "15 characters without a dash"},
      {"GOM1-850312-AB1", false, "a digit in the letter run"},
      {"GOMJ-850312 AB1", false, "a blank instead of the second dash"},
      {"GOM -850312-AB1", false, "a blank in the letter run"},
      {"GOMJ-850312-A 1", false, "a blank among the final characters"},
      {"GOMJ-8503X2-AB1", false, "a letter in the date"},
      {"GOMJ-850012-AB1", false, "month 00"},
      {"GOMJ-851312-AB1", false, "month 13"},
      {"GOMJ-850431-AB1", false, "31 April"},
      {"GOMJ-850430-AB1", true, "30 April"},
      {"GOMJ-850100-AB1", false, "day 00"},
      {"GOMJ-850131-AB1", true, "31 January"},
      {"GOMJ-850229-AB1", false, "29 February 1985"},
      {"GOMJ-290229-AB1", false, "AA 29 is 2029, not a leap year"},
      {"GOMJ-000229-AB1", true, "AA 00 is 2000, a leap year"},
      {"GOMJ-240229-AB1", true, "AA 24 is 2024"},
      {"GOMJ-300228-AB1", true, "AA 30 is 2030"},
      {"GOMJ-310229-AB1", false, "AA 31 is 1931, not a leap year"},
      {"GOMJ-960229-AB1", true, "AA 96 is 1996"},
      {"GOMJ-000230-AB1", false, "30 February"},
      {"GOMJ-850312-AB", false, "14 characters but only two after the second dash"},
      {"GOMJ-850312-A-1", false, "a dash among the final characters"},
      {"GÑMJ-850312-AB1", false, "Ñ is not in the alphabet"},
      {"", false, "empty"},
  };
  for (const auto& c : cases) {
    // Built inside the loop, so each case starts with no recorded boxes.
    zen::testing::RecordedBoxes boxes;
    // A copy taken before the call, so the comparison below proves ValidaRFC left the text exactly
    // as given.
    const std::string typed = c.rfc;
    EXPECT_EQ(Publico::ValidaRFC(c.rfc), c.accepted) << c.rfc << ": " << c.why;
    EXPECT_EQ(c.rfc, typed);
    if (c.accepted) {
      EXPECT_TRUE(boxes.shown().empty()) << c.rfc;
    } else {
      // ASSERT ends this case before shown()[0] would read past an empty list.
      ASSERT_EQ(boxes.shown().size(), 1u) << c.rfc;
      EXPECT_EQ(boxes.shown()[0].prompt, kRfcInvalido);
      EXPECT_EQ(boxes.shown()[0].style, forms::vbCritical | forms::vbOKOnly);
      EXPECT_EQ(boxes.shown()[0].title, "Velquor");
    }
  }
}

// Follows the Gregorian rule: every fourth year is a leap year, except centuries not divisible by
// 400. So 2000 is a leap year, while 1900 and 2100 are not.
TEST(EsBisiesto, FollowsTheCalendar) {
  struct Case {
    std::int16_t year;
    bool leap;
  } cases[] = {{2000, true}, {1900, false}, {1996, true}, {2024, true}, {2029, false}, {1931, false}, {2100, false}};
  for (const auto& c : cases) EXPECT_EQ(Publico::EsBisiesto(c.year), c.leap) << c.year;
}

// Only the presence of both characters counts, in any order and position, so "@." and ".@" pass.
TEST(ValidaCorreo, NeedsAPointAndAnAtSignAnywhere) {
  struct Case {
    std::string address;
    bool accepted;
  } cases[] = {
      {"laura.mendez@velquor.mx", true},
      {"laura@velquor.mx", true},
      {"@.", true},
      {".@", true},
      {"laura@velquor", false},
      {"laura.velquor.mx", false},
      {"", false},
  };
  // One recorder for all cases, because ValidaCorreo never shows a box, whether it accepts or
  // refuses.
  zen::testing::RecordedBoxes boxes;
  for (const auto& c : cases) EXPECT_EQ(Publico::ValidaCorreo(c.address), c.accepted) << c.address;
  EXPECT_TRUE(boxes.shown().empty());
}

// ValidaTelefono takes the number by reference. The after column records how the call rewrote it:
// blanks trimmed, and points or commas turned into dashes. A number of one repeated digit is
// refused with its own message, and an empty number is accepted unchanged.
TEST(ValidaTelefono, NormalisesAndRefusesWithItsThreeMessages) {
  const std::string incorrecto = "Teléfono de Casa Incorrecto";
  const std::string corto = "El Teléfono de Casa debe tener al menos 10 dígitos";
  const std::string repetido = "Teléfono de Casa Incorrecto...";
  struct Case {
    std::string phone;
    bool accepted;
    std::string after;
    std::string message;  // empty: no box
  } cases[] = {
      {"", true, "", ""},
      {"4771234567", true, "4771234567", ""},
      {"  4771234567  ", true, "4771234567", ""},
      {"477.123.4567", false, "477-123-4567", corto},  // its first ten characters are no number
      {"477,123,4567", false, "477-123-4567", corto},
      {"4771234567 ext 12", true, "4771234567 ext 12", ""},
      {"47712345678", true, "47712345678", ""},
      {"477123456", false, "477123456", corto},
      {"47712 4567", false, "47712 4567", incorrecto},
      {"477123456A", false, "477123456A", incorrecto},
      {"-477123456", true, "-477123456", ""},  // a numeric reading, not a digit test
      {"0000000000", false, "0000000000", repetido},
      {"5555555555", false, "5555555555", repetido},
      {"9999999999", false, "9999999999", repetido},
      {" 47712345 ", false, "47712345", corto},
  };
  for (const auto& c : cases) {
    zen::testing::RecordedBoxes boxes;
    std::string phone = c.phone;
    // The label "de Casa" is put into every message, which is why the expected prompts read
    // "Teléfono de Casa".
    EXPECT_EQ(Publico::ValidaTelefono(phone, "de Casa"), c.accepted) << "'" << c.phone << "'";
    EXPECT_EQ(phone, c.after) << "'" << c.phone << "'";
    if (c.message.empty()) {
      EXPECT_TRUE(boxes.shown().empty()) << c.phone;
    } else {
      ASSERT_EQ(boxes.shown().size(), 1u) << c.phone;
      EXPECT_EQ(boxes.shown()[0].prompt, c.message) << c.phone;
      EXPECT_EQ(boxes.shown()[0].style, forms::vbCritical | forms::vbOKOnly);
      EXPECT_EQ(boxes.shown()[0].title, "Velquor");
    }
  }
}

// The label goes into the text between the two blanks around it, so an empty label leaves two
// blanks side by side in each message.
TEST(ValidaTelefono, PutsTheLabelBetweenTheBlanksUnchanged) {
  zen::testing::RecordedBoxes boxes;
  std::string phone = "123";
  EXPECT_FALSE(Publico::ValidaTelefono(phone, ""));
  std::string other = "12345X7890";
  EXPECT_FALSE(Publico::ValidaTelefono(other, ""));
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[0].prompt, "El Teléfono  debe tener al menos 10 dígitos");
  EXPECT_EQ(boxes.shown()[1].prompt, "Teléfono  Incorrecto");
}

/*
 * Exercises the vb string and conversion functions: trimming, length and substrings counted in
 * UTF-8 characters, searching, case mapping, splitting, building, the Windows-1252 bridge, Val,
 * IsNumeric, CDate with IsDate, the C conversions and Round. Most tests loop over a table with
 * SCOPED_TRACE naming the row; error paths pass a lambda holding the call and the expected
 * ErrorNumber to raises. One test pins the clock with MovedClock so dates without a year take a
 * known year.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/vb/strings.h"
#include "tests/support/moved_clock.h"
#include "vb_test_support.h"

namespace vb {
namespace {

using test::cur;
using test::raises;
using test::ymd;

// Only spaces are trimmed: tab and newline stay, so ' \n ' keeps its newline.
TEST(TrimFunctions, RemoveSpacesOnly) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a b  "), "a b  ");
  EXPECT_EQ(RTrim("  a b  "), "  a b");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(Trim(" \n "), "\n");
  EXPECT_EQ(Trim("    "), "");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(Trim(" Ñandú "), "Ñandú");
}

TEST(LenFunction, CountsCharactersNotBytes) {
  struct Case {
    const char* text;
    std::int64_t length;
  };
  // Characters, not bytes: ñ and € take several bytes yet count as one each.
  const Case cases[] = {
      {"", 0}, {"abc", 3}, {"año", 3}, {"€uro", 4}, {"ÁÉÍÓÚ", 5}, {"\xF0\x9D\x84\x9E", 1},
      // A byte that starts no valid sequence counts as one character.
      {"a\xE9z", 3}, {"\xC3", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Len(c.text), c.length);
  }
}

TEST(SubstringFunctions, CountCharactersNotBytes) {
  struct Case {
    const char* what;
    std::string got;
    const char* expected;
  };
  // Ten characters; counting from 1, ñ is at 3 and € at 9, so Mid(s, 11) starts past the end and
  // gives empty text.
  const std::string s = "Peñasco €5";
  const Case cases[] = {
      {"Left 3", Left(s, 3), "Peñ"},
      {"Left 0", Left(s, 0), ""},
      {"Left past end", Left(s, 50), "Peñasco €5"},
      {"Right 2", Right(s, 2), "€5"},
      {"Right 8", Right(s, 8), "ñasco €5"},
      {"Right past end", Right(s, 50), "Peñasco €5"},
      {"Right 0", Right(s, 0), ""},
      {"Mid 3,2", Mid(s, 3, 2), "ña"},
      {"Mid 3", Mid(s, 3), "ñasco €5"},
      {"Mid 9,1", Mid(s, 9, 1), "€"},
      {"Mid past end", Mid(s, 11), ""},
      {"Mid long length", Mid(s, 9, 100), "€5"},
      {"Mid 0 length", Mid(s, 2, 0), ""},
      {"Left of empty", Left("", 2), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got, c.expected);
  }
  // Positions start at 1 and counts must not be negative; a start of 0 or a negative count raises
  // InvalidCall.
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)Left("abc", -1); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)Right("abc", -1); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)Mid("abc", 0); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)Mid("abc", 1, -1); }));
}

TEST(InStrFunction, PositionsInCharacters) {
  struct Case {
    std::int64_t start;
    const char* s;
    const char* find;
    bool text;
    std::int64_t expected;
  };
  // With text set, case is ignored for accented letters too but accents are not, so camion is not
  // found in CAMIÓN; an empty search gives the start unless the string is empty; a start past the
  // match gives 0.
  const Case cases[] = {
      {1, "Peñasco", "asco", false, 4},
      {1, "ñandú ÑANDÚ", "ÑANDÚ", false, 7},
      {1, "ñandú ÑANDÚ", "ÑANDÚ", true, 1},
      {2, "ñandú ÑANDÚ", "ñandú", true, 7},
      {1, "CAMIÓN", "camión", true, 1},
      {1, "CAMIÓN", "camion", true, 0},
      {5, "abcabc", "c", false, 6},
      {3, "abcabc", "c", false, 3},
      {7, "abcabc", "c", false, 0},
      {1, "abc", "x", false, 0},
      {1, "abc", "abcd", false, 0},
      {2, "abc", "", false, 2},
      {1, "", "", false, 0},
      {1, "", "a", false, 0},
      {1, "€ 100.00", "100", false, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.s) + " / " + c.find);
    EXPECT_EQ(InStr(c.start, c.s, c.find, c.text), c.expected);
  }
  EXPECT_EQ(InStr("Peñasco", "co"), 6);
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)InStr(0, "abc", "a"); }));
}

TEST(CaseFunctions, SpanishAndLatinLetters) {
  struct Case {
    const char* lower;
    const char* upper;
  };
  const Case cases[] = {
      {"áéíóúüñ", "ÁÉÍÓÚÜÑ"},
      {"mañana 123 güero", "MAÑANA 123 GÜERO"},
      {"àâäçèêëîïôöùûýþ", "ÀÂÄÇÈÊËÎÏÔÖÙÛÝÞ"},
      {"ÿšœž", "ŸŠŒŽ"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.upper);
    EXPECT_EQ(UCase(c.lower), c.upper);
    EXPECT_EQ(LCase(c.upper), c.lower);
  }
  // Letters without a single-character counterpart and signs stay as they are.
  EXPECT_EQ(UCase("straße µ ÷"), "STRAßE µ ÷");
  EXPECT_EQ(LCase("× Ω"), "× Ω");
}

TEST(InStrRevFunction, SearchesFromTheEnd) {
  // The search runs backward from the optional start: from 3 the dash at 2 is found, from 1 none
  // is; an empty search gives the length; a start past the end finds nothing.
  EXPECT_EQ(InStrRev("a-b-c", "-"), 4);
  EXPECT_EQ(InStrRev("a-b-c", "-", 3), 2);
  EXPECT_EQ(InStrRev("a-b-c", "-", 1), 0);
  EXPECT_EQ(InStrRev("ñ-ñ-ñ", "ñ"), 5);
  EXPECT_EQ(InStrRev("abc", "x"), 0);
  EXPECT_EQ(InStrRev("abc", ""), 3);
  EXPECT_EQ(InStrRev("", "a"), 0);
  EXPECT_EQ(InStrRev("abc", "c", 5), 0);
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)InStrRev("abc", "a", 0); }));
}

TEST(SplitJoin, FieldsBetweenDelimiters) {
  struct Case {
    const char* text;
    const char* delimiter;
    std::vector<std::string> fields;
  };
  // Empty fields survive around delimiters; an empty delimiter returns the whole text as one
  // field, and empty text returns none.
  const Case cases[] = {
      {"12 - ABC - Sedán", "-", {"12 ", " ABC ", " Sedán"}},
      {"a,,b", ",", {"a", "", "b"}},
      {"a, b", ", ", {"a", "b"}},
      {",a,", ",", {"", "a", ""}},
      {"abc", "", {"abc"}},
      {"uno dos", " ", {"uno", "dos"}},
      {"", ",", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Split(c.text, c.delimiter), c.fields);
    // Join must undo Split for rows that have fields and a non-empty delimiter.
    if (!c.fields.empty() && *c.delimiter != '\0') {
      EXPECT_EQ(Join(c.fields, c.delimiter), c.text);
    }
  }
  EXPECT_EQ(Join({}, ","), "");
}

TEST(NumberFunctions, IntFixStrCBool) {
  // Int rounds down and Fix toward zero; Str puts a space where a minus would go, reads numeric
  // text, turns Empty into 0 and raises on Null.
  EXPECT_EQ(Int(2.5), 2);
  EXPECT_EQ(Int(-2.5), -3);
  EXPECT_EQ(Fix(-2.5), -2);
  EXPECT_EQ(Fix(2.9), 2);
  EXPECT_EQ(Str(Variant(5)), " 5");
  EXPECT_EQ(Str(Variant(-5)), "-5");
  EXPECT_EQ(Str(Variant(0.5)), " 0.5");
  EXPECT_EQ(Str(Variant("12.50")), " 12.5");
  EXPECT_EQ(Str(Variant(cur("-1.25"))), "-1.25");
  EXPECT_EQ(Str(Variant()), " 0");
  EXPECT_TRUE(raises(ErrorNumber::InvalidUseOfNull, [] { (void)Str(Variant(Null)); }));
  EXPECT_TRUE(CBool(Variant("True")));
  EXPECT_FALSE(CBool(Variant(0)));
  EXPECT_TRUE(IsNull(Variant(Null)));
  EXPECT_FALSE(IsNull(Variant()));
  EXPECT_TRUE(IsEmpty(Variant()));
  EXPECT_FALSE(IsEmpty(Variant("")));
}

TEST(BuildingFunctions, SpaceStringReplaceReverse) {
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(Space(0), "");
  // String repeats only the first character of its text, so 'ab' gives 'aa'; empty text raises.
  EXPECT_EQ(String(3, "ñ"), "ñññ");
  EXPECT_EQ(String(2, "ab"), "aa");
  EXPECT_EQ(String(0, "x"), "");
  EXPECT_EQ(Replace("a.b.c", ".", ""), "abc");
  // Replace scans left to right without reusing replaced text, so 'aaa' becomes 'ba'.
  EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Replace("O'Brien", "'", "''"), "O''Brien");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Replace("Año", "ñ", "n"), "Ano");
  EXPECT_EQ(StrReverse("Peña€"), "€añeP");
  EXPECT_EQ(StrReverse(""), "");
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)Space(-1); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)String(-1, "x"); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)String(2, ""); }));
}

TEST(CodePage, AscAndChrUseWindows1252) {
  struct Case {
    int code;
    const char* utf8;
  };
  // Each row must hold both ways: Chr gives the UTF-8 text and Asc returns the code.
  const Case cases[] = {
      {0x41, "A"},        {0x80, "€"},        {0x81, "\u0081"},  {0x82, "‚"},  {0x83, "ƒ"},
      {0x84, "„"},        {0x85, "…"},        {0x86, "†"},       {0x87, "‡"},  {0x88, "ˆ"},
      {0x89, "‰"},        {0x8A, "Š"},        {0x8B, "‹"},       {0x8C, "Œ"},  {0x8D, "\u008D"},
      {0x8E, "Ž"},        {0x8F, "\u008F"},   {0x90, "\u0090"},  {0x91, "‘"},  {0x92, "’"},
      {0x93, "“"},        {0x94, "”"},        {0x95, "•"},       {0x96, "–"},  {0x97, "—"},
      {0x98, "˜"},        {0x99, "™"},        {0x9A, "š"},       {0x9B, "›"},  {0x9C, "œ"},
      {0x9D, "\u009D"},   {0x9E, "ž"},        {0x9F, "Ÿ"},       {0xA0, "\u00A0"}, {0xD1, "Ñ"},
      {0xF1, "ñ"},        {0xFF, "ÿ"},        {0x0D, "\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Chr(c.code), c.utf8);
    EXPECT_EQ(Asc(c.utf8), c.code);
  }
  // A literal would end at the zero byte, hence the one-byte string; Asc reads only the first
  // character and gives '?' for characters outside the code page.
  EXPECT_EQ(Chr(0), std::string(1, '\0'));
  EXPECT_EQ(Asc("€uro"), 0x80);
  EXPECT_EQ(Asc("中"), '?');
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)Asc(""); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)Chr(256); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)Chr(-1); }));
}

TEST(CodePage, EveryByteRoundTrips) {
  std::string all;
  // 256 bytes decode to 256 characters and encode back unchanged, so no two bytes share a
  // character.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = fromWindows1252(all);
  EXPECT_EQ(Len(utf8), 256);
  EXPECT_EQ(toWindows1252(utf8), all);
  EXPECT_EQ(fromWindows1252("Se Agreg\xF3 \x80 5"), "Se Agregó € 5");
  EXPECT_EQ(toWindows1252("中€ñ"), "?\x80\xF1");
}

TEST(ValFunction, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  // Val skips whitespace even inside the number, so '1 2 3' gives 123, and stops at the first
  // character that cannot continue it, such as a comma or second point; four hex digits read as
  // 16-bit signed, so &HFFFF is -1, eight as 32-bit, so &HFFFFFFFF is -1 too; D marks an exponent
  // as E does.
  const Case cases[] = {
      {"  12abc", 12},   {"1 2 3", 123},   {"&HFF", 255},    {"&hff", 255},     {"&HFFFF", -1},
      {"&H8000", -32768}, {"&H10000", 65536}, {"&O777", 511}, {"&HFFFFFFFF", -1}, {"-3.5e2", -350},
      {"abc", 0},        {"", 0},          {"1,234", 1},     {".5", 0.5},       {"- 12", -12},
      {"1.2.3", 1.2},    {"1e", 1},        {"1e+", 1},       {"2D3", 2000},     {"+7", 7},
      {"--1", 0},        {"12-", 12},      {"\t42\n", 42},   {"0x10", 0},       {"1e-400", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(Val(c.text), c.value);
  }
  // Values beyond a double, and hex past eight digits, raise Overflow.
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [] { (void)Val("1e400"); }));
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [] { (void)Val("&H123456789"); }));
}

TEST(IsNumericFunction, TextsAndValues) {
  struct Case {
    Variant value;
    bool numeric;
  };
  // Currency signs, separators and hex are accepted; trailing text, date text and oversized hex
  // are not; Empty is numeric, Null and a Date are not.
  const Case cases[] = {
      {Variant("12"), true},         {Variant(" -1,234.5 "), true}, {Variant("1e3"), true},
      {Variant("&HFF"), true},       {Variant("$5"), true},         {Variant(".5"), true},
      {Variant(""), false},          {Variant("abc"), false},       {Variant("12abc"), false},
      {Variant("1.2.3"), false},     {Variant("14/06/2024"), false}, {Variant("&H123456789"), false},
      {Variant(Null), false},        {Variant(), true},             {Variant(5), true},
      {Variant(true), true},         {Variant(cur("1")), true},     {Variant(ymd(2024, 6, 14)), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.isNull() ? std::string("Null") : c.value.toString());
    EXPECT_EQ(IsNumeric(c.value), c.numeric);
  }
}

TEST(CDateFunction, ReadsDayFirstTexts) {
  struct Case {
    const char* text;
    Date expected;
  };
  // Times alone give a day fraction, so 15:30 is 15.5/24 and 12:00 AM the zero Date; fractional
  // seconds are dropped; a month with a year takes day 1.
  const Case cases[] = {
      {"14/06/2024", ymd(2024, 6, 14)},
      {"29/02/2024", ymd(2024, 2, 29)},
      {"14-06-2024", ymd(2024, 6, 14)},
      {"14.06.2024", ymd(2024, 6, 14)},
      {" 14/06/2024 ", ymd(2024, 6, 14)},
      {"2024-06-14", ymd(2024, 6, 14)},
      {"2024/6/4", ymd(2024, 6, 4)},
      {"14/06/2024 15:30", ymd(2024, 6, 14, 15, 30)},
      {"14/06/2024 15:30:45", ymd(2024, 6, 14, 15, 30, 45)},
      {"14/06/2024 3:30 PM", ymd(2024, 6, 14, 15, 30)},
      {"14/06/2024 3:30:15 pm", ymd(2024, 6, 14, 15, 30, 15)},
      {"14/06/2024 12:10 a.m.", ymd(2024, 6, 14, 0, 10)},
      {"14/06/2024 03:30:00 PM", ymd(2024, 6, 14, 15, 30)},
      {"2024-06-14T08:05:00", ymd(2024, 6, 14, 8, 5)},
      {"2024-06-14 08:05:07.123456", ymd(2024, 6, 14, 8, 5, 7)},
      {"14-jun-2024", ymd(2024, 6, 14)},
      {"14/ENE/2024", ymd(2024, 1, 14)},
      {"14 de junio de 2024", ymd(2024, 6, 14)},
      {"viernes, 14 de junio de 2024", ymd(2024, 6, 14)},
      {"01/01/1900 12:00 AM", ymd(1900, 1, 1)},
      {"01/01/1900 12:00:00 AM", ymd(1900, 1, 1)},
      {"5/2024", ymd(2024, 5, 1)},
      {"3:30 PM", Date::fromSerial(15.5 / 24)},
      {"15:30", Date::fromSerial(15.5 / 24)},
      {"12:00 AM", Date()},
      {"12:00 PM", Date::fromSerial(0.5)},
      // When the second number cannot be a month, the first one is.
      {"06/14/2024", ymd(2024, 6, 14)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(IsDate(Variant(c.text)));
    // Comparing toString text shows both dates when a row fails.
    EXPECT_EQ(CDate(Variant(c.text)).toString(), c.expected.toString());
  }
}

// Day and month alone take the year of the program's clock, the local one: on the last evening
// of a year, when the universal clock is already in the next.
TEST(CDateFunction, DayAndMonthTakeTheClocksYear) {
  for (const Date today : {ymd(2026, 3, 15, 9), ymd(2031, 12, 31, 23, 30)}) {
    SCOPED_TRACE(today.toString());
    // The moved clock lives for one loop pass, so each row sees its own year.
    const zen::testing::MovedClock clock(today);
    EXPECT_EQ(CDate(Variant("1/2")), ymd(today.year(), 2, 1));
    EXPECT_EQ(CDate(Variant("14-jun")), ymd(today.year(), 6, 14));
    EXPECT_EQ(CDate(Variant("14 de junio")), ymd(today.year(), 6, 14));
  }
}

TEST(CDateFunction, RejectsWhatIsNotADate) {
  // Rejected: days past the month's end, hour 25, 13 PM, minute 60, trailing words, too many or
  // too long parts, unknown month names, fractional minutes and bare numbers.
  for (const char* text : {"31/02/2024", "29/02/2023", "31/04/2024", "13/13/2024", "00/01/2024", "abc", "", "2024",
                           "45457", "25:00", "14/06/2024 13:30 PM", "14/06/2024 10:60", "14/06/2024 foo",
                           "1/2/3/4", "12345/1/1", "14/xyz/2024", ":30", "14/06/2024 10:30.5"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(IsDate(Variant(text)));
    EXPECT_TRUE(raises(ErrorNumber::TypeMismatch, [&] { (void)CDate(Variant(text)); }));
  }
  EXPECT_TRUE(IsDate(Variant(ymd(2024, 6, 14))));
  // IsDate rejects a number even though Format reads 45457 as a date.
  EXPECT_FALSE(IsDate(Variant(45457)));
  // Amounts are never read as dates, however their digits could be split.
  for (const char* amount : {"12.5", "1.5", "1,234", "12.50", "-1.2", "1e3"}) {
    SCOPED_TRACE(amount);
    EXPECT_FALSE(IsDate(Variant(amount)));
  }
  EXPECT_FALSE(IsDate(Variant(Null)));
  EXPECT_FALSE(IsDate(Variant()));
}

TEST(ConversionFunctions, MirrorTheVariantConversions) {
  // CInt and CLng send ties to the even neighbour: 2.5 gives 2, 3.5 gives 4; 40000 does not fit
  // CInt.
  EXPECT_EQ(CInt(Variant(2.5)), 2);
  EXPECT_EQ(CInt(Variant(3.5)), 4);
  EXPECT_EQ(CInt(Variant(-2.5)), -2);
  EXPECT_EQ(CLng(Variant("123456.5")), 123456);
  EXPECT_EQ(CDbl(Variant("1,234.5")), 1234.5);
  EXPECT_EQ(CCur(Variant("0.125")), cur("0.125"));
  EXPECT_EQ(CStr(Variant(0.1)), "0.1");
  EXPECT_EQ(CStr(Variant(true)), "True");
  EXPECT_TRUE(raises(ErrorNumber::TypeMismatch, [] { (void)CDbl(Variant("")); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidUseOfNull, [] { (void)CStr(Variant(Null)); }));
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [] { (void)CInt(Variant(40000)); }));
}

// Round works on the value as the runtime shows it (15 significant digits), half to even: 2.345
// is held in binary a hair above 2.345, yet rounds like the decimal 2.345 to 2.34.
TEST(RoundFunction, HalfToEvenOnTheShownValue) {
  struct Case {
    double value;
    int decimals;
    double expected;
  };
  // 2.675 is stored as 2.67499...; cut to 15 digits it is 2.67500000000000, a tie going to the
  // even 2.68, while 1.005 becomes 1.00.
  const Case cases[] = {
      {2.5, 0, 2},          {3.5, 0, 4},         {-2.5, 0, -2},       {-3.5, 0, -4},
      {0.5, 0, 0},          {1.5, 0, 2},         {2.345, 2, 2.34},    {2.355, 2, 2.36},
      {1.005, 2, 1.0},      {2.675, 2, 2.68},    {0.125, 2, 0.12},    {0.135, 2, 0.14},
      {-2.345, 2, -2.34},   {1234.5678, 2, 1234.57}, {2.3449, 2, 2.34}, {1.45, 1, 1.4},
      {12345.6789, 0, 12346}, {5, 2, 5},          {0, 2, 0},           {0.004, 2, 0},
      {0.006, 2, 0.01},     {9.995, 2, 10},      {1e20, 2, 1e20},     {0.1 + 0.2, 1, 0.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " at " << c.decimals);
    EXPECT_EQ(Round(c.value, c.decimals), c.expected);
  }
  // Negative decimals raise InvalidCall; the Currency overload rounds half to even too, to 0
  // decimals by default.
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)Round(1.5, -1); }));
  EXPECT_EQ(Round(cur("2.345"), 2), cur("2.34"));
  EXPECT_EQ(Round(cur("2.5")), cur("2"));
  EXPECT_EQ(Round(cur("-3.5")), cur("-4"));
}

}  // namespace
}  // namespace vb

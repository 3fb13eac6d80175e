/*
 * Checks Variant against tables of inputs: the kind each constructor produces, how each kind
 * converts to text, numbers, currency, dates and booleans, which inputs raise TypeMismatch,
 * Overflow or InvalidUseOfNull, and how equality behaves across kinds. Each table test loops over
 * a local Case array, with SCOPED_TRACE naming the failing row. Dates and amounts come from the
 * ymd and cur helpers, which throw on a bad table entry. Error checks pass raises a lambda that
 * discards the conversion result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/vb/variant.h"
#include "vb_test_support.h"

namespace vb {
namespace {

using test::cur;
using test::raises;
using test::ymd;

// A whole number becomes Long when it fits in 32-bit signed range and Double otherwise, whatever
// its C++ type. So 3000000000LL and the unsigned 2147483648 become Double, while -2147483648LL
// stays Long. Only int16_t yields Integer, and only Variant::byte yields Byte.
TEST(VariantType, ReportsTheKindHeld) {
  struct Case {
    Variant value;
    VarType type;
  };
  const Case cases[] = {
      {Variant(), VarType::Empty},
      {Variant(Null), VarType::Null},
      {Variant(std::int16_t{5}), VarType::Integer},
      {Variant(5), VarType::Long},
      {Variant(5L), VarType::Long},
      {Variant(5LL), VarType::Long},
      {Variant(3000000000LL), VarType::Double},
      {Variant(-2147483648LL), VarType::Long},
      {Variant(std::size_t{12}), VarType::Long},
      {Variant(4000000000u), VarType::Double},
      {Variant(std::uint64_t{2147483648u}), VarType::Double},
      {Variant(1.5f), VarType::Single},
      {Variant(1.5), VarType::Double},
      {Variant(cur("1.5")), VarType::Currency},
      {Variant(ymd(2024, 6, 14)), VarType::Date},
      {Variant("abc"), VarType::String},
      {Variant(std::string("abc")), VarType::String},
      {Variant(std::string_view("abc")), VarType::String},
      {Variant(true), VarType::Boolean},
      {Variant::byte(200), VarType::Byte},
  };
  for (const auto& c : cases) {
    // Several rows share a type, so this trace alone may not single out one row.
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(c.value.type(), c.type);
  }
  EXPECT_TRUE(Variant().isEmpty());
  EXPECT_TRUE(Variant(Null).isNull());
  // isNumeric counts Boolean and Currency but not numeric-looking text or a Date.
  EXPECT_TRUE(Variant(true).isNumeric());
  EXPECT_TRUE(Variant(cur("1")).isNumeric());
  EXPECT_FALSE(Variant("12").isNumeric());
  EXPECT_FALSE(Variant(ymd(2024, 6, 14)).isNumeric());
  // ifString points at the held string only for String and gives nullptr for any other kind.
  EXPECT_EQ(*Variant("abc").ifString(), "abc");
  EXPECT_EQ(Variant(5).ifString(), nullptr);
}

// Doubles keep 15 significant digits, so 1/3 shows fifteen threes and 0.1+0.2 shows 0.3. Exponent
// form starts at 1e15 and below 1e-4, with a signed two-digit exponent. Singles keep 7 digits, so
// 16777216f prints as 1.677722E+07. Negative zero prints as 0, and a date shows its time only when
// that time is nonzero.
TEST(VariantToString, LikeTheOriginalCStr) {
  struct Case {
    Variant value;
    const char* text;
  };
  const Case cases[] = {
      {Variant(0.1), "0.1"},
      {Variant(1e20), "1E+20"},
      {Variant(1234567.5), "1234567.5"},
      {Variant(-0.5), "-0.5"},
      {Variant(1.0 / 3.0), "0.333333333333333"},
      {Variant(2.0 / 3.0), "0.666666666666667"},
      {Variant(0.1 + 0.2), "0.3"},
      {Variant(123456789012345.0), "123456789012345"},
      {Variant(1e15), "1E+15"},
      {Variant(1.5e-7), "1.5E-07"},
      {Variant(0.0001), "0.0001"},
      {Variant(0.00001), "1E-05"},
      {Variant(-0.0), "0"},
      {Variant(100.0), "100"},
      {Variant(1.1f), "1.1"},
      {Variant(16777216.0f), "1.677722E+07"},
      {Variant(true), "True"},
      {Variant(false), "False"},
      {Variant(std::int16_t{-5}), "-5"},
      {Variant(-2147483647 - 1), "-2147483648"},
      {Variant::byte(200), "200"},
      {Variant(cur("1234.50")), "1234.5"},
      {Variant(ymd(2024, 6, 14)), "14/06/2024"},
      {Variant(ymd(2024, 6, 14, 9, 5, 0)), "14/06/2024 09:05:00 AM"},
      {Variant(), ""},
      {Variant("texto"), "texto"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value.toString(), c.text);
  }
}

// Unlike Empty, Null has no zero value to fall back on.
TEST(VariantNull, EveryConversionIsInvalidUseOfNull) {
  const Variant n(Null);
  EXPECT_TRUE(raises(ErrorNumber::InvalidUseOfNull, [&] { (void)n.toString(); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidUseOfNull, [&] { (void)n.toDouble(); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidUseOfNull, [&] { (void)n.toInteger(); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidUseOfNull, [&] { (void)n.toLong(); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidUseOfNull, [&] { (void)n.toCurrency(); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidUseOfNull, [&] { (void)n.toDate(); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidUseOfNull, [&] { (void)n.toBool(); }));
}

TEST(VariantEmpty, ConvertsToZeroValues) {
  const Variant e;
  EXPECT_EQ(e.toString(), "");
  EXPECT_EQ(e.toDouble(), 0.0);
  EXPECT_EQ(e.toInteger(), 0);
  EXPECT_EQ(e.toLong(), 0);
  EXPECT_EQ(e.toCurrency(), Currency());
  EXPECT_EQ(e.toDate(), Date());
  EXPECT_FALSE(e.toBool());
}

// Parsing allows surrounding spaces, thousands separators, a trailing sign, parentheses for
// negatives, a dollar sign, D as an exponent letter and &H/&O prefixes. &HFFFF wraps to -1 as a
// 16-bit value, while &H10000 gives 65536. An underflowing 1e-400 becomes 0 rather than an error.
TEST(VariantToDouble, ReadsNumbersFromText) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"12", 12},          {"  12  ", 12},        {"-1,234.5", -1234.5}, {"1,234,567", 1234567},
      {"+.5", 0.5},        {"1e3", 1000},         {"-3.5E-2", -0.035},   {"1.5D2", 150},
      {"&HFF", 255},       {"&HFFFF", -1},        {"&O17", 15},          {"&H10000", 65536},
      {"(12)", -12},       {"12-", -12},          {"$1,234.50", 1234.5}, {"-$5", -5},
      {"0", 0},            {"1e-400", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(Variant(c.text).toDouble(), c.value);
  }
  // Malformed text, blank text and date text all raise a type mismatch rather than giving zero.
  for (const char* bad : {"", "   ", "abc", "12abc", "1.2.3", "1e", "--1", "1 2", "(12", "&HZZ", "14/06/2024", "1,,2"}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(raises(ErrorNumber::TypeMismatch, [&] { (void)Variant(bad).toDouble(); }));
  }
  // Well-formed text beyond Double range, or hex past 32 bits, overflows instead.
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [] { (void)Variant("1e400").toDouble(); }));
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [] { (void)Variant("&H100000000").toDouble(); }));
}

TEST(VariantToDouble, OtherKinds) {
  // True converts to -1, not 1.
  EXPECT_EQ(Variant(true).toDouble(), -1.0);
  EXPECT_EQ(Variant(false).toDouble(), 0.0);
  EXPECT_EQ(Variant::byte(255).toDouble(), 255.0);
  EXPECT_EQ(Variant(cur("-12.3456")).toDouble(), -12.3456);
  // A Date converts to its day serial plus the time as a fraction of a day, so noon adds .5.
  EXPECT_EQ(Variant(ymd(2024, 6, 14, 12)).toDouble(), 45457.5);
  EXPECT_EQ(Variant(1.1f).toDouble(), static_cast<double>(1.1f));
}

// Halves round to the even neighbour, for Currency too: 2.5 gives 2 and 3.5 gives 4. The last
// row's 18:00 date has serial 2.75, which rounds to 3. Every expected value fits in 16 bits, so
// each row checks both toInteger and toLong.
TEST(VariantToInteger, RoundsHalfToEvenAndChecksRange) {
  struct Case {
    Variant value;
    std::int32_t expected;
  };
  const Case cases[] = {
      {Variant(2.5), 2},           {Variant(3.5), 4},          {Variant(-2.5), -2},
      {Variant(-3.5), -4},         {Variant(0.5), 0},          {Variant(1.5), 2},
      {Variant(2.4999), 2},        {Variant(-0.4), 0},         {Variant(32767.4), 32767},
      {Variant(-32768.5), -32768}, {Variant("2.5"), 2},        {Variant(" 1,000 "), 1000},
      {Variant(true), -1},         {Variant(cur("2.5")), 2},   {Variant(cur("3.5")), 4},
      {Variant(cur("-2.5")), -2},  {Variant(ymd(1900, 1, 1, 18)), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.toString());
    EXPECT_EQ(c.value.toInteger(), c.expected);
    EXPECT_EQ(c.value.toLong(), c.expected);
  }
  // Range is judged after rounding: 32767.5 rounds to 32768 and overflows, while 32767.4 succeeds.
  for (const Variant& v : {Variant(32767.5), Variant(-32769.0), Variant(40000), Variant("1e5"), Variant(cur("32768"))}) {
    SCOPED_TRACE(v.toString());
    EXPECT_TRUE(raises(ErrorNumber::Overflow, [&] { (void)v.toInteger(); }));
  }
  // 2147483646.5 rounds to the even 2147483646 and fits, whereas 2147483647.5 below rounds to
  // 2147483648 and overflows.
  EXPECT_EQ(Variant(2147483646.5).toLong(), 2147483646);
  EXPECT_EQ(Variant(-2147483648.4).toLong(), -2147483647 - 1);
  EXPECT_EQ(Variant(40000).toLong(), 40000);
  for (const Variant& v : {Variant(2147483647.5), Variant(-2147483649.0), Variant(1e10), Variant(cur("3000000000"))}) {
    SCOPED_TRACE(v.toString());
    EXPECT_TRUE(raises(ErrorNumber::Overflow, [&] { (void)v.toLong(); }));
  }
  EXPECT_TRUE(raises(ErrorNumber::TypeMismatch, [] { (void)Variant("abc").toLong(); }));
  EXPECT_TRUE(raises(ErrorNumber::TypeMismatch, [] { (void)Variant("").toInteger(); }));
}

TEST(VariantToCurrency, TextConvertsExactly) {
  struct Case {
    Variant value;
    Currency expected;
  };
  const Case cases[] = {
      {Variant("1234.56789"), cur("1234.5679")},
      {Variant(" -1,234.50 "), cur("-1234.5")},
      {Variant("1e3"), cur("1000")},
      {Variant("$12.5"), cur("12.5")},
      {Variant(0.1), cur("0.1")},
      {Variant(true), cur("-1")},
      {Variant(123456789), cur("123456789")},
      {Variant(std::int16_t{-7}), cur("-7")},
      {Variant(ymd(2024, 6, 14, 12)), cur("45457.5")},
      {Variant(cur("9.99")), cur("9.99")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.toString());
    EXPECT_EQ(c.value.toCurrency(), c.expected);
  }
  EXPECT_TRUE(raises(ErrorNumber::TypeMismatch, [] { (void)Variant("abc").toCurrency(); }));
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [] { (void)Variant(1e20).toCurrency(); }));
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [] { (void)Variant("1e20").toCurrency(); }));
}

// An impossible day-first text such as day 31 of month 2 is a type mismatch rather than rolling
// over. A number converts as a day serial with its fraction as time of day. 1e10 lies past the
// Date range.
TEST(VariantToDate, TextIsReadDayFirst) {
  EXPECT_EQ(Variant("14/06/2024").toDate(), ymd(2024, 6, 14));
  EXPECT_EQ(Variant(45457).toDate(), ymd(2024, 6, 14));
  EXPECT_EQ(Variant(45457.75).toDate(), ymd(2024, 6, 14, 18));
  EXPECT_EQ(Variant(ymd(2024, 6, 14)).toDate(), ymd(2024, 6, 14));
  EXPECT_TRUE(raises(ErrorNumber::TypeMismatch, [] { (void)Variant("31/02/2024").toDate(); }));
  EXPECT_TRUE(raises(ErrorNumber::TypeMismatch, [] { (void)Variant("").toDate(); }));
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [] { (void)Variant(1e10).toDate(); }));
}

// True and False match regardless of case and surrounding spaces. Other text must parse as a
// number, and any nonzero value, even 0.5 or 0.0001, is true without rounding.
TEST(VariantToBool, NumbersAndWords) {
  struct Case {
    Variant value;
    bool expected;
  };
  const Case cases[] = {
      {Variant("True"), true},  {Variant("false"), false}, {Variant(" TRUE "), true},
      {Variant("0"), false},    {Variant("-1"), true},     {Variant("0.5"), true},
      {Variant(0.0), false},    {Variant(2.5), true},      {Variant(cur("0.0001")), true},
      {Variant(cur("0")), false}, {Variant(true), true},   {Variant(std::int16_t{0}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.toString());
    EXPECT_EQ(c.value.toBool(), c.expected);
  }
  EXPECT_TRUE(raises(ErrorNumber::TypeMismatch, [] { (void)Variant("abc").toBool(); }));
  EXPECT_TRUE(raises(ErrorNumber::TypeMismatch, [] { (void)Variant("").toBool(); }));
}

// Each pair is compared both ways, so == must be symmetric. Strings compare exactly, so case and
// trailing spaces matter. Numeric text equals a number of the same value, and unparseable text is
// just unequal. Empty equals 0 and "" but not "0", and Null equals nothing, not even itself.
TEST(VariantEquals, ComparesLikeTheOriginal) {
  struct Case {
    Variant a;
    Variant b;
    bool equal;
  };
  const Case cases[] = {
      {Variant(1), Variant(1.0), true},
      {Variant(std::int16_t{7}), Variant(7), true},
      {Variant(cur("0.3")), Variant(cur("0.3")), true},
      {Variant(cur("1.5")), Variant(1.5), true},
      {Variant(true), Variant(-1), true},
      {Variant("abc"), Variant("abc"), true},
      {Variant("abc"), Variant("ABC"), false},
      {Variant("abc "), Variant("abc"), false},
      {Variant(5), Variant("5"), true},
      {Variant(5), Variant(" 5.0 "), true},
      {Variant(5), Variant("abc"), false},
      {Variant(), Variant(0), true},
      {Variant(), Variant(""), true},
      {Variant(), Variant(), true},
      {Variant(), Variant("0"), false},
      {Variant(Null), Variant(Null), false},
      {Variant(Null), Variant(0), false},
      {Variant(ymd(2024, 6, 14)), Variant("14/06/2024"), true},
      {Variant(ymd(2024, 6, 14)), Variant(45457), true},
      {Variant(ymd(2024, 6, 14)), Variant("15/06/2024"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.a.type()) << " vs " << static_cast<int>(c.b.type()));
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.b == c.a, c.equal);
  }
}

}  // namespace
}  // namespace vb

/*
 * Tests Currency as a fixed-point amount held in a 64-bit integer of ten-thousandths (raw 12345000
 * is 1234.5). The tests cover parsing typed text, the default text, half-to-even rounding, exact
 * sums and products, Overflow on results out of range, division to a double, and conversion from a
 * double. Most cases are tables run under SCOPED_TRACE, using the helpers cur and raises from the
 * shared test support.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/vb/currency.h"
#include "vb_test_support.h"

namespace vb {
namespace {

using test::cur;
using test::raises;

// kMax is the amount 922337203685477.5807 and kMin is one tick further from zero, so negating kMin
// overflows while negating kMax does not.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(CurrencyParse, AcceptsAmountsAsTyped) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> raw;
  };
  // Blanks around the text and a leading sign are allowed, and commas must sit between digits
  // (",5", "12," and "1,,234" fail). Digits past the fourth decimal round half to even on the
  // tick: 0.00015 is 1.5 ticks and becomes 2, 0.00005 is 0.5 and becomes 0, and 2.99995 is 29999.5
  // and becomes 30000. One tick past kMax does not parse.
  const Case cases[] = {
      {"1234.5", 12345000},
      {"  -1,234.56 ", -12345600},
      {"+7", 70000},
      {".5", 5000},
      {"5.", 50000},
      {"0", 0},
      {"1,234,567.8912", 12345678912},
      // Decimals beyond the fourth round half to even.
      {"0.00005", 0},
      {"0.00015", 2},
      {"0.000051", 1},
      {"-0.00025", -2},
      {"2.99995", 30000},
      {"922337203685477.5807", kMax},
      {"-922337203685477.5808", kMin},
      {"922337203685477.5808", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1,,234", std::nullopt},
      {",5", std::nullopt},
      {"12,", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = Currency::parse(c.text);
    // ASSERT, so that a missing value is never dereferenced below.
    ASSERT_EQ(parsed.has_value(), c.raw.has_value());
    if (c.raw) {
      EXPECT_EQ(parsed->raw(), *c.raw);
    }
  }
}

TEST(CurrencyText, DefaultConversionDropsTrailingZeros) {
  struct Case {
    std::int64_t raw;
    const char* text;
  };
  // Only trailing zeros of the four decimals are dropped (12345000 is 1234.5000, giving "1234.5"),
  // and parsing the text back must give the same raw value.
  const Case cases[] = {
      {12345000, "1234.5"}, {-2500, "-0.25"},  {100000, "10"},
      {0, "0"},             {1, "0.0001"},      {-1, "-0.0001"},
      {kMax, "922337203685477.5807"},           {kMin, "-922337203685477.5808"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Currency::fromRaw(c.raw).toString(), c.text);
    EXPECT_EQ(Currency::parse(c.text)->raw(), c.raw);
  }
}

TEST(CurrencyRound, HalfToEven) {
  struct Case {
    const char* value;
    int decimals;
    const char* expected;
  };
  // Ties go to the even neighbour at the requested place: 2.345 at 2 decimals is 234.5 hundredths
  // and becomes 2.34, while 2.355 becomes 2.36. Negative values mirror positive ones (-2.5 gives
  // -2), and a carry can add a digit (9.99 at 1 decimal gives 10).
  const Case cases[] = {
      {"2.345", 2, "2.34"},  {"2.355", 2, "2.36"},  {"2.3451", 2, "2.35"}, {"-2.345", 2, "-2.34"},
      {"-2.355", 2, "-2.36"}, {"2.5", 0, "2"},      {"3.5", 0, "4"},       {"-2.5", 0, "-2"},
      {"-3.5", 0, "-4"},     {"0.5", 0, "0"},       {"1.23456", 4, "1.2346"}, {"9.99", 1, "10"},
      {"1.2345", 3, "1.234"}, {"1.2355", 3, "1.236"}, {"1.2345", 4, "1.2345"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " at " + std::to_string(c.decimals));
    EXPECT_EQ(cur(c.value).round(c.decimals), cur(c.expected));
  }
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)cur("1").round(-1); }));
  // kMax rounded to whole units would be 922337203685478, past the largest amount, so it overflows
  // instead of rounding.
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [] { (void)Currency::fromRaw(kMax).round(0); }));
}

TEST(CurrencyArithmetic, SumsAndDifferencesAreExact) {
  // Exact because the raw integers add: 1000 + 2000 = 3000 ticks, where doubles give
  // 0.30000000000000004.
  EXPECT_EQ(cur("0.1") + cur("0.2"), cur("0.3"));
  EXPECT_EQ(cur("1000000.01") - cur("0.02"), cur("999999.99"));
  EXPECT_EQ(-cur("12.5"), cur("-12.5"));
  Currency total;
  for (int i = 0; i < 10; ++i) total += cur("0.1");
  EXPECT_EQ(total, cur("1"));
  total -= cur("1.5");
  EXPECT_EQ(total, cur("-0.5"));
  EXPECT_LT(cur("-0.0001"), cur("0"));
}

TEST(CurrencyArithmetic, ProductsRoundHalfToEvenAtFourPlaces) {
  struct Case {
    const char* a;
    const char* b;
    const char* product;
  };
  // The raw values multiply to ten-thousandths squared and are scaled back by 10000, half to even.
  // In the second case 5 × 5000 = 25000, giving 2.5 ticks and then 2. In the seventh,
  // 9223372036854775 × 10000000 passes 2^63 before scaling but ends at 9223372036854775000 raw,
  // within range.
  const Case cases[] = {
      {"1.2345", "1.0001", "1.2346"},  // 1.23462345
      {"0.0005", "0.5", "0.0002"},     // 0.00025, tie to even
      {"0.0015", "0.5", "0.0008"},     // 0.00075, tie to even
      {"-0.0005", "0.5", "-0.0002"},
      {"-12.5", "-4", "50"},
      {"1234.56", "0.16", "197.5296"},
      // Products beyond 64 bits before scaling stay exact.
      {"922337203685.4775", "1000", "922337203685477.5"},
      {"-92233720368547.758", "10", "-922337203685477.58"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " * " + c.b);
    EXPECT_EQ(cur(c.a) * cur(c.b), cur(c.product));
  }
  // A whole-number factor multiplies the raw value with no scaling: 12500 × 3 = 37500.
  EXPECT_EQ(cur("1.25") * std::int64_t{3}, cur("3.75"));
  EXPECT_EQ(cur("-1.25") * std::int64_t{-4}, cur("5"));
}

TEST(CurrencyArithmetic, OverflowIsAnError) {
  const Currency max = Currency::fromRaw(kMax);
  const Currency min = Currency::fromRaw(kMin);
  const Currency tick = Currency::fromRaw(1);
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [&] { (void)(max + tick); }));
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [&] { (void)(min - tick); }));
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [&] { (void)(-min); }));
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [&] { (void)(max * std::int64_t{2}); }));
  // 900000000000000 × 100 is 9e16, far past the largest amount of about 9.22e14.
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [&] { (void)(cur("900000000000000") * cur("100")); }));
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [&] { Currency c = max; c += tick; }));
  // The sum is taken left to right, so the intermediate value never exceeds kMax.
  EXPECT_EQ(max - tick + tick, max);
  EXPECT_EQ(-max, Currency::fromRaw(-kMax));
}

TEST(CurrencyArithmetic, DivisionGivesADouble) {
  EXPECT_DOUBLE_EQ(cur("1") / cur("3"), 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(cur("-7.5") / cur("2.5"), -3.0);
  // Currency() is used as a zero divisor here, which raises DivisionByZero rather than giving an
  // infinite double.
  EXPECT_TRUE(raises(ErrorNumber::DivisionByZero, [] { (void)(cur("1") / Currency()); }));
}

TEST(CurrencyFromDouble, RoundsAtTheFourthDecimal) {
  struct Case {
    double value;
    std::int64_t raw;
  };
  // Values are scaled to ticks and rounded: 1.23456 is 12345.6 ticks and becomes 12346, and
  // -1.23454 is -12345.4 and becomes -12345. 0.29 has no exact binary form yet must still give
  // 2900, and -0.0 gives 0.
  const Case cases[] = {
      {0.1, 1000}, {1234.5, 12345000}, {1.23456, 12346}, {-1.23454, -12345},
      {0.29, 2900}, {-0.0, 0},         {123456789.1234, 1234567891234},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw);
  }
  // 1e15 in either direction is past the range of about ±9.22e14, and NaN and infinity have no
  // amount, so all four raise Overflow.
  for (double bad : {1e15, -1e15, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(raises(ErrorNumber::Overflow, [&] { (void)Currency::fromDouble(bad); }));
  }
}

}  // namespace
}  // namespace vb

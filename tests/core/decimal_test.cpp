// Exact decimal money: what it reads, how it writes a number, and that its
// sums are the decimal sums of the texts they came from.
#include "app/decimal.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/convert.h"

namespace {

using app::Decimal;

std::string Read(const char* text) {
  const auto d = Decimal::Parse(text);
  return d ? d->text() : "(none)";
}

TEST(Decimal, ReadsDecimalTextsAndNothingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {"41.3", "41.3"},
      {"0", "0"},
      {"-0.0", "0"},
      {"0500", "500"},
      {"+2.50", "2.5"},
      {"-2.5", "-2.5"},
      {".5", "0.5"},
      {"7.", "7"},
      {"1.25E2", "125"},
      {"1E+20", "(none)"},  // 10^19 and more: beyond any money
      {"9999999999999999999", "9999999999999999999"},
      {"10000000000000000000", "(none)"},
      {"1.5E-05", "0.000015"},
      {"0.000000000000000001", "0.000000000000000001"},  // 18 places
      {"0.0000000000000000001", "(none)"},               // 19
      {"1.0000000000000000000", "1"},                    // zeros are no places
      {"1e9999999999", "(none)"},
      {"0e9999999999", "(none)"},
      {"", "(none)"},
      {"-", "(none)"},
      {".", "(none)"},
      {"abc", "(none)"},
      {"12abc", "(none)"},  // unlike Val, the whole text must be the number
      {"1,000", "(none)"},
      {"1 0", "(none)"},
      {" 1", "(none)"},
      {"1e", "(none)"},
      {"1.2.3", "(none)"},
      {"１", "(none)"},
  };
  for (const auto& [text, read] : cases) EXPECT_EQ(Read(text), read) << '"' << text << '"';
}

TEST(Decimal, SumsAreTheDecimalSumsOfTheTexts) {
  auto D = [](const char* t) { return *Decimal::Parse(t); };
  EXPECT_EQ((D("41.3") - D("41")).text(), "0.3");
  EXPECT_EQ((D("326.3") - D("324")).text(), "2.3");
  EXPECT_EQ((D("100.1") - D("99.9")).text(), "0.2");
  EXPECT_EQ((D("0.1") + D("0.2")).text(), "0.3");
  EXPECT_EQ((D("400") - D("1.000000000001")).text(), "398.999999999999");
  EXPECT_EQ((D("41.3") + D("41") * 2).text(), "123.3");
  EXPECT_EQ((D("111111111") + D("111111111") * 8).text(), "999999999");
  EXPECT_EQ((D("1") - D("1.5")).text(), "-0.5");
  EXPECT_EQ(D("0.3"), D("41.3") - D("41"));
  EXPECT_LT(D("0.3"), D("0.30000000000001"));
  EXPECT_GT(D("1"), D("0.999999999999999999"));
  EXPECT_EQ(Decimal(999999999), D("999999999"));
  EXPECT_THROW(D("9999999999999999999") * 1'000'000'000'000'000'000, std::overflow_error);
}

// CStr's rules: at most 15 significant digits in a fraction (halves to the
// even digit), all the digits of a whole number.
TEST(Decimal, WritesAsCStrDoes) {
  EXPECT_EQ(Read("0.1234567890123456"), "0.123456789012346");
  EXPECT_EQ(Read("0.001234567890123456"), "0.00123456789012346");
  EXPECT_EQ(Read("1.000000000000005"), "1");  // a half, to the even 0
  EXPECT_EQ(Read("1.000000000000015"), "1.00000000000002");
  EXPECT_EQ(Read("0.9999999999999999"), "1");
  EXPECT_EQ(Read("123456789012345.5"), "123456789012346");
  EXPECT_EQ(Read("1234567890123456789"), "1234567890123456789");
  EXPECT_EQ(Read("-0.000000000000000001"), "-0.000000000000000001");
}

// Shown reads a double as its label shows it: CStr's text, exactly (which
// writes tiny numbers with an exponent, where text() never does).
TEST(Decimal, ShownIsTheNumberCStrWrites) {
  for (const double v : {41.3, 41.3 - 41, 0.1 + 0.2, 2.5, 999999999.0, 1.000000000001})
    EXPECT_EQ(Decimal::Shown(v)->text(), app::CStr(v)) << v;
  EXPECT_EQ(app::CStr(1e-5), "1E-05");
  EXPECT_EQ(Decimal::Shown(1e-5)->text(), "0.00001");
  EXPECT_EQ(Decimal::Shown(app::Val("41.3")), Decimal::Parse("41.3"));
  EXPECT_FALSE(Decimal::Shown(1e300));
}

}  // namespace

/*
 * Pins down the app conversions: Val reads the number at the start of a text and yields 0 for
 * anything it cannot read or that overflows. CStr writes a double with at most 15 significant
 * digits, using an exponent from 1E+15 up or for small values. MoneyText keeps every whole digit
 * that CStr would cut. ToWholeYen rounds halves to the even yen and caps at INT64_MAX. An empty
 * Variant reads as 0 and "".
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/convert.h"
#include "app/variant.h"

namespace {

TEST(Convert, Val) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"300", 300},      {"300円", 300},     {"1 000", 1000},  {" 12\t3\n4", 1234},
      {"abc", 0},        {"", 0},            {"-5", -5},       {"+7", 7},
      {"2.5", 2.5},      {".5", 0.5},        {"1.2.3", 1.2},   {"1e3", 1000},
      {"1E+2x", 100},    {"1e", 1},          {"1e999", 0},     {"-1e999", 0},
      {"1e-999", 0},     {"３００", 0},      {"&H10", 0},      {"&O7", 0},
      {"12abc34", 12},   {"- 3", -3},        {"0.5", 0.5},
  };
  // Blanks among the digits are skipped ("1 000" gives 1000), and reading stops at the first
  // character that cannot continue a number ("1.2.3" gives 1.2). Full-width digits and &H or &O
  // prefixes read as 0.
  for (const auto& c : cases) EXPECT_EQ(app::Val(c.text), c.value) << c.text;
}

TEST(Convert, CStr) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {200, "200"},        {89.9, "89.9"},     {2.5, "2.5"},       {0, "0"},
      {-12, "-12"},        {99.5, "99.5"},     {0.1 + 0.2, "0.3"}, {1800, "1800"},
      {123456789012345, "123456789012345"},    {1e15, "1E+15"},    {1.5e20, "1.5E+20"},
      {-0.25, "-0.25"},    {1e-5, "1E-05"},    {32768, "32768"},
  };
  for (const auto& c : cases) EXPECT_EQ(app::CStr(c.value), c.text) << c.value;
}

TEST(Convert, MoneyTextKeepsEveryWholeYen) {
  EXPECT_EQ(app::MoneyText(1800), "1800");
  EXPECT_EQ(app::MoneyText(900.5), "900.5");
  EXPECT_EQ(app::MoneyText(1234567890123452.0), "1234567890123452");
  EXPECT_EQ(app::CStr(1234567890123452.0), "1.23456789012345E+15");
  EXPECT_EQ(app::MoneyText(1e300), "1E+300");
}

TEST(Convert, WholeYenRoundsHalvesToEven) {
  struct Case {
    const char* text;
    std::int64_t yen;
  } cases[] = {{"2.5", 2},   {"3.5", 4},         {"99.5", 100},   {"98.5", 98},
               {"0.5", 0},   {"-2.5", -2},       {"899.5", 900},  {"32767", 32767},
               {"32768", 32768}, {"100000", 100000}, {"1e30", INT64_MAX}};
  for (const auto& c : cases) EXPECT_EQ(app::ToWholeYen(c.text), c.yen) << c.text;
}

TEST(Variant, EmptyIsZeroAndEmptyText) {
  app::Variant v;
  EXPECT_TRUE(v == 0);
  EXPECT_FALSE(v == 1);
  EXPECT_EQ(v.number(), 0.0);
  EXPECT_EQ(v.text(), "");
  EXPECT_EQ(app::Variant(std::int64_t{300}).text(), "300");
  EXPECT_EQ(app::Variant(100.5).text(), "100.5");
}

}  // namespace

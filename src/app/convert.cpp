/*
 * Text-to-number and number-to-text conversions that do not depend on the locale's number rules.
 * Val copies the sign-free characters of the number into a clean string and parses that with
 * std::from_chars, applying the sign afterwards. CStr and MoneyText format with snprintf, and
 * ToWholeYen chains Val and RoundHalfEven.
 */
#include "app/convert.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace app {

double Val(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  auto skip = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  std::size_t i = 0;
  // Blanks are skipped before every character, so "1 2.5" reads as 12.5 and "- 3" as -3.
  auto peek = [&]() -> char {
    while (i < text.size() && skip(text[i])) ++i;
    return i < text.size() ? text[i] : '\0';
  };
  char c = peek();
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    ++i;
    c = peek();
  }
  bool digits = false, point = false;
  for (;; c = peek()) {
    if (c >= '0' && c <= '9') {
      clean += c;
      digits = true;
    } else if (c == '.' && !point) {
      clean += c;
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (!digits) return 0.0;
  // The exponent is kept only if a digit follows it: for "3e" or "3e+x" the position goes back to
  // the mark and the value is 3.
  if (c == 'e' || c == 'E') {
    std::size_t mark = i;
    std::string exp = "e";
    ++i;
    char s = peek();
    if (s == '+' || s == '-') {
      exp += s;
      ++i;
    }
    bool exp_digits = false;
    for (char d = peek(); d >= '0' && d <= '9'; d = peek()) {
      exp += d;
      exp_digits = true;
      ++i;
    }
    if (exp_digits)
      clean += exp;
    else
      i = mark;
  }
  double v = 0.0;
  auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  // The clean text never carries a sign, so a value out of range in either direction is caught
  // here before negation.
  if (ec == std::errc::result_out_of_range) {
    // Too small rounds to 0; too large is not a number the game can use.
    return 0.0;
  }
  if (ec != std::errc() || !std::isfinite(v)) return 0.0;
  return negative ? -v : v;
}

std::string CStr(double v) {
  if (v == 0.0) return "0";
  char buf[64];
  // A whole number below 1e15 keeps every digit, for example 1e14 gives "100000000000000";
  // anything else takes 15 significant digits, so 1e20 gives "1E+20" and 0.1 gives "0.1".
  if (std::nearbyint(v) == v && std::fabs(v) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", v);
  } else {
    std::snprintf(buf, sizeof buf, "%.15G", v);
  }
  return buf;
}

std::string CStr(std::int64_t v) { return std::to_string(v); }

std::string MoneyText(double yen) {
  constexpr double kExact = 9007199254740992.0;  // 2^53
  if (std::nearbyint(yen) == yen && std::fabs(yen) < kExact)
    return std::to_string(static_cast<std::int64_t>(yen));
  return CStr(yen);
}

std::int64_t RoundHalfEven(double v) {
  if (std::isnan(v)) return 0;
  // The caller's rounding mode is saved and put back, so that nearbyint always rounds halfway
  // values to the even neighbour here.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  double r = std::nearbyint(v);
  std::fesetround(saved);
  // This is 2^63 as a double: a rounded value at or past it cannot be cast to int64_t, so it
  // saturates.
  constexpr double kMax = 9.2233720368547748e18;
  if (r >= kMax) return std::numeric_limits<std::int64_t>::max();
  if (r <= -kMax) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

std::int64_t ToWholeYen(std::string_view caption) { return RoundHalfEven(Val(caption)); }

}  // namespace app

/*
 * Exact decimal money held as a 128-bit count of units of one part in 10^kPlaces. Parse reads
 * decimal text without rounding and refuses anything it cannot hold exactly; Shown parses the text
 * CStr writes, so it gives the value as the game displays it. text rounds back to 15 significant
 * digits, half to even, and the arithmetic operators throw std::overflow_error instead of
 * wrapping.
 */
#include "app/decimal.h"

#include <algorithm>
#include <stdexcept>

#include "app/convert.h"

namespace app {
namespace {

// __extension__ keeps a pedantic build from warning about the compiler's 128-bit integer.
__extension__ using Units = __int128;

constexpr int kSignificant = 15;  // as CStr writes a number
constexpr int kLargestExponent = 1000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// There is no overflow check: callers keep n at most 19 plus kPlaces.
Units Pow10(int n) {
  Units p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// The decimal digits of a value that is not negative.
std::string Digits(Units v) {
  std::string s;
  do {
    s += static_cast<char>('0' + static_cast<int>(v % 10));
    v /= 10;
  } while (v != 0);
  std::reverse(s.begin(), s.end());
  return s;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // The digits of the number without its point, and how many of them stand
  // before the point.
  std::string digits;
  long point = 0;
  bool any = false, seen_point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      digits += c;
      any = true;
      if (!seen_point) ++point;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (!any) return std::nullopt;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool minus = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) minus = text[i++] == '-';
    // A bare exponent letter or sign at the end, such as "1E" or "1E+", is rejected; any other
    // character after it fails the full-length check below.
    if (i == text.size()) return std::nullopt;
    long exponent = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      exponent = exponent * 10 + (text[i] - '0');
      // Capping the exponent at 1000 keeps the long from overflowing on a long run of digits.
      if (exponent > kLargestExponent) return std::nullopt;
    }
    point += minus ? -exponent : exponent;
  }
  if (i != text.size()) return std::nullopt;

  // Leading zeros move the point, trailing ones change nothing.
  const std::size_t lead = std::min(digits.find_first_not_of('0'), digits.size());
  digits.erase(0, lead);
  point -= static_cast<long>(lead);
  digits.erase(digits.find_last_not_of('0') + 1);
  Decimal d;
  // All zeros, "-0" included, give a zero Decimal with no sign.
  if (digits.empty()) return d;
  const long places = static_cast<long>(digits.size()) - point;
  // More fractional digits than kPlaces would need rounding and more than 19 whole digits could
  // not fit, so both are refused.
  if (places > kPlaces || point > 19) return std::nullopt;
  for (char c : digits) d.units_ = d.units_ * 10 + (c - '0');
  d.units_ *= Pow10(kPlaces - static_cast<int>(places));
  if (d.units_ >= Pow10(19 + kPlaces)) return std::nullopt;
  if (negative) d.units_ = -d.units_;
  return d;
}

std::optional<Decimal> Decimal::Shown(double v) { return Parse(CStr(v)); }

std::string Decimal::text() const {
  Units v = units_ < 0 ? -units_ : units_;
  const std::string whole = Digits(v / kOne);
  // Places the fraction may keep within 15 significant digits: those after
  // the whole part, or after the zeros that open a fraction below 1.
  int keep = kPlaces;
  if (whole != "0") {
    // A whole part of "123" leaves 12 places of fraction within 15 significant digits.
    keep = std::max(0, kSignificant - static_cast<int>(whole.size()));
  } else if (v != 0) {
    // Below 1 the fraction's leading zeros do not count as significant: their number is kPlaces
    // minus the digit count of v.
    const int zeros = kPlaces - static_cast<int>(Digits(v).size());
    keep = std::min(kPlaces, zeros + kSignificant);
  }
  if (keep < kPlaces) {
    const Units unit = Pow10(kPlaces - keep);
    Units q = v / unit;
    const Units r = v % unit;
    // The dropped remainder rounds half to even: above half always rounds up, exactly half only
    // when the kept quotient is odd.
    if (2 * r > unit || (2 * r == unit && q % 2 != 0)) ++q;
    v = q * unit;
  }
  if (v == 0) return "0";
  std::string out = (units_ < 0 ? "-" : "") + Digits(v / kOne);
  std::string fraction = Digits(v % kOne);
  // The fraction is padded back to kPlaces digits so leading zeros such as in 0.05 survive, then
  // trailing zeros are stripped.
  fraction.insert(0, static_cast<std::size_t>(kPlaces) - fraction.size(), '0');
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

Decimal operator+(Decimal a, Decimal b) {
  Decimal d;
  // The compiler's overflow builtins detect wrap-around of the 128-bit sum, which plain addition
  // would leave undefined.
  if (__builtin_add_overflow(a.units_, b.units_, &d.units_))
    throw std::overflow_error("a sum of money past 128 bits");
  return d;
}

Decimal operator-(Decimal a, Decimal b) {
  Decimal d;
  if (__builtin_sub_overflow(a.units_, b.units_, &d.units_))
    throw std::overflow_error("a difference of money past 128 bits");
  return d;
}

Decimal operator*(Decimal a, std::int64_t k) {
  Decimal d;
  if (__builtin_mul_overflow(a.units_, static_cast<Units>(k), &d.units_))
    throw std::overflow_error("a product of money past 128 bits");
  return d;
}

}  // namespace app

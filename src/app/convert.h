// Conversions between text and numbers, independent of the user's locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

// Reads a number from the start of `text`: optional sign, digits with at most
// one ".", optional exponent (E or e).  Blanks, tabs and line feeds anywhere
// are skipped; reading stops at the first character that cannot continue the
// number.  Text that does not begin with a number reads as 0, and so does a
// number too large for a double.  Full-width digits and &H/&O forms are not
// numbers here.
double Val(std::string_view text);

// Decimal text of a double: at most 15 significant digits, "." before any
// fraction, no grouping, no point for a whole number, exponent form "1E+20"
// only where 15 digits cannot show the number.
std::string CStr(double v);
std::string CStr(std::int64_t v);

// Money as text: as CStr, except that a whole amount a double holds exactly
// keeps all its digits (15 significant digits would drop yen from a thousand
// trillion on).
std::string MoneyText(double yen);

// Rounds to the nearest whole number, a value exactly halfway to the even one
// (2.5 -> 2, 3.5 -> 4).  Values beyond the 64-bit range saturate.
std::int64_t RoundHalfEven(double v);

// The money label's caption as whole yen: Val, then halves to even.
std::int64_t ToWholeYen(std::string_view caption);

}  // namespace app

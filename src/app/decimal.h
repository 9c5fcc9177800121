// Exact decimal amounts of money.  The games add and take away the texts
// their labels show (41.3 - 41 is 0.3 here, where doubles make it
// 0.29999999999999716, a text far longer than any money label), and the
// money check adds the job's pay to the money text the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

class Decimal {
 public:
  // Places kept after the point.  A stake of at least 1 that CStr writes in
  // 15 significant digits has at most 14 of them; a money text at most 7.
  static constexpr int kPlaces = 18;

  constexpr Decimal() = default;
  constexpr explicit Decimal(std::int64_t whole) : units_(static_cast<Units>(whole) * kOne) {}

  // The exact value of a decimal text: an optional sign, digits with at most
  // one ".", an optional exponent written with E or e (as CStr writes a
  // number that 15 digits cannot show).  Nothing else, not even a blank.
  // Empty when the text is not such a number, when its value has more than
  // kPlaces places after the point, or when it is 10^19 or more.
  static std::optional<Decimal> Parse(std::string_view text);
  // The number CStr writes for `v`: a double as a label shows it.
  static std::optional<Decimal> Shown(double v);

  // As CStr writes a number, but never with an exponent: a "-" for a
  // negative one, no grouping, "." before any fraction and no point for a
  // whole number; a fraction is rounded to 15 significant digits (halves to
  // the even digit), a whole number keeps all its digits, as money texts do.
  std::string text() const;

  friend Decimal operator+(Decimal a, Decimal b);
  friend Decimal operator-(Decimal a, Decimal b);
  // Throws std::overflow_error past the 128 bits, which no amount of the
  // game comes near.
  friend Decimal operator*(Decimal a, std::int64_t k);
  friend constexpr bool operator==(Decimal a, Decimal b) { return a.units_ == b.units_; }
  friend constexpr bool operator<(Decimal a, Decimal b) { return a.units_ < b.units_; }
  friend constexpr bool operator>(Decimal a, Decimal b) { return b < a; }
  friend constexpr bool operator<=(Decimal a, Decimal b) { return !(b < a); }
  friend constexpr bool operator>=(Decimal a, Decimal b) { return !(a < b); }

 private:
  __extension__ using Units = __int128;
  static constexpr Units kOne = 1'000'000'000'000'000'000;  // 10^kPlaces
  Units units_ = 0;  // the value times 10^kPlaces
};

}  // namespace app

// A small dynamic value for the game's working values that start out empty:
// empty compares equal to 0, adds as 0 and reads as "".
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace app {

class Variant {
 public:
  Variant() = default;
  Variant(std::int64_t v) : v_(v) {}
  Variant(int v) : v_(static_cast<std::int64_t>(v)) {}
  Variant(double v) : v_(v) {}
  Variant(float v) : v_(static_cast<double>(v)) {}
  Variant(std::string v) : v_(std::move(v)) {}
  Variant(const char* v) : v_(std::string(v)) {}

  bool is_empty() const { return std::holds_alternative<std::monostate>(v_); }
  bool is_text() const { return std::holds_alternative<std::string>(v_); }
  bool is_number() const { return !is_empty() && !is_text(); }

  // Numeric value: empty is 0, text is read with Val.
  double number() const;
  // Text: empty is "", numbers as CStr writes them.
  std::string text() const;

  friend bool operator==(const Variant& a, double b) { return a.number() == b; }

 private:
  std::variant<std::monostate, std::int64_t, double, std::string> v_;
};

}  // namespace app

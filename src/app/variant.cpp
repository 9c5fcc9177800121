/*
 * Turns a Variant into a number or into text by testing each alternative in turn. The empty
 * alternative matches none of the tests, so it falls through to 0 or to an empty string.
 */
#include "app/variant.h"

#include "app/convert.h"

namespace app {

double Variant::number() const {
  if (auto p = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*p);
  if (auto p = std::get_if<double>(&v_)) return *p;
  if (auto p = std::get_if<std::string>(&v_)) return Val(*p);
  return 0.0;
}

std::string Variant::text() const {
  if (auto p = std::get_if<std::int64_t>(&v_)) return CStr(*p);
  if (auto p = std::get_if<double>(&v_)) return CStr(*p);
  if (auto p = std::get_if<std::string>(&v_)) return *p;
  return {};
}

}  // namespace app

// A JSON string literal for the developer tools' line-per-object output.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Escapes quotes, backslashes and control bytes; bytes from 0x80 up, such as UTF-8 text, pass
// through unchanged.
inline std::string Json(std::string_view s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

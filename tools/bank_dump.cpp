// Prints every entry of the job quiz's question bank, one JSON object a line:
//   {"q":1,"answer":3,"entry":21,"lines":["...","...","...","..."],"key":"..."}
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "job/question_bank.h"

namespace {

std::string Json(std::string_view s) {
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

}  // namespace

int main() {
  for (int q = 1; q <= 5; ++q)
    for (int k = 1; k <= 4; ++k) {
      int i = 0;
      for (const job::BankEntry& e : job::sub_bank(q, k)) {
        std::string line = "{\"q\":" + std::to_string(q) + ",\"answer\":" + std::to_string(k) +
                           ",\"entry\":" + std::to_string(++i) + ",\"lines\":[";
        for (int l = 0; l < 4; ++l) {
          if (l) line += ",";
          line += Json(e.lines[l]);
        }
        line += "],\"key\":" + Json(e.key) + "}";
        std::cout << line << '\n';
      }
    }
  return 0;
}

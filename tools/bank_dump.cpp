// Prints every entry of the job quiz's question bank, one JSON object a line:
//   {"q":1,"answer":3,"entry":21,"lines":["...","...","...","..."],"key":"..."}
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "job/question_bank.h"
#include "json.h"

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

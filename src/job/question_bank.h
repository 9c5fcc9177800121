// The part-time job's question bank: 571 multiple-choice items in twenty
// sub-banks, one per question number (1-5) and right answer (1-4).  In the
// sub-bank for right answer k, choice k is the right one; entries do not store
// their answer.  `key` is the author's note of the right answer, never shown:
// the right choice's text, or for "*" and word-order items the whole answer
// sentence.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace job {

struct BankEntry {
  std::array<std::string_view, 4> lines;  // lines 1-4 as shown; unused lines are ""
  std::string_view key;
};

// Entries of question number q (1-5) and right answer k (1-4), in draw order.
std::span<const BankEntry> sub_bank(int q, int k);

// Draw size N of the sub-bank: ten per entry, except 209 for (1, 3).
float sub_bank_draw_size(int q, int k);

namespace bank_data {
// Defined one question number per file: bank_q1.cpp ... bank_q5.cpp.
extern const std::array<BankEntry, 20> q1a1, q1a2;
extern const std::array<BankEntry, 21> q1a3;
extern const std::array<BankEntry, 30> q1a4;
extern const std::array<BankEntry, 30> q2a1, q2a2, q2a3, q2a4;
extern const std::array<BankEntry, 30> q3a1, q3a2, q3a3, q3a4;
extern const std::array<BankEntry, 30> q4a1, q4a2, q4a3, q4a4;
extern const std::array<BankEntry, 30> q5a1, q5a2, q5a3, q5a4;
}  // namespace bank_data

}  // namespace job

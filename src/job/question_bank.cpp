#include "job/question_bank.h"

namespace job {

std::span<const BankEntry> sub_bank(int q, int k) {
  using namespace bank_data;
  static const std::span<const BankEntry> table[5][4] = {
      {q1a1, q1a2, q1a3, q1a4},
      {q2a1, q2a2, q2a3, q2a4},
      {q3a1, q3a2, q3a3, q3a4},
      {q4a1, q4a2, q4a3, q4a4},
      {q5a1, q5a2, q5a3, q5a4},
  };
  if (q < 1 || q > 5 || k < 1 || k > 4) return {};
  return table[q - 1][k - 1];
}

float sub_bank_draw_size(int q, int k) {
  // Question 1, right answer 3 holds 21 entries on 209 values: its last entry
  // has one value fewer than the others.
  if (q == 1 && k == 3) return 209.0f;
  return static_cast<float>(sub_bank(q, k).size() * 10);
}

}  // namespace job

#include "job/question_draw.h"

namespace job {

int AnswerOfDice(float d) {
  int k = 0;
  if (d >= 0 && d <= 9) k = 1;
  if (d >= 10 && d <= 19) k = 2;
  if (d >= 20 && d <= 29) k = 3;
  if (d >= 30 && d <= 40) k = 4;
  return k;
}

int EntryOfDice(int q, int k, float d) {
  const int count = static_cast<int>(sub_bank(q, k).size());
  const float n = sub_bank_draw_size(q, k);
  for (int i = 1; i <= count; ++i) {
    const float lo = 10.0f * static_cast<float>(i - 1);
    const float hi = i == count ? n : lo + 9.0f;
    if (d >= lo && d <= hi) return i;
  }
  return 0;
}

DrawnQuestion DrawQuestion(app::App& app, int q) {
  DrawnQuestion out;
  out.answer_dice = app.band_draw(40.0f);
  out.answer = AnswerOfDice(out.answer_dice);
  // The generator keeps its state across the reseed, so this draw does not
  // repeat the answer draw even when the clock has not moved.
  out.entry_dice = app.band_draw(sub_bank_draw_size(q, out.answer));
  out.entry = EntryOfDice(q, out.answer, out.entry_dice);
  out.item = &sub_bank(q, out.answer)[static_cast<std::size_t>(out.entry - 1)];
  return out;
}

}  // namespace job

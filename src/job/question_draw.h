// The question draw of the job quiz: a band draw of 40 picks the right answer,
// then a band draw of the sub-bank's size picks its entry.
#pragma once

#include "app/app.h"
#include "job/question_bank.h"

namespace job {

// Right answer 1-4 of an answer draw 0-39, by the bands 0-9, 10-19, 20-29 and
// 30-40 (40 itself never comes).
int AnswerOfDice(float answer_dice);

// Entry 1..c of sub-bank (q, k) for an entry draw 0..N-1: entry i has the band
// 10(i-1) to 10(i-1)+9, the last one 10(c-1) to N.  0 when no band holds it.
int EntryOfDice(int q, int k, float entry_dice);

// One question draw: both draws reseed from the clock first.
struct DrawnQuestion {
  float answer_dice = 0;
  float entry_dice = 0;
  int answer = 0;  // right answer 1-4
  int entry = 0;   // entry number in its sub-bank, from 1
  const BankEntry* item = nullptr;
};
DrawnQuestion DrawQuestion(app::App& app, int q);

}  // namespace job

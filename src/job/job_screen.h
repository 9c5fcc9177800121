// The part-time job: the host sets a quiz of five English questions, one from
// each question number of the bank, pays 100 yen per right answer into
// PendingPay and sends the player back to the menu.
#pragma once

#include <cstdint>

#include "dialogue/music.h"
#include "dialogue/speech.h"
#include "game/game.h"

namespace job {

class Form5 final : public game::MoneyScreen {
 public:
  static constexpr const char* kName = "Form5";
  explicit Form5(app::App& app);
  void Form_Load() override;
  // A close request takes メニューに戻る only when it is offered: a quiz
  // can't be cut short.
  void Form_QueryUnload() override;
  // The job holds no money of its own: the music starts, nothing else.
  void enter(std::int64_t money) override;

  void Command1_Click();  // 問　　題
  void C1_Click();        // answers １ to ４
  void C2_Click();
  void C3_Click();
  void C4_Click();
  void Command2_Click();  // バイト料請求
  void Command3_Click();  // メニューに戻る
  void Timer1_Timer();    // music start
  void Timer2_Timer();    // music restart

  // The quiz state, kept while the screen is hidden.
  app::Variant QuizStep;      // 0 ready; 2n-1 question n shown; 2n answered; 9 done
  app::Variant CorrectCount;  // right answers of the current quiz
  app::Variant AnswerFlag1, AnswerFlag2, AnswerFlag3;
  std::int16_t AnswerFlag4 = 0;
  app::Variant AnswerDice, EntryDice;  // the last question draw

  // Which entry the last draw chose (for tests and tools; the game never reads it).
  int last_entry() const { return last_entry_; }
  const dialogue::SpeechBlock& question_lines() const { return QuestionLines; }

 private:
  void draw_question(int q);
  void answer(bool right);

  dialogue::SpeechBlock QuestionLines;
  dialogue::SpeechBlock PayRemarkLines;
  dialogue::SpeechBlock ReturnGreetingLines;
  dialogue::SpeechBlock OpeningGreetingLines;
  dialogue::MusicLoop music_;
  int last_entry_ = 0;
};

}  // namespace job

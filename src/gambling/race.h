// The runner race: five runners, four fixed odds tables, a stake on one
// runner, an animated run with falls, the settlement and a series of fifteen
// races.  Its money label is Label20: entering writes the money held into it,
// "メニューに戻る" hands its text back to the menu.
#pragma once

#include <array>

#include "app/variant.h"
#include "gambling/stake_input.h"
#include "game/game.h"

namespace gambling {

class Form6 final : public game::MoneyScreen {
 public:
  static constexpr const char* kName = "Form6";
  explicit Form6(app::App& app);
  void Form_Load() override;
  // A close request takes メニューに戻る only when it is offered: never
  // while a bet stands or a race runs.
  void Form_QueryUnload() override;
  // The race's tune plays with each race, not on entering.
  void enter(std::int64_t money) override;

  // Bets on runners 1 to 5 (the stake input).
  void C1_Click();
  void C2_Click();
  void C3_Click();
  void C4_Click();
  void C5_Click();
  void C6_Click();        // 出　　走
  void Command1_Click();  // 精　　算
  void C7_Click();        // 次のレース
  void Command3_Click();  // メニューに戻る

  // Movement of runners 1 to 5.
  void Timer1_Timer() { MoveRunner(1); }
  void Timer2_Timer() { MoveRunner(2); }
  void Timer3_Timer() { MoveRunner(3); }
  void Timer4_Timer() { MoveRunner(4); }
  void Timer5_Timer() { MoveRunner(5); }
  // Animation of runners 1 to 5.
  void Timer6_Timer() { AnimateRunner(1); }
  void Timer7_Timer() { AnimateRunner(2); }
  void Timer8_Timer() { AnimateRunner(3); }
  void Timer9_Timer() { AnimateRunner(4); }
  void Timer10_Timer() { AnimateRunner(5); }
  void Timer11_Timer();  // plays the race tune once

  // Draws the current odds table, shows it and marks its flag.
  void DrawOdds();
  // Puts every runner back behind the start line and clears the race.
  void RaceReset();

  // The four odds tables: kOdds[table][runner], both counted from 1.
  static constexpr int kOdds[5][6] = {
      {}, {0, 2, 3, 8, 5, 4}, {0, 3, 4, 6, 2, 8}, {0, 5, 8, 4, 3, 2}, {0, 8, 5, 2, 3, 6},
  };
  // First interval of the movement timers (ms): kFirstInterval[table][runner].
  static constexpr int kFirstInterval[5][6] = {
      {},
      {0, 45, 45, 20, 10, 10},
      {0, 45, 30, 20, 40, 10},
      {0, 10, 10, 10, 10, 10},
      {0, 10, 10, 45, 10, 10},
  };

  // --- the screen's values, kept for the whole run ------------------------
  // Per-runner values are indexed 1 to 5 (odds flags 1 to 4); slot 0 is
  // unused.  All start empty, which reads as 0, so the first race after the
  // load runs as any race after a reset does.
  app::Variant StakeText;  // what the stake box returned
  std::array<app::Variant, 5> OddsTableFlag;
  std::array<app::Variant, 6> BetOnRunner;
  app::Variant MoneyAtBet;                  // the money when the stake was accepted
  app::Variant Stake;                       // the accepted stake
  std::array<app::Variant, 6> FinishPlace;  // 0 while running, 1-5 at the goal
  std::array<app::Variant, 6> RunnerPos;    // twips from the gate
  std::array<app::Variant, 6> FallStep;     // 1: paused one tick on a fall point
  std::array<app::Variant, 6> StartStep;    // 0 gate, 1 ready, 2 started
  std::array<app::Variant, 6> RunFrame;     // place in the run cycle, 0-4
  std::array<app::Variant, 6> StartPose;    // 0 none, 1 crouch, 2 set shown
  std::array<app::Variant, 6> FallPose;     // 0 fallen next, 1 crouch next
  app::Variant Dice;                        // the last band draw

  // Frame j (1-10) of runner k (1-5): Image 10(k-1)+j.
  app::Control& Frame(int k, int j) { return *frames_[k][j]; }

 private:
  void Bet(int runner);
  void MoveRunner(int k);
  void AnimateRunner(int k);
  // Shows frame `shown` of runner k (0: none) and hides the frames listed.
  void ShowFrame(int k, int shown, std::initializer_list<int> hidden);

  std::array<std::array<app::Control*, 11>, 6> frames_{};
};

// The race's controls and texts for the stake input.
inline constexpr std::string_view kRaceBetButtons[] = {"C1", "C2", "C3", "C4", "C5"};
inline constexpr StakeScreen kRaceStake{
    .bet_buttons = kRaceBetButtons,
    .menu_button = "Command3",
    .start_button = "C6",
    .money_label = "Label20",
    .stake_label = "Label21",
    .prompt = "賭け金を入力して下さい：単位＝円（半角で）:",
    .title = "賭け金の入力",
    .start_line = "出走ボタンをクリックして下さい。",
    .cancel_line = "出走人を選んで下さい。（クリック）",
    .menu_back_on_cancel = false,
};
// Runners 1 to 5, in button order C1 to C5.
inline constexpr StakeRefusals kRaceRefusals[5] = {
    {"所持金を越えています。再度出走人をクリックして下さい。",
     "冗談はやめて下さい。再度出走人をクリックして下さい。",
     "それでは配当が払いきれません。再度出走人をクリックして下さい。",
     "それでは端数が表示しきれません。再度出走人をクリックして下さい。"},
    {"こらこら、お金が足りへんで。再度出走人をクリックしてや。",
     "あのね、ふざけてる場合かいな？再度出走人をクリックしてや。",
     "そないに勝ったら払いきれへんで。再度出走人をクリックしてや。",
     "そないな端数は表示しきれへんで。再度出走人をクリックしてや。"},
    {"お金が足りません。再度出走人をクリックして下さい。",
     "真面目にやりましょう。再度出走人をクリックして下さい。",
     "配当が払いきれません。再度出走人をクリックして下さい。",
     "端数が表示しきれません。再度出走人をクリックして下さい。"},
    {"お金が足りませんよ。再度出走人をクリックして下さい。",
     "冗談はやめて下さい。再度出走人をクリックして下さい。",
     "配当が払いきれませんよ。再度出走人をクリックして下さい。",
     "端数が表示しきれませんよ。再度出走人をクリックして下さい。"},
    {"ありゃりゃ？お金が足りませんよ。再度出走人をクリックして下さい。",
     "冗談はやめて下さい。再度出走人をクリックして下さい。",
     "ありゃりゃ？配当が払いきれませんよ。再度出走人をクリックして下さい。",
     "ありゃりゃ？端数が表示しきれませんよ。再度出走人をクリックして下さい。"},
};

}  // namespace gambling

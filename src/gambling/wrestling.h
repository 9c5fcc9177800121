// The wrestling screen: the player stakes money on one of two girls, ルシア
// (left) or ソフィ (right), starts one exchange per click until one girl's
// stamina is spent, and settles: a won bet pays twice the stake on top of the
// money held, a lost bet costs the stake.
//
// The match is played by the fight engine (Timer1, one step per 300 ms tick
// over BattlePhase) and two six-link move chains of 100 ms (Timer2-Timer7,
// the special move; Timer8-Timer13, its reversal).  At most one of these
// thirteen timers is enabled at a time.  Timer14/Timer15 loop "fight.mid".
#pragma once

#include <cstdint>

#include "app/variant.h"
#include "dialogue/music.h"
#include "gambling/stake_input.h"
#include "game/game.h"

namespace gambling {

class Form7 final : public game::MoneyScreen {
 public:
  static constexpr const char* kName = "Form7";
  // A won bet pays twice the stake.
  static constexpr std::int64_t kWinFactor = 2;
  explicit Form7(app::App& app);
  void Form_Load() override;
  // A close request takes メニューに戻る only when it is offered: never
  // while a bet stands or a match runs.
  void Form_QueryUnload() override;
  // The music starts and the money goes into Label7, the money label.
  void enter(std::int64_t money) override;

  void C1_Click();  // バトル開始: one exchange
  void C2_Click();  // ルシア: stake on Lucia
  void C3_Click();  // ソフィ: stake on Sophie
  void C4_Click();  // 精算: settle the bet
  void C5_Click();  // 次のバトル: back to choosing
  void C6_Click();  // メニューに戻る

  // The fight engine.
  void Timer1_Timer();
  // The special-move chain.
  void Timer2_Timer();
  void Timer3_Timer();
  void Timer4_Timer();
  void Timer5_Timer();
  void Timer6_Timer();
  void Timer7_Timer();
  // The reversal chain.
  void Timer8_Timer();
  void Timer9_Timer();
  void Timer10_Timer();
  void Timer11_Timer();
  void Timer12_Timer();
  void Timer13_Timer();
  // The music loop.
  void Timer14_Timer();
  void Timer15_Timer();

  // Where the match stands: 0 before the first exchange, 10 to 23 during an
  // exchange, 30/40 (one point off Sophie/Lucia due), 31/41 (a two-point move
  // has landed on Sophie/Lucia), 90 Lucia won, 100 Sophie won.
  std::int16_t BattlePhase = 0;
  app::Variant BetOnLucia;
  app::Variant BetOnSophie;
  app::Variant MoneyAtBet;
  app::Variant Stake;
  app::Variant StakeText;
  app::Variant Dice;  // the engine's last draw

 private:
  app::Control& P(int k);
  // One link of a move chain: hide the previous frame, show this link's,
  // hand over to the next timer.
  void ChainLink(int hide, int show, const char* own, const char* next);
  // The last link of a chain: the two points, the message, back to the engine.
  void ChainFinale(int hide, int show, const char* own, std::int16_t phase,
                   const char* stamina_label, const char* message);
  // The end of an exchange after a two-point move (phases 41 and 31).
  void AfterTwoPoints(int frame, const char* stamina_label, std::int16_t phase_if_down);
  // The end of an exchange with one point off (phases 40 and 30).
  void OnePointOff(int result_frame, const char* stamina_label, std::int16_t phase_if_down);
  void MatchOver(std::int16_t phase);
  void HideResultFrames();

  dialogue::MusicLoop music_;
};

// The wrestling's controls and texts for the stake input.
inline constexpr std::string_view kWrestlingBetButtons[] = {"C2", "C3"};
inline constexpr StakeScreen kWrestlingStake{
    .bet_buttons = kWrestlingBetButtons,
    .menu_button = "C6",
    .start_button = "C1",
    .money_label = "Label7",
    .stake_label = "Label10",
    .prompt = "掛け金を入力して下さい：単位＝円（半角で）:",
    .title = "掛け金の入力",
    .start_line = "バトル開始ボタンをクリックして下さい。",
    .cancel_line = "少女を選択して下さい。勝てば掛け金の倍額があなたのものです。",
    .menu_back_on_cancel = true,
};
// Both girls' buttons (C2 ルシア, C3 ソフィ) use the same message for both kinds.
inline constexpr StakeRefusals kWrestlingRefusals{
    "冗談はやめて下さい。再度少女を選んで下さい。",
    "冗談はやめて下さい。再度少女を選んで下さい。",
    "配当が払いきれません。再度少女を選んで下さい。",
    "端数が表示しきれません。再度少女を選んで下さい。",
};

}  // namespace gambling

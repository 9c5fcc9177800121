// The stake input shared by the two gambling screens: one routine that asks
// for the stake in an input box, marks the chosen runner or girl, tests the
// stake against the money on the screen's money label and either lets the
// bet stand or undoes it with a message in T1.
#pragma once

#include <span>
#include <string_view>

#include "app/form.h"
#include "app/variant.h"
#include "game/game.h"

namespace gambling {

// What differs between the race and the wrestling: the controls the routine
// works on and the texts it writes.
struct StakeScreen {
  std::span<const std::string_view> bet_buttons;  // disabled while a bet stands
  std::string_view menu_button;                   // "メニューに戻る"
  std::string_view start_button;                  // shown while a bet stands
  std::string_view money_label;                   // caption store of the money
  std::string_view stake_label;                   // shows the stake that stands
  std::string_view message_line = "T1";
  std::string_view prompt;           // of the input box
  std::string_view title;            // of the input box
  std::string_view start_line;       // T1 while the bet stands
  std::string_view cancel_line;      // T1 after an empty answer
  bool menu_back_on_cancel = false;  // the wrestling offers its menu button again
};

// A bet button's own two refusal messages.
struct StakeRefusals {
  std::string_view above_money;    // the stake is more than the money held
  std::string_view below_one;      // the stake is below 1 (0, negative, not a number)
  // a settlement would write money the labels can't show whole
  // (game::MoneyFits): a win past game::kMoneyCeiling, or too long a fraction
  std::string_view above_ceiling;
};

// Runs the whole stake input of one click of a bet button.  `bet_flag` is the
// clicked button's own flag; `stake_text`, `stake` and `money_at_bet` are the
// screen's values of the same names; a win adds `win_factor` times the stake.
// The money label is never written here.
void StakeInput(app::Form& form, const StakeScreen& screen, const StakeRefusals& refusals,
                double win_factor, app::Variant& bet_flag, app::Variant& stake_text,
                app::Variant& stake, app::Variant& money_at_bet);

// --- the race (Form6) ------------------------------------------------------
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
     "それでは配当が払いきれません。再度出走人をクリックして下さい。"},
    {"こらこら、お金が足りへんで。再度出走人をクリックしてや。",
     "あのね、ふざけてる場合かいな？再度出走人をクリックしてや。",
     "そないに勝ったら払いきれへんで。再度出走人をクリックしてや。"},
    {"お金が足りません。再度出走人をクリックして下さい。",
     "真面目にやりましょう。再度出走人をクリックして下さい。",
     "配当が払いきれません。再度出走人をクリックして下さい。"},
    {"お金が足りませんよ。再度出走人をクリックして下さい。",
     "冗談はやめて下さい。再度出走人をクリックして下さい。",
     "配当が払いきれませんよ。再度出走人をクリックして下さい。"},
    {"ありゃりゃ？お金が足りませんよ。再度出走人をクリックして下さい。",
     "冗談はやめて下さい。再度出走人をクリックして下さい。",
     "ありゃりゃ？配当が払いきれませんよ。再度出走人をクリックして下さい。"},
};

// --- the wrestling (Form7) -------------------------------------------------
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
};

}  // namespace gambling

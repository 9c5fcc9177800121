// The stake input shared by the two gambling screens: one routine that asks
// for the stake in an input box, marks the chosen runner or girl, tests the
// stake against the money on the screen's money label and either lets the
// bet stand or undoes it with a message in T1.  Each screen describes its own
// controls and texts to it (kRaceStake in race.h, kWrestlingStake in
// wrestling.h).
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

}  // namespace gambling

// The stake input shared by the two gambling screens: one routine that asks
// for the stake in an input box, marks the chosen runner or girl, tests the
// stake against the money on the screen's money label and either lets the
// bet stand or undoes it with a message in T1.  Each screen describes its own
// controls and texts to it (kRaceStake in race.h, kWrestlingStake in
// wrestling.h).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "app/decimal.h"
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

// A bet button's own refusal messages.
struct StakeRefusals {
  std::string_view above_money;    // the stake is more than the money held
  std::string_view below_one;      // the stake is below 1 (0, negative, not a number)
  std::string_view above_ceiling;  // a win would pay past game::kMoneyCeiling
  // the money a settlement writes, or the stake, would have more places
  // after the point than the labels' nine characters show
  std::string_view too_fine;
};

// What the settlement of a bet writes into the money label, worked out in
// exact decimal from the numbers as the labels show them (CStr of the money
// when the stake was accepted and of the stake): a won bet adds `win_factor`
// stakes, a lost one takes one.
struct Settlement {
  app::Decimal won, lost;
};
// Empty only for amounts of 10^19 yen or more, far past any money held.
std::optional<Settlement> Settle(double money_at_bet, double stake, std::int64_t win_factor);
// As Settle, for a bet that stands (StakeInput has checked it): never empty.
Settlement SettleStanding(const app::Variant& money_at_bet, const app::Variant& stake,
                          std::int64_t win_factor);

// Runs the whole stake input of one click of a bet button.  `bet_flag` is the
// clicked button's own flag; `stake_text`, `stake` and `money_at_bet` are the
// screen's values of the same names; a win adds `win_factor` times the stake.
// A stake of at least 1 and at most the money stands unless its settlement
// won or lost could not be written whole: past the ceiling, or longer than
// the labels show.  The money label is never written here.
void StakeInput(app::Form& form, const StakeScreen& screen, const StakeRefusals& refusals,
                std::int64_t win_factor, app::Variant& bet_flag, app::Variant& stake_text,
                app::Variant& stake, app::Variant& money_at_bet);

}  // namespace gambling

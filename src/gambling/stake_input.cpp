#include "gambling/stake_input.h"

#include <stdexcept>
#include <string>

#include "app/app.h"
#include "app/convert.h"

namespace gambling {
namespace {

// Puts the bet controls back as they were before the click.  T1 keeps the
// line just written; the caller decides about the menu button.
void UndoBet(app::Form& f, const StakeScreen& s, app::Variant& bet_flag) {
  bet_flag = 0;
  f[s.stake_label].set_caption("");
  f[s.start_button].set_visible(false);
  for (std::string_view b : s.bet_buttons) f[b].set_enabled(true);
}

}  // namespace

std::optional<Settlement> Settle(double money_at_bet, double stake, std::int64_t win_factor) {
  const auto held = app::Decimal::Shown(money_at_bet);
  const auto staked = app::Decimal::Shown(stake);
  if (!held || !staked) return std::nullopt;
  return Settlement{*held + *staked * win_factor, *held - *staked};
}

Settlement SettleStanding(const app::Variant& money_at_bet, const app::Variant& stake,
                          std::int64_t win_factor) {
  const auto s = Settle(money_at_bet.number(), stake.number(), win_factor);
  if (!s) throw std::logic_error("a bet stands on money no label can show");
  return *s;
}

void StakeInput(app::Form& f, const StakeScreen& s, const StakeRefusals& r, std::int64_t win_factor,
                app::Variant& bet_flag, app::Variant& stake_text, app::Variant& stake,
                app::Variant& money_at_bet) {
  f[s.menu_button].set_visible(false);
  const std::string typed = f.app().input_box(std::string(s.prompt), std::string(s.title));
  stake_text = typed;
  f[s.message_line].set_text(std::string(s.start_line));
  bet_flag = 1;

  if (typed.empty()) {
    f[s.message_line].set_text(std::string(s.cancel_line));
    UndoBet(f, s, bet_flag);
    if (s.menu_back_on_cancel) f[s.menu_button].set_visible(true);
    return;
  }

  for (std::string_view b : s.bet_buttons) f[b].set_enabled(false);
  f[s.start_button].set_visible(true);

  // Val reads a number too large for a double, full-width digits and &H/&O
  // forms as 0, so they are refused below like any stake under 1.
  const double amount = app::Val(typed);
  stake = amount;
  f[s.stake_label].set_caption(app::CStr(amount));
  const double money = app::Val(f[s.money_label].caption());
  money_at_bet = money;

  auto refuse = [&](std::string_view message) {
    f[s.menu_button].set_visible(true);
    f[s.message_line].set_text(std::string(message));
    UndoBet(f, s, bet_flag);
  };
  // The bounds are tested on the doubles Val reads.  The labels show them
  // to 15 significant digits, a rounding that keeps their order, so a stake
  // that stands lies between 1 and the money as the labels show them too.
  if (amount > money) {
    refuse(r.above_money);
    return;
  }
  if (amount < 1) {
    refuse(r.below_one);
    return;
  }
  // The settlement, won or lost, must write money the labels show whole.
  // Money beyond 10^19 yen (never held) has no exact settlement: its win
  // would pass the ceiling by far.
  const auto settled = Settle(money, amount, win_factor);
  if (!settled || settled->won > app::Decimal(game::kMoneyCeiling)) {
    refuse(r.above_ceiling);
    return;
  }
  if (!game::MoneyFits(settled->won) || !game::MoneyFits(settled->lost) ||
      !game::MoneyFits(*app::Decimal::Shown(amount))) {
    refuse(r.too_fine);
    return;
  }
  // The bet stands: start line in T1, buttons locked, start button shown.
}

}  // namespace gambling

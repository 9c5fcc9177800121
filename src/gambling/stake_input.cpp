#include "gambling/stake_input.h"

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

void StakeInput(app::Form& f, const StakeScreen& s, const StakeRefusals& r, double win_factor,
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

  if (amount > money) {
    f[s.menu_button].set_visible(true);
    f[s.message_line].set_text(std::string(r.above_money));
    UndoBet(f, s, bet_flag);
    return;
  }
  if (amount < 1) {
    f[s.menu_button].set_visible(true);
    f[s.message_line].set_text(std::string(r.below_one));
    UndoBet(f, s, bet_flag);
    return;
  }
  // A settlement the money labels couldn't show whole: a win past the
  // ceiling, or a fraction too long for the label either way.
  if (!game::MoneyFits(money + amount * win_factor) || !game::MoneyFits(money - amount) ||
      !game::MoneyFits(amount)) {
    f[s.menu_button].set_visible(true);
    f[s.message_line].set_text(std::string(r.above_ceiling));
    UndoBet(f, s, bet_flag);
    return;
  }
  // The bet stands: start line in T1, buttons locked, start button shown.
}

}  // namespace gambling

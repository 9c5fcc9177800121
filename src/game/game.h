// The kernel of the game: the program-wide values shared by every screen,
// the running game, the base of every screen, and the hand-over of money
// between the menu and the screens it sends the player to (the job and the
// two games), each side seen by the other only through its role.
#pragma once

#include <cstddef>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "app/convert.h"
#include "app/decimal.h"
#include "app/variant.h"

namespace game {

// The most money there can be: 999,999,999 yen.  A money text is at most
// nine characters long (a fraction's point and digits included), the most
// the narrowest money label, the wrestling's, shows whole.  A stake whose
// settlement would pass the ceiling or write a longer text is refused, the
// job sets no quiz whose pay could carry the money past the ceiling, and no
// yen is lost.
inline constexpr std::int64_t kMoneyCeiling = 999'999'999;
inline constexpr std::size_t kMoneyTextLength = 9;

// Whether an exact amount's money text fits every money label.
inline bool MoneyFits(const app::Decimal& yen) {
  return yen >= app::Decimal(0) && yen <= app::Decimal(kMoneyCeiling) &&
         yen.text().size() <= kMoneyTextLength;
}

struct Module1 {
  // Whole yen, refreshed from the menu's money label by the money check and
  // on the way into the job or a game.  64 bits: nothing carries it past
  // kMoneyCeiling, so no yen is ever lost.
  std::int64_t Money = 0;
  app::Variant PendingPay;   // the job's pay not yet added to the money label
  app::Variant ReturnMoney;  // a game's money text on its way back to the menu
};

class Menu;
class MoneyScreen;

// The way to the screen that plays a role (the menu, the job, a game): tied
// to that screen's class where the screens are registered, so that a screen
// reaches another of another folder without naming it.  The first use
// creates the screen and runs its load.
template <class Role>
class Road {
 public:
  template <class F>
    requires std::derived_from<F, Role>
  static Road To() {
    return Road([](app::App& a) -> Role& { return a.form<F>(); });
  }
  Role& operator()(app::App& a) const {
    if (!reach_) throw std::logic_error("no screen is registered for this road");
    return reach_(a);
  }

  Road() = default;

 private:
  explicit Road(Role& (*reach)(app::App&)) : reach_(reach) {}
  Role& (*reach_)(app::App&) = nullptr;
};

struct Roads {
  Road<Menu> menu;
  Road<MoneyScreen> job, race, wrestling;
};

// The running game: the platform, the program-wide values and the roads
// between the screens.
class Game : public app::App {
 public:
  using App::App;
  Module1 m;
  Roads roads;
};

// Base of every screen of the game.
class GameForm : public app::Form {
 public:
  using Form::Form;
  Game& game() const { return static_cast<Game&>(app()); }
  Module1& M() const { return game().m; }
  template <class F>
  F& other() const {
    return app().form<F>();
  }
  // The menu, keeper of the money: where the job and the games hand it back.
  Menu& menu() const { return game().roads.menu(app()); }
};

// The menu as the other screens see it: the keeper of the money label,
// whose caption is the money held.
class Menu : public GameForm {
 public:
  using GameForm::GameForm;
  // Writes `money_text` into the money label; the next money check makes
  // Money of it.
  virtual void set_money_text(const std::string& money_text) = 0;
  // Back from `from`: the menu meets the player with its money check.
  void come_back(app::Form& from) { app().switch_to(from, *this); }
  // Back from a game with the text of its money label, carried by
  // ReturnMoney into the money label as it is, fraction and all.
  void come_back(app::Form& from, const std::string& money_text) {
    M().ReturnMoney = money_text;
    set_money_text(M().ReturnMoney.text());
    come_back(from);
  }
};

// A screen the menu sends the player to with the money held: the job and
// the two games.
class MoneyScreen : public GameForm {
 public:
  using GameForm::GameForm;
  // Called by the menu once the screen is shown, with Money fresh from the
  // money label: the screen starts its music and writes the money into its
  // own money label, as it has them.
  virtual void enter(std::int64_t money) = 0;
};

// The shared window icon of every screen but the title.
inline constexpr const char* kAppIcon = "app_icon";
inline constexpr app::Rgb kPink{255, 192, 192};

}  // namespace game

// The kernel of the game: the program-wide values shared by every screen,
// the running game, the base of every screen and the way to the menu, where
// money comes back from the job and the games.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/app.h"
#include "app/convert.h"
#include "app/variant.h"

namespace game {

// The most money there can be: 999,999,999 yen.  A money text is at most
// nine characters long (a fraction's point and digits included), the most
// the narrowest money label, the wrestling's, shows whole.  A stake whose
// settlement would write a longer text is refused, the job sets no quiz
// whose pay could carry the money past the ceiling, and no yen is lost.
inline constexpr std::int64_t kMoneyCeiling = 999'999'999;
inline constexpr std::size_t kMoneyTextLength = 9;

// Whether an amount's money text fits every money label.
inline bool MoneyFits(double yen) {
  return yen >= 0 && yen <= static_cast<double>(kMoneyCeiling) &&
         app::MoneyText(yen).size() <= kMoneyTextLength;
}

struct Module1 {
  // Whole yen, refreshed from the menu's money label.  Wider than the old
  // 16 bits; nothing carries it past kMoneyCeiling, so no yen is ever lost.
  std::int64_t Money = 0;
  app::Variant PendingPay;   // the job's pay not yet added to the money label
  app::Variant ReturnMoney;  // a game's money text on its way back to the menu
};

// The running game: the platform plus the program-wide values.
class Game : public app::App {
 public:
  using App::App;
  Module1 m;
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
  app::Form& menu() const { return app().form(kMenu); }

  static constexpr const char* kMenu = "Form4";
};

// The shared window icon of every screen but the title.
inline constexpr const char* kAppIcon = "app_icon";
inline constexpr app::Rgb kPink{255, 192, 192};

}  // namespace game

// The kernel of the game: the program-wide values shared by every screen,
// the running game, the base of every screen and the way to the menu, where
// money comes back from the job and the games.
#pragma once

#include <cstdint>

#include "app/app.h"
#include "app/variant.h"

namespace game {

// The most money the games pay out to: 999,999,999,999,999 yen.  Every whole
// amount up to it (and the job's pay above it) is exact in the doubles the
// screens reckon in and prints with all its digits, so a stake whose win
// could carry the money past it is refused instead of losing yen.
inline constexpr std::int64_t kMoneyCeiling = 999'999'999'999'999;

struct Module1 {
  // Whole yen, refreshed from the menu's money label.  Wider than the old
  // 16 bits; no win carries it past kMoneyCeiling and only the job's pay
  // goes beyond, so no yen is ever lost.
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

// Program-wide values of the game, shared by every screen.
#pragma once

#include <cstdint>

#include "app/app.h"
#include "app/variant.h"

namespace hospital {

struct Module1 {
  // Whole yen, refreshed from the menu's money label.  Wider than the old
  // 16 bits so that large winnings are neither refused nor lost.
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
};

// Registers every screen of the game with its factory.
void RegisterForms(app::App& app);

// The shared window icon of every screen but the title.
inline constexpr const char* kAppIcon = "app_icon";
inline constexpr app::Rgb kPink{255, 192, 192};

}  // namespace hospital

namespace hospital {
// Start-up: the title is created (its load runs) and shown.
inline void StartUp(app::App& app) { app.form("Form1").show(); }
}  // namespace hospital

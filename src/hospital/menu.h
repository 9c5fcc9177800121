// The menu: the hub of the game and the keeper of the money.  Every arrival
// meets the money check gate: only "所持金確認" is shown until it is clicked.
#pragma once

#include "game/game.h"

namespace hospital {

class Form4 final : public game::Menu {
 public:
  static constexpr const char* kName = "Form4";
  explicit Form4(app::App& app);

  void set_money_text(const std::string& money_text) override;

  void Command5_Click();  // 所持金確認: open the gate
  void Label4_Click();    // consultation
  void Label5_Click();    // part-time job
  void Label6_Click();    // race
  void Label7_Click();    // wrestling
  void Label8_Click();    // end

 private:
  void close_gate();
  // Money := the money label as whole yen.
  void refresh_money();
  // Into the job or a game: the gate closes, the screen is shown, the pay
  // still pending is dropped and the screen starts with Money made afresh.
  void send_to(game::MoneyScreen& to);
};

}  // namespace hospital

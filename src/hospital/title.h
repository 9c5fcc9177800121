// The title screen: the way into the reception, the menu, or the end.
#pragma once

#include <string>

#include "game/game.h"

namespace hospital {

class Form1 final : public game::GameForm {
 public:
  static constexpr const char* kName = "Form1";
  explicit Form1(app::App& app);
  void Form_Load() override;

  void Label2_Click();  // 初診受付: the reception
  void Label3_Click();  // the menu
  void Label4_Click();  // end

  // The program's own folder, made current at load ("" leaves it as it is).
  static std::string program_dir;
};

}  // namespace hospital

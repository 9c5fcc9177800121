// The department list: twelve consultations for sale, one per grammar topic.
#pragma once

#include "game/game.h"

namespace hospital {

// A row of the list, from the list of consultation screens.
struct Department {
  const char* button;  // C1 .. C12; none for the free sample, sold by no button
  int price;           // yen
  const char* screen;  // Form10 .. Form21
};

class Form9 final : public game::GameForm {
 public:
  static constexpr const char* kName = "Form9";
  explicit Form9(app::App& app);
  void Form_Load() override;
  void Form_QueryUnload() override { Command1_Click(); }  // the close box: 戻る

  // A department button: the price against Money, then the consultation.
  void Buy(const Department& d);
  void Command1_Click();  // 戻る
};

}  // namespace hospital

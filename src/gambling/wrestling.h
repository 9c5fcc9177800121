// The wrestling screen (a first cut: the money label, music and the way back).
#pragma once

#include "dialogue/music.h"
#include "hospital/module1.h"

namespace gambling {

class Form7 final : public hospital::GameForm {
 public:
  static constexpr const char* kName = "Form7";
  explicit Form7(app::App& app);
  void Form_Load() override;
  void C6_Click();  // メニューに戻る

 private:
  dialogue::MusicLoop music_;
};

}  // namespace gambling

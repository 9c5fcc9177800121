// The part-time job screen (a first cut: greeting, pay claim and the way back).
#pragma once

#include "dialogue/music.h"
#include "hospital/module1.h"

namespace job {

class Form5 final : public hospital::GameForm {
 public:
  static constexpr const char* kName = "Form5";
  explicit Form5(app::App& app);
  void Form_Load() override;

  void Command2_Click();  // バイト料請求
  void Command3_Click();  // メニューに戻る

  app::Variant CorrectCount;

 private:
  dialogue::MusicLoop music_;
};

}  // namespace job

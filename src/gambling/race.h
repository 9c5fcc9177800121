// The runner race screen (a first cut: the money label and the way back).
#pragma once

#include "hospital/module1.h"

namespace gambling {

class Form6 final : public hospital::GameForm {
 public:
  static constexpr const char* kName = "Form6";
  explicit Form6(app::App& app);
  void Form_Load() override;
  void Command3_Click();  // メニューに戻る
};

}  // namespace gambling

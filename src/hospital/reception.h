// The reception: the nurse explains the hospital, then sends the player to
// the free sample consultation.
#pragma once

#include "dialogue/engine.h"
#include "dialogue/music.h"
#include "game/game.h"

namespace hospital {

class Form2 final : public game::GameForm {
 public:
  static constexpr const char* kName = "Form2";
  explicit Form2(app::App& app);
  void Form_Load() override;
  void Form_QueryUnload() override { C5_Click(); }  // 終了（戻る）

  void C1_Click() { engine_.C1_Click(); }
  void C2_Click() { engine_.C2_Click(); }
  void C4_Click();  // 診察室に行く
  void C5_Click();  // 終了（戻る）
  void start_music() { music_.start(); }
  void Timer1_Timer() { music_.start_tick(); }
  void Timer2_Timer() { music_.restart_tick(); }

  dialogue::DialogueEngine& engine() { return engine_; }

 private:
  void reset_buttons();
  dialogue::DialogueEngine engine_;
  dialogue::MusicLoop music_;
};

}  // namespace hospital

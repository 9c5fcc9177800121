// The consultation screens: the free sample (Form8) and the twelve
// departments (Form10 to Form21).  Each opens in its waiting room; 入る brings
// in the doctor, the talk buttons play the script, 終了（戻る） leaves.
#pragma once

#include <span>
#include <string_view>

#include "dialogue/engine.h"
#include "game/game.h"

namespace hospital {

enum class Doctor { Old, Woman, Man };

// One consultation screen: its form, its doctor and its script.  Every
// picture box but P1 is hidden at rest; leaving puts the buttons and the width
// back where the form's layout has them.
struct ConsultationSetup {
  const app::FormDesc& desc;
  Doctor doctor;
  // The doctor's own picture box, shown in place of P1 by 入る; empty where
  // P1 borrows the doctor's picture from the screen that owns it.
  std::string_view own_doctor_box = {};
  dialogue::Script script = {};
  int stock_replies = 0;      // 0, 1 (なるほど。) or 2 (and ふむふむ。)
  bool free_sample = false;   // Form8: back to the title, C4 always shown
};

class Consultation : public game::GameForm {
 public:
  Consultation(app::App& app, const ConsultationSetup& setup);
  void Form_Load() override;
  void Form_QueryUnload() override { C4_Click(); }  // the close box: 終了（戻る）

  void C1_Click() { engine_.C1_Click(); }
  void C2_Click() { engine_.C2_Click(); }
  void C3_Click();  // 入る
  void C4_Click();  // 終了（戻る）

  dialogue::DialogueEngine& engine() { return engine_; }
  const ConsultationSetup& setup() const { return setup_; }

 private:
  app::Form& lender() const;
  const ConsultationSetup& setup_;
  dialogue::DialogueEngine engine_;
};

// The consultation screens by number, for declaring and defining them alike.
#define HOSPITAL_CONSULTATIONS(X) \
  X(8) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21)

#define HOSPITAL_CONSULTATION(N)                    \
  class Form##N final : public Consultation {       \
   public:                                          \
    static constexpr const char* kName = "Form" #N; \
    explicit Form##N(app::App& app);                \
  };
HOSPITAL_CONSULTATIONS(HOSPITAL_CONSULTATION)
#undef HOSPITAL_CONSULTATION

// Every consultation screen's setup, Form8 first, then Form10 to Form21.
std::span<const ConsultationSetup* const> AllConsultations();

}  // namespace hospital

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
// back where the form's layout has them.  入る shows the doctor: in the
// doctor's own picture box on the one screen that has it, elsewhere in P1 with
// the picture borrowed from that screen.
struct ConsultationSetup {
  const app::FormDesc& desc;
  Doctor doctor;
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

// Every consultation screen, each once: its form number, the button of the
// department list that sells it and the price in yen (the free sample is sold
// by none).  The screens' classes and setups, the registry of screens, the
// department list's rows and the lists of the tools and the tests all come
// from here.
#define HOSPITAL_CONSULTATIONS(X) \
  X(8, nullptr, 0)                \
  X(10, "C1", 900)                \
  X(11, "C2", 900)                \
  X(12, "C3", 900)                \
  X(13, "C4", 1100)               \
  X(14, "C5", 1200)               \
  X(15, "C6", 1200)               \
  X(16, "C7", 1200)               \
  X(17, "C8", 1200)               \
  X(18, "C9", 1500)               \
  X(19, "C10", 1500)              \
  X(20, "C11", 1600)              \
  X(21, "C12", 1600)

#define HOSPITAL_CONSULTATION(N, ...)               \
  class Form##N final : public Consultation {       \
   public:                                          \
    static constexpr const char* kName = "Form" #N; \
    explicit Form##N(app::App& app);                \
  };
HOSPITAL_CONSULTATIONS(HOSPITAL_CONSULTATION)
#undef HOSPITAL_CONSULTATION

// Every consultation screen's setup, in the order of the list above.
std::span<const ConsultationSetup* const> AllConsultations();

}  // namespace hospital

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

struct ConsultationSetup {
  const app::FormDesc& desc;
  Doctor doctor;
  bool own_doctor;                          // the doctor's own picture box, not P1
  std::string_view doctor_box;              // own box, or the lender's box
  std::span<const std::string_view> extra;  // extra picture boxes, hidden at rest
  dialogue::Script script;
  int stock_replies;
  bool free_sample;                         // Form8: back to the title, C4 always shown
  bool widens = false;                      // its script widens it; leaving restores it
};

class Consultation : public game::GameForm {
 public:
  Consultation(app::App& app, const ConsultationSetup& setup);
  void Form_Load() override;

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

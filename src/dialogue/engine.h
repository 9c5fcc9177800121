// The two-button conversation: C1 (the player or patient) on even steps, C2
// (the other speaker) on odd steps.  Each click disables its own button,
// enables the other, plays its speaker's turn of the script, counts the step
// and shows the speaker's speech in T1.
#pragma once

#include <string>

#include "app/form.h"
#include "dialogue/script.h"
#include "dialogue/speech.h"

namespace dialogue {

inline constexpr const char* kReply1 = "なるほど。";
inline constexpr const char* kReply2 = "ふむふむ。";

class DialogueEngine {
 public:
  // `stock_replies`: 0 (none), 1 (Reply1) or 2 (Reply1 and Reply2).
  DialogueEngine(app::Form& form, Script script, int stock_replies);

  void C1_Click();
  void C2_Click();

  int ScriptStep = 0;
  const SpeechBlock& patient_lines() const { return patient_; }
  const SpeechBlock& other_lines() const { return other_; }
  Script script() const { return script_; }

  // A line of the script with the stock replies spliced in.
  std::string expand(std::string_view line) const;

 private:
  void play(SpeechBlock& block, int parity);
  void apply(const Effect& e);

  app::Form& form_;
  Script script_;
  int stock_replies_;
  std::string reply1_, reply2_;
  SpeechBlock patient_, other_;
};

}  // namespace dialogue

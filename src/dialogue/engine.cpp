/*
 * Runs a two-speaker conversation on a Form. Each click plays the script turn at ScriptStep, but
 * only when that step's parity matches the clicked button. Playing a turn applies its effects to
 * the form and splices the stock replies into the slots it assigns. Afterwards ScriptStep is
 * counted up and T1 is rewritten from the speaker's five kept slots. Both handlers share
 * ScriptStep and the two SpeechBlocks, so the order of clicks decides which turn plays.
 */
#include "dialogue/engine.h"

namespace dialogue {

DialogueEngine::DialogueEngine(app::Form& form, Script script, int stock_replies)
    : form_(form), script_(script), stock_replies_(stock_replies) {}

void DialogueEngine::C1_Click() {
  form_["C1"].set_enabled(false);
  form_["C2"].set_enabled(true);
  // The replies are set before play, so the patient's first turn already expands its markers. With
  // stock_replies_ at 0 both stay empty and the markers vanish from the text.
  if (stock_replies_ >= 1) reply1_ = kReply1;
  if (stock_replies_ >= 2) reply2_ = kReply2;
  play(patient_, 0);
  // The count comes after play, so a SetStep effect to a leaves the next click on step a + 1. For
  // example, set_step(4) followed by the increment plays step 5 next.
  ++ScriptStep;
  ShowSpeech(patient_, form_["T1"]);
}

void DialogueEngine::C2_Click() {
  form_["C2"].set_enabled(false);
  form_["C1"].set_enabled(true);
  play(other_, 1);
  ++ScriptStep;
  ShowSpeech(other_, form_["T1"]);
}

std::string DialogueEngine::expand(std::string_view line) const {
  std::string out;
  out.reserve(line.size() + 16);
  for (char c : line) {
    if (c == '\x01')
      out += reply1_;
    else if (c == '\x02')
      out += reply2_;
    else
      out += c;
  }
  return out;
}

void DialogueEngine::play(SpeechBlock& block, int parity) {
  const int step = ScriptStep;
  // A step outside the script, or one of the other speaker's parity, plays nothing. The caller
  // still counts the step and shows the unchanged speech again.
  if (step < 0 || step >= static_cast<int>(script_.size()) || step % 2 != parity) return;
  const Turn& turn = script_[static_cast<std::size_t>(step)];
  for (const Effect& e : turn.effects()) apply(e);
  // Only slots whose bit is set are rewritten. For example, assigned 0b00101 rewrites slots 0 and
  // 2 and leaves 1, 3 and 4 as the speaker's last turn left them.
  for (int i = 0; i < 5; ++i)
    if (turn.assigned >> i & 1) block.lines[static_cast<std::size_t>(i)] = expand(turn.lines[static_cast<std::size_t>(i)]);
}

void DialogueEngine::apply(const Effect& e) {
  switch (e.kind) {
    case EffectKind::None:
      break;
    case EffectKind::ShowControl:
      form_[e.control].set_visible(true);
      break;
    case EffectKind::HideControl:
      form_[e.control].set_visible(false);
      break;
    case EffectKind::MoveControl:
      form_[e.control].move(e.a, e.b);
      break;
    case EffectKind::MoveLeft:
      form_[e.control].set_left(e.a);
      break;
    case EffectKind::SetFormWidth:
      form_.set_width(e.a);
      break;
    case EffectKind::DisableC1:
      form_["C1"].set_enabled(false);
      break;
    case EffectKind::SetStep:
      ScriptStep = e.a;
      break;
  }
}

}  // namespace dialogue

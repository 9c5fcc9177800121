/*
 * Joins a speaker's five kept slots into one text and writes it into the T1 box.
 */
#include "dialogue/speech.h"

namespace dialogue {

std::string SpeechText(const SpeechBlock& block) {
  std::string text = block.lines[0];
  for (int i = 1; i < 5; ++i) {
    text += "\r\n\r\n";
    text += block.lines[i];
  }
  return text;
}

void ShowSpeech(const SpeechBlock& block, app::Control& t1) { t1.set_text(SpeechText(block)); }

}  // namespace dialogue

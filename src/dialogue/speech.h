// One speaker's speech on a dialogue screen and how it is shown in T1.
#pragma once

#include <array>
#include <string>

#include "app/control.h"

namespace dialogue {

// Five line slots, kept for the screen's lifetime.  A slot that a turn does
// not assign keeps its earlier text.
struct SpeechBlock {
  std::array<std::string, 5> lines;
};

// Line 1, then for each of lines 2-5 two CR LF pairs and the line: always
// eight CR LF pairs, also when the later lines are empty.
std::string SpeechText(const SpeechBlock& block);
void ShowSpeech(const SpeechBlock& block, app::Control& t1);

}  // namespace dialogue

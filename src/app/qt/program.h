// The live program: Qt's application, the steady clock, FluidSynth for the
// tunes and a window for every screen.  Free of Qt in its interface, so that
// the program's entry point needs no toolkit.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/app.h"

namespace app::qt {

// What the live program lends the game it runs.
struct Platform {
  Clock& clock;
  RandomSource& random;
  MidiFactory midi;
  InputBoxProvider& input;
  std::string program_dir;  // the folder of the program file
};

// Builds the game on the platform, with every screen registered.
using GameMaker = std::function<std::unique_ptr<App>(const Platform&)>;

// Runs the game until it ends: `first_screen` is shown at start-up.
int RunProgram(int argc, char** argv, const GameMaker& make, const char* first_screen);

}  // namespace app::qt

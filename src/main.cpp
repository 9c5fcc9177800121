// The game program: the whole game on the live platform.
#include "app/qt/program.h"
#include "game/game.h"
#include "hospital/title.h"
#include "screens.h"

int main(int argc, char** argv) {
  return app::qt::RunProgram(
      argc, argv,
      [](const app::qt::Platform& p) {
        hospital::Form1::program_dir = p.program_dir;
        auto game = std::make_unique<game::Game>(p.clock, p.random, p.midi, p.input);
        screens::RegisterForms(*game);
        return std::unique_ptr<app::App>(std::move(game));
      },
      screens::kFirstScreen);
}

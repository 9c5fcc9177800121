// A fresh game with its Qt view, on the offscreen platform and a virtual
// clock: the title shown and its window drawn.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "screens.h"
#include "app/qt/view.h"
#include "game/game.h"

struct GameView : ::testing::Test {
  app::VirtualClock clock;
  app::MixedRandom random;
  app::ScriptedInput input;
  game::Game game{clock, random, nullptr, input};
  std::unique_ptr<app::qt::View> view;
  GameView() {
    screens::RegisterForms(game);
    view = std::make_unique<app::qt::View>(game);
    screens::StartUp(game);
    view->sync();
  }
};

// A fresh game with its Qt view, on the offscreen platform and a virtual
// clock: the title shown and its window drawn.  The input box answers from a
// script (GameView) or is the view's own dialogue (GameViewWith<InputBox>).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "screens.h"
#include "app/qt/view.h"
#include "game/game.h"

template <class Input>
struct GameViewWith : ::testing::Test {
  app::VirtualClock clock;
  app::MixedRandom random;
  Input input;
  game::Game game{clock, random, nullptr, input};
  std::unique_ptr<app::qt::View> view;
  GameViewWith() {
    screens::RegisterForms(game);
    view = std::make_unique<app::qt::View>(game);
    screens::StartUp(game);
    view->sync();
  }
};

using GameView = GameViewWith<app::ScriptedInput>;

// A whole game on a virtual clock, with recorded music and scripted input.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "screens.h"
#include "app/app.h"
#include "game/game.h"

struct GameFixture : ::testing::Test {
  app::VirtualClock clock;
  // Forced draws: push fractions (ScriptedRandom::For) before the action.
  app::ScriptedRandom random;
  app::MidiRecorder midi;
  app::ScriptedInput input;
  game::Game game{clock, random, midi.factory([this] { return game.now(); }), input};

  GameFixture() {
    screens::RegisterForms(game);
    screens::StartUp(game);
  }

  // Clicks and then lets 1 ms pass, as a player's next click would.
  bool click(std::string_view form, std::string_view control) {
    bool ok = game.click(form, control);
    game.advance(1);
    return ok;
  }
  app::Form& form(std::string_view name) { return game.form(name); }
  std::string text(std::string_view f, std::string_view c) { return game.form(f)[c].text(); }
  bool visible(std::string_view f, std::string_view c) { return game.form(f)[c].visible(); }
  bool enabled(std::string_view f, std::string_view c) { return game.form(f)[c].enabled(); }
  // The only visible form, or "" when none or several are.
  std::string screen() {
    std::string seen;
    for (app::Form* f : game.created())
      if (f->visible()) {
        if (!seen.empty()) return "several";
        seen = f->name();
      }
    return seen;
  }
  game::Module1& M() { return game.m; }

  // From the title to an open menu gate.
  void to_menu() {
    click("Form1", "Label3");
    click("Form4", "Command5");
  }
};

// Line 1, then two CR LF pairs before each of lines 2 to 5.
inline std::string Speech(std::initializer_list<std::string> lines) {
  std::string out;
  int i = 0;
  for (const auto& l : lines) {
    if (i++) out += "\r\n\r\n";
    out += l;
  }
  for (; i < 5; ++i) out += "\r\n\r\n";
  return out;
}

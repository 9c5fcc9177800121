// The registry of every screen of the game, at the top of the folders: it
// alone knows the hospital, the job and the games together.
#pragma once

#include "app/app.h"
#include "game/game.h"
#include "hospital/title.h"

namespace screens {

// Registers every screen of the game with its factory, and ties the roads
// between the screens to the screens' classes.
void RegisterForms(game::Game& game);

// Start-up: the title is created (its load runs) and shown.
inline constexpr const char* kFirstScreen = hospital::Form1::kName;
inline void StartUp(app::App& app) { app.form(kFirstScreen).show(); }

}  // namespace screens

// The FluidSynth functions the sequencer calls.  The library is opened with
// the first tune, not at start-up: it brings some forty sound libraries with
// it, which the title should not wait for.  Tests may stand a checking layer
// in front of it.
#pragma once

#include <fluidsynth.h>

namespace app::fluid {

#define GAME_FLUID_FUNCTIONS(X)                                                         \
  X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setint)               \
  X(fluid_settings_setstr) X(new_fluid_synth) X(delete_fluid_synth) X(fluid_synth_sfload) \
  X(new_fluid_audio_driver2) X(delete_fluid_audio_driver) X(new_fluid_player)            \
  X(delete_fluid_player) X(fluid_player_add) X(fluid_player_play)                       \
  X(fluid_synth_all_sounds_off) X(fluid_synth_system_reset) X(fluid_synth_write_float)       \
  X(fluid_set_log_function)                                                             \
  X(fluid_player_get_status) X(fluid_player_get_current_tick) X(fluid_player_get_total_ticks) \
  X(fluid_synth_get_active_voice_count)

struct Api {
#define GAME_FLUID_FIELD(f) decltype(&::f) f = nullptr;
  GAME_FLUID_FUNCTIONS(GAME_FLUID_FIELD)
#undef GAME_FLUID_FIELD
  bool ok = false;  // the library is there with every function
};

// The library itself, opened on the first call.
const Api& Library();
// What the sequencer calls: the library, or the layer a test stands in front.
const Api& Fluid();
void SetApiForTests(const Api* api);  // nullptr: the library again

}  // namespace app::fluid

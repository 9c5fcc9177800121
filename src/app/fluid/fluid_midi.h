// MIDI through FluidSynth with the General MIDI soundfont.  Without a
// soundfont, a tune file or a sound device the devices stay silent, and
// nothing is printed.
//
// The caller never waits for the sound: a device's Open, Play and Close hand
// the command to the engine's audio-control thread and return at once.  That
// thread carries the commands out in order, a moment after they come, so
// that the window is drawn first.  It is started by the first tune
// that exists (a missing tune starts and loads nothing); it sets up the
// synthesizer with its soundfont, makes, starts and deletes the tunes'
// players, and runs an audio driver only while a tune plays.  FluidSynth
// must not delete a player (nor the synthesizer) that an audio thread may be
// reading: the driver's thread reads the synthesizer only under a lock that
// the control thread holds while it changes the players, and never again
// once its driver is retired.  A tune that starts gets a fresh driver, so
// that it sounds at once; the driver before it is taken down by a thread of
// its own, which may take a second and a half through a sound server.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/midi.h"

namespace app {

inline constexpr const char* kDefaultSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class FluidEngine {
 public:
  struct Options {
    std::string soundfont = kDefaultSoundfont;
    bool audio_driver = true;  // false: samples are pulled with render()
    // FluidSynth string settings on top of ours, e.g. {"audio.driver", "file"}.
    std::vector<std::pair<std::string, std::string>> settings = {};
  };
  explicit FluidEngine(Options options);
  // The control thread ends once the engine and its devices are gone: every
  // driver stops, then the players and the synthesizer are freed.
  ~FluidEngine();
  FluidEngine(const FluidEngine&) = delete;
  FluidEngine& operator=(const FluidEngine&) = delete;

  std::unique_ptr<MidiDevice> device();

  // Waits until the control thread has carried out every command given
  // before, which it then does at once, and until every driver it retired is
  // gone (for tests and benchmarks; the game never waits).
  void settle();
  // Whether the synthesizer is set up: a tune was found, and the library
  // and the soundfont are there.
  bool loaded() const;
  // Whether the audio driver is running, i.e. a tune plays on a sound device.
  bool audio_running() const;
  // Renders stereo frames: only without an audio driver, after settle().
  void render(float* left, float* right, int frames);

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

// Devices that share one engine.
MidiFactory MakeFluidFactory(FluidEngine::Options options = {});

}  // namespace app

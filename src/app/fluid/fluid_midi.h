// MIDI through FluidSynth with the General MIDI soundfont.  Without a
// soundfont, a tune file or a sound device the devices stay silent, and
// nothing is printed.
#pragma once

#include <memory>
#include <string>

#include "app/midi.h"

namespace app {

inline constexpr const char* kDefaultSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class FluidEngine {
 public:
  struct Options {
    std::string soundfont = kDefaultSoundfont;
    bool audio_driver = true;  // false: samples are pulled with render()
  };
  // nullptr when the synthesizer cannot be set up (no soundfont, no device).
  static std::unique_ptr<FluidEngine> Create(const Options& options);
  ~FluidEngine();

  std::unique_ptr<MidiDevice> device();
  // Renders stereo frames (only without an audio driver).
  void render(float* left, float* right, int frames);

  struct Impl;

 private:
  explicit FluidEngine(std::unique_ptr<Impl> impl);
  std::shared_ptr<Impl> impl_;
};

// Devices that share one engine, set up on the first "Open".
MidiFactory MakeFluidFactory(FluidEngine::Options options = {});

}  // namespace app

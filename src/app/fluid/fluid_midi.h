// MIDI through FluidSynth with the General MIDI soundfont.  Without a
// soundfont, a tune file or a sound device the devices stay silent, and
// nothing is printed.
//
// The audio driver runs only while a tune plays: it is set up by "Play" and
// taken down by "Close", before the tune's player is deleted, since
// FluidSynth must not delete a player (nor the synthesizer) that its audio
// thread may be reading.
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
  // nullptr when the synthesizer cannot be set up (no library, no soundfont).
  static std::unique_ptr<FluidEngine> Create(const Options& options);
  ~FluidEngine();

  std::unique_ptr<MidiDevice> device();
  // Renders stereo frames (only without an audio driver).
  void render(float* left, float* right, int frames);
  // Whether the audio driver is running, i.e. a tune plays on a sound device.
  bool audio_running() const;

  struct Impl;

 private:
  explicit FluidEngine(std::unique_ptr<Impl> impl);
  std::shared_ptr<Impl> impl_;
};

// Devices that share one engine, set up when the first tune that exists is
// opened: a missing tune costs nothing.
MidiFactory MakeFluidFactory(FluidEngine::Options options = {});

}  // namespace app

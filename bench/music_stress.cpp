// Stress benchmark of the sequencer with a real audio driver: open, play
// and close a tune over and over at varied intervals, on two devices that
// share one engine as the game's screens do, now and then with both tunes
// playing at once or with a tune that is missing.  The audio thread renders
// all along, so a player or synthesizer freed under it shows as a crash (or,
// in a sanitized build, a report).  At the end it prints how long Open, Play
// and Close held the caller, as the game's window would wait.
// script/music-stress runs it.
//
//   music_stress TUNE [--cycles N] [--driver NAME] [--seed S]
//
// --driver: FluidSynth's audio driver, its default when not given.  Two
// need no sound device: "file" writes to /dev/null in real time, and "null"
// (ALSA's null device) takes samples as fast as they come, so that the audio
// thread renders without a pause.
// Exits 0 after the last cycle, 2 when no driver could be set up.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "app/fluid/fluid_midi.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long the commands held the caller (the game's window waits as long).
struct Stall {
  double total_ms = 0, longest_ms = 0;
  long count = 0;
  template <typename F>
  void time(F&& f) {
    const auto t = Clock::now();
    f();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t).count();
    total_ms += ms;
    longest_ms = std::max(longest_ms, ms);
    ++count;
  }
  void print(const char* name) const {
    std::printf("  %-6s mean %6.2f ms, longest %7.2f ms\n", name, count ? total_ms / count : 0.0,
                longest_ms);
  }
};

int Fail(const char* what) {
  std::fprintf(stderr, "music_stress: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string tune, driver;
  long cycles = 10000;
  unsigned seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool more = i + 1 < argc;
    if (arg == "--cycles" && more)
      cycles = std::atol(argv[++i]);
    else if (arg == "--driver" && more)
      driver = argv[++i];
    else if (arg == "--seed" && more)
      seed = static_cast<unsigned>(std::atol(argv[++i]));
    else if (!arg.starts_with("--") && tune.empty())
      tune = arg;
    else
      return Fail("usage: music_stress TUNE [--cycles N] [--driver NAME] [--seed S]");
  }
  if (tune.empty()) return Fail("no tune given");

  app::FluidEngine::Options options;
  if (driver == "null") {
    options.settings.emplace_back("audio.driver", "alsa");
    options.settings.emplace_back("audio.alsa.device", "null");
  } else if (!driver.empty()) {
    options.settings.emplace_back("audio.driver", driver);
  }
  if (driver == "file") {
    options.settings.emplace_back("audio.file.name", "/dev/null");
    options.settings.emplace_back("audio.file.type", "raw");
  }
  // What the first tune of a run sets up (the game's window waits as long).
  const auto setup_start = Clock::now();
  auto engine = app::FluidEngine::Create(options);
  const double setup_ms =
      std::chrono::duration<double, std::milli>(Clock::now() - setup_start).count();
  if (!engine) return Fail("no synthesizer (library or soundfont missing)");
  auto first = engine->device();
  auto second = engine->device();

  std::mt19937 rng(seed);
  auto pause = [&] {
    // Mostly a few milliseconds (a few audio periods), sometimes none at all
    // or a fraction of a period, sometimes a longer stretch of music.
    const unsigned roll = rng() % 100;
    long us = 0;
    if (roll < 10)
      us = 0;
    else if (roll < 35)
      us = rng() % 1000;
    else if (roll < 95)
      us = rng() % 20000;
    else
      us = 20000 + rng() % 180000;
    if (us) std::this_thread::sleep_for(std::chrono::microseconds(us));
  };

  const auto start = Clock::now();
  Stall opens, plays, closes;
  long overlaps = 0, missing = 0;
  for (long i = 0; i < cycles; ++i) {
    auto& dev = (i % 2) ? first : second;
    auto& other = (i % 2) ? second : first;
    const unsigned roll = rng() % 100;
    if (roll < 5) {
      // A missing tune: nothing plays, nothing starts.
      ++missing;
      dev->open("no-such-tune.mid");
      dev->play();
      if (engine->audio_running()) return Fail("the driver runs for a missing tune");
      pause();
      dev->close();
      continue;
    }
    opens.time([&] { dev->open(tune); });
    plays.time([&] { dev->play(); });
    if (!engine->audio_running()) {
      if (i == 0) {
        std::fprintf(stderr, "music_stress: no audio driver could be set up\n");
        return 2;
      }
      return Fail("the driver stopped while a tune plays");
    }
    pause();
    if (roll < 15) {
      // Both devices play; one closes while the other goes on.
      ++overlaps;
      opens.time([&] { other->open(tune); });
      plays.time([&] { other->play(); });
      pause();
      closes.time([&] { dev->close(); });
      if (!engine->audio_running()) return Fail("closing one tune stopped the other");
      pause();
      closes.time([&] { other->close(); });
    } else {
      closes.time([&] { dev->close(); });
    }
    if (engine->audio_running()) return Fail("the driver runs on with no tune playing");
    if ((i + 1) % 1000 == 0) std::fprintf(stderr, "%ld cycles\n", i + 1);
  }
  const double seconds =
      std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("music_stress: %ld cycles (%ld with two tunes, %ld with a missing one) in %.1f s, "
              "driver %s: no fault\n",
              cycles, overlaps, missing, seconds, driver.empty() ? "default" : driver.c_str());
  std::printf("  set-up %6.2f ms (library, synthesizer, soundfont)\n", setup_ms);
  opens.print("Open");
  plays.print("Play");
  closes.print("Close");
  return 0;
}

// Stress benchmark of the sequencer with a real audio driver: open, play
// and close a tune over and over at varied intervals, on two devices that
// share one engine as the game's screens do, now and then with both tunes
// playing at once or with a tune that is missing.  The audio thread renders
// all along, so a player or synthesizer freed under it shows as a crash (or,
// in a sanitized build, a report).  Half the cycles wait for the engine's
// control thread to carry the commands out and check that the driver runs
// exactly while a tune plays; the other half go on at once, so that
// commands pile up as they do when the player clicks through screens fast.
// At the end it prints how long Open, Play and Close held the caller (the
// game's window waits as long), and how long the control thread took to
// carry them out.  script/music-stress runs it.
//
//   music_stress TUNE [--cycles N] [--driver NAME] [--seed S]
//
// --driver: FluidSynth's audio driver, its default when not given.  Two
// need no sound device: "null" (ALSA's null device) takes samples as fast as
// they come, so that the audio thread renders without a pause, and "paced"
// is that device held to real time, as a sound card is (the audio thread
// waits between periods).  On "null" a tune plays through in a fraction of
// its length: the tune given must last far longer than a cycle (an hour's
// tune plays some 15 s there), or the engine rightly stops the driver at
// its end and the checks below fail.
// Exits 0 after the last cycle, 2 when no driver could be set up.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "app/fluid/fluid_api.h"
#include "app/fluid/fluid_midi.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long a call took.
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
    std::printf("  %-6s mean %6.3f ms, longest %7.2f ms\n", name, count ? total_ms / count : 0.0,
                longest_ms);
  }
};

// "paced": each period's callback takes the time its samples last.
struct Paced {
  fluid_audio_func_t func;
  void* data;
  static int call(void* self, int len, int nfx, float** fx, int nout, float** out) {
    auto* p = static_cast<Paced*>(self);
    const auto due = Clock::now() + std::chrono::microseconds(len * 1'000'000LL / 44100);
    const int r = p->func(p->data, len, nfx, fx, nout, out);
    std::this_thread::sleep_until(due);
    return r;
  }
};
std::mutex g_paced_mu;
std::map<fluid_audio_driver_t*, std::unique_ptr<Paced>> g_paced;

app::fluid::Api PacedApi() {
  app::fluid::Api a = app::fluid::Library();
  a.new_fluid_audio_driver2 = [](fluid_settings_t* s, fluid_audio_func_t func, void* data) {
    auto paced = std::make_unique<Paced>(Paced{func, data});
    fluid_audio_driver_t* d = app::fluid::Library().new_fluid_audio_driver2(s, Paced::call, paced.get());
    std::lock_guard lock(g_paced_mu);
    if (d) g_paced[d] = std::move(paced);
    return d;
  };
  a.delete_fluid_audio_driver = [](fluid_audio_driver_t* d) {
    app::fluid::Library().delete_fluid_audio_driver(d);
    std::lock_guard lock(g_paced_mu);
    g_paced.erase(d);
  };
  return a;
}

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
  const app::fluid::Api paced = PacedApi();
  if (driver == "null" || driver == "paced") {
    options.settings.emplace_back("audio.driver", "alsa");
    options.settings.emplace_back("audio.alsa.device", "null");
    if (driver == "paced") app::fluid::SetApiForTests(&paced);
  } else if (!driver.empty()) {
    options.settings.emplace_back("audio.driver", driver);
  }
  app::FluidEngine engine(options);
  auto first = engine.device();
  auto second = engine.device();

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
  Stall opens, plays, closes, settles;
  double setup_ms = 0;
  long overlaps = 0, missing = 0, checked = 0;
  for (long i = 0; i < cycles; ++i) {
    auto& dev = (i % 2) ? first : second;
    auto& other = (i % 2) ? second : first;
    const bool check = i == 0 || rng() % 2;
    checked += check;
    auto settle = [&] {
      if (check) settles.time([&] { engine.settle(); });
    };
    const unsigned roll = rng() % 100;
    if (i > 0 && roll < 5) {
      // A missing tune: nothing plays, nothing starts.
      ++missing;
      dev->open("no-such-tune.mid");
      dev->play();
      settle();
      if (check && engine.audio_running()) return Fail("the driver runs for a missing tune");
      pause();
      dev->close();
      continue;
    }
    opens.time([&] { dev->open(tune); });
    plays.time([&] { dev->play(); });
    if (i == 0) {
      // What the first tune sets up on the control thread: the library, the
      // synthesizer with its soundfont, the driver.
      const auto t = Clock::now();
      engine.settle();
      setup_ms = std::chrono::duration<double, std::milli>(Clock::now() - t).count();
      if (!engine.loaded()) return Fail("no synthesizer (library or soundfont missing)");
      if (!engine.audio_running()) {
        std::fprintf(stderr, "music_stress: no audio driver could be set up\n");
        return 2;
      }
    }
    settle();
    if (check && !engine.audio_running()) return Fail("the driver stopped while a tune plays");
    pause();
    if (roll < 15) {
      // Both devices play; one closes while the other goes on.
      ++overlaps;
      opens.time([&] { other->open(tune); });
      plays.time([&] { other->play(); });
      pause();
      closes.time([&] { dev->close(); });
      settle();
      if (check && !engine.audio_running()) return Fail("closing one tune stopped the other");
      pause();
      closes.time([&] { other->close(); });
    } else {
      closes.time([&] { dev->close(); });
    }
    settle();
    if (check && engine.audio_running()) return Fail("the driver runs on with no tune playing");
    if ((i + 1) % 1000 == 0) std::fprintf(stderr, "%ld cycles\n", i + 1);
  }
  engine.settle();
  if (engine.audio_running()) return Fail("the driver runs on after the last Close");
  const double seconds =
      std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("music_stress: %ld cycles (%ld with two tunes, %ld with a missing one, %ld checked) "
              "in %.1f s, driver %s: no fault\n",
              cycles, overlaps, missing, checked, seconds, driver.empty() ? "default" : driver.c_str());
  std::printf("  the caller held by:\n");
  opens.print("Open");
  plays.print("Play");
  closes.print("Close");
  std::printf("  the control thread:\n");
  std::printf("  %-6s %6.2f ms (library, synthesizer, soundfont, driver)\n", "set-up", setup_ms);
  settles.print("settle");
  return 0;
}

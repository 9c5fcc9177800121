// The real sequencer: a tune made here is rendered to memory, Close
// silences at once; with a real audio driver (FluidSynth's file driver,
// which needs no sound device) every library call goes through a checking
// layer that holds the sequencer to FluidSynth's rules: the driver stops
// before a player or the synthesizer it reads is deleted, there is never
// more than one, and it runs only while a tune plays.  The caller's
// commands return at once, whatever the driver is doing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/fluid/fluid_api.h"
#include "app/fluid/fluid_midi.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// One track: program 0, a C major chord held for `ticks` (120 a beat, at
// 120 beats a minute: 480 ticks are 2 s).
std::vector<unsigned char> ChordMidi(unsigned ticks) {
  std::vector<unsigned char> track = {0x00, 0xC0, 0x00,  // piano
                                      0x00, 0x90, 60, 100, 0x00, 0x90, 64, 100, 0x00, 0x90, 67, 100};
  std::vector<unsigned char> delta = {static_cast<unsigned char>(ticks & 0x7F)};
  for (unsigned rest = ticks >> 7; rest; rest >>= 7)
    delta.insert(delta.begin(), static_cast<unsigned char>(0x80 | (rest & 0x7F)));
  track.insert(track.end(), delta.begin(), delta.end());
  for (unsigned char b : {0x80, 60, 0, 0x00, 0x80, 64, 0, 0x00, 0x80, 67, 0, 0x00, 0xFF, 0x2F, 0x00})
    track.push_back(b);
  std::vector<unsigned char> m = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 120,
                                  'M', 'T', 'r', 'k', 0, 0, 0,
                                  static_cast<unsigned char>(track.size())};
  m.insert(m.end(), track.begin(), track.end());
  return m;
}

// Tune files in a folder of their own, removed with it: `tune` lasts 2 s,
// `short_tune` a fifth of a second.
struct TuneDir {
  fs::path dir;
  fs::path tune, short_tune;
  TuneDir() {
    dir = fs::temp_directory_path() / ("fluid_midi_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    tune = write("tune.mid", 480);
    short_tune = write("short.mid", 48);
  }
  ~TuneDir() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path write(const char* name, unsigned ticks) const {
    const auto bytes = ChordMidi(ticks);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return dir / name;
  }
};

double Peak(app::FluidEngine& e, int frames) {
  std::vector<float> l(static_cast<std::size_t>(frames)), r(l.size());
  e.render(l.data(), r.data(), frames);
  double peak = 0;
  for (std::size_t i = 0; i < l.size(); ++i) peak = std::max({peak, std::fabs(double(l[i])), std::fabs(double(r[i]))});
  return peak;
}

bool HaveSoundfont() { return fs::exists(app::kDefaultSoundfont); }

TEST(FluidMidi, PlaysATuneAndCloseSilencesAtOnce) {
  if (!HaveSoundfont()) GTEST_SKIP() << "no soundfont";
  app::FluidEngine engine({.audio_driver = false});
  TuneDir files;
  auto dev = engine.device();
  dev->open(files.tune.string());
  dev->play();
  engine.settle();
  ASSERT_TRUE(engine.loaded());
  double sound = 0;
  for (int i = 0; i < 20 && sound < 1e-3; ++i) sound = std::max(sound, Peak(engine, 2205));
  EXPECT_GT(sound, 1e-3);
  dev->close();
  engine.settle();
  Peak(engine, 64);  // the block already under way
  EXPECT_LT(Peak(engine, 4410), 1e-4);
}

TEST(FluidMidi, MissingFilesAndSoundfontsAreSilent) {
  TuneDir files;
  {
    app::FluidEngine engine({.soundfont = "/nonexistent.sf2"});
    auto dev = engine.device();
    dev->open(files.tune.string());
    dev->play();
    engine.settle();
    EXPECT_FALSE(engine.loaded());
    EXPECT_FALSE(engine.audio_running());
    dev->close();
  }
  if (!HaveSoundfont()) return;
  app::FluidEngine engine({.audio_driver = false});
  auto d = engine.device();
  d->open("no-such-tune.mid");
  d->play();
  engine.settle();
  EXPECT_FALSE(engine.loaded());
  EXPECT_LT(Peak(engine, 4410), 1e-6);
  d->close();
}

int Threads() {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// The soundfont's load leaves no threads behind: only the control thread
// stays (FluidSynth loads the samples with a pool of OpenMP threads, one a
// core, which would idle for the program's life).
TEST(FluidMidi, TheSoundfontLoadLeavesOnlyTheControlThread) {
  if (!HaveSoundfont()) GTEST_SKIP() << "no soundfont";
  TuneDir files;
  const int before = Threads();
  app::FluidEngine engine({.audio_driver = false});
  auto dev = engine.device();
  dev->open(files.tune.string());
  dev->play();
  engine.settle();
  ASSERT_TRUE(engine.loaded());
  EXPECT_EQ(Threads(), before + 1);
}

// --- the library's rules, checked on every call ------------------------------

// What the checking layer has seen.  The library is called from the
// engine's control thread and read here from the test's.
struct Seen {
  std::atomic<int> settings_made = 0;
  std::atomic<int> drivers_made = 0;
  std::atomic<int> drivers = 0;  // live
  std::atomic<int> players = 0;  // live
  std::atomic<int> synths = 0;   // live
  std::mutex mu;
  std::vector<std::string> faults_;
  void fault(std::string what) {
    std::lock_guard lock(mu);
    faults_.push_back(std::move(what));
  }
  std::vector<std::string> faults() {
    std::lock_guard lock(mu);
    return faults_;
  }
  void reset() {
    settings_made = drivers_made = drivers = players = synths = 0;
    std::lock_guard lock(mu);
    faults_.clear();
  }
};
Seen g_seen;

// When closed, taking a driver down blocks until the gate opens, as an idle
// sound server's first write may hold it for a second.
struct Gate {
  std::mutex mu;
  std::condition_variable cv;
  bool closed = false;
  std::atomic<int> waiting = 0;
  void wait() {
    std::unique_lock lock(mu);
    if (!closed) return;
    ++waiting;
    cv.wait_for(lock, std::chrono::seconds(10), [&] { return !closed; });
    --waiting;
  }
  void set(bool close) {
    {
      std::lock_guard lock(mu);
      closed = close;
    }
    cv.notify_all();
  }
};
Gate g_driver_stop;

const app::fluid::Api& Real() { return app::fluid::Library(); }

app::fluid::Api Checking() {
  app::fluid::Api a = Real();
  a.new_fluid_settings = [] {
    ++g_seen.settings_made;
    return Real().new_fluid_settings();
  };
  a.new_fluid_synth = [](fluid_settings_t* s) {
    fluid_synth_t* synth = Real().new_fluid_synth(s);
    if (synth) ++g_seen.synths;
    return synth;
  };
  a.delete_fluid_synth = [](fluid_synth_t* s) {
    if (g_seen.drivers) g_seen.fault("synthesizer deleted while its driver runs");
    if (g_seen.players) g_seen.fault("synthesizer deleted before its players");
    --g_seen.synths;
    Real().delete_fluid_synth(s);
  };
  a.new_fluid_audio_driver = [](fluid_settings_t* s, fluid_synth_t* synth) {
    if (g_seen.drivers) g_seen.fault("a second driver on one synthesizer");
    fluid_audio_driver_t* d = Real().new_fluid_audio_driver(s, synth);
    if (d) {
      ++g_seen.drivers;
      ++g_seen.drivers_made;
    }
    return d;
  };
  a.delete_fluid_audio_driver = [](fluid_audio_driver_t* d) {
    g_driver_stop.wait();
    Real().delete_fluid_audio_driver(d);
    --g_seen.drivers;
  };
  a.new_fluid_player = [](fluid_synth_t* s) {
    if (g_seen.drivers) g_seen.fault("player made while the driver renders");
    fluid_player_t* p = Real().new_fluid_player(s);
    if (p) ++g_seen.players;
    return p;
  };
  a.fluid_player_play = [](fluid_player_t* p) {
    if (g_seen.drivers) g_seen.fault("player started while the driver renders");
    return Real().fluid_player_play(p);
  };
  a.delete_fluid_player = [](fluid_player_t* p) {
    if (g_seen.drivers) g_seen.fault("player deleted while the driver renders");
    --g_seen.players;
    Real().delete_fluid_player(p);
  };
  return a;
}

class FluidRules : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveSoundfont()) GTEST_SKIP() << "no soundfont";
    if (!Real().ok) GTEST_SKIP() << "no FluidSynth";
    g_seen.reset();
    g_driver_stop.set(false);
    api_ = Checking();
    app::fluid::SetApiForTests(&api_);
  }
  void TearDown() override {
    g_driver_stop.set(false);
    app::fluid::SetApiForTests(nullptr);
  }

  // FluidSynth's file driver: a real audio thread that renders in real time.
  static app::FluidEngine::Options FileDriver() {
    return {.settings = {{"audio.driver", "file"},
                         {"audio.file.name", "/dev/null"},
                         {"audio.file.type", "raw"}}};
  }
  static void Render() { std::this_thread::sleep_for(milliseconds(60)); }

  app::fluid::Api api_;
  TuneDir files_;
};

// The loop as the game runs it (open and play, close, open and play again,
// then the screen's exit), a screen whose tune is missing, two screens'
// tunes at once, and the end of the program.
TEST_F(FluidRules, TheDriverRunsOnlyWhileATunePlaysAndStopsBeforeAnythingIsFreed) {
  const std::string tune = files_.tune.string();
  {
    app::FluidEngine engine(FileDriver());
    auto reception = engine.device();
    auto job = engine.device();

    reception->open(tune);
    engine.settle();
    EXPECT_EQ(g_seen.drivers, 0) << "a tune opened but not played";
    reception->play();
    engine.settle();
    EXPECT_EQ(g_seen.drivers, 1);
    EXPECT_TRUE(engine.audio_running());
    Render();
    reception->close();
    engine.settle();
    EXPECT_EQ(g_seen.drivers, 0) << "after Close";
    EXPECT_FALSE(engine.audio_running());
    reception->open(tune);
    reception->play();
    engine.settle();
    Render();
    reception->open("no-such-tune.mid");  // closes the tune before
    reception->play();
    engine.settle();
    EXPECT_EQ(g_seen.drivers, 0) << "a missing tune";
    reception->close();

    reception->open(tune);
    reception->play();
    job->open(tune);
    job->play();
    engine.settle();
    Render();
    EXPECT_EQ(g_seen.drivers, 1);
    reception->close();
    engine.settle();
    EXPECT_EQ(g_seen.drivers, 1) << "the other tune still plays";
    Render();
    reception->play();  // Play after Close: nothing to play
    job->close();
    engine.settle();
    EXPECT_EQ(g_seen.drivers, 0);

    // The program ends with a tune playing.
    job->open(tune);
    job->play();
    engine.settle();
    Render();
  }
  EXPECT_EQ(g_seen.drivers, 0);
  EXPECT_EQ(g_seen.players, 0);
  EXPECT_EQ(g_seen.synths, 0);
  EXPECT_EQ(g_seen.faults(), std::vector<std::string>{});
}

// A screen whose tune file is missing sets nothing up: no settings, no
// synthesizer with its soundfont, no driver.
TEST_F(FluidRules, AMissingTuneSetsNothingUp) {
  app::FluidEngine engine(FileDriver());
  auto dev = engine.device();
  for (int cycle = 0; cycle < 2; ++cycle) {
    dev->open((files_.dir / "anotherday7.mid").string());
    dev->play();
    dev->close();
  }
  dev->open(files_.dir.string());  // a folder is no tune either
  dev->play();
  dev->close();
  engine.settle();
  EXPECT_FALSE(engine.loaded());
  EXPECT_EQ(g_seen.settings_made, 0);
  EXPECT_EQ(g_seen.drivers_made, 0);
}

// Without a sound device the tune plays silently, nothing is printed and
// the screens go on.
TEST_F(FluidRules, NoSoundDeviceIsSilentAndPrintsNothing) {
  const std::string tune = files_.tune.string();
  app::FluidEngine engine({.settings = {{"audio.driver", "alsa"}, {"audio.alsa.device", "hw:97,0"}}});
  auto reception = engine.device();
  auto job = engine.device();
  ::testing::internal::CaptureStderr();
  reception->open(tune);
  reception->play();
  reception->close();
  engine.settle();
  job->open(tune);
  job->play();
  job->close();
  engine.settle();
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed, "");
  EXPECT_EQ(g_seen.drivers_made, 0);
  EXPECT_EQ(g_seen.faults(), std::vector<std::string>{});
}

// Taking the driver down may take a second (an idle sound server's first
// write): Close, and the next screen's Open and Play, return at once all the
// same, and the next tune starts once the driver is gone.
TEST_F(FluidRules, CommandsReturnAtOnceWhileTheDriverTakesItsTimeToStop) {
  const std::string tune = files_.tune.string();
  app::FluidEngine engine(FileDriver());
  auto reception = engine.device();
  auto job = engine.device();
  reception->open(tune);
  reception->play();
  engine.settle();
  ASSERT_TRUE(engine.audio_running());

  g_driver_stop.set(true);
  const auto start = Clock::now();
  reception->close();
  job->open(tune);
  job->play();
  const auto held = Clock::now() - start;
  EXPECT_LT(held, milliseconds(20));
  // The control thread is indeed held in the driver's stop.
  for (int i = 0; i < 200 && g_driver_stop.waiting == 0; ++i) std::this_thread::sleep_for(milliseconds(5));
  EXPECT_EQ(g_driver_stop.waiting, 1);
  EXPECT_EQ(g_seen.drivers, 1);

  g_driver_stop.set(false);
  engine.settle();
  EXPECT_TRUE(engine.audio_running()) << "the job's tune plays";
  EXPECT_EQ(g_seen.drivers, 1);
  EXPECT_EQ(g_seen.players, 1);
  job->close();
  engine.settle();
  EXPECT_EQ(g_seen.drivers, 0);
  EXPECT_EQ(g_seen.faults(), std::vector<std::string>{});
}

// Screens switched as fast as clicks come: a storm of commands on three
// devices, with a tune here and there that is missing.  Once it is over,
// what plays is what the last commands say, and nothing else renders.
TEST_F(FluidRules, AStormOfCommandsEndsWithOnlyWhatTheLastCommandsSay) {
  const std::string tune = files_.tune.string();
  app::FluidEngine engine(FileDriver());
  std::vector<std::unique_ptr<app::MidiDevice>> devs;
  for (int i = 0; i < 3; ++i) devs.push_back(engine.device());
  std::mt19937 rng(7);
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 600; ++i) {
      auto& d = *devs[rng() % devs.size()];
      switch (rng() % 4) {
        case 0: d.open(rng() % 8 ? tune : "no-such-tune.mid"); break;
        case 1: d.play(); break;
        case 2: d.close(); break;
        default: std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
      }
    }
    for (auto& d : devs) d->close();
    if (round == 1) {  // the storm ends with one tune playing
      devs[2]->open(tune);
      devs[2]->play();
    }
    engine.settle();
    EXPECT_EQ(g_seen.drivers, round == 1 ? 1 : 0) << "round " << round;
    EXPECT_EQ(g_seen.players, round == 1 ? 1 : 0) << "round " << round;
  }
  EXPECT_EQ(g_seen.faults(), std::vector<std::string>{});
}

// A tune that has ended renders no silence: the driver stops once its last
// notes have rung out, and the screen's Close later finds nothing to stop.
TEST_F(FluidRules, TheDriverStopsWhenTheTuneEnds) {
  app::FluidEngine engine(FileDriver());
  auto dev = engine.device();
  dev->open(files_.short_tune.string());
  dev->play();
  engine.settle();
  EXPECT_TRUE(engine.audio_running());
  const auto start = Clock::now();
  while (engine.audio_running() && Clock::now() - start < std::chrono::seconds(5))
    std::this_thread::sleep_for(milliseconds(20));
  EXPECT_FALSE(engine.audio_running());
  EXPECT_EQ(g_seen.drivers, 0);
  EXPECT_EQ(g_seen.players, 1) << "the tune stays open until its screen closes it";
  dev->close();
  engine.settle();
  EXPECT_EQ(g_seen.players, 0);
  EXPECT_EQ(g_seen.drivers_made, 1);
  EXPECT_EQ(g_seen.faults(), std::vector<std::string>{});
}

}  // namespace

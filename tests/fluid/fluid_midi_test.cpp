// The real sequencer: a tune made here is rendered to memory, Close
// silences at once; with a real audio driver (FluidSynth's file driver,
// which needs no sound device) every library call goes through a checking
// layer that holds the sequencer to FluidSynth's rules: the driver stops
// before a player or the synthesizer it reads is deleted, and it runs only
// while a tune plays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/fluid/fluid_api.h"
#include "app/fluid/fluid_midi.h"

namespace {

namespace fs = std::filesystem;

// One track: program 0, a long C major chord held for four beats.
std::vector<unsigned char> ChordMidi() {
  std::vector<unsigned char> track = {
      0x00, 0xC0, 0x00,                                            // piano
      0x00, 0x90, 60, 100, 0x00, 0x90, 64, 100, 0x00, 0x90, 67, 100,  // notes on
      0x83, 0x60, 0x80, 60, 0, 0x00, 0x80, 64, 0, 0x00, 0x80, 67, 0,  // off after 480
      0x00, 0xFF, 0x2F, 0x00};
  std::vector<unsigned char> m = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 120,
                                  'M', 'T', 'r', 'k', 0, 0, 0,
                                  static_cast<unsigned char>(track.size())};
  m.reserve(m.size() + track.size());
  m.insert(m.end(), track.begin(), track.end());
  return m;
}

// A tune file in a folder of its own, removed with it.
struct TuneDir {
  fs::path dir;
  fs::path tune;
  TuneDir() {
    dir = fs::temp_directory_path() / ("fluid_midi_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    tune = dir / "tune.mid";
    auto bytes = ChordMidi();
    std::ofstream(tune, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ~TuneDir() {
    std::error_code ec;
    fs::remove_all(dir, ec);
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
  auto engine = app::FluidEngine::Create({.audio_driver = false});
  ASSERT_NE(engine, nullptr);
  TuneDir files;
  auto dev = engine->device();
  dev->open(files.tune.string());
  dev->play();
  double sound = 0;
  for (int i = 0; i < 20 && sound < 1e-3; ++i) sound = std::max(sound, Peak(*engine, 2205));
  EXPECT_GT(sound, 1e-3);
  dev->close();
  Peak(*engine, 64);  // the block already under way
  EXPECT_LT(Peak(*engine, 4410), 1e-4);
}

TEST(FluidMidi, MissingFilesAndSoundfontsAreSilent) {
  EXPECT_EQ(app::FluidEngine::Create({.soundfont = "/nonexistent.sf2", .audio_driver = false}),
            nullptr);
  TuneDir files;
  auto factory = app::MakeFluidFactory({.soundfont = "/nonexistent.sf2"});
  auto dev = factory("Form2");
  dev->open(files.tune.string());
  dev->play();
  dev->close();
  if (!HaveSoundfont()) return;
  auto engine = app::FluidEngine::Create({.audio_driver = false});
  ASSERT_NE(engine, nullptr);
  auto d = engine->device();
  d->open("no-such-tune.mid");
  d->play();
  EXPECT_LT(Peak(*engine, 4410), 1e-6);
  d->close();
}

// --- the library's rules, checked on every call ------------------------------

// What the checking layer has seen.  The sequencer calls the library from
// the caller's thread only, so plain counters do.
struct Seen {
  int settings_made = 0;
  int drivers_made = 0;
  int drivers = 0;  // live
  int players = 0;  // live
  int synths = 0;   // live
  std::vector<std::string> faults;
};
Seen g_seen;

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
    if (g_seen.drivers) g_seen.faults.push_back("synthesizer deleted while its driver runs");
    if (g_seen.players) g_seen.faults.push_back("synthesizer deleted before its players");
    --g_seen.synths;
    Real().delete_fluid_synth(s);
  };
  a.new_fluid_audio_driver = [](fluid_settings_t* s, fluid_synth_t* synth) {
    if (g_seen.drivers) g_seen.faults.push_back("a second driver on one synthesizer");
    fluid_audio_driver_t* d = Real().new_fluid_audio_driver(s, synth);
    if (d) {
      ++g_seen.drivers;
      ++g_seen.drivers_made;
    }
    return d;
  };
  a.delete_fluid_audio_driver = [](fluid_audio_driver_t* d) {
    --g_seen.drivers;
    Real().delete_fluid_audio_driver(d);
  };
  a.new_fluid_player = [](fluid_synth_t* s) {
    if (g_seen.drivers) g_seen.faults.push_back("player made while the driver renders");
    fluid_player_t* p = Real().new_fluid_player(s);
    if (p) ++g_seen.players;
    return p;
  };
  a.delete_fluid_player = [](fluid_player_t* p) {
    if (g_seen.drivers) g_seen.faults.push_back("player deleted while the driver renders");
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
    g_seen = {};
    api_ = Checking();
    app::fluid::SetApiForTests(&api_);
  }
  void TearDown() override { app::fluid::SetApiForTests(nullptr); }

  // FluidSynth's file driver: a real audio thread that renders in real time.
  static app::FluidEngine::Options FileDriver() {
    return {.settings = {{"audio.driver", "file"},
                         {"audio.file.name", "/dev/null"},
                         {"audio.file.type", "raw"}}};
  }
  static void Render() { std::this_thread::sleep_for(std::chrono::milliseconds(60)); }

  app::fluid::Api api_;
  TuneDir files_;
};

// The loop as the game runs it (open and play, close, open and play again,
// then the screen's exit), a screen whose tune is missing, two screens'
// tunes at once, and the end of the program.
TEST_F(FluidRules, TheDriverRunsOnlyWhileATunePlaysAndStopsBeforeAnythingIsFreed) {
  const std::string tune = files_.tune.string();
  {
    auto factory = app::MakeFluidFactory(FileDriver());
    auto reception = factory("Form2");
    auto job = factory("Form5");

    reception->open(tune);
    EXPECT_EQ(g_seen.drivers, 0) << "a tune opened but not played";
    reception->play();
    EXPECT_EQ(g_seen.drivers, 1);
    Render();
    reception->close();
    EXPECT_EQ(g_seen.drivers, 0) << "after Close";
    reception->open(tune);
    reception->play();
    Render();
    reception->open("no-such-tune.mid");  // closes the tune before
    reception->play();
    EXPECT_EQ(g_seen.drivers, 0) << "a missing tune";
    reception->close();

    reception->open(tune);
    reception->play();
    job->open(tune);
    job->play();
    Render();
    EXPECT_EQ(g_seen.drivers, 1);
    reception->close();
    EXPECT_EQ(g_seen.drivers, 1) << "the other tune still plays";
    Render();
    reception->play();  // Play after Close: nothing to play
    job->close();
    EXPECT_EQ(g_seen.drivers, 0);

    // The program ends with a tune playing.
    job->open(tune);
    job->play();
    Render();
  }
  EXPECT_EQ(g_seen.drivers, 0);
  EXPECT_EQ(g_seen.players, 0);
  EXPECT_EQ(g_seen.synths, 0);
  EXPECT_EQ(g_seen.faults, std::vector<std::string>{});
}

// A screen whose tune file is missing sets nothing up: no settings, no
// synthesizer with its soundfont, no driver.
TEST_F(FluidRules, AMissingTuneSetsNothingUp) {
  auto factory = app::MakeFluidFactory(FileDriver());
  auto dev = factory("Form2");
  for (int cycle = 0; cycle < 2; ++cycle) {
    dev->open((files_.dir / "anotherday7.mid").string());
    dev->play();
    dev->close();
  }
  dev->open(files_.dir.string());  // a folder is no tune either
  dev->play();
  dev->close();
  EXPECT_EQ(g_seen.settings_made, 0);
  EXPECT_EQ(g_seen.drivers_made, 0);
}

// Without a sound device the tune plays silently, nothing is printed and
// the screens go on.
TEST_F(FluidRules, NoSoundDeviceIsSilentAndPrintsNothing) {
  const std::string tune = files_.tune.string();
  auto factory = app::MakeFluidFactory(
      {.settings = {{"audio.driver", "alsa"}, {"audio.alsa.device", "hw:97,0"}}});
  auto reception = factory("Form2");
  auto job = factory("Form5");
  ::testing::internal::CaptureStderr();
  reception->open(tune);
  reception->play();
  reception->close();
  job->open(tune);
  job->play();
  job->close();
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed, "");
  EXPECT_EQ(g_seen.drivers_made, 0);
  EXPECT_EQ(g_seen.faults, std::vector<std::string>{});
}

}  // namespace

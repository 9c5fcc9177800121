// The real sequencer: a tune made here is rendered to memory, Close
// silences at once; with a real audio driver (ALSA's null device, which
// needs no sound device, held here to real time) every library call goes
// through a checking layer that holds the sequencer to FluidSynth's rules:
// no player nor the synthesizer is made, started or deleted while an audio
// thread reads it, no two audio threads read it at once, and a driver runs
// only while a tune plays.  The caller's commands return at once, and a tune
// starts at once, whatever the driver before it is doing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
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
// 120 beats a minute: 480 ticks are 2 s), panned (CC10) when `pan` is set.
std::vector<unsigned char> ChordMidi(unsigned ticks, int pan = -1) {
  std::vector<unsigned char> track = {0x00, 0xC0, 0x00};  // piano
  if (pan >= 0) track.insert(track.end(), {0x00, 0xB0, 10, static_cast<unsigned char>(pan)});
  for (unsigned char b : {0x00, 0x90, 60, 100, 0x00, 0x90, 64, 100, 0x00, 0x90, 67, 100})
    track.push_back(b);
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
  fs::path write(const char* name, unsigned ticks, int pan = -1) const {
    const auto bytes = ChordMidi(ticks, pan);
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

// The energy of the left side against the right's over `frames` (dB).
double LeftOverRight(app::FluidEngine& e, int frames) {
  std::vector<float> l(static_cast<std::size_t>(frames)), r(l.size());
  e.render(l.data(), r.data(), frames);
  double left = 1e-12, right = 1e-12;
  for (std::size_t i = 0; i < l.size(); ++i) {
    left += double(l[i]) * l[i];
    right += double(r[i]) * r[i];
  }
  return 10 * std::log10(left / right);
}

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

// The tunes seat their parts with CC10: a part panned to one side sounds
// there, again when the screen restarts its tune (Close, Open, Play), and
// leaves nothing behind for the next tune, which sits where its own file
// says (here: nowhere, so in the middle).
TEST(FluidMidi, APanPlaysOnItsSideAndEndsWithItsTune) {
  if (!HaveSoundfont()) GTEST_SKIP() << "no soundfont";
  app::FluidEngine engine({.audio_driver = false});
  TuneDir files;
  const auto left = files.write("left.mid", 480, 16);
  auto dev = engine.device();
  for (int pass = 0; pass < 2; ++pass) {
    dev->open(left.string());
    dev->play();
    engine.settle();
    EXPECT_GT(LeftOverRight(engine, 22050), 10.0) << "pass " << pass;
    dev->close();
  }
  dev->open(files.tune.string());
  dev->play();
  engine.settle();
  EXPECT_NEAR(LeftOverRight(engine, 22050), 0.0, 1.0);
  dev->close();
  engine.settle();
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
// engine's control thread and its drivers' threads, and read here from the
// test's.
struct Seen {
  std::atomic<int> settings_made = 0;
  std::atomic<int> drivers_made = 0;
  std::atomic<int> drivers = 0;  // live, a driver being taken down included
  std::atomic<int> players = 0;  // live
  std::atomic<int> synths = 0;   // live
  std::atomic<int> reading = 0;  // audio threads rendering the synthesizer now
  std::atomic<long> renders = 0;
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
    settings_made = drivers_made = drivers = players = synths = reading = 0;
    renders = 0;
    std::lock_guard lock(mu);
    faults_.clear();
  }
  void not_while_read(const char* what) {
    if (reading) fault(std::string(what) + " while an audio thread reads the synthesizer");
  }
};
Seen g_seen;

// When closed, taking a driver down blocks until the gate opens, as a
// sound server may hold it for a second and a half.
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
// When closed, an audio thread that renders the synthesizer stays in it.
Gate g_reading;

const app::fluid::Api& Real() { return app::fluid::Library(); }

// ALSA's null device takes samples as fast as they come: each period's
// callback is held to the time its samples last, as a sound card would.
// Each driver counts what its thread renders of the synthesizer.
struct Paced {
  fluid_audio_func_t func;
  void* data;
  std::atomic<long> renders = 0;
  static int call(void* self, int len, int nfx, float** fx, int nout, float** out);
};
thread_local Paced* t_paced = nullptr;
int Paced::call(void* self, int len, int nfx, float** fx, int nout, float** out) {
  auto* p = static_cast<Paced*>(self);
  const auto due = Clock::now() + std::chrono::microseconds(len * 1'000'000LL / 44100);
  t_paced = p;
  const int r = p->func(p->data, len, nfx, fx, nout, out);
  t_paced = nullptr;
  std::this_thread::sleep_until(due);
  return r;
}
// Every driver made, in order (kept until the next test).
std::mutex g_paced_mu;
std::vector<std::unique_ptr<Paced>> g_paced;
Paced& Driver(std::size_t i) {
  std::lock_guard lock(g_paced_mu);
  return *g_paced.at(i);
}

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
    g_seen.not_while_read("synthesizer deleted");
    if (g_seen.drivers) g_seen.fault("synthesizer deleted while a driver runs");
    if (g_seen.players) g_seen.fault("synthesizer deleted before its players");
    --g_seen.synths;
    Real().delete_fluid_synth(s);
  };
  a.new_fluid_audio_driver2 = [](fluid_settings_t* s, fluid_audio_func_t func, void* data) {
    Paced* paced = nullptr;
    {
      std::lock_guard lock(g_paced_mu);
      g_paced.push_back(std::make_unique<Paced>(func, data));
      paced = g_paced.back().get();
    }
    fluid_audio_driver_t* d = Real().new_fluid_audio_driver2(s, Paced::call, paced);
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
  // What an audio thread reads, held a little longer than it takes, so that
  // a change made meanwhile shows.
  a.fluid_synth_write_float = [](fluid_synth_t* s, int len, void* l, int loff, int lincr, void* r,
                                 int roff, int rincr) {
    if (++g_seen.reading > 1) g_seen.fault("two audio threads read the synthesizer at once");
    ++g_seen.renders;
    if (t_paced) ++t_paced->renders;
    const int result = Real().fluid_synth_write_float(s, len, l, loff, lincr, r, roff, rincr);
    g_reading.wait();
    std::this_thread::sleep_for(milliseconds(1));
    --g_seen.reading;
    return result;
  };
  a.new_fluid_player = [](fluid_synth_t* s) {
    g_seen.not_while_read("player made");
    fluid_player_t* p = Real().new_fluid_player(s);
    if (p) ++g_seen.players;
    return p;
  };
  a.fluid_player_play = [](fluid_player_t* p) {
    g_seen.not_while_read("player started");
    return Real().fluid_player_play(p);
  };
  a.fluid_synth_system_reset = [](fluid_synth_t* s) {
    g_seen.not_while_read("synthesizer reset");
    return Real().fluid_synth_system_reset(s);
  };
  a.delete_fluid_player = [](fluid_player_t* p) {
    g_seen.not_while_read("player deleted");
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
    {
      std::lock_guard lock(g_paced_mu);
      g_paced.clear();
    }
    g_driver_stop.set(false);
    g_reading.set(false);
    api_ = Checking();
    app::fluid::SetApiForTests(&api_);
  }
  void TearDown() override {
    g_driver_stop.set(false);
    g_reading.set(false);
    app::fluid::SetApiForTests(nullptr);
  }

  // A real audio thread that renders in real time (see Paced).
  static app::FluidEngine::Options NullDevice() {
    return {.settings = {{"audio.driver", "alsa"}, {"audio.alsa.device", "null"}}};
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
    app::FluidEngine engine(NullDevice());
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
  app::FluidEngine engine(NullDevice());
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

// Taking a driver down may take a second and a half through a sound
// server: Close, and the next screen's Open and Play, return at once all the
// same, and the next tune starts at once on a driver of its own while the
// one before is still being taken down.
TEST_F(FluidRules, ATuneAskedForWhileTheDriverBeforeTakesItsTimeToStopStartsAtOnce) {
  const std::string tune = files_.tune.string();
  app::FluidEngine engine(NullDevice());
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
  EXPECT_LT(Clock::now() - start, milliseconds(20)) << "the caller waited";
  // The job's tune is rendered while the reception's driver is held in its stop.
  long renders = -1;
  while (Clock::now() - start < std::chrono::seconds(3)) {
    if (g_driver_stop.waiting == 1 && engine.audio_running()) {
      if (renders < 0) renders = g_seen.renders;
      if (g_seen.renders >= renders + 2) break;
    }
    std::this_thread::sleep_for(milliseconds(2));
  }
  const auto started = Clock::now() - start;
  EXPECT_EQ(g_driver_stop.waiting, 1);
  EXPECT_TRUE(engine.audio_running()) << "the job's tune plays";
  EXPECT_GE(g_seen.renders, renders + 2);
  // The hold-off, a driver's start and two of its periods (186 ms).
  EXPECT_LT(started, milliseconds(600));
  EXPECT_EQ(g_seen.drivers, 2) << "the reception's, being taken down, and the job's";
  // The reception's driver reads the synthesizer no more.
  const long before = Driver(0).renders;
  std::this_thread::sleep_for(milliseconds(300));
  EXPECT_EQ(Driver(0).renders, before);
  EXPECT_GE(Driver(1).renders, 3);

  g_driver_stop.set(false);
  engine.settle();
  EXPECT_EQ(g_seen.drivers, 1);
  EXPECT_EQ(g_seen.players, 1);
  job->close();
  engine.settle();
  EXPECT_EQ(g_seen.drivers, 0);
  EXPECT_EQ(g_seen.faults(), std::vector<std::string>{});
}

// Screens switched faster than drivers stop: the tunes still start, and
// the drivers being taken down at once stay few.
TEST_F(FluidRules, DriversBeingTakenDownStayFew) {
  const std::string tune = files_.tune.string();
  app::FluidEngine engine(NullDevice());
  auto dev = engine.device();
  g_driver_stop.set(true);
  int most = 0;
  for (int i = 0; i < 8; ++i) {
    dev->open(tune);
    dev->play();
    const auto start = Clock::now();
    while (g_seen.drivers_made <= i && Clock::now() - start < std::chrono::seconds(2))
      std::this_thread::sleep_for(milliseconds(2));
    EXPECT_TRUE(engine.audio_running());
    most = std::max(most, g_seen.drivers.load());
    if (g_seen.drivers == 4) g_driver_stop.set(false);  // the oldest is let go
  }
  g_driver_stop.set(false);
  dev->close();
  engine.settle();
  EXPECT_EQ(most, 4) << "three being taken down and the live one";
  EXPECT_EQ(g_seen.drivers, 0);
  EXPECT_EQ(g_seen.drivers_made, 8);
  EXPECT_EQ(g_seen.faults(), std::vector<std::string>{});
}

// A tune closed while another plays on the same driver: its player is
// deleted only once the audio thread has let go of the synthesizer, and
// the other tune's driver goes on.
TEST_F(FluidRules, APlayerIsDeletedOnlyWhenNoAudioThreadReadsIt) {
  const std::string tune = files_.tune.string();
  app::FluidEngine engine(NullDevice());
  auto reception = engine.device();
  auto job = engine.device();
  reception->open(tune);
  reception->play();
  job->open(tune);
  job->play();
  engine.settle();
  ASSERT_EQ(g_seen.players, 2);

  g_reading.set(true);  // the audio thread stays in the synthesizer
  const auto start = Clock::now();
  while (g_reading.waiting == 0 && Clock::now() - start < std::chrono::seconds(2))
    std::this_thread::sleep_for(milliseconds(1));
  ASSERT_EQ(g_reading.waiting, 1);
  reception->close();
  std::this_thread::sleep_for(milliseconds(200));
  EXPECT_EQ(g_seen.players, 2) << "deleted while the audio thread reads";
  g_reading.set(false);
  engine.settle();
  EXPECT_EQ(g_seen.players, 1);
  EXPECT_EQ(g_seen.drivers_made, 1) << "the job's tune plays on";
  EXPECT_TRUE(engine.audio_running());
  EXPECT_EQ(g_seen.faults(), std::vector<std::string>{});
}

// Screens switched as fast as clicks come: a storm of commands on three
// devices, with a tune here and there that is missing.  Once it is over,
// what plays is what the last commands say, and nothing else renders.
TEST_F(FluidRules, AStormOfCommandsEndsWithOnlyWhatTheLastCommandsSay) {
  const std::string tune = files_.tune.string();
  app::FluidEngine engine(NullDevice());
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
  app::FluidEngine engine(NullDevice());
  auto dev = engine.device();
  dev->open(files_.short_tune.string());
  dev->play();
  engine.settle();
  EXPECT_TRUE(engine.audio_running());
  const auto start = Clock::now();
  while (engine.audio_running() && Clock::now() - start < std::chrono::seconds(5))
    std::this_thread::sleep_for(milliseconds(20));
  EXPECT_FALSE(engine.audio_running());
  engine.settle();
  EXPECT_EQ(g_seen.drivers, 0);
  EXPECT_EQ(g_seen.players, 1) << "the tune stays open until its screen closes it";
  dev->close();
  engine.settle();
  EXPECT_EQ(g_seen.players, 0);
  EXPECT_EQ(g_seen.drivers_made, 1);
  EXPECT_EQ(g_seen.faults(), std::vector<std::string>{});
}

}  // namespace

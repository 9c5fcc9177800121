#include "app/fluid/fluid_midi.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "app/fluid/fluid_api.h"

namespace app {
namespace fluid {
namespace {
const Api* g_test_api = nullptr;
}  // namespace

const Api& Library() {
  static const Api api = [] {
    Api a;
    void* lib = ::dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return a;
    bool all = true;
#define GAME_FLUID_LOAD(f)                                   \
  a.f = reinterpret_cast<decltype(&::f)>(::dlsym(lib, #f));  \
  all = all && a.f != nullptr;
    GAME_FLUID_FUNCTIONS(GAME_FLUID_LOAD)
#undef GAME_FLUID_LOAD
    a.ok = all;
    return a;
  }();
  return api;
}

const Api& Fluid() { return g_test_api ? *g_test_api : Library(); }
void SetApiForTests(const Api* api) { g_test_api = api; }

}  // namespace fluid

using fluid::Fluid;

namespace {

// Background music needs no low latency: periods of 4096 frames (93 ms at
// 44.1 kHz) wake the audio thread 11 times a second, where FluidSynth's
// default of 64 frames wakes it 690 times; on a desktop with a sound server
// that halves what a playing tune costs against 1024 frames, in the game
// and in the server.  The file player's events stay exact to 64 frames (it
// runs inside the synthesizer's own blocks).
constexpr int kPeriodFrames = 4096;
constexpr int kPeriods = 4;

// While the driver runs, the control thread looks this often whether the
// tunes have ended.
constexpr auto kEndCheck = std::chrono::milliseconds(250);

// The control thread carries commands out this long after the first of them
// comes, together with any that follow: the screen that started or stopped a
// tune is drawn before the sound's set-up or tear-down takes its share of
// the machine, and a tune left at once is never started.
constexpr auto kHoldOff = std::chrono::milliseconds(50);

// Drivers still being taken down at once, at most: one more waits for the
// oldest to be gone.  Through a sound server a driver may take a second and
// a half to stop; a player who clicks faster than that gets no more streams.
constexpr std::size_t kMaxRetiring = 3;

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

void QuietLog() {
  static const bool done = [] {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
      Fluid().fluid_set_log_function(level, nullptr, nullptr);
    return true;
  }();
  (void)done;
}

// Sound libraries may write to stderr when there is no device: keep the
// terminal clean while the driver is set up.
struct MuteStderr {
  int saved = -1;
  MuteStderr() {
    int null = ::open("/dev/null", O_WRONLY);
    if (null < 0) return;
    saved = ::dup(2);
    ::dup2(null, 2);
    ::close(null);
  }
  ~MuteStderr() {
    if (saved < 0) return;
    ::dup2(saved, 2);
    ::close(saved);
  }
  MuteStderr(const MuteStderr&) = delete;
  MuteStderr& operator=(const MuteStderr&) = delete;
};

// The soundfont's samples are loaded by OpenMP threads, whose pool would
// stay idle for the program's life: the control thread loads them alone
// (the load is no slower for it, some 25 ms).
void OneLoadThread() {
  void* omp = ::dlopen("libgomp.so.1", RTLD_NOW | RTLD_NOLOAD);
  if (!omp) return;  // a library built without OpenMP
  using SetThreads = void (*)(int);
  if (auto set = reinterpret_cast<SetThreads>(::dlsym(omp, "omp_set_num_threads"))) set(1);
  ::dlclose(omp);
}

// What an audio driver's thread reads: the synthesizer while the driver is
// the live one, nothing once it is retired.  The thread reads it only
// inside Render, under `mu`; whoever holds `mu` knows that no audio thread
// reads the synthesizer, its players included.
struct Feed {
  std::mutex mu;
  fluid_synth_t* synth = nullptr;
};

int Render(void* data, int len, int, float**, int nout, float** out) {
  auto* feed = static_cast<Feed*>(data);
  std::lock_guard lock(feed->mu);
  if (feed->synth && nout >= 2) {
    Fluid().fluid_synth_write_float(feed->synth, len, out[0], 0, 1, out[1], 0, 1);
    for (int i = 2; i < nout; ++i) std::fill(out[i], out[i] + len, 0.0f);
  } else {
    for (int i = 0; i < nout; ++i) std::fill(out[i], out[i] + len, 0.0f);
  }
  return FLUID_OK;
}

struct Command {
  enum Kind : std::uint8_t { Open, Play, Close };
  int device;
  Kind kind;
  std::string file;
};

}  // namespace

struct FluidEngine::Impl {
  explicit Impl(Options o) : options(std::move(o)) {}
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() {
    {
      std::lock_guard lock(mu);
      quit = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
  }

  // --- the caller's side ------------------------------------------------------

  int new_device() { return next_device++; }

  void post(int device, Command::Kind kind, std::string file = {}) {
    {
      std::lock_guard lock(mu);
      if (!thread.joinable()) {
        // Before the first tune that exists nothing plays: a command for a
        // missing tune starts no thread and loads nothing.
        if (kind != Command::Open || !IsFile(file)) return;
        thread = std::thread([this] { run(); });
      }
      queue.push_back({device, kind, std::move(file)});
    }
    wake.notify_one();
  }

  void settle() {
    std::unique_lock lock(mu);
    if (!thread.joinable()) return;
    const std::uint64_t ticket = ++asked;
    hurry = true;
    wake.notify_one();
    caught_up.wait(lock, [&] { return answered >= ticket; });
  }

  const Options options;
  std::atomic<int> next_device{0};
  std::atomic<bool> loaded{false}, rendering{false};

  std::mutex mu;  // guards what follows, up to the control thread's own
  std::condition_variable wake;       // to the control thread: commands, or the end
  std::condition_variable caught_up;  // to settle(): commands carried out
  std::vector<Command> queue;
  std::uint64_t asked = 0, answered = 0;  // settle()'s calls, and rounds done for them
  bool quit = false;
  bool hurry = false;  // settle() waits: no holding off
  std::thread thread;  // started by the first tune that exists

  // --- the control thread's own -----------------------------------------------

  // One screen's tune: its player, whether it was started, whether it ended.
  struct Tune {
    fluid_player_t* player = nullptr;
    bool started = false, ended = false;
  };
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  // The live driver renders the synthesizer through its feed; a retired one
  // renders silence while a thread of its own takes it down.
  fluid_audio_driver_t* driver = nullptr;
  std::unique_ptr<Feed> feed;
  std::vector<std::future<void>> retiring;
  bool tried = false;      // the synthesizer's set-up was tried
  bool no_device = false;  // a driver could not be set up: silent from then on
  std::map<int, Tune> tunes;

  void run() {
    std::unique_lock lock(mu);
    for (;;) {
      if (queue.empty() && !quit && !hurry) {
        if (driver)
          wake.wait_for(lock, kEndCheck);
        else
          wake.wait(lock, [&] { return !queue.empty() || quit || hurry; });
      }
      if (!queue.empty()) wake.wait_for(lock, kHoldOff, [&] { return quit || hurry; });
      const bool settling = hurry;
      hurry = false;
      const std::uint64_t ticket = asked;
      std::vector<Command> batch;
      batch.swap(queue);
      const bool ending = quit;
      lock.unlock();
      if (ending)
        tear_down();
      else {
        if (!batch.empty()) apply(batch);
        stop_after_the_end();
        if (settling) finish_retiring();
      }
      lock.lock();
      if (settling || ending) answered = ticket;
      caught_up.notify_all();
      if (ending) return;
    }
  }

  // Carries out a batch of commands.  Only each device's last state counts:
  // an Open or Close drops what the commands before it did, so a storm of
  // commands costs no more than its outcome.
  void apply(const std::vector<Command>& batch) {
    struct Wanted {
      bool drop = false;  // delete the device's player
      bool open = false;  // then make one for `file`
      std::string file;
      bool play = false;
    };
    std::map<int, Wanted> wanted;
    for (const Command& c : batch) {
      Wanted& w = wanted[c.device];
      if (c.kind == Command::Play)
        w.play = true;
      else
        w = {.drop = true, .open = c.kind == Command::Open, .file = c.file};
    }
    // Leave the sound alone unless a player is made, started or deleted.
    bool touches = false, starts = false;
    for (const auto& [id, w] : wanted) {
      const auto t = tunes.find(id);
      const bool has = t != tunes.end();
      const bool opens = w.open && !no_device && IsFile(w.file);
      const bool unstarted = has && !t->second.started;
      touches = touches || (w.drop && has) || opens || (!w.drop && w.play && unstarted);
      starts = starts || (w.play && (opens || (!w.drop && unstarted)));
    }
    if (!touches) return;

    // A tune that starts gets a driver of its own, whose buffer is empty: on
    // the driver that plays now it would wait behind a buffer's worth of what
    // was there (a third of a second).
    if (starts) retire();
    {
      std::unique_lock hold = hold_the_audio();
      bool dropped = false;
      for (const auto& [id, w] : wanted) {
        const auto t = tunes.find(id);
        if (!w.drop || t == tunes.end()) continue;
        Fluid().delete_fluid_player(t->second.player);
        tunes.erase(t);
        dropped = true;
      }
      // No ringing notes of a tune that was closed; and a tune that starts
      // alone starts from the synthesizer's defaults, as the first one did:
      // no volume, pan, program or bend a tune before it (or its own last
      // pass) left on a channel it does not set.
      const bool alone = synth && tunes.empty() &&
                         std::any_of(wanted.begin(), wanted.end(),
                                     [](const auto& w) { return w.second.open; });
      if (alone)
        Fluid().fluid_synth_system_reset(synth);
      else if (dropped)
        Fluid().fluid_synth_all_sounds_off(synth, -1);
      for (const auto& [id, w] : wanted) {
        if (w.open) open(id, w.file);
        const auto t = tunes.find(id);
        if (w.play && t != tunes.end() && !t->second.started) {
          Fluid().fluid_player_play(t->second.player);
          t->second.started = true;
        }
      }
    }
    if (playing())
      start_audio();
    else
      retire();
  }

  // While held, no audio thread reads the synthesizer or its players (a
  // driver's thread waits at most for what this thread does meanwhile).
  std::unique_lock<std::mutex> hold_the_audio() {
    return feed ? std::unique_lock(feed->mu) : std::unique_lock<std::mutex>();
  }

  void open(int id, const std::string& file) {
    if (no_device || !IsFile(file) || !set_up()) return;
    fluid_player_t* player = Fluid().new_fluid_player(synth);
    if (!player) return;
    if (Fluid().fluid_player_add(player, file.c_str()) != FLUID_OK) {
      Fluid().delete_fluid_player(player);
      return;
    }
    tunes[id] = {.player = player};
  }

  // The synthesizer with its soundfont, set up once, with the first tune.
  bool set_up() {
    if (tried) return synth != nullptr;
    tried = true;
    if (!IsFile(options.soundfont) || !Fluid().ok) return false;
    QuietLog();
    settings = Fluid().new_fluid_settings();
    if (!settings) return false;
    Fluid().fluid_settings_setint(settings, "synth.reverb.active", 0);
    Fluid().fluid_settings_setint(settings, "synth.chorus.active", 0);
    Fluid().fluid_settings_setint(settings, "audio.period-size", kPeriodFrames);
    Fluid().fluid_settings_setint(settings, "audio.periods", kPeriods);
    for (const auto& [name, value] : options.settings)
      Fluid().fluid_settings_setstr(settings, name.c_str(), value.c_str());
    synth = Fluid().new_fluid_synth(settings);
    OneLoadThread();
    if (synth && Fluid().fluid_synth_sfload(synth, options.soundfont.c_str(), 1) == FLUID_FAILED) {
      Fluid().delete_fluid_synth(synth);
      synth = nullptr;
    }
    loaded = synth != nullptr;
    return loaded;
  }

  bool playing() const {
    return std::any_of(tunes.begin(), tunes.end(),
                       [](const auto& t) { return t.second.started && !t.second.ended; });
  }

  void start_audio() {
    if (driver || !playing() || !options.audio_driver || no_device) return;
    auto f = std::make_unique<Feed>();
    f->synth = synth;
    MuteStderr mute;
    driver = Fluid().new_fluid_audio_driver2(settings, Render, f.get());
    if (driver)
      feed = std::move(f);
    else
      no_device = true;
    rendering = driver != nullptr;
  }

  // The live driver lets go of the synthesizer at once (its thread renders
  // silence from then on) and is taken down by a thread of its own: through
  // a sound server that may take a second and a half, which the next tune
  // does not wait for.
  void retire() {
    if (!driver) return;
    {
      std::lock_guard lock(feed->mu);
      feed->synth = nullptr;
    }
    rendering = false;
    std::erase_if(retiring, [](std::future<void>& r) {
      return r.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (retiring.size() >= kMaxRetiring) {
      retiring.front().wait();
      retiring.erase(retiring.begin());
    }
    retiring.push_back(std::async(std::launch::async, [d = driver, f = std::move(feed)] {
      Fluid().delete_fluid_audio_driver(d);
    }));
    driver = nullptr;
  }

  // Waits until every retired driver is gone.
  void finish_retiring() {
    for (auto& r : retiring) r.wait();
    retiring.clear();
  }

  // A tune has ended once its player says so, or once it is past its last
  // event and its last notes have rung out (the player itself waits a while
  // longer).
  bool ended(const Tune& t) const {
    if (Fluid().fluid_player_get_status(t.player) == FLUID_PLAYER_DONE) return true;
    const int total = Fluid().fluid_player_get_total_ticks(t.player);
    return total > 0 && Fluid().fluid_player_get_current_tick(t.player) > total &&
           Fluid().fluid_synth_get_active_voice_count(synth) == 0;
  }

  // Once every tune has ended the driver stops: nothing renders silence.
  void stop_after_the_end() {
    if (!driver) return;
    {
      std::unique_lock hold = hold_the_audio();
      for (auto& [id, t] : tunes) {
        if (!t.started || t.ended) continue;
        if (!ended(t)) return;
        t.ended = true;
      }
    }
    retire();
  }

  void tear_down() {
    retire();
    finish_retiring();
    for (auto& [id, t] : tunes) Fluid().delete_fluid_player(t.player);
    tunes.clear();
    if (synth) Fluid().delete_fluid_synth(synth);
    if (settings) Fluid().delete_fluid_settings(settings);
    synth = nullptr;
    settings = nullptr;
  }
};

namespace {

class FluidDevice final : public MidiDevice {
 public:
  explicit FluidDevice(std::shared_ptr<FluidEngine::Impl> e)
      : e_(std::move(e)), id_(e_->new_device()) {}
  ~FluidDevice() override { close(); }
  void open(const std::string& file) override { e_->post(id_, Command::Open, file); }
  void play() override { e_->post(id_, Command::Play); }
  void close() override { e_->post(id_, Command::Close); }

 private:
  std::shared_ptr<FluidEngine::Impl> e_;
  int id_;
};

}  // namespace

FluidEngine::FluidEngine(Options options) : impl_(std::make_shared<Impl>(std::move(options))) {}
FluidEngine::~FluidEngine() = default;

std::unique_ptr<MidiDevice> FluidEngine::device() { return std::make_unique<FluidDevice>(impl_); }

void FluidEngine::settle() { impl_->settle(); }
bool FluidEngine::loaded() const { return impl_->loaded; }
bool FluidEngine::audio_running() const { return impl_->rendering; }

void FluidEngine::render(float* left, float* right, int frames) {
  if (!impl_->synth) {
    std::fill(left, left + frames, 0.0f);
    std::fill(right, right + frames, 0.0f);
    return;
  }
  Fluid().fluid_synth_write_float(impl_->synth, frames, left, 0, 1, right, 0, 1);
}

MidiFactory MakeFluidFactory(FluidEngine::Options options) {
  auto engine = std::make_shared<FluidEngine>(std::move(options));
  return [engine](const std::string&) { return engine->device(); };
}

}  // namespace app

#include "app/fluid/fluid_midi.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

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
// runs inside the synthesizer's own blocks).  The price: "Close" waits for
// the period under way, up to 93 ms.
constexpr int kPeriodFrames = 4096;
constexpr int kPeriods = 4;

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

void QuietLog() {
  static bool done = false;
  if (done) return;
  done = true;
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
    Fluid().fluid_set_log_function(level, nullptr, nullptr);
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

}  // namespace

// The synthesizer with its soundfont, kept from the first tune to the end,
// and the audio driver that renders it, running only while a tune plays.
struct FluidEngine::Impl {
  bool with_driver = true;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_audio_driver_t* driver = nullptr;
  int playing = 0;         // devices whose tune plays
  bool no_device = false;  // a driver could not be set up: silent from then on

  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() {
    // Devices hold the engine, so their players are gone by now; the driver
    // goes before the synthesizer it reads.
    stop_audio();
    if (synth) Fluid().delete_fluid_synth(synth);
    if (settings) Fluid().delete_fluid_settings(settings);
  }

  // Joins the audio thread: nothing of the synthesizer is read after this.
  void stop_audio() {
    if (!driver) return;
    Fluid().delete_fluid_audio_driver(driver);
    driver = nullptr;
  }
  void start_audio() {
    if (driver || playing == 0 || !with_driver || no_device) return;
    MuteStderr mute;
    driver = Fluid().new_fluid_audio_driver(settings, synth);
    if (!driver) no_device = true;
  }
};

namespace {

// Players are made, started and deleted only while the audio thread is
// stopped; it starts again afterwards if a tune plays.
class AudioPause {
 public:
  explicit AudioPause(FluidEngine::Impl& e) : e_(e) { e_.stop_audio(); }
  ~AudioPause() { e_.start_audio(); }
  AudioPause(const AudioPause&) = delete;
  AudioPause& operator=(const AudioPause&) = delete;

 private:
  FluidEngine::Impl& e_;
};

class FluidDevice final : public MidiDevice {
 public:
  explicit FluidDevice(std::shared_ptr<FluidEngine::Impl> e) : e_(std::move(e)) {}
  ~FluidDevice() override { close(); }

  void open(const std::string& file) override {
    AudioPause pause(*e_);
    drop();
    if (e_->no_device || !IsFile(file)) return;
    player_ = Fluid().new_fluid_player(e_->synth);
    if (player_ && Fluid().fluid_player_add(player_, file.c_str()) != FLUID_OK) drop();
  }
  void play() override {
    if (!player_) return;
    AudioPause pause(*e_);
    Fluid().fluid_player_play(player_);
    if (!playing_) {
      playing_ = true;
      ++e_->playing;
    }
  }
  void close() override {
    if (!player_) return;
    AudioPause pause(*e_);
    drop();
  }

 private:
  // Only while the audio is paused.
  void drop() {
    if (!player_) return;
    Fluid().delete_fluid_player(player_);
    player_ = nullptr;
    if (playing_) {
      playing_ = false;
      --e_->playing;
    }
    // No ringing notes when the audio starts again.
    Fluid().fluid_synth_all_sounds_off(e_->synth, -1);
  }

  std::shared_ptr<FluidEngine::Impl> e_;
  fluid_player_t* player_ = nullptr;
  bool playing_ = false;
};

}  // namespace

FluidEngine::FluidEngine(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FluidEngine::~FluidEngine() = default;

std::unique_ptr<FluidEngine> FluidEngine::Create(const Options& options) {
  if (!IsFile(options.soundfont) || !Fluid().ok) return nullptr;
  QuietLog();
  auto impl = std::make_unique<Impl>();
  impl->with_driver = options.audio_driver;
  impl->settings = Fluid().new_fluid_settings();
  if (!impl->settings) return nullptr;
  Fluid().fluid_settings_setint(impl->settings, "synth.reverb.active", 0);
  Fluid().fluid_settings_setint(impl->settings, "synth.chorus.active", 0);
  Fluid().fluid_settings_setint(impl->settings, "audio.period-size", kPeriodFrames);
  Fluid().fluid_settings_setint(impl->settings, "audio.periods", kPeriods);
  for (const auto& [name, value] : options.settings)
    Fluid().fluid_settings_setstr(impl->settings, name.c_str(), value.c_str());
  impl->synth = Fluid().new_fluid_synth(impl->settings);
  if (!impl->synth) return nullptr;
  if (Fluid().fluid_synth_sfload(impl->synth, options.soundfont.c_str(), 1) == FLUID_FAILED)
    return nullptr;
  return std::unique_ptr<FluidEngine>(new FluidEngine(std::move(impl)));
}

std::unique_ptr<MidiDevice> FluidEngine::device() { return std::make_unique<FluidDevice>(impl_); }

void FluidEngine::render(float* left, float* right, int frames) {
  Fluid().fluid_synth_write_float(impl_->synth, frames, left, 0, 1, right, 0, 1);
}

bool FluidEngine::audio_running() const { return impl_->driver != nullptr; }

namespace {
// The engine behind every form's device, set up when a tune that exists is
// first opened, so that the soundfont costs nothing before.
struct LazyShared {
  FluidEngine::Options options;
  bool tried = false;
  std::unique_ptr<FluidEngine> engine;
  FluidEngine* get() {
    if (!tried) {
      tried = true;
      engine = FluidEngine::Create(options);
    }
    return engine.get();
  }
};

class LazyDevice final : public MidiDevice {
 public:
  explicit LazyDevice(std::shared_ptr<LazyShared> s) : s_(std::move(s)) {}
  void open(const std::string& file) override {
    if (!real_ && IsFile(file))
      if (FluidEngine* e = s_->get()) real_ = e->device();
    if (real_) real_->open(file);
  }
  void play() override {
    if (real_) real_->play();
  }
  void close() override {
    if (real_) real_->close();
  }

 private:
  std::shared_ptr<LazyShared> s_;
  std::unique_ptr<MidiDevice> real_;
};
}  // namespace

MidiFactory MakeFluidFactory(FluidEngine::Options options) {
  auto shared = std::make_shared<LazyShared>();
  shared->options = std::move(options);
  return [shared](const std::string&) -> std::unique_ptr<MidiDevice> {
    return std::make_unique<LazyDevice>(shared);
  };
}

}  // namespace app

#include "app/fluid/fluid_midi.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <fluidsynth.h>
#include <unistd.h>

#include <filesystem>

namespace app {
namespace {

// The library is opened when the first tune is, not at start-up: it brings
// some forty sound libraries with it, which the title should not wait for.
#define FLUID_FUNCTIONS(X)                                                            \
  X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setint)             \
  X(new_fluid_synth) X(delete_fluid_synth) X(fluid_synth_sfload)                      \
  X(new_fluid_audio_driver) X(delete_fluid_audio_driver) X(new_fluid_player)          \
  X(delete_fluid_player) X(fluid_player_add) X(fluid_player_play) X(fluid_player_stop) \
  X(fluid_player_join) X(fluid_synth_all_sounds_off) X(fluid_synth_write_float)       \
  X(fluid_set_log_function)

struct Api {
#define FIELD(f) decltype(&::f) f = nullptr;
  FLUID_FUNCTIONS(FIELD)
#undef FIELD
  bool ok = false;
};

const Api& Fluid() {
  static const Api api = [] {
    Api a;
    void* lib = ::dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return a;
    bool all = true;
#define LOAD(f)                                                \
  a.f = reinterpret_cast<decltype(&::f)>(::dlsym(lib, #f));    \
  all = all && a.f != nullptr;
    FLUID_FUNCTIONS(LOAD)
#undef LOAD
    a.ok = all;
    return a;
  }();
  return api;
}

}  // namespace

struct FluidEngine::Impl {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_audio_driver_t* driver = nullptr;
  ~Impl() {
    if (driver) Fluid().delete_fluid_audio_driver(driver);
    if (synth) Fluid().delete_fluid_synth(synth);
    if (settings) Fluid().delete_fluid_settings(settings);
  }
};

namespace {

void Quiet() {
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
};

class FluidDevice final : public MidiDevice {
 public:
  explicit FluidDevice(std::shared_ptr<FluidEngine::Impl> e) : e_(std::move(e)) {}
  ~FluidDevice() override { stop(); }

  void open(const std::string& file) override {
    stop();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return;
    player_ = Fluid().new_fluid_player(e_->synth);
    if (player_ && Fluid().fluid_player_add(player_, file.c_str()) != FLUID_OK) stop();
  }
  void play() override {
    if (player_) Fluid().fluid_player_play(player_);
  }
  void close() override { stop(); }

 private:
  void stop() {
    if (!player_) return;
    Fluid().fluid_player_stop(player_);
    Fluid().fluid_player_join(player_);
    Fluid().delete_fluid_player(player_);
    player_ = nullptr;
    // No ringing notes after Close.
    Fluid().fluid_synth_all_sounds_off(e_->synth, -1);
  }
  std::shared_ptr<FluidEngine::Impl> e_;
  fluid_player_t* player_ = nullptr;
};

}  // namespace

FluidEngine::FluidEngine(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FluidEngine::~FluidEngine() = default;

std::unique_ptr<FluidEngine> FluidEngine::Create(const Options& options) {
  if (!Fluid().ok) return nullptr;
  Quiet();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(options.soundfont, ec)) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->settings = Fluid().new_fluid_settings();
  if (!impl->settings) return nullptr;
  Fluid().fluid_settings_setint(impl->settings, "synth.reverb.active", 0);
  Fluid().fluid_settings_setint(impl->settings, "synth.chorus.active", 0);
  impl->synth = Fluid().new_fluid_synth(impl->settings);
  if (!impl->synth) return nullptr;
  if (Fluid().fluid_synth_sfload(impl->synth, options.soundfont.c_str(), 1) == FLUID_FAILED)
    return nullptr;
  if (options.audio_driver) {
    MuteStderr mute;
    impl->driver = Fluid().new_fluid_audio_driver(impl->settings, impl->synth);
    if (!impl->driver) return nullptr;
  }
  return std::unique_ptr<FluidEngine>(new FluidEngine(std::move(impl)));
}

std::unique_ptr<MidiDevice> FluidEngine::device() { return std::make_unique<FluidDevice>(impl_); }

void FluidEngine::render(float* left, float* right, int frames) {
  Fluid().fluid_synth_write_float(impl_->synth, frames, left, 0, 1, right, 0, 1);
}

namespace {
// A device that sets the engine up when a tune is first opened, so that the
// soundfont costs nothing at start-up.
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
    if (!real_)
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

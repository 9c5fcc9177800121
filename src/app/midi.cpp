/*
 * Two devices besides the FluidSynth one: a silent one that ignores every command, and a recording
 * one that appends each Open, Play and Close to a MidiRecorder's events with the time from `now`,
 * the form's name and the file.
 */
#include "app/midi.h"

namespace app {
namespace {

class SilentMidi final : public MidiDevice {
 public:
  void open(const std::string&) override {}
  void play() override {}
  void close() override {}
};

class RecordingMidi final : public MidiDevice {
 public:
  RecordingMidi(MidiRecorder& rec, std::function<std::int64_t()> now, std::string form)
      : rec_(rec), now_(std::move(now)), form_(std::move(form)) {}
  void open(const std::string& file) override {
    file_ = file;
    log("Open");
  }
  void play() override { log("Play"); }
  void close() override { log("Close"); }

 private:
  // Play and Close carry the file of the last Open, which is empty before any.
  void log(const char* cmd) { rec_.events.push_back({now_(), form_, cmd, file_}); }
  MidiRecorder& rec_;
  std::function<std::int64_t()> now_;
  std::string form_;
  std::string file_;
};

}  // namespace

std::unique_ptr<MidiDevice> MakeSilentMidi() { return std::make_unique<SilentMidi>(); }

MidiFactory MidiRecorder::factory(std::function<std::int64_t()> now) {
  // The factory keeps `this`, so the recorder must outlive it and every device it makes.
  return [this, now](const std::string& form) -> std::unique_ptr<MidiDevice> {
    return std::make_unique<RecordingMidi>(*this, now, form);
  };
}

}  // namespace app

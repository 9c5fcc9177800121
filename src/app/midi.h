// What the multimedia control needs of a MIDI player: open a tune by file
// name, play it from its start, close it.  Every failure is silent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {

class MidiDevice {
 public:
  virtual ~MidiDevice() = default;
  virtual void open(const std::string& file) = 0;
  virtual void play() = 0;
  virtual void close() = 0;
};

// Makes the device behind one form's multimedia control.
using MidiFactory = std::function<std::unique_ptr<MidiDevice>(const std::string& form)>;

std::unique_ptr<MidiDevice> MakeSilentMidi();

// A stand-in that records every command with the game time it was sent at.
struct MidiEvent {
  std::int64_t time_ms;
  std::string form;
  std::string command;  // "Open", "Play", "Close"
  std::string file;
  bool operator==(const MidiEvent&) const = default;
};

class MidiRecorder {
 public:
  std::vector<MidiEvent> events;
  // A factory for devices that log here; `now` gives the current game time.
  MidiFactory factory(std::function<std::int64_t()> now);
};

}  // namespace app

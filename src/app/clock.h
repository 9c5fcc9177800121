// Time sources.  Game time is whole milliseconds.
#pragma once

#include <chrono>
#include <cstdint>

namespace app {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t now_ms() const = 0;
  // A fine-grained reading for reseeding the random source.
  virtual std::uint64_t seed_reading() const = 0;
};

// Time moves only when set is called, as App::advance does at each timer deadline, and the seed
// reading is that same millisecond count, so a given virtual time always reseeds alike.
class VirtualClock final : public Clock {
 public:
  std::int64_t now_ms() const override { return now_; }
  std::uint64_t seed_reading() const override { return static_cast<std::uint64_t>(now_); }
  void set(std::int64_t t) { now_ = t; }

 private:
  std::int64_t now_ = 0;
};

class SteadyClock final : public Clock {
 public:
  std::int64_t now_ms() const override {
    // Milliseconds since this clock was constructed, so game time starts near 0.
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
  }
  std::uint64_t seed_reading() const override {
    // Raw steady-clock ticks since its epoch, finer than the millisecond reading and not reset at
    // construction.
    return static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

}  // namespace app

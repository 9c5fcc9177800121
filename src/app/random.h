// The game's random source: a generator reseeded from the clock right before
// every draw.  The clock reading is mixed into a kept state, so two draws at
// the same reading still differ.
#pragma once

#include <cstdint>
#include <vector>

namespace app {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Reseeds from a clock reading.
  virtual void randomize(std::uint64_t clock_reading) = 0;
  // A single-precision fraction, at least 0 and below 1.
  virtual float rnd() = 0;
};

class MixedRandom final : public RandomSource {
 public:
  explicit MixedRandom(std::uint64_t seed = 0x9e3779b97f4a7c15ull) : state_(seed) {}
  void randomize(std::uint64_t clock_reading) override;
  float rnd() override;

 private:
  std::uint64_t state_;
};

// For tests: hands out the given fractions in turn (then 0), and counts the
// reseeds.
class ScriptedRandom final : public RandomSource {
 public:
  std::vector<float> fractions;
  int reseeds = 0;
  void randomize(std::uint64_t) override { ++reseeds; }
  float rnd() override {
    if (next_ >= fractions.size()) return 0.0f;
    return fractions[next_++];
  }
  // The fraction whose draw of n gives exactly d.
  static float For(float d, float n) { return (d + 0.5f) / n; }

 private:
  std::size_t next_ = 0;
};

// The whole part of r x n in single precision, as a draw from 0 to n - 1.
float BandDraw(RandomSource& rnd, float n);

}  // namespace app

// The game's random source: a generator reseeded from the clock right before
// every draw.  The clock reading is mixed into a kept state, so two draws at
// the same reading still differ.
#pragma once

#include <cstdint>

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

// The whole part of r x n in single precision, as a draw from 0 to n - 1.
float BandDraw(RandomSource& rnd, float n);

}  // namespace app

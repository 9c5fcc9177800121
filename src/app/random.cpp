#include "app/random.h"

#include <cmath>

namespace app {
namespace {
std::uint64_t SplitMix(std::uint64_t& s) {
  std::uint64_t z = (s += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
}  // namespace

void MixedRandom::randomize(std::uint64_t clock_reading) {
  std::uint64_t mix = state_ ^ (clock_reading * 0xd1342543de82ef95ull);
  state_ = SplitMix(mix);
}

float MixedRandom::rnd() {
  // 24 random bits over 2^24: exact in single precision and never 1.
  const std::uint32_t bits = static_cast<std::uint32_t>(SplitMix(state_) >> 40);
  return static_cast<float>(bits) / 16777216.0f;
}

float BandDraw(RandomSource& rnd, float n) {
  const float r = rnd.rnd();
  float d = std::floor(r * n);
  // r < 1, but the single-precision product may round up to n itself.
  if (d >= n) d = n - 1.0f;
  return d;
}

}  // namespace app

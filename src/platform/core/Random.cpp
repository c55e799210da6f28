#include "platform/core/Random.h"

#include <chrono>

namespace tt {

Random& Random::Global() {
  static Random global(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return global;
}

void Random::SeedGlobal(uint64_t seed) { Global().engine.seed(seed); }

int Random::Range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  std::uniform_int_distribution<int> dist(lo, hiExclusive - 1);
  return dist(engine);
}

float Random::Value(float lo, float hi) {
  if (hi <= lo) return lo;
  // Closed range: draw in [0, 1] by dividing by the top of the integer range.
  uint64_t raw = engine() >> 40;  // 24 bits, what a float can hold exactly
  float unit = static_cast<float>(raw) / static_cast<float>((1u << 24) - 1);
  return lo + (hi - lo) * unit;
}

}  // namespace tt

#pragma once
// The one injectable random source. Seeded from the clock at start, or from --seed, so
// a script or a test replays the same game.
#include <cstdint>
#include <random>

namespace tt {

class Random {
 public:
  explicit Random(uint64_t seed) : engine(seed) {}

  static Random& Global();
  static void SeedGlobal(uint64_t seed);

  // Whole number in [lo, hiExclusive); lo when the range is empty.
  int Range(int lo, int hiExclusive);
  // Real number in the closed range [lo, hi].
  float Value(float lo, float hi);
  std::mt19937_64& Engine() { return engine; }

 private:
  std::mt19937_64 engine;
};

}  // namespace tt

#pragma once
// Seeded random numbers. The world keeps one generator for game draws and a
// separate one for visual effects, so effects never change gameplay.
#include <cstdint>

namespace sky {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t next();          // 64 random bits (xoshiro256**)
  double real(double lo, double hi);  // uniform in [lo, hi]
  int integer(int lo, int hi);        // uniform in [lo, hi]
  double unit();                      // uniform in [0, 1)

 private:
  std::uint64_t s_[4];
};

}  // namespace sky

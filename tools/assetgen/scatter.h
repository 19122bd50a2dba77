#pragma once
// Repeatable pseudo-random numbers: the same seed always gives the same run,
// so generated assets are the same on every build.
#include <cstdint>
#include <string>

namespace assetgen {

class Scatter {  // splitmix64
 public:
  explicit Scatter(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  float uniform(float lo, float hi) { return lo + (hi - lo) * float(next() >> 40) / float(1ull << 24); }

 private:
  uint64_t state_;
};

inline uint64_t nameSeed(const std::string& name) {  // FNV-1a
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

}  // namespace assetgen

/*
 * Produces a repeatable stream of numbers: the same seed and the same order of calls give the same
 * results, because unit, real and integer all draw on the one state that next advances.
 */
#include "random.h"

#include <cmath>

namespace sky {

namespace {
std::uint64_t splitmix(std::uint64_t& s) {
  std::uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) {
  // splitmix advances seed by reference, so the four words differ and cannot all be zero, a state
  // next could not leave.
  for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t Random::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// The top 53 bits fit a double exactly; the largest result is 1 - 2^-53.
double Random::unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Random::real(double lo, double hi) {
  // Inclusive of both ends: 53 bits over [0, 1].
  double u = static_cast<double>(next() >> 11) / static_cast<double>((1ULL << 53) - 1);
  return lo + (hi - lo) * u;
}

int Random::integer(int lo, int hi) {
  // An empty range takes no draw from the stream.
  if (hi < lo) return lo;
  std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
  return lo + static_cast<int>(next() % span);
}

}  // namespace sky

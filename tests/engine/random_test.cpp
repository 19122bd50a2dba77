// Seeded random numbers, and the separate generator for effects.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/fixture.h"
#include "engine/random.h"

namespace skytest {
namespace {

// Sequences drawn from equally seeded generators are compared to show that a seed fixes every
// result. A world carries two generators, one for the game and one for effects, and using the
// second must leave the first where it was, or visual effects would change how a game plays out.
// Drawing advances a generator, so the order of draws matters in these tests.
std::vector<std::uint64_t> draws(sky::Random& r, int n) {
  std::vector<std::uint64_t> out;
  for (int k = 0; k < n; ++k) out.push_back(r.next());
  return out;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  sky::Random a(42), b(42), c(43);
  std::vector<std::uint64_t> da = draws(a, 100);
  EXPECT_EQ(da, draws(b, 100));
  EXPECT_NE(da, draws(c, 100));
  // The generator is 100 draws along by now, so reseeding has to take it back to the start.
  a.reseed(42);
  EXPECT_EQ(da, draws(a, 100));
}

TEST(Random, RealStaysWithinItsBounds) {
  struct Range {
    double lo, hi;
  };
  const Range ranges[] = {{0, 1}, {-3, 3}, {10, 10.5}, {-100, -99}, {5, 5}};
  sky::Random r(7);
  for (const Range& g : ranges) {
    // Both start at the opposite end, so that the first value replaces them.
    double least = g.hi, most = g.lo;
    for (int k = 0; k < 20000; ++k) {
      double v = r.real(g.lo, g.hi);
      ASSERT_GE(v, g.lo);
      ASSERT_LE(v, g.hi);
      least = std::min(least, v);
      most = std::max(most, v);
    }
    // It spreads over the range, not just a corner of it.
    EXPECT_LT(least, g.lo + (g.hi - g.lo) * 0.01 + 1e-12);
    EXPECT_GT(most, g.hi - (g.hi - g.lo) * 0.01 - 1e-12);
  }
}

// Integers include both ends, and 5000 draws from seven values should hit each end. A unit value
// can be 0 but never 1.
TEST(Random, IntegerAndUnitStayWithinTheirBounds) {
  sky::Random r(3);
  bool sawLo = false, sawHi = false;
  for (int k = 0; k < 5000; ++k) {
    int v = r.integer(-2, 4);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 4);
    sawLo = sawLo || v == -2;
    sawHi = sawHi || v == 4;
    double u = r.unit();
    ASSERT_GE(u, 0);
    ASSERT_LT(u, 1);
  }
  EXPECT_TRUE(sawLo && sawHi);
  EXPECT_EQ(r.integer(5, 5), 5);
}

TEST(Random, EffectDrawsDoNotChangeGameDraws) {
  resetFixture();
  Rig quiet(99), busy(99);
  // Without separate generators, these 250 draws would put the busy world ahead of the quiet one.
  for (int k = 0; k < 250; ++k) busy.world.fxRng().real(0, 1);
  EXPECT_EQ(draws(quiet.world.rng(), 50), draws(busy.world.rng(), 50));
  // And the two generators are not the same sequence.
  Rig fresh(99);
  EXPECT_NE(draws(fresh.world.rng(), 10), draws(fresh.world.fxRng(), 10));
}

// Both worlds take the same ten steps, so anything a step itself draws is equal, and a difference
// could come from the particles alone.
TEST(Random, ParticlesDrawFromTheEffectsGeneratorOnly) {
  resetFixture();
  Rig plain(5), sparkly(5);
  plain.world.start("rmEmpty");
  sparkly.world.start("rmEmpty");
  sky::Particles& p = sparkly.world.particles();
  p.createSystem(1, -1, 0);
  int e = p.createEmitter(1);
  p.setRegion(1, e, {0, 0, 100, 100}, sky::EmitterShape::Ellipse, sky::Distribution::InverseGaussian);
  p.stream(1, e, p.createType({.speedMin = 0, .speedMax = 3, .lifeMin = 5, .lifeMax = 30}), 20);
  for (int k = 0; k < 10; ++k) {
    plain.world.step();
    sparkly.world.step();
  }
  // Makes sure particles were really emitted; without them the comparison would prove nothing.
  ASSERT_GT(p.particleCount(), 0);
  EXPECT_EQ(draws(plain.world.rng(), 20), draws(sparkly.world.rng(), 20));
}

}  // namespace
}  // namespace skytest

// Particle systems, types, emitters and effects.
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fixture.h"
#include "engine/particles.h"
#include "engine/random.h"

namespace skytest {
namespace {

// Particles are set up in a fixed order: a system, an emitter in it, a type, a region for the
// emitter, then a stream that names the type and a count. A stream keeps emitting its count on
// each step until it is changed, and a new particle first moves on the step after it was emitted.
// The tests that drive Particles directly pass this predicate so that no system is held back; in a
// world, a system stands still while its owner is inactive. Minimum and maximum are often set
// equal, so that results do not depend on the random draws.
auto always = [](int) { return true; };

// The caller picks the number, and negative ones are allowed. Creating a taken number fails and
// leaves the existing system as it was, which the depth of 0 instead of 10 shows.
TEST(Particles, SystemsAreKnownByTheirNumber) {
  sky::Particles p;
  EXPECT_FALSE(p.systemExists(3));
  EXPECT_TRUE(p.createSystem(3, -1, 0));
  EXPECT_FALSE(p.createSystem(3, -1, 10));  // the number is taken
  EXPECT_TRUE(p.createSystem(-7, -1, 0));
  EXPECT_TRUE(p.systemExists(3));
  EXPECT_TRUE(p.systemExists(-7));
  EXPECT_EQ(p.system(3)->depth, 0);  // the first one stays
  p.destroySystem(99);               // missing: no effect
  EXPECT_TRUE(p.systemExists(3));
  p.destroySystem(3);
  EXPECT_FALSE(p.systemExists(3));
  EXPECT_EQ(p.system(3), nullptr);
  EXPECT_TRUE(p.createSystem(3, -1, 0));  // the number is free again
}

// Type numbers are handed out by createType. Destroying one twice, or one that was never made,
// must not change the count, so 2 types become 1.
TEST(Particles, TypesCanBeMadeAndDestroyed) {
  sky::Particles p;
  int a = p.createType({});
  int b = p.createType({.color = sky::kRed});
  EXPECT_NE(a, b);
  EXPECT_TRUE(p.typeExists(a));
  EXPECT_EQ(p.typeCount(), 2);
  p.destroyType(a);
  p.destroyType(a);
  p.destroyType(42);
  EXPECT_FALSE(p.typeExists(a));
  EXPECT_TRUE(p.typeExists(b));
  EXPECT_FALSE(p.typeExists(-1));
  EXPECT_EQ(p.typeCount(), 1);
}

TEST(Particles, EmittersNeedAnExistingSystemAndALiveType) {
  sky::Particles p;
  // Without the system there is nothing to attach to, and -1 says so; the first emitter of a
  // system gets 0.
  EXPECT_EQ(p.createEmitter(5), -1);
  p.createSystem(5, -1, 0);
  int e = p.createEmitter(5);
  EXPECT_EQ(e, 0);
  // A life of 100 steps outlasts the test, so the count changes through emission alone.
  int t = p.createType({.lifeMin = 100, .lifeMax = 100});
  p.setRegion(5, e, {0, 0, 10, 10}, sky::EmitterShape::Rectangle, sky::Distribution::Linear);
  p.stream(5, e, t, 4);
  sky::Random rng(1);
  p.step(rng, always);
  EXPECT_EQ(p.particleCount(), 4);
  p.destroyType(t);
  p.stream(5, e, t, 4);
  p.step(rng, always);  // a destroyed type emits nothing
  // The four particles already emitted live on after their type is destroyed.
  EXPECT_EQ(p.particleCount(), 4);
}

// Streams `n` particles from an ellipse once and returns their normalised radii.
std::vector<double> ellipseRadii(sky::Distribution d, int n, std::uint64_t seed) {
  sky::Particles p;
  p.createSystem(1, -1, 0);
  int e = p.createEmitter(1);
  int t = p.createType({.lifeMin = 100, .lifeMax = 100});
  const sky::Box region{100, 100, 300, 200};  // centre (200, 150), radii 100 and 50
  p.setRegion(1, e, region, sky::EmitterShape::Ellipse, d);
  p.stream(1, e, t, n);
  sky::Random rng(seed);
  p.step(rng, always);
  std::vector<double> out;
  for (const sky::Particle& q : p.system(1)->particles) {
    // Scales the ellipse to a circle of radius 1 around its centre. A particle at (300, 150) gets
    // radius 1, one at (200, 175) gets 0.5.
    double dx = (q.x - 200) / 100, dy = (q.y - 150) / 50;
    out.push_back(std::sqrt(dx * dx + dy * dy));
  }
  return out;
}

TEST(Particles, AnInverseGaussianEllipseEmitsInsideTheEllipseMostlyNearItsEdge) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    std::vector<double> r = ellipseRadii(sky::Distribution::InverseGaussian, 4000, seed);
    ASSERT_EQ(r.size(), 4000u);
    int outer = 0, inner = 0;
    for (double v : r) {
      // The small margin allows for rounding in the square root.
      EXPECT_LE(v, 1 + 1e-9);
      outer += v > 0.8;
      inner += v < 0.2;
    }
    // Uniform in radius would put a fifth in each band; the edge band holds far more.
    EXPECT_GT(outer, 3 * inner) << "seed " << seed;
    // An even spread over the radius would put about 800 of the 4000 beyond 0.8; more than 1000
    // are asked for.
    EXPECT_GT(outer, 4000 / 4) << "seed " << seed;
  }
}

TEST(Particles, ALinearEllipseIsNotBiasedTowardsTheEdge) {
  std::vector<double> r = ellipseRadii(sky::Distribution::Linear, 4000, 9);
  int outer = 0, inner = 0;
  for (double v : r) {
    EXPECT_LE(v, 1 + 1e-9);
    outer += v > 0.8;
    inner += v < 0.2;
  }
  // Spread evenly by radius, both bands get about a fifth. Spread evenly by area, the outer band
  // would get 36 % and the inner 4 %, so this bound would fail.
  EXPECT_LT(outer, 2 * inner);
}

// A bell curve has no end of its own, so this shows that its far values are still kept within the
// box.
TEST(Particles, ARectangleRegionEmitsInsideTheRectangle) {
  sky::Particles p;
  p.createSystem(1, -1, 0);
  int e = p.createEmitter(1);
  int t = p.createType({.lifeMin = 10, .lifeMax = 10});
  p.setRegion(1, e, {-20, 5, 20, 15}, sky::EmitterShape::Rectangle, sky::Distribution::Gaussian);
  p.stream(1, e, t, 500);
  sky::Random rng(4);
  p.step(rng, always);
  for (const sky::Particle& q : p.system(1)->particles) {
    EXPECT_GE(q.x, -20);
    EXPECT_LE(q.x, 20);
    EXPECT_GE(q.y, 5);
    EXPECT_LE(q.y, 15);
  }
}

TEST(Particles, ParticlesLiveWithinTheirLifeRange) {
  sky::Particles p;
  p.createSystem(1, -1, 0);
  int e = p.createEmitter(1);
  int t = p.createType({.lifeMin = 10, .lifeMax = 20});
  p.setRegion(1, e, {0, 0, 1, 1}, sky::EmitterShape::Rectangle, sky::Distribution::Linear);
  p.stream(1, e, t, 200);
  sky::Random rng(11);
  p.step(rng, always);  // emits 200
  // Stops the stream; otherwise 200 more would join on each step and hide the ones that end.
  p.stream(1, e, t, 0);
  std::vector<int> alive;
  for (int n = 1; n <= 21; ++n) {
    p.step(rng, always);
    alive.push_back(p.particleCount());
  }
  // The shortest life is 10 steps, so nobody may be missing before that. Entry n - 1 holds the
  // count after n steps.
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(alive[n - 1], 200) << "after " << n << " steps";
  EXPECT_LT(alive[14], 200);  // some have ended by 15 steps ...
  EXPECT_GT(alive[14], 0);    // ... and some live on
  EXPECT_EQ(alive[19], 0);    // none outlives 20 steps
}

TEST(Particles, ParticlesMoveBySpeedAndDirection) {
  sky::Particles p;
  p.createSystem(1, -1, 0);
  int e = p.createEmitter(1);
  int t = p.createType({.speedMin = 2, .speedMax = 2, .directionMin = 90, .directionMax = 90,
                        .lifeMin = 50, .lifeMax = 50});
  // A region without size pins the start to (10, 10).
  p.setRegion(1, e, {10, 10, 10, 10}, sky::EmitterShape::Rectangle, sky::Distribution::Linear);
  p.stream(1, e, t, 1);
  sky::Random rng(1);
  p.step(rng, always);
  p.stream(1, e, t, 0);
  p.step(rng, always);
  p.step(rng, always);
  ASSERT_EQ(p.particleCount(), 1);
  const sky::Particle& q = p.system(1)->particles[0];
  EXPECT_NEAR(q.x, 10, 1e-9);
  // Three steps run, but the first one just emits: two moves of 2 upwards take y from 10 to 6.
  EXPECT_NEAR(q.y, 6, 1e-9);  // up is negative y
}

using WorldParticlesTest = WorldTest;

TEST_F(WorldParticlesTest, ASystemFreezesWhileItsOwnerIsDeactivated) {
  Actor& owner = make<Actor>("owner");
  sky::Particles& p = world.particles();
  ASSERT_TRUE(p.createSystem(1, owner.id(), 0));
  int e = p.createEmitter(1);
  int t = p.createType({.speedMin = 1, .speedMax = 1, .lifeMin = 100, .lifeMax = 100});
  p.setRegion(1, e, {0, 0, 0, 0}, sky::EmitterShape::Rectangle, sky::Distribution::Linear);
  p.stream(1, e, t, 1);
  // One particle per step gives three. The first has index 0 and is the one followed below.
  steps(3);
  ASSERT_EQ(p.particleCount(), 3);
  const double x0 = p.system(1)->particles[0].x;

  world.deactivateObject<Actor>();
  steps(5);
  // A frozen system neither emits nor moves its particles.
  EXPECT_EQ(p.particleCount(), 3);
  EXPECT_EQ(p.system(1)->particles[0].x, x0);

  world.activateObject<Actor>();
  world.step();
  // One step adds one particle and one move of 1. The five frozen steps are not caught up on, as
  // that would give more of both.
  EXPECT_EQ(p.particleCount(), 4);
  EXPECT_EQ(p.system(1)->particles[0].x, x0 + 1);
}

TEST_F(WorldParticlesTest, SystemsAndEffectsAreDrawnAtTheirDepth) {
  make<Plain>("back", 1, 0).depth = 10;
  make<Plain>("front", 2, 0).depth = -10;
  sky::Particles& p = world.particles();
  // Depth 0 lies between the two instances; greater depths are drawn first and so end up behind.
  p.createSystem(1, -1, 0);
  int e = p.createEmitter(1);
  int t = p.createType({.lifeMin = 5, .lifeMax = 5});
  p.setRegion(1, e, {50, 50, 50, 50}, sky::EmitterShape::Rectangle, sky::Distribution::Linear);
  p.stream(1, e, t, 1);
  world.step();
  // Keeps the drawing of the second step alone, when the particle from the first step is still
  // alive.
  canvas.ops.clear();
  world.step();
  std::vector<std::string> kinds;
  for (const auto& op : canvas.ops)
    if (op.kind == "sprite")
      kinds.push_back("sprite at " + std::to_string(int(op.sprite.x)));
    else if (op.kind == "point")
      kinds.push_back("particle at " + std::to_string(int(op.x1)));
  // Two particles (one streamed per step) between the instance behind and the one in front.
  EXPECT_THAT(kinds, ::testing::ElementsAre("sprite at 1", "particle at 50", "particle at 50", "sprite at 2"));
}

}  // namespace
}  // namespace skytest

// The charge cloud of the stage-1 player form.
#include <cmath>

#include "core/charge_particles.h"
#include "fight_support.h"

namespace skyfight {
namespace {

// Every test begins after the start of the fight, so H can take the form from Normal to Charge at
// once.
class FightChargeParticles : public StageOneFight {
 protected:
  FightChargeParticles() { startFight(); }
  int clouds() const { return h.count("objParticulasCarga"); }
  bool systemFive() { return h.world().particles().systemExists(5); }
  // Looked up again on each call, because a second charge builds a new system under the same
  // number.
  sky::ParticleSystem* system() { return h.world().particles().system(5); }
  // H goes down: Normal turns to Charge, whose first step makes the cloud.
  void startCharging() {
    // press already runs one step, the one that changes the state. The step after it is the first
    // of Charge.
    press(sky::key::H);
    h.step();
  }
};

// The cloud stands 14 below the form's y, but the region is measured from the form: 35 to each
// side, 80 up and 20 down. The system is owned by the cloud's instance.
TEST_F(FightChargeParticles, ChargingMakesOneCloudAroundTheForm) {
  const double x = player().x, y = player().y;
  startCharging();
  ASSERT_EQ(player().state, 19);
  EXPECT_EQ(clouds(), 1);
  sky::Instance* cloud = h.first("objParticulasCarga");
  EXPECT_DOUBLE_EQ(cloud->x, x);
  EXPECT_DOUBLE_EQ(cloud->y, y + 14);
  ASSERT_TRUE(systemFive());
  sky::ParticleSystem* s = system();
  EXPECT_EQ(s->owner, cloud->id());
  EXPECT_DOUBLE_EQ(s->depth, -2);
  ASSERT_EQ(s->emitters.size(), 1u);
  const sky::Emitter& e = s->emitters[0];
  EXPECT_DOUBLE_EQ(e.region.left, x - 35);
  EXPECT_DOUBLE_EQ(e.region.right, x + 35);
  EXPECT_DOUBLE_EQ(e.region.top, y - 80);
  EXPECT_DOUBLE_EQ(e.region.bottom, y + 20);
  EXPECT_EQ(e.shape, sky::EmitterShape::Ellipse);
  EXPECT_EQ(e.distribution, sky::Distribution::InverseGaussian);
  EXPECT_EQ(e.streamPerStep, 1);
  h.step(10);
  EXPECT_EQ(clouds(), 1);  // one charge, one cloud
  EXPECT_EQ(h.world().particles().typeCount(), 1);
}

// startCharging already gives one particle and four more steps make five. By then the oldest has
// shrunk four times, from 0.5 to 0.48.
TEST_F(FightChargeParticles, StreamsRisingWhiteDotsThatShrink) {
  startCharging();
  h.step(4);
  sky::ParticleSystem* s = system();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->particles.size(), 5u);  // one per step
  const sky::Particle& newest = s->particles.back();
  EXPECT_DOUBLE_EQ(newest.size, 0.5);
  EXPECT_GE(newest.life, 30);
  EXPECT_LE(newest.life, 45);
  double speed = std::hypot(newest.hspeed, newest.vspeed);
  EXPECT_GE(speed, 0.1 - 1e-9);
  EXPECT_LE(speed, 0.5 + 1e-9);
  const sky::Particle& oldest = s->particles.front();
  EXPECT_NEAR(oldest.size, 0.5 - 4 * 0.005, 1e-9);
  // A particle lives at least 30 steps, so those aged 26 to 29 are still there to be checked.
  h.step(27);
  int old = 0;
  for (const sky::Particle& p : system()->particles)
    if (p.age >= 26) {
      ++old;
      // After 26 steps the pull adds up to 26 * 0.02 = 0.52, more than the top starting speed of
      // 0.5, so even a dot that began straight down is now rising.
      EXPECT_LT(p.vspeed, 0) << "gravity of 0.02 per step pulls them up";
    }
  EXPECT_GT(old, 0);
}

// Charge ends and the cloud goes within one step, taking its system and particle type along, so
// repeated charges don't pile up types.
TEST_F(FightChargeParticles, ReleasingHEndsTheCloudInTheStepChargeEnds) {
  startCharging();
  h.step(5);
  release(sky::key::H);
  EXPECT_EQ(player().state, 18);
  EXPECT_EQ(clouds(), 0);
  EXPECT_FALSE(systemFive());
  EXPECT_EQ(h.world().particles().typeCount(), 0);  // no type left behind
  h.step(3);
  EXPECT_EQ(clouds(), 0);
  EXPECT_FALSE(systemFive());
}

// The release comes in the very step that makes the cloud, so one is still counted after it. The
// following step finds the form out of Charge and removes it.
TEST_F(FightChargeParticles, ASingleStepChargeStillMakesTheCloudForAStepAtMost) {
  press(sky::key::H);
  release(sky::key::H);  // the only step of Charge
  EXPECT_EQ(player().state, 18);
  EXPECT_EQ(clouds(), 1);
  h.step();
  EXPECT_EQ(clouds(), 0);
  EXPECT_FALSE(systemFive());
  EXPECT_EQ(h.world().particles().typeCount(), 0);
}

// The state is changed between steps, as a hit would do, and the cloud notices when it next runs.
TEST_F(FightChargeParticles, AHitThatEndsTheChargeEndsTheCloudInTheNextStep) {
  startCharging();
  player().state = 28;  // Damage
  h.step();
  EXPECT_EQ(clouds(), 0);
  EXPECT_FALSE(systemFive());
}

TEST_F(FightChargeParticles, ASecondChargeMakesAFreshCloudAroundTheNewPosition) {
  startCharging();
  release(sky::key::H);
  h.down(sky::key::D);
  h.step(5);
  h.up(sky::key::D);
  h.step();
  const double x = player().x, y = player().y;
  // Makes sure the form really moved, or the region checks could pass with the old position.
  ASSERT_GT(x, 1700);
  startCharging();
  ASSERT_EQ(clouds(), 1);
  EXPECT_DOUBLE_EQ(system()->emitters[0].region.left, x - 35);
  EXPECT_DOUBLE_EQ(system()->emitters[0].region.top, y - 80);
  player().x += 200;  // the region stays where it was made
  h.step(2);
  EXPECT_DOUBLE_EQ(system()->emitters[0].region.left, x - 35);
}

// Four particles exist when the pause begins. None is near the shortest life of 30 steps, so an
// unchanged count means that none were added either.
TEST_F(FightChargeParticles, ThePauseFreezesTheCloudAndItGoesOnAfterwards) {
  startCharging();
  h.step(3);
  std::size_t n = system()->particles.size();
  h.tap(sky::key::Enter);
  h.step(10);
  EXPECT_EQ(system()->particles.size(), n);
  h.tap(sky::key::Enter);
  h.step(2);
  EXPECT_GT(system()->particles.size(), n);
}

// Going to the same room again still counts as leaving it: the cloud and its system must not carry
// over.
TEST_F(FightChargeParticles, TheCloudEndsWithTheRoom) {
  startCharging();
  h.world().gotoRoom("StageVesk1");
  h.step();
  EXPECT_EQ(clouds(), 0);
  EXPECT_FALSE(systemFive());
}

TEST(FightStageOneCloud, ReadsTheStageOneForm) {
  GameHarness h("StageVesk1");
  // Made straight from the registry, outside any world, just to read its definition. The unchecked
  // cast below holds only while the object registered under this name derives from
  // ChargeParticles.
  auto cloud = sky::ObjectRegistry::global().byName("objParticulasCarga")->make();
  EXPECT_EQ(static_cast<sky::core::ChargeParticles&>(*cloud).def().first.object, h.objectIndex("sPersonaje"));
}

}  // namespace
}  // namespace skyfight

// Stage 11's energy blasts end their shooter's cool-down themselves: a blast
// flying right 5 steps after the shot, one flying left 10 steps after it, if
// it still exists then. They act for objDakroQE or, in a room without it,
// for stage 16's form objDakroVaun.
#include <vector>

#include "fight/stand_in_world.h"
#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage11Blasts = StageFight;

std::vector<int> gaps(const std::vector<int>& shots) {
  std::vector<int> out;
  for (std::size_t k = 1; k < shots.size(); ++k) out.push_back(shots[k] - shots[k - 1]);
  return out;
}

struct CooldownCase {
  double opponentAt;  // px from the form
  const char* blast;
  int gap;
};

TEST_P(Stage11Blasts, XHeldFiresEveryFiveStepsToTheRightAndEveryTenToTheLeft) {
  for (const CooldownCase& c : {CooldownCase{2200, "objDakroQEBullet1", 5}, CooldownCase{-1600, "objDakroQEBullet2", 10}}) {
    SCOPED_TRACE(c.blast);
    QuietFight q(stage(), c.opponentAt);
    q.opponent().y -= 400;  // off the blasts' row
    std::vector<int> shots = shotsWhileXIsHeld(q, 35);  // the first one still in the room
    ASSERT_GE(shots.size(), 4u);
    EXPECT_EQ(shots.front(), 1);  // the press enters Ki, which shoots from the next step
    for (int gap : gaps(shots)) EXPECT_EQ(gap, c.gap);
    EXPECT_EQ(q.g.count(c.blast), static_cast<int>(shots.size()));  // each one still flies
  }
}

TEST_P(Stage11Blasts, ARightBlastEndedBeforeItsFiveStepsLeavesTheNextShotTenStepsAfterIt) {
  QuietFight q(stage(), 2200);
  auto& f = q.form();
  q.opponent().show(opponentRow().fire);  // its beam lives on
  // The opponent's beam flying left, still, 150 px ahead of the form: each blast dies on it in its third step.
  Instance& beam = *q.g.world().create(q.g.objectIndex("objTyrraSpecial2"), f.x + 150, f.y - 5).get();
  std::vector<int> shots = shotsWhileXIsHeld(q, 41);
  EXPECT_EQ(shots, (std::vector<int>{1, 11, 21, 31}));
  EXPECT_EQ(q.g.count("objDakroQEBullet1"), 0);
  EXPECT_TRUE(q.g.world().find(beam.id()));  // the beam ignores them
}

TEST_P(Stage11Blasts, ABlastThatLeavesTheRoomFirstStillEndsTheCooldown) {
  quietFight();
  form().canShoot = 0;
  Instance& blast = spawn("objDakroQEBullet1", 3990, 1000, 45);
  const int blastId = blast.id();
  h.step(4);
  EXPECT_EQ(form().canShoot, 0);
  EXPECT_TRUE(alive(blastId));  // out of the room, but its countdown still runs
  h.step();
  EXPECT_EQ(form().canShoot, 1);
  h.step();
  EXPECT_FALSE(alive(blastId));
}

SKY_ONE_STAGE(Stage11Blasts, Stage11);

// --- owners in order -------------------------------------------------------------------------------

class Stage11BlastOwners : public ::testing::Test {
 protected:
  Stage11BlastOwners() {
    auto& r = stage.objects;
    sky::registerObject<skyfight::StandInForm>({.name = "objDakroQE", .index = 210}, r);
    sky::registerObject<skyfight::StandInForm>({.name = "objDakroVaun", .index = 271}, r);
    stage.copyObject("objDakroQEBullet1");
    stage.copyObject("objDakroQEBullet2");
    world = &stage.start();
  }
  skyfight::StandInForm& form(sky::ObjectId object) {
    auto& f = stage.make<skyfight::StandInForm>(object, 1500, 1000);
    f.canShoot = 0;
    return f;
  }
  void fire(const char* blast) {
    world->create(sky::ObjectRegistry::global().byName(blast)->index, 1500, 1000).get()->hspeed = 45;
  }
  void steps(int n) {
    for (int k = 0; k < n; ++k) world->step();
  }

  skyfight::StandInWorld stage;
  sky::World* world = nullptr;
};

TEST_F(Stage11BlastOwners, WithoutStage11sFormTheBlastsEndStage16sFormsCooldown) {
  auto& vaun = form(271);
  fire("objDakroQEBullet1");
  steps(4);
  EXPECT_EQ(vaun.canShoot, 0);
  steps(1);
  EXPECT_EQ(vaun.canShoot, 1);
  vaun.canShoot = 0;
  fire("objDakroQEBullet2");
  steps(9);
  EXPECT_EQ(vaun.canShoot, 0);
  steps(1);
  EXPECT_EQ(vaun.canShoot, 1);
}

TEST_F(Stage11BlastOwners, Stage11sFormComesFirstWhenItExists) {
  auto& vaun = form(271);
  auto& qe = form(210);
  fire("objDakroQEBullet1");
  steps(5);
  EXPECT_EQ(qe.canShoot, 1);
  EXPECT_EQ(vaun.canShoot, 0);
}

}  // namespace
}  // namespace skystages

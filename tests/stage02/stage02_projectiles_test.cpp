// Stage 2's projectiles: locks, ends, trails and what destroys the blasts.
#include "stage02_support.h"

namespace stage02test {
namespace {

using Stage2Projectiles = StageTwo;

// A scene with both fighters out of the way: the opponent idle and showing
// its fire sprite (its beams live on), the form holding a special.
class Stage2Scene : public StageTwo {
 protected:
  // Tests here spawn projectiles without firing them. The fire sprite keeps opponent beams alive
  // and special at 1 keeps the form's, so both are in place before the first spawn.
  void SetUp() override {
    standOff(1200);
    opponent().show("veskSpecial5");
    player().special = 1;
  }
  // A point in the open air, far from both fighters.
  double airX() { return player().x + 600; }
  // y grows downward, so this is 600 px above the form; airX is halfway to the opponent.
  double airY() { return player().y - 600; }
};

struct LockCase {
  const char* mine;
  const char* theirs;
  bool theirsStops;  // the opponent beam flies toward the player projectile
};

// Contact always stops the player's projectile and sets clash. The opponent beam stops only in the
// first four rows, where the two face each other: objVeskRhenQoru2 with the rightward ones,
// objVeskRhenQoru with the leftward ones.
TEST_F(Stage2Scene, EveryPlayerProjectileLocksOnEitherOpponentBeamWhichStopsOnlyWhenOncoming) {
  const LockCase cases[] = {
      {"objBang", "objVeskRhenQoru2", true},     {"objImrelGun1", "objVeskRhenQoru2", true},
      {"objBang2", "objVeskRhenQoru", true},     {"objImrelGun2", "objVeskRhenQoru", true},
      {"objBang", "objVeskRhenQoru", false},     {"objImrelGun1", "objVeskRhenQoru", false},
      {"objBang2", "objVeskRhenQoru2", false},   {"objImrelGun2", "objVeskRhenQoru2", false},
  };
  for (const LockCase& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    o.state = op::kIdle;
    o.x = p.x + 1200;
    o.show("veskSpecial5");
    p.special = 1;
    double x = p.x + 600, y = p.y - 600;
    // They meet at x once this step has moved them.
    sky::Instance* mine = g.world().create(g.objectIndex(c.mine), x - 35, y).get();
    sky::Instance* theirs = g.world().create(g.objectIndex(c.theirs), x + 35, y).get();
    // The speeds are the same in each row, even for projectiles that normally fly the other way,
    // so the outcome depends on the pair of objects and not on how they really move.
    mine->hspeed = 35;
    theirs->hspeed = -35;
    g.step();
    std::string label = std::string(c.mine) + " on " + c.theirs;
    EXPECT_DOUBLE_EQ(mine->hspeed, 0) << label;
    EXPECT_EQ(p.clash, 1) << label;
    // A beam that is not oncoming keeps its -35 and its owner stays Idle.
    EXPECT_DOUBLE_EQ(theirs->hspeed, c.theirsStops ? 0 : -35) << label;
    EXPECT_EQ(o.state, c.theirsStops ? op::kClash : op::kIdle) << label;
  }
}

// A beam that strikes the form in the step in which its locked beam still
// touches the opponent beam: whatever order the handlers run in, the clash
// stays over.
TEST_F(Stage2Scene, ALockNeverUndoesAHitThatEndedTheClashInTheSameStep) {
  // The first step only proves that the touching pair keeps the clash going. Then a second beam
  // hits the form while that pair still overlaps, so the lock and the hit handler compete in one
  // step.
  player().clash = 1;
  spawn("objImrelGun2", airX(), airY());
  spawn("objVeskRhenQoru", airX(), airY());
  h.step();
  ASSERT_EQ(player().clash, 1);
  spawn("objVeskRhenQoru", player().x, player().y);  // strikes from the left
  h.step();
  EXPECT_EQ(player().special, 0);
  EXPECT_EQ(player().clash, 0);
  // One more step, since a lock that was still active would set clash again here. The beam has
  // ended too, because special is 0.
  h.step();
  EXPECT_EQ(player().clash, 0);
  EXPECT_EQ(h.count("objImrelGun2"), 0);
}

TEST_F(Stage2Scene, ASpecialOrBeamThatReachesAWallEndsAndFreesTheForm) {
  for (const char* name : {"objBang", "objImrelGun1"}) {
    // Reaching the wall clears these values, so the second round has to set them again to prove
    // anything.
    player().special = 1;
    player().clash = 1;
    player().specialPower = 30;
    // At x 3950 the projectile touches the wall in its first step, without having to fly there.
    spawn(name, 3950, airY());
    h.step();
    EXPECT_EQ(h.count(name), 0) << name;
    EXPECT_EQ(player().special, 0) << name;
    EXPECT_EQ(player().clash, 0) << name;
    EXPECT_DOUBLE_EQ(player().specialPower, 0) << name;
  }
  EXPECT_EQ(h.count("objImrelAura1"), 0);
}

TEST_F(Stage2Scene, ASpecialOrBeamEndsWithItsTrailOnceTheFormsSpecialIs0) {
  spawn("objImrelGun1", airX(), airY(), 35);
  // 200 px higher, so the two projectiles do not meet.
  spawn("objBang2", airX(), airY() - 200, -35);
  h.step(3);
  EXPECT_EQ(h.count("objImrelAura1"), 3);
  // Clearing the flag is the only change, yet both projectiles and the three trail segments must
  // be gone within one step.
  player().special = 0;
  h.step();
  EXPECT_EQ(h.count("objImrelGun1"), 0);
  EXPECT_EQ(h.count("objBang2"), 0);
  EXPECT_EQ(h.count("objImrelAura1"), 0);
}

TEST_F(Stage2Scene, AFlyingSpecialOrBeamKeepsSoundClashPlaying) {
  spawn("objBang", airX(), airY());
  h.clearEvents();
  h.step();
  EXPECT_TRUE(h.sawEvent("play soundClash"));
}

// The beams have no speed, so their segments lie where they stand. Moving each beam 5 px back
// against its direction leaves the two old segments ahead of it; they go, and the step adds one
// new one.
TEST_F(Stage2Scene, ATrailSegmentGoesOnceItsBeamIsPushedBackBehindIt) {
  sky::Instance& gun = spawn("objImrelGun1", airX(), airY());
  sky::Instance& back = spawn("objImrelGun2", airX(), airY() - 200);
  h.step(2);
  EXPECT_EQ(h.count("objImrelAura1"), 2);
  EXPECT_EQ(h.count("objImrelAura2"), 2);
  gun.x -= 5;
  back.x += 5;
  h.step();
  EXPECT_EQ(h.count("objImrelAura1"), 1);  // only this step's new segment
  EXPECT_EQ(h.count("objImrelAura2"), 1);
}

TEST_F(Stage2Scene, AnOpponentBeamEndsWithItsTrailWhenItsOwnerShowsAnotherSprite) {
  spawn("objVeskRhenQoru", airX(), airY());
  spawn("objVeskRhenQoru2", airX(), airY() - 200);
  h.step(2);
  EXPECT_EQ(h.count("objVeskRhenAura1"), 2);
  EXPECT_EQ(h.count("objVeskRhenAura2"), 2);
  // No beam is touched here. They watch their owner's sprite, and any other than the fire sprite
  // ends them together with their segments.
  opponent().show("sveskMove");
  h.step();
  for (const char* n : {"objVeskRhenQoru", "objVeskRhenQoru2", "objVeskRhenAura1", "objVeskRhenAura2"})
    EXPECT_EQ(h.count(n), 0) << n;
}

// The first row places the beam on the form, the second at the wall high above it. Either ending
// must also release the opponent from Idle into Move.
TEST_F(Stage2Scene, AnOpponentBeamThatReachesTheFormOrAWallEndsAndPutsTheOpponentIntoMove) {
  struct Case {
    const char* beam;
    // An x of 0 stands for the form's own x, and y is an offset from the form's y.
    double x, y;
  };
  const Case cases[] = {{"objVeskRhenQoru2", 0, 0}, {"objVeskRhenQoru", 3950, -600}};
  for (const Case& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    o.state = op::kIdle;
    o.x = p.x + 1200;
    o.show("veskSpecial5");
    double x = c.x ? c.x : p.x;
    g.world().create(g.objectIndex(c.beam), x, p.y + c.y);
    g.step();
    EXPECT_EQ(g.count(c.beam), 0) << c.beam;
    EXPECT_EQ(o.state, op::kMove) << c.beam;
  }
}

// The blast loses to a special or a beam, which carries on unharmed, while two blasts pass through
// each other. Equal positions make the pair overlap in the first step.
TEST_F(Stage2Scene, VeskBulletEndsOnAnyStage2SpecialOrBeamAndPassesThroughThePlayersBlasts) {
  struct Case {
    const char* other;
    bool ends;
  };
  const Case cases[] = {{"objBang", true},          {"objBang2", true},          {"objImrelGun1", true},
                        {"objImrelGun2", true},     {"objImrelBullet1", false},  {"objImrelBullet2", false}};
  for (const Case& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    o.state = op::kIdle;
    o.x = p.x + 1200;
    // Without this the form's specials and beams would end by themselves and the check that they
    // survive would fail.
    p.special = 1;
    g.world().create(g.objectIndex("objVeskBullet"), p.x + 600, p.y - 600);
    g.world().create(g.objectIndex(c.other), p.x + 600, p.y - 600);
    g.step();
    EXPECT_EQ(g.count("objVeskBullet"), c.ends ? 0 : 1) << c.other;
    EXPECT_EQ(g.count(c.other), 1) << c.other << " is not harmed";
  }
}

// objImrelBullet1 flies right, so only objVeskRhenQoru2 stops it; objImrelBullet2 flies left and
// meets objVeskRhenQoru. The other pairs overlap without effect.
TEST_F(Stage2Scene, APlayerBlastEndsOnlyOnTheOpponentBeamFlyingTowardIt) {
  struct Case {
    const char* blast;
    const char* other;
    bool ends;
  };
  const Case cases[] = {{"objImrelBullet1", "objVeskRhenQoru2", true},
                        {"objImrelBullet1", "objVeskRhenQoru", false},
                        {"objImrelBullet1", "objVeskBullet", false},
                        {"objImrelBullet2", "objVeskRhenQoru", true},
                        {"objImrelBullet2", "objVeskRhenQoru2", false},
                        {"objImrelBullet2", "objVeskBullet", false}};
  for (const Case& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    o.state = op::kIdle;
    o.x = p.x + 1200;
    // Needed for the opponent beams alone. The form's blasts do not depend on special, which is
    // therefore not set here.
    o.show("veskSpecial5");
    g.world().create(g.objectIndex(c.blast), p.x + 600, p.y - 600);
    g.world().create(g.objectIndex(c.other), p.x + 600, p.y - 600);
    g.step();
    std::string label = std::string(c.blast) + " on " + c.other;
    EXPECT_EQ(g.count(c.blast), c.ends ? 0 : 1) << label;
    EXPECT_EQ(g.count(c.other), 1) << label << ": it flies on";
  }
}

TEST_F(Stage2Scene, ThePlayersBlastsFlyFromTheKiStateUnmirrored) {
  struct Case {
    double gap;
    const char* blast;
    double dx, speed;
  };
  // The start offsets are not symmetric: the right blast starts 10 px behind the form's x, the
  // left one exactly at it. After the first move they are at x + 35 and x - 45.
  const Case cases[] = {{600, "objImrelBullet1", -10, 45}, {-600, "objImrelBullet2", 0, -45}};
  for (const Case& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    o.state = op::kIdle;
    o.x = p.x + c.gap;
    o.y = p.y;
    // Entering the state directly skips the key press; the shot comes in the very next step.
    p.state = st::kKi;
    double x = p.x, y = p.y;
    g.clearEvents();
    g.step();
    sky::Instance* b = g.first(c.blast);
    ASSERT_NE(b, nullptr) << c.blast;
    EXPECT_DOUBLE_EQ(b->hspeed, c.speed) << c.blast;
    // Unlike the left special and beam, the left blast is not mirrored, so the scale is 1 in both
    // rows.
    EXPECT_DOUBLE_EQ(b->xscale, 1) << c.blast;
    EXPECT_DOUBLE_EQ(b->x, x + c.dx + c.speed) << c.blast;
    EXPECT_DOUBLE_EQ(b->y, y - 5) << c.blast;
    // One blast costs 5 of the 100 energy.
    EXPECT_DOUBLE_EQ(p.maxPower, 95) << c.blast;
    EXPECT_TRUE(g.sawEvent("play soundKi")) << c.blast;
  }
}

}  // namespace
}  // namespace stage02test

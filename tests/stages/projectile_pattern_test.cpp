// The projectiles of every built stage: which pairs lock in a clash, what
// the energy blasts end on, how specials and beams end with their trails,
// and how an opponent beam lives by its owner's fire sprite.
#include <string>
#include <vector>

#include "stage_fight.h"

namespace skystages {
namespace {

class StageProjectiles : public StageFight {
 protected:
  // Both fighters out of the way: the opponent standing still in its fire
  // pose (its beams live on), the form holding a special (its own live on).
  void openSky() {
    holdStill();
    standApart(300);
    opponentFires();
    form().special = 1;
  }
  std::vector<const char*> trailsOfTheStage() const {
    std::vector<const char*> out;
    for (const Pair& p : {formRow().specialTrails, formRow().beamTrails, opponentRow().beamTrails})
      for (const char* t : {p.right, p.left})
        if (t) out.push_back(t);
    return out;
  }
  int trails() const {
    int n = 0;
    for (const char* t : trailsOfTheStage()) n += count(t);
    return n;
  }
};

struct LockCase {
  bool beam;       // the form's beam, else its special
  bool mineRight;  // the form's projectile flies right
  bool theirsRight;
};

TEST_P(StageProjectiles, APlayerProjectileAndAnOpponentBeamLockByTheStagesRule) {
  for (bool beam : {true, false})
    for (bool mineRight : {true, false})
      for (bool theirsRight : {true, false}) {
        const char* mineName = side(beam ? formRow().beams : formRow().specials, mineRight);
        const char* theirsName = side(opponentRow().beams, theirsRight);
        SCOPED_TRACE(std::string(mineName) + " on " + theirsName);
        bool oncoming = mineRight != theirsRight;
        bool mineStops = oncoming || stage().locks.formEither;
        bool theirsStops = oncoming || stage().locks.opponentEither;
        openSky();
        form().clash = 0;
        Instance& mine = spawn(mineName, kSkyX, kSkyY, 5);
        Instance& theirs = spawn(theirsName, kSkyX, kSkyY, -5);
        int mineId = mine.id(), theirsId = theirs.id();
        h.step();
        EXPECT_DOUBLE_EQ(mine.hspeed, mineStops ? 0 : 5);
        EXPECT_DOUBLE_EQ(theirs.hspeed, theirsStops ? 0 : -5);
        EXPECT_EQ(form().clash, mineStops ? 1 : 0);
        EXPECT_EQ(opponent().state, theirsStops ? op::kClash : opponentRow().inert);
        EXPECT_TRUE(alive(mineId));  // a lock or a pass ends neither
        EXPECT_TRUE(alive(theirsId));
        removeAll(mineName);
        removeAll(theirsName);
        h.step();
      }
}

TEST_P(StageProjectiles, NoLockSetsClashOnceTheFormsSpecialIsOver) {
  openSky();
  form().special = 0;
  spawn(opponentRow().beams.left, kSkyX, kSkyY);
  Instance& mine = spawn(formRow().beams.right, kSkyX, kSkyY);
  int mineId = mine.id();
  h.step();
  EXPECT_EQ(form().clash, 0);
  EXPECT_FALSE(alive(mineId));  // ended in its own step: the special is 0
  if (formRow().beamTrails.right) {
    EXPECT_EQ(count(formRow().beamTrails.right), 0);
  }
}

// A beam that strikes the form in the step in which its locked projectile
// still touches the opponent beam: whatever order the handlers run in, the
// clash stays over.
TEST_P(StageProjectiles, ALockNeverUndoesAHitThatEndedTheClashInTheSameStep) {
  openSky();
  standApart(-1200);
  form().clash = 1;
  spawn(formRow().beams.left, kSkyX - 600, kSkyY);
  spawn(opponentRow().beams.right, kSkyX - 600, kSkyY);
  h.step();
  ASSERT_EQ(form().clash, 1);
  spawnOn(opponentRow().beams.right, form());  // strikes from the left
  h.step();
  EXPECT_EQ(form().special, 0);
  EXPECT_EQ(form().clash, 0);
  h.step();
  EXPECT_EQ(form().clash, 0);
  EXPECT_EQ(count(formRow().beams.left), 0);
}

TEST_P(StageProjectiles, EachEnergyBlastEndsOnlyOnWhatItsTableNames) {
  for (const Meet& m : stage().blastMeets) {
    if (!registered(m.other)) continue;  // a later stage not built yet
    SCOPED_TRACE(std::string(m.blast) + " on " + m.other);
    openSky();
    Instance& blast = spawn(m.blast, kSkyX, kSkyY);
    Instance& other = spawn(m.other, kSkyX, kSkyY);
    const int blastId = blast.id(), otherId = other.id();
    h.step();  // the blast may be gone after this: use only what was read before
    if (m.blastFate != Fate::Unchecked) {
      EXPECT_EQ(alive(blastId), m.blastFate == Fate::FliesOn);
    }
    if (m.otherFate != Fate::Unchecked) {
      EXPECT_EQ(alive(otherId), m.otherFate == Fate::FliesOn);
    }
    removeAll(m.blast);
    removeAll(m.other);
    h.step();
  }
}

TEST_P(StageProjectiles, ABlastThatMeetsNothingFliesOnAtItsSpeed) {
  Instance& blast = spawn(formRow().blasts.right, 100, kSkyY, 45);
  int blastId = blast.id();
  h.step(60);
  EXPECT_TRUE(alive(blastId));
  EXPECT_DOUBLE_EQ(blast.x, 100 + 60 * 45);
}

struct EndCase {
  bool beam;
  bool right;
  double x;  // on the opponent (at 2300) or on a wall
};

TEST_P(StageProjectiles, ASpecialOrBeamEndsWithItsTrailOnTheOpponentOrAWallAndFreesTheForm) {
  std::vector<EndCase> cases;
  for (bool beam : {true, false})
    for (bool right : {true, false})
      for (double x : {2300.0, 10.0, 3990.0}) cases.push_back({beam, right, x});
  for (const EndCase& c : cases) {
    const char* projectile = side(c.beam ? formRow().beams : formRow().specials, c.right);
    const char* trail = side(c.beam ? formRow().beamTrails : formRow().specialTrails, c.right);
    SCOPED_TRACE(std::string(projectile) + " at " + std::to_string(c.x));
    holdStill();
    opponent().x = 2300;
    opponent().y = 1000;
    form().special = 1;
    form().clash = 1;
    form().specialPower = 40;
    if (trail) spawn(trail, c.x, 1000);
    Instance& p = spawn(projectile, c.x, 1000);
    int pid = p.id();
    h.step();
    EXPECT_FALSE(alive(pid));
    if (trail) {
      EXPECT_EQ(count(trail), 0);
    }
    EXPECT_EQ(form().special, 0);
    EXPECT_EQ(form().clash, 0);
    EXPECT_DOUBLE_EQ(form().specialPower, 0);
    opponent().setTimer(2, 0);
    opponent().vida = 100;
  }
}

TEST_P(StageProjectiles, ASpecialOrBeamEndsWithItsTrailOnceTheFormsSpecialIs0) {
  openSky();
  std::vector<int> ids;
  std::vector<Instance*> flying;
  for (const Pair& p : {formRow().specials, formRow().beams})
    for (bool right : {true, false}) {
      flying.push_back(&spawn(side(p, right), kSkyX, kSkyY - (right ? 0 : 200), right ? 35 : -35));
      ids.push_back(flying.back()->id());
    }
  h.clearEvents();
  h.step(3);
  for (int id : ids) EXPECT_TRUE(alive(id));
  for (Instance* i : flying) EXPECT_DOUBLE_EQ(i->x, kSkyX + 3 * i->hspeed) << i->objectName();
  for (const char* t : {formRow().specialTrails.right, formRow().specialTrails.left, formRow().beamTrails.right,
                        formRow().beamTrails.left})
    if (t) {
      EXPECT_EQ(count(t), 3) << t;  // one segment a step each
    }
  EXPECT_TRUE(h.sawEvent("play soundClash"));
  form().special = 0;
  h.step();
  for (int id : ids) EXPECT_FALSE(alive(id));
  for (const char* t : {formRow().specialTrails.right, formRow().specialTrails.left, formRow().beamTrails.right,
                        formRow().beamTrails.left})
    if (t) {
      EXPECT_EQ(count(t), 0) << t;
    }
}

struct TrailCase {
  const char* projectile;
  const char* trail;
  bool rightward;
  double trailX;  // where it lays its trail, from its own x
  double trailY = 0;  // and from its own y
};

TEST_P(StageProjectiles, EachStepLaysATrailSegmentThatGoesOncePushedBackPastIt) {
  std::vector<TrailCase> cases;
  for (bool right : {true, false}) {
    if (side(formRow().specialTrails, right))
      cases.push_back({side(formRow().specials, right), side(formRow().specialTrails, right), right, 0});
    if (side(formRow().beamTrails, right))
      cases.push_back({side(formRow().beams, right), side(formRow().beamTrails, right), right, 0,
                       formRow().beamTrailY});
    if (side(opponentRow().beamTrails, right))
      cases.push_back({side(opponentRow().beams, right), side(opponentRow().beamTrails, right), right,
                       right ? 0 : opponentRow().leftTrailX});
  }
  ASSERT_FALSE(cases.empty());
  for (const TrailCase& c : cases) {
    SCOPED_TRACE(c.projectile);
    openSky();
    h.world().audio().stopAll();
    h.clearEvents();
    Instance& p = spawn(c.projectile, kSkyX, kSkyY);
    h.step();
    ASSERT_EQ(count(c.trail), 1);
    EXPECT_DOUBLE_EQ(h.first(c.trail)->x, kSkyX + c.trailX);
    EXPECT_DOUBLE_EQ(h.first(c.trail)->y, kSkyY + c.trailY);
    h.step();
    if (c.trailX == 0) {
      EXPECT_EQ(count(c.trail), 2);  // one more each step (one laid behind it is passed at once)
    }
    p.x = kSkyX + c.trailX + (c.rightward ? -1 : 1);  // pushed back behind every segment
    h.step();
    EXPECT_EQ(count(c.trail), 1);  // only the one laid this step
    if (std::string(c.projectile) != opponentRow().beams.right &&
        std::string(c.projectile) != opponentRow().beams.left) {
      EXPECT_TRUE(h.sawEvent("play soundClash"));
    }
    removeAll(c.projectile);
    removeAll(c.trail);
  }
}

TEST_P(StageProjectiles, TrailSegmentsGoOneByOneAsTheirProjectileIsPushedBackPastThem) {
  struct Laid {
    const char* projectile;
    const char* trail;
    bool right;
  };
  std::vector<Laid> cases;
  for (bool right : {true, false}) {
    for (const auto& [p, t] : {std::pair{formRow().specials, formRow().specialTrails},
                               std::pair{formRow().beams, formRow().beamTrails}})
      if (side(t, right)) cases.push_back({side(p, right), side(t, right), right});
    // An opponent beam that lays its trail behind its own x is the trail test's case.
    if (side(opponentRow().beamTrails, right) && (right || opponentRow().leftTrailX == 0))
      cases.push_back({side(opponentRow().beams, right), side(opponentRow().beamTrails, right), right});
  }
  for (const auto& [projectile, trail, right] : cases) {
    SCOPED_TRACE(projectile);
    double push = right ? -1 : 1;  // back past its segments
    openSky();
    Instance& p = spawn(projectile, kSkyX, kSkyY, -10 * push);
    h.step(3);  // segments at 2000, 2010, 2020 (or leftward)
    ASSERT_EQ(count(trail), 3);
    p.hspeed = 0;
    p.x = kSkyX - 10 * push * 1.5;  // between the second and the third segment
    h.step();
    EXPECT_EQ(count(trail), 3);  // the third is passed and goes; the head lays a new one
    p.x = kSkyX - 10 * push * 0.5;  // back past the second and the new one as well
    h.step();
    EXPECT_EQ(count(trail), 2);  // the first stays, the head lays one more
    removeAll(projectile);
    removeAll(trail);
    h.step();
  }
}

TEST_P(StageProjectiles, AProjectileWithoutATrailLaysNone) {
  std::vector<const char*> bare;
  for (const auto& [p, t] : {std::pair{formRow().specials, formRow().specialTrails},
                             std::pair{formRow().beams, formRow().beamTrails},
                             std::pair{opponentRow().beams, opponentRow().beamTrails}})
    for (bool right : {true, false})
      if (!side(t, right)) bare.push_back(side(p, right));
  for (const char* projectile : bare) {
    SCOPED_TRACE(projectile);
    openSky();
    h.world().audio().stopAll();
    h.clearEvents();
    Instance& p = spawn(projectile, kSkyX, kSkyY - 300);
    int pid = p.id();
    h.step(3);
    EXPECT_TRUE(alive(pid));
    EXPECT_EQ(trails(), 0);
    bool ownBeam = std::string(projectile) == opponentRow().beams.right ||
                   std::string(projectile) == opponentRow().beams.left;
    EXPECT_EQ(h.sawEvent("play soundClash"), !ownBeam);  // a flying special or beam keeps it playing
    removeAll(projectile);
  }
}

TEST_P(StageProjectiles, AnOpponentBeamLivesOnlyWhileItsOwnerShowsItsFireSprite) {
  for (bool right : {true, false}) {
    const char* beam = side(opponentRow().beams, right);
    const char* trail = side(opponentRow().beamTrails, right);
    SCOPED_TRACE(beam);
    openSky();
    Instance& b = spawn(beam, kSkyX, kSkyY, right ? 35 : -35);
    int beamId = b.id();
    h.step(3);
    EXPECT_TRUE(alive(beamId));
    if (trail) {
      EXPECT_GT(count(trail), 0);
    }
    show(opponent(), opponentRow().ki);
    h.step();
    EXPECT_FALSE(alive(beamId));
    if (trail) {
      EXPECT_EQ(count(trail), 0);
    }
    EXPECT_EQ(opponent().state, opponentRow().beamFadeToMove ? op::kMove : opponentRow().inert);
  }
}

TEST_P(StageProjectiles, AnOpponentBeamEndsOnTheFormOrAWallWithItsTrailAndPutsItsOwnerInMove) {
  struct Case {
    bool right;
    bool onForm;  // else on a wall
  };
  for (const Case& c : {Case{false, true}, Case{true, true}, Case{true, false}, Case{false, false}}) {
    const char* beam = side(opponentRow().beams, c.right);
    const char* trail = side(opponentRow().beamTrails, c.right);
    SCOPED_TRACE(std::string(beam) + (c.onForm ? " on the form" : " on a wall"));
    GameHarness g(stage().room);
    g.step(kBannerSteps);
    auto& f = *g.first<sky::core::PlayerForm>(formRow().object);
    auto& o = *g.first<sky::core::Opponent>(opponentRow().object);
    o.state = op::kSpecial1;
    o.x = f.x + (c.right ? -1200 : 1200);
    o.show(opponentRow().fire);
    Instance& b = *g.world().create(g.objectIndex(beam), kSkyX, kSkyY).get();
    int beamId = b.id();
    g.step(2);
    if (trail) {
      ASSERT_GT(g.count(trail), 0);
    }
    o.state = opponentRow().inert;
    b.x = c.onForm ? f.x : (c.right ? 3990 : 10);
    b.y = c.onForm ? f.y : 1000;
    g.step();
    EXPECT_EQ(g.world().find(beamId), nullptr);
    if (trail) {
      EXPECT_EQ(g.count(trail), 0);
    }
    EXPECT_EQ(o.state, op::kMove);
  }
}

SKY_BUILT_STAGES(StageProjectiles);

}  // namespace
}  // namespace skystages

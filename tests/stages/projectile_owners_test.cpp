// The projectiles that a later stage fires again act for the first of their
// owners that is in the room: stage 4's specials and beams for objDakroLyr,
// else stage 9's objDakroLyr2; stage 5's for objDakroLyrn, else stage 10's
// objDakroLyrn2; stage 6's opponent beams for objQuellar, else stage 10's
// objQuellar2. Run beside stand-in fighters under those objects' indices.
#include <gtest/gtest.h>

#include <string>

#include "fight/stand_in_world.h"

namespace skystages {
namespace {

using skyfight::StandInFighter;
using skyfight::StandInForm;
using skyfight::StandInWorld;

struct Owner {
  const char* name;
  sky::ObjectId index;
};

// One projectile and its two possible owners. The order matters: `first` must win when both are
// present, and `second` acts only when `first` is absent. A null `trail` means no trail object is
// copied and the segment count reads 0.
struct OwnedCase {
  const char* projectile;
  Owner first, second;
  const char* trail = nullptr;  // the segments it lays, if any
};

const Owner kDakroLyr{"objDakroLyr", 4001}, kDakroLyr2{"objDakroLyr2", 197};
const Owner kDakroLyrn{"objDakroLyrn", 5001}, kDakroLyrn2{"objDakroLyrn2", 204};
const Owner kQuellar{"objQuellar", 6002}, kQuellar2{"objQuellar2", 10001};

const OwnedCase kPlayerProjectiles[] = {
    {"objDakroLyrSpecial1", kDakroLyr, kDakroLyr2, "objDakroLyrSpecialAura1"},
    {"objDakroLyrSpecial2", kDakroLyr, kDakroLyr2, "objDakroLyrSpecialAura2"},
    {"objDakroLyrQoru1", kDakroLyr, kDakroLyr2, "objDakroLyrQoruAura1"},
    {"objDakroLyrQoru2", kDakroLyr, kDakroLyr2, "objDakroLyrQoruAura2"},
    {"objDakroLyrnSpecial1", kDakroLyrn, kDakroLyrn2, "objDakroLyrnSpecialAura1"},
    {"objDakroLyrnSpecial2", kDakroLyrn, kDakroLyrn2, "objDakroLyrnSpecialAura2"},
    {"objDakroLyrnSpecial3", kDakroLyrn, kDakroLyrn2},
    {"objDakroLyrnSpecial4", kDakroLyrn, kDakroLyrn2},
};

const OwnedCase kOpponentBeams[] = {
    {"objQuellarSpecial1", kQuellar, kQuellar2},
    {"objQuellarSpecial2", kQuellar, kQuellar2},
};

constexpr double kWallX = 3000;  // a wall from here to 3064
constexpr double kClear = 1500;  // a point in the air far from it

// A room with the projectile, a wall, and stand-ins for the second owner
// and, with `bothOwners`, the first.
template <class StandIn>
class OwnedRoom {
 public:
  // Objects are copied and registered before the stage starts, and instances are made after it.
  // Both owner types are registered even when only the second gets an instance, so the alone case
  // is a known type with nobody in the room. The room keeps a reference to the case, which must
  // outlive it; the constant tables do.
  OwnedRoom(const OwnedCase& c, bool bothOwners) : case_(c) {
    stage.copyObject(c.projectile);
    if (c.trail) stage.copyObject(c.trail);
    stage.copyObject("objPared");
    sky::registerObject<StandIn>({.name = c.first.name, .index = c.first.index}, stage.objects);
    sky::registerObject<StandIn>({.name = c.second.name, .index = c.second.index}, stage.objects);
    sky::World& w = stage.start();
    w.create(stage.objects.byName("objPared")->index, kWallX, 0);
    // Stays null in a room for the later owner alone, so those tests may use only `second`.
    if (bothOwners) first = &stage.make<StandIn>(c.first.index, 500, 500);
    second = &stage.make<StandIn>(c.second.index, 700, 500);
  }
  sky::World& world() { return *stage.world; }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) world().step();
  }
  // Fires at y 1000, while the owners stand at y 500. Callers keep the id rather than the
  // reference, because a step may destroy the instance.
  sky::Instance& fire(double x) {
    return *world().create(stage.objects.byName(case_.projectile)->index, x, 1000).get();
  }
  bool alive(int id) { return world().find(id) != nullptr; }
  int trailSegments() { return case_.trail ? world().count(stage.objects.byName(case_.trail)->index) : 0; }

  StandInWorld stage;
  StandIn* first = nullptr;
  StandIn* second = nullptr;

 private:
  const OwnedCase& case_;
};

// Power and clash get nonzero values whatever `special` is, so a later reset to 0 shows up as a
// change.
void hold(StandInForm& f, int special) {
  f.special = special;
  f.specialPower = 40;
  f.clash = 1;
}

TEST(ReusedProjectileOwners, AlonePlayerProjectilesLiveByTheLaterFormsHoldAndFreeItOnAWall) {
  for (const OwnedCase& c : kPlayerProjectiles) {
    SCOPED_TRACE(c.projectile);
    OwnedRoom<StandInForm> room(c, false);
    hold(*room.second, 1);
    int flying = room.fire(kClear).id();
    room.step(3);
    EXPECT_TRUE(room.alive(flying));
    if (c.trail) {
      EXPECT_EQ(room.trailSegments(), 3);
    }
    // The test itself releases the special here, in open air, so the hold is the only thing that
    // changed when the projectile ends.
    room.second->special = 0;
    room.step();
    EXPECT_FALSE(room.alive(flying));
    EXPECT_EQ(room.trailSegments(), 0);

    // The hold must be renewed first, or the new projectile would end for want of a special rather
    // than on the wall. Its x of 3010 lies within the wall's 3000 to 3064.
    hold(*room.second, 1);
    int onWall = room.fire(kWallX + 10).id();
    room.step();
    EXPECT_FALSE(room.alive(onWall));
    EXPECT_EQ(room.second->special, 0);
    EXPECT_DOUBLE_EQ(room.second->specialPower, 0);
    EXPECT_EQ(room.second->clash, 0);
  }
}

TEST(ReusedProjectileOwners, WithBothFormsThereTheEarlierStagesFormActs) {
  for (const OwnedCase& c : kPlayerProjectiles) {
    SCOPED_TRACE(c.projectile);
    OwnedRoom<StandInForm> room(c, true);
    hold(*room.first, 1);
    hold(*room.second, 0);  // the later form's hold plays no part
    int flying = room.fire(kClear).id();
    room.step(3);
    EXPECT_TRUE(room.alive(flying));
    // The holds are now swapped: the later form holds and the earlier one does not. A projectile
    // that read the later form would live on.
    hold(*room.second, 1);
    room.first->special = 0;
    room.step();
    EXPECT_FALSE(room.alive(flying));

    // The later form still has special 1 and clash 1 from the swap above, so the checks below
    // would notice if the wall hit reset the wrong form.
    hold(*room.first, 1);
    int onWall = room.fire(kWallX + 10).id();
    room.step();
    EXPECT_FALSE(room.alive(onWall));
    EXPECT_EQ(room.first->special, 0);
    EXPECT_EQ(room.first->clash, 0);
    EXPECT_EQ(room.second->special, 1);  // untouched
    EXPECT_EQ(room.second->clash, 1);
  }
}

// The two values only need to differ here: a fighter starts in `kInert`, so reaching `kMove`
// proves that the beam wrote its state.
constexpr int kMove = 2, kInert = 1;

TEST(ReusedProjectileOwners, AloneStage6BeamsLiveByObjQuellar2sFireSpriteAndSendItToMoveOnAWall) {
  for (const OwnedCase& c : kOpponentBeams) {
    SCOPED_TRACE(c.projectile);
    OwnedRoom<StandInFighter> room(c, false);
    StandInFighter& q = *room.second;
    q.show("QuellarSpecial3");
    q.state = kInert;
    int flying = room.fire(kClear).id();
    room.step(3);
    EXPECT_TRUE(room.alive(flying));
    q.show("QuellarDamage3");
    room.step();
    EXPECT_FALSE(room.alive(flying));
    EXPECT_EQ(q.state, kInert);  // it fades without changing the state

    // The fire sprite has to be back before the second shot, otherwise the beam would fade as the
    // first did and leave the state at `kInert`.
    q.show("QuellarSpecial3");
    int onWall = room.fire(kWallX + 10).id();
    room.step();
    EXPECT_FALSE(room.alive(onWall));
    EXPECT_EQ(q.state, kMove);
  }
}

TEST(ReusedProjectileOwners, WithBothOpponentsThereObjQuellarsSpriteAndStateAreTheOnesUsed) {
  for (const OwnedCase& c : kOpponentBeams) {
    SCOPED_TRACE(c.projectile);
    OwnedRoom<StandInFighter> room(c, true);
    StandInFighter& first = *room.first;
    StandInFighter& second = *room.second;
    first.show("QuellarSpecial3");
    second.show("QuellarDamage3");
    first.state = second.state = kInert;
    int flying = room.fire(kClear).id();
    room.step(3);
    EXPECT_TRUE(room.alive(flying));
    // Swapping the sprites makes each owner predict the opposite outcome, so the beam's end can
    // only come from the first one's sprite.
    first.show("QuellarDamage3");
    second.show("QuellarSpecial3");
    room.step();
    EXPECT_FALSE(room.alive(flying));

    // Both opponents now show the fire sprite and both are still in `kInert`, so only the state
    // written on the wall hit tells which one the beam acts for.
    first.show("QuellarSpecial3");
    int onWall = room.fire(kWallX + 10).id();
    room.step();
    EXPECT_FALSE(room.alive(onWall));
    EXPECT_EQ(first.state, kMove);
    EXPECT_EQ(second.state, kInert);
  }
}

}  // namespace
}  // namespace skystages

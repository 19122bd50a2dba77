// Stage 16's opponent beams objObrax2Special1 and objObrax2Special2 act for
// objObrax2 while it is in the room, and otherwise for stage 17's objObrax3:
// they live while the acting firer shows sprObraxSpecial2 and set its own
// clash and Move states (14 and 2 for objObrax2, 19 and 2 for objObrax3).
// Run beside stand-ins under those objects' indices: objObrax3 is an
// opponent whose definition says what its beams read.
#include <gtest/gtest.h>

#include "core/eight_attack_def.h"
#include "core/opponent.h"
#include "fight/stand_in_world.h"

namespace skystages {
namespace {

using skyfight::StandInFighter;
using skyfight::StandInWorld;

constexpr sky::ObjectId kObrax2 = 16005, kObrax3 = 17001;
constexpr int kInert = 1, kMove = 2, kStage16Clash = 14, kStage17Clash = 19;
constexpr double kWallX = 3000;  // a wall from here to 3064
constexpr double kClear = 1500;  // a point in the air far from it

// Stage 17's opponent as far as the beams read it: its object, its fire
// sprite and the eight-attack state numbers.
struct StandInObrax3 : sky::core::Opponent {
  StandInObrax3() : Opponent(cast(), hits()) {}
  void onCreate() override {}
  void onStep() override {}
  static const sky::core::Cast& cast() {
    static const sky::core::PlayerFormDef form{};
    static const sky::core::OpponentDef obrax3{.self = kObrax3,
                                               .states = sky::core::kEightAttackStates,
                                               .sprites = {.fire = sky::asset::sprObraxSpecial2}};
    static const sky::core::Cast standIns{form, obrax3};
    return standIns;
  }
  static const sky::core::DamageTable& hits() {
    static const sky::core::DamageTable none{};
    return none;
  }
};

struct BeamCase {
  const char* beam;
  const char* trail;
  const char* lock;  // the oncoming stage-16 projectile it locks with
  const char* lockTrail;
};

const BeamCase kBeams[] = {
    {"objObrax2Special1", "objObraxAura1", "objDakroVaunSpecial4", "objDakroVaunSpecialAura4"},
    {"objObrax2Special2", "objObraxAura2", "objDakroVaunSpecial3", "objDakroVaunSpecialAura3"}};

class SharedBeamRoom {
 public:
  SharedBeamRoom(const BeamCase& c, bool withObrax2) : case_(c) {
    stage.copyObject(c.beam);
    stage.copyObject(c.trail);
    stage.copyObject(c.lock);
    stage.copyObject(c.lockTrail);
    stage.copyObject("objPared");
    sky::registerObject<StandInFighter>({.name = "objObrax2", .index = kObrax2}, stage.objects);
    sky::registerObject<StandInObrax3>({.name = "objObrax3", .index = kObrax3}, stage.objects);
    sky::World& w = stage.start();
    w.create(index("objPared"), kWallX, 0);
    if (withObrax2) obrax2 = &stage.make<StandInFighter>(kObrax2, 500, 500);
    obrax3 = &stage.make<StandInObrax3>(kObrax3, 700, 500);
  }
  sky::World& world() { return *stage.world; }
  sky::ObjectId index(const char* object) { return stage.objects.byName(object)->index; }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) world().step();
  }
  int fire(double x) { return world().create(index(case_.beam), x, 1000).get()->id(); }
  bool alive(int id) { return world().find(id) != nullptr; }
  int trail() { return world().count(index(case_.trail)); }
  void show(sky::core::Fighter& f, const char* sprite) { f.sprite = world().assets().sprite(sprite); }

  StandInWorld stage;
  StandInFighter* obrax2 = nullptr;
  StandInObrax3* obrax3 = nullptr;

 private:
  const BeamCase& case_;
};

TEST(SharedBeamOwners, AloneObrax3KeepsTheBeamWhileItShowsItsFireSpriteAndIsPutInMoveWhenItEnds) {
  for (const BeamCase& c : kBeams) {
    SCOPED_TRACE(c.beam);
    SharedBeamRoom room(c, false);
    StandInObrax3& o = *room.obrax3;
    room.show(o, "sprObraxSpecial2");
    o.state = kInert;
    int flying = room.fire(kClear);
    room.step(3);
    EXPECT_TRUE(room.alive(flying));
    EXPECT_EQ(room.trail(), 3);  // one segment a step
    room.show(o, "sprObraxDamage3");
    room.step();
    EXPECT_FALSE(room.alive(flying));
    EXPECT_EQ(room.trail(), 0);
    EXPECT_EQ(o.state, kMove);

    room.show(o, "sprObraxSpecial2");
    o.state = kInert;
    int onWall = room.fire(kWallX + 10);
    room.step();
    EXPECT_FALSE(room.alive(onWall));
    EXPECT_EQ(room.trail(), 0);
    EXPECT_EQ(o.state, kMove);
  }
}

TEST(SharedBeamOwners, AloneObrax3IsPutInItsOwnClashStateByALock) {
  for (const BeamCase& c : kBeams) {
    SCOPED_TRACE(c.beam);
    SharedBeamRoom room(c, false);
    StandInObrax3& o = *room.obrax3;
    room.show(o, "sprObraxSpecial2");
    o.state = kInert;
    int beam = room.fire(kClear);
    room.world().find(beam)->hspeed = 30;
    room.world().create(room.index(c.lock), kClear, 1000);
    room.step();
    EXPECT_TRUE(room.alive(beam));
    EXPECT_DOUBLE_EQ(room.world().find(beam)->hspeed, 0);
    EXPECT_EQ(o.state, kStage17Clash);
  }
}

TEST(SharedBeamOwners, WithObrax2ThereItsSpriteAndStatesAreTheOnesUsed) {
  for (const BeamCase& c : kBeams) {
    SCOPED_TRACE(c.beam);
    SharedBeamRoom room(c, true);
    StandInFighter& first = *room.obrax2;
    StandInObrax3& second = *room.obrax3;
    room.show(first, "sprObraxSpecial2");
    room.show(second, "sprObraxDamage3");
    first.state = second.state = kInert;
    int flying = room.fire(kClear);
    room.step(3);
    EXPECT_TRUE(room.alive(flying));
    room.show(first, "sprObraxDamage3");
    room.show(second, "sprObraxSpecial2");
    room.step();
    EXPECT_FALSE(room.alive(flying));
    EXPECT_EQ(first.state, kMove);
    EXPECT_EQ(second.state, kInert);

    room.show(first, "sprObraxSpecial2");
    first.state = kInert;
    room.fire(kClear);
    room.world().create(room.index(c.lock), kClear, 1000);
    room.step();
    EXPECT_EQ(first.state, kStage16Clash);
    EXPECT_EQ(second.state, kInert);
  }
}

}  // namespace
}  // namespace skystages

// Stage 2's specials and beams act for the stage-8 form objImrel2 when no
// objImrelLyr is in the room: run beside the real objImrel2 alone.
#include <gtest/gtest.h>

#include <string>

#include "core/player_form.h"
#include "fight/stand_in_world.h"
#include "stages/stage08/stage08_objects.h"

namespace stage02test {
namespace {

// Builds a small world by hand instead of loading a room, so objImrelLyr is absent and objImrel2
// is the one form the projectiles can find. The definitions are copied before start(), and make()
// works only after SetUp has filled in world.
class Stage8Reuse : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.copyObject("objImrel2");
    for (const char* p : {"objBang", "objImrelGun1"}) stage.copyObject(p);  // they meet the wall
    stage.copyObject("objImrelAura1");
    stage.copyObject("objPared");
    world = &stage.start();
    form = &stage.make<sky::core::PlayerForm>(sky::stage08::kObjImrel2, 1000, 1000);
    // Projectiles made by a test end in their first step unless the form already holds its
    // special.
    form->special = 1;
  }
  sky::Instance& make(const std::string& name, double x, double y) {
    return *world->create(stage.objects.byName(name)->index, x, y).get();
  }
  int count(const std::string& name) { return world->count(stage.objects.byName(name)->index); }

  skyfight::StandInWorld stage;
  sky::World* world = nullptr;
  sky::core::PlayerForm* form = nullptr;
};

TEST_F(Stage8Reuse, ASpecialOrBeamLivesWhileObjImrel2HoldsItsSpecial) {
  make("objBang", 2000, 1000);
  make("objImrelGun1", 2000, 800);
  world->step();
  world->step();
  EXPECT_EQ(count("objBang"), 1);
  EXPECT_EQ(count("objImrelGun1"), 1);
  EXPECT_EQ(count("objImrelAura1"), 2);
  // Both projectiles have just lived through two steps, so clearing special is the only change
  // that can end them and their trail.
  form->special = 0;
  world->step();
  EXPECT_EQ(count("objBang"), 0);
  EXPECT_EQ(count("objImrelGun1"), 0);
  EXPECT_EQ(count("objImrelAura1"), 0);
}

TEST_F(Stage8Reuse, AWallEndsItAndFreesObjImrel2) {
  make("objPared", 3000, 0);
  make("objImrelGun1", 3010, 1000);
  // Set to nonzero values so that the resets checked below can be seen.
  form->clash = 1;
  form->specialPower = 40;
  world->step();
  EXPECT_EQ(count("objImrelGun1"), 0);
  EXPECT_EQ(form->special, 0);
  EXPECT_EQ(form->clash, 0);
  EXPECT_DOUBLE_EQ(form->specialPower, 0);
}

}  // namespace
}  // namespace stage02test

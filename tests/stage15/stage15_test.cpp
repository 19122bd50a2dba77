// What stage 15 does differently from the pattern: its form fires stage 14's
// specials and beams, which answer to it while no stage-14 form is in the
// room, and its opponent's beam, when it dies because the opponent left its
// fire pose, leaves the opponent's state as it was: in its beam-fire state
// it stays there with no beam.
#include "stages/stage_fight.h"

namespace skystages {
namespace {

constexpr int kSpecial1 = 13, kDamage = 7;

class Stage15 : public StageFight {
 protected:
  // The opponent in its beam-fire state with nothing more to fire and its
  // leftward beam flying: the beam's id.
  int firingWithItsBeam() {
    quietFight(1200);
    opponent().state = kSpecial1;
    opponent().specialPower = 0;
    int beam = spawn("objHugrakSpecial2", kSkyX, kSkyY, -35).id();
    h.step();
    return beam;
  }
};

TEST_P(Stage15, ASpecialObjPellan3FiresLocksForItAndEndsOnTheOpponentFreeingIt) {
  quietFight(1200);
  sky::core::PlayerForm& f = form();
  double fx = f.x, fy = f.y;
  holdAndRelease(key::C, 25);  // charge level 50
  Instance* special = h.first("objPellan2Special1");
  ASSERT_NE(special, nullptr);
  EXPECT_DOUBLE_EQ(special->x, fx - 10 + 35);
  EXPECT_DOUBLE_EQ(special->y, fy - 2);
  EXPECT_DOUBLE_EQ(f.maxPower, 80);
  EXPECT_EQ(f.special, 1);
  h.step(10);  // well away from the form
  // The opponent's oncoming beam locks it and sets objPellan3's clash.
  opponentFires();
  Instance& theirs = spawnOn("objHugrakSpecial2", *special);
  int specialId = special->id();
  h.step();
  EXPECT_DOUBLE_EQ(special->hspeed, 0);
  EXPECT_EQ(f.clash, 1);
  EXPECT_EQ(opponent().state, 14);
  // Pushed on to the opponent: its hit takes 18 and the special frees the form.
  theirs.destroy();
  special->x = opponent().x;
  special->y = opponent().y;
  h.step();
  EXPECT_FALSE(alive(specialId));
  EXPECT_EQ(count("objPellan2SpecialAura1"), 0);
  EXPECT_DOUBLE_EQ(opponent().vida, 82);
  EXPECT_EQ(opponent().state, kDamage);
  EXPECT_EQ(f.special, 0);
  EXPECT_DOUBLE_EQ(f.specialPower, 0);
  EXPECT_EQ(f.clash, 0);
}

// A stage-14 form let into this room takes the owner's part: the step's end
// test and the wall answer to objPellan2 while it exists.
TEST_P(Stage15, WhileAStage14FormExistsTheSharedProjectilesAnswerToIt) {
  quietFight(600);
  Instance& pellan2 = spawn("objPellan2", 300, 300);
  auto& other = static_cast<sky::core::PlayerForm&>(pellan2);
  other.special = 1;
  form().special = 0;
  Instance& beam = spawn("objPellan2Special3", kSkyX, kSkyY, 35);
  int beamId = beam.id();
  h.step(3);
  EXPECT_TRUE(alive(beamId));  // objPellan3's special is 0, objPellan2's is not
  beam.x = 3990;  // on the wall
  form().special = 1;
  h.step();
  EXPECT_FALSE(alive(beamId));
  EXPECT_EQ(other.special, 0);
  EXPECT_EQ(form().special, 1);
  pellan2.destroy();
  Instance& next = spawn("objPellan2Special3", kSkyX, kSkyY, 35);
  int nextId = next.id();
  form().special = 0;
  h.step();
  EXPECT_FALSE(alive(nextId));  // objPellan3 again: it ends at once
}

// The beam tests its owner's sprite in its own step. Here the opponent takes
// its turn first, so its fire script shows the fire pose again before the
// beam looks; had the beam looked first, it would have died and left the
// opponent firing nothing in its beam-fire state.
TEST_P(Stage15, ABeamThatDiesOfASpriteChangeLeavesTheOpponentInItsBeamFireState) {
  const int beamId = firingWithItsBeam();
  sky::core::Opponent& o = opponent();
  ASSERT_TRUE(alive(beamId));
  show(o, "sHugrakDamage3");          // an energy blast's hit during the fire
  h.world().find(beamId)->onStep();  // the beam's turn before the opponent's
  h.step();
  EXPECT_FALSE(alive(beamId));
  EXPECT_EQ(o.state, kSpecial1);
  h.step(40);
  EXPECT_EQ(o.state, kSpecial1);  // it fires nothing more and waits
  EXPECT_TRUE(shows(o, "sHugrakSpecial3"));
  EXPECT_EQ(count("objHugrakSpecial1") + count("objHugrakSpecial2"), 0);
  spawnOn("objDakroDovBullet1", o);
  h.step();
  EXPECT_EQ(o.state, kSpecial1);  // a blast leaves the state
  form().special = 1;  // its special lives while the form holds it
  spawnOn("objPellan2Special1", o);
  h.step();
  EXPECT_EQ(o.state, kDamage);  // a special knocks it out of it
}

TEST_P(Stage15, AnEnergyBlastOnTheFiringOpponentLetsItsBeamFlyOn) {
  const int beamId = firingWithItsBeam();
  sky::core::Opponent& o = opponent();
  spawnOn("objDakroDovBullet2", o);
  h.step();
  EXPECT_TRUE(shows(o, "sHugrakDamage3"));
  EXPECT_NEAR(o.vida, 99, 1e-9);
  h.step();
  EXPECT_TRUE(shows(o, "sHugrakSpecial3"));
  EXPECT_TRUE(alive(beamId));
  EXPECT_EQ(o.state, kSpecial1);
}

SKY_ONE_STAGE(Stage15, Stage15);

}  // namespace
}  // namespace skystages

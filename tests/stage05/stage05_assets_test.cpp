// Stage 5's sprites: the frame counts its scripts rely on and fixed, centred
// fighter masks.
#include "stage05_fight.h"

namespace sky::stage05_test {
namespace {

const SpriteInfo& info(const char* name) {
  const Assets& a = sky::testing::GameHarness::assets();
  return a.spriteInfo(a.sprite(name));
}

// A single frame would leave nothing to play, so an entrance could not run and then hold its last
// frame, as sivo_test.cpp expects.
TEST(Stage5Assets, TheEntrancesAndTheHitAnimationHaveFramesToPlayThrough) {
  for (const char* name : {"DakroLyrnEntrance", "sSivoEntrance", "sSivoHit"})
    EXPECT_GT(info(name).frames, 1) << name;
}

TEST(Stage5Assets, EveryBlowHasMoreThanOneFrame) {
  for (const char* name : {"DakroLyrnCombo1Attack1", "DakroLyrnCombo1Attack4", "DakroLyrnCombo2Attack3",
                           "sSivoCombo1", "sSivoCombo4"})
    EXPECT_GE(info(name).minFrames, 2) << name;
}

// A fighter changes sprite all the time. If the masks differed, a change of pose alone could move
// its edges into a wall or a hitbox, so each listed sprite must match the reference sprite's mask.
TEST(Stage5Assets, FighterMasksAreFixedAndCentredOnTheIdleOnes) {
  const char* form[] = {"DakroLyrnEntrance", "DakroLyrnLeft", "DakroLyrnGuard", "DakroLyrnSpecial3",
                        "DakroLyrnSpecial9", "DakroLyrnDamage5", "DakroLyrnCombo2Attack3"};
  const char* opponent[] = {"sSivoEntrance", "sSivoCombo4", "SivoKi1", "SivoSpecial2", "SivoDamage4",
                            "sSivoTeleport"};
  // Centred means that the origin is exactly half the width: 50 for a width of 100. An odd width
  // can never pass with a whole-number origin.
  auto same = [](const SpriteInfo& s, const SpriteInfo& idle) {
    return s.originX * 2 == s.width && s.mask.left == idle.mask.left && s.mask.right == idle.mask.right &&
           s.mask.top == idle.mask.top && s.mask.bottom == idle.mask.bottom;
  };
  for (const char* n : form) EXPECT_TRUE(same(info(n), info("DakroLyrnIdle"))) << n;
  for (const char* n : opponent) EXPECT_TRUE(same(info(n), info("sSivoMove"))) << n;
}

}  // namespace
}  // namespace sky::stage05_test

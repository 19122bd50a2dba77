// Stage 7's sprites: the frame counts its scripts rely on and fixed, centred
// fighter masks.
#include "stage07_fight.h"

namespace sky::stage07_test {
namespace {

// Looks the sprite up by name in the harness's assets; no room has to be running.
const SpriteInfo& info(const char* name) {
  const Assets& a = sky::testing::GameHarness::assets();
  return a.spriteInfo(a.sprite(name));
}

// Frames count from 0, so 14 frames end at 13 and leave one after frame 12.
TEST(Stage7Assets, TheOpponentsEntranceHasAFrame12ToJumpBackToBeforeItsLastFrame) {
  EXPECT_GE(info("sDakroEntrance").frames, 14);
  EXPECT_GE(info("sDakroEntrance").minFrames, 14);
}

TEST(Stage7Assets, EveryBlowHasMoreThanOneFrame) {
  for (const char* name : {"OrviCombo1Attack1", "OrviCombo1Attack4", "OrviCombo2Attack3", "sDakroCombo1",
                           "sDakroCombo4"})
    EXPECT_GE(info(name).minFrames, 2) << name;
}

// Fighters change sprite in mid-fight; with equal mask edges a change of pose can't by itself
// start or end a touch.
TEST(Stage7Assets, FighterMasksAreFixedAndCentredOnTheIdleOnes) {
  const char* form[] = {"OrviEntrance", "OrviLeft", "OrviGuard", "OrviSpecial3", "OrviSpecial9",
                        "OrviDamage5", "OrviCombo2Attack3"};
  const char* opponent[] = {"sDakroEntrance", "sDakroCombo4", "DakroLyrnKi", "DakroLyrnSpecial3",
                            "DakroLyrnDamage5"};
  // Doubling the origin avoids a division: a sprite 200 wide needs its origin at 100. This covers
  // the horizontal origin, while the mask is compared on all four edges.
  auto same = [](const SpriteInfo& s, const SpriteInfo& idle) {
    return s.originX * 2 == s.width && s.mask.left == idle.mask.left && s.mask.right == idle.mask.right &&
           s.mask.top == idle.mask.top && s.mask.bottom == idle.mask.bottom;
  };
  for (const char* n : form) EXPECT_TRUE(same(info(n), info("OrviIDLE"))) << n;
  for (const char* n : opponent) EXPECT_TRUE(same(info(n), info("DakroLyrnRight"))) << n;
}

}  // namespace
}  // namespace sky::stage07_test

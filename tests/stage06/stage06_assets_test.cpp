// Stage 6's sprites: the frame counts its scripts rely on and fixed, centred
// fighter masks.
#include <gtest/gtest.h>

#include "support/game_harness.h"

namespace sky::stage06_test {
namespace {

// The sprite data comes from the harness's assets directly, so these tests need no room.
const SpriteInfo& info(const char* name) {
  const Assets& a = sky::testing::GameHarness::assets();
  return a.spriteInfo(a.sprite(name));
}

TEST(Stage6Assets, TheOpponentsEntranceHasMoreThan12FramesToLoopFrom12) {
  // Frames count from 0, so looping back to frame 12 needs at least 13 of them.
  EXPECT_GT(info("QuellarEntrance").frames, 12);
  EXPECT_GE(info("QuellarEntrance").minFrames, 13);
}

TEST(Stage6Assets, EveryBlowHasMoreThanOneFrame) {
  for (const char* name : {"ZorvannCombo1Ataque1", "ZorvannCombo1Ataque4", "ZorvannCombo2Ataque3",
                           "sQuellarCombo1", "sQuellarCombo4"})
    EXPECT_GE(info(name).minFrames, 2) << name;
}

TEST(Stage6Assets, FighterMasksAreFixedAndCentredOnTheIdleOnes) {
  const char* form[] = {"ZorvannEntrance", "ZorvannLeft", "ZorvannGuard", "ZorvannSpecial7",
                        "ZorvannSpecial3", "ZorvannDamage5", "ZorvannCombo2Ataque3"};
  const char* opponent[] = {"QuellarEntrance", "sQuellarCombo4", "QuellarKi1", "QuellarSpecial3",
                            "QuellarDamage5"};
  // Doubling originX tests for the centre without a division: 50 fits a width of 100. All four
  // mask edges must equal the idle sprite's, so that a change of pose does not shift what a
  // fighter touches and push it into a wall or out of a hit.
  auto same = [](const SpriteInfo& s, const SpriteInfo& idle) {
    return s.originX * 2 == s.width && s.mask.left == idle.mask.left && s.mask.right == idle.mask.right &&
           s.mask.top == idle.mask.top && s.mask.bottom == idle.mask.bottom;
  };
  for (const char* n : form) EXPECT_TRUE(same(info(n), info("ZorvannIDLE"))) << n;
  for (const char* n : opponent) EXPECT_TRUE(same(info(n), info("sQuellarMove"))) << n;
}

}  // namespace
}  // namespace sky::stage06_test

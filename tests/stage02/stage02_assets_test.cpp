// Stage 2's sprites: the frame counts its scripts rely on and fixed, centred
// fighter masks.
#include "stage02_support.h"

namespace stage02test {
namespace {

// The result refers into the harness's assets and not to a local copy, so callers can keep the
// reference.
const sky::SpriteInfo& info(const char* name) {
  const sky::Assets& a = GameHarness::assets();
  return a.spriteInfo(a.sprite(name));
}

// 13 frames have indices 0 to 12, the smallest count in which frame 11 still comes before the last
// one.
TEST(Stage2Assets, TheEntranceHasAFrame11ToJumpBackToBeforeItsLastFrame) {
  EXPECT_GE(info("imrelLyrEntrance").frames, 13);
  EXPECT_EQ(info("imrelLyrEntrance").minFrames, 13);
}

TEST(Stage2Assets, EveryBlowHasMoreThanOneFrame) {
  for (const char* name : {"imrelLyrCombo1Ataque1", "imrelLyrCombo1Ataque4", "imrelLyrCombo2Ataque3",
                           "sVeskRhenCombo1", "sVeskRhenCombo4"})
    EXPECT_GE(info(name).minFrames, 2) << name;
}

// A sample of both fighters' sprites, each compared with its owner's idle sprite. Equal masks keep
// the collision box from changing when a fighter switches pose.
TEST(Stage2Assets, FighterMasksAreFixedAndCentredOnTheIdleOnes) {
  const char* form[] = {"imrelLyrEntrance", "imrelLyrLeft", "imrelLyrGuard", "imrelLyrSpecial",
                        "imrelLyrSpecial3", "imrelLyrDamage5", "imrelLyrCombo2Ataque3"};
  const char* opponent[] = {"veskRhenEntrance", "sVeskRhenCombo4", "sveskKi", "veskSpecial5", "veskDamage5"};
  auto same = [](const sky::SpriteInfo& s, const sky::SpriteInfo& idle) {
    // Centred means the origin is at half the width, for example 100 in a sprite 200 wide. The
    // mask must then match the idle one on its four sides.
    return s.originX * 2 == s.width && s.mask.left == idle.mask.left && s.mask.right == idle.mask.right &&
           s.mask.top == idle.mask.top && s.mask.bottom == idle.mask.bottom;
  };
  for (const char* n : form) EXPECT_TRUE(same(info(n), info("imrelLyrIDLE"))) << n;
  for (const char* n : opponent) EXPECT_TRUE(same(info(n), info("sveskMove"))) << n;
}

}  // namespace
}  // namespace stage02test

// Every built stage's fighter sprites: the frames its scripts rely on, and
// fixed collision masks centred like the idle ones.
#include "stage_fight.h"

namespace skystages {
namespace {

class StageAssets : public ::testing::TestWithParam<StageProfile> {
 protected:
  const FormProfile& form() const { return GetParam().form; }
  const OpponentProfile& opponent() const { return GetParam().opponent; }
};

TEST_P(StageAssets, TheEntrancesHaveFramesToPlayThroughAndTheFramesTheyLoopBackTo) {
  EXPECT_GT(info(form().entranceSprite).frames, 1);
  EXPECT_GT(info(opponent().entranceSprite).frames, 1);
  // A negative loop frame means the entrance has none to check. Otherwise at least one frame must
  // follow it: loop frame 4 needs 6 frames, numbered 0 to 5.
  if (form().entranceLoopFrame >= 0) {  // before its last frame
    EXPECT_GE(info(form().entranceSprite).frames, form().entranceLoopFrame + 2);
    EXPECT_GE(info(form().entranceSprite).minFrames, form().entranceLoopFrame + 2);
  }
  // Here the loop frame may itself be the last one, so the bound is one lower than for the form:
  // loop frame 4 needs only 5 frames.
  if (opponent().entrance == OpponentEntrance::LoopsBack) {
    EXPECT_GT(info(opponent().entranceSprite).frames, opponent().entranceLoopFrame);
    EXPECT_GE(info(opponent().entranceSprite).minFrames, opponent().entranceLoopFrame + 1);
  }
  if (form().blastMark) {
    const sky::ObjectType* mark = sky::ObjectRegistry::global().byName(form().blastMark);
    // Stops the test on a missing object, since the next line dereferences the pointer.
    ASSERT_NE(mark, nullptr);
    EXPECT_GT(info(mark->spriteName.c_str()).frames, 1);
  }
}

TEST_P(StageAssets, EveryBlowHasOneFrameOrMoreIfItsBlowsAnimate) {
  for (const char* name : {form().attack[0], form().attack[3], form().kick[2], opponent().combo[0],
                           opponent().combo[3]})
    EXPECT_GE(info(name).minFrames, GetParam().blowsAnimate ? 2 : 1) << name;
}

TEST_P(StageAssets, FighterMasksAreFixedAndCentredOnTheIdleOnes) {
  const char* forms[] = {form().entranceSprite, form().left,     form().guard, form().specialFire,
                         form().beamFire,       form().damage[4], form().kick[2]};
  // An opponent without a teleport sprite puts its move sprite in the list. That one is then
  // compared with itself, so only the centring check can fail for it.
  const char* opponents[] = {opponent().entranceSprite, opponent().combo[3], opponent().ki, opponent().fire,
                             opponent().damage[4], opponent().teleport ? opponent().teleport : opponent().move};
  // The origin is doubled instead of halving the width, so nothing is lost to integer rounding:
  // width 64 needs origin 32. The four mask edges must equal the idle sprite's exactly, but the
  // idle sprite's own centring is not tested here.
  auto same = [](const sky::SpriteInfo& s, const sky::SpriteInfo& idle) {
    return s.originX * 2 == s.width && s.mask.left == idle.mask.left && s.mask.right == idle.mask.right &&
           s.mask.top == idle.mask.top && s.mask.bottom == idle.mask.bottom;
  };
  for (const char* n : forms) EXPECT_TRUE(same(info(n), info(form().idle))) << n;
  for (const char* n : opponents) EXPECT_TRUE(same(info(n), info(opponent().move))) << n;
}

SKY_BUILT_STAGES(StageAssets);

}  // namespace
}  // namespace skystages

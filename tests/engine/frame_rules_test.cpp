// The frame rules: whether the animation passed a frame this step, and
// whether it is on its last frame, for frames summed from fractions as a
// fight sums them (never quite whole, and from odd starts).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/fixture.h"

namespace skytest {
namespace {

using FrameRulesTest = WorldTest;

constexpr int kStripFrames = 5;  // sStrip

// Each step an actor's handler writes the frames it passed (of the first
// five) into `seen`, then a space.
void writePasses(std::string& seen) {
  Actor::stepHook = [&seen](Actor& self) {
    for (int n = 0; n < kStripFrames; ++n)
      if (self.passedFrame(n)) seen += std::to_string(n);
    seen += ' ';
  };
}

// An animation that runs `warm` steps at one pace (a fraction summed from
// frame 0, as the state before leaves it), then `steps` steps at another:
// a whole number of `passes` over the sprite's five frames.
struct PassCase {
  const char* name;
  double before;
  int warm;
  double pace;
  int steps;
  int passes;
};

constexpr PassCase kPassCases[] = {
    {"a third from frame 0", 0, 1, 1.0 / 3, 30, 2},
    {"4/15 after a third summed to 4", 1.0 / 3, 12, 4.0 / 15, 75, 4},
    {"4/15 after a sixth summed to 11", 1.0 / 6, 66, 4.0 / 15, 75, 4},
    {"4/15 from 4/15 summed 19 times", 4.0 / 15, 19, 4.0 / 15, 75, 4},
    {"0.2 after 0.4 summed to 2.8", 0.4, 7, 0.2, 50, 2},
    {"0.4 after 1/15 summed 7 times", 1.0 / 15, 7, 0.4, 25, 2},
    {"1/15 after 0.2 summed 9 times", 0.2, 9, 1.0 / 15, 150, 2},
    {"a sixth after 4/15 summed 11 times", 4.0 / 15, 11, 1.0 / 6, 60, 2},
    {"2/15 after 11/30 summed 5 times", 11.0 / 30, 5, 2.0 / 15, 75, 2},
    {"11/30 after a third summed 4 times", 1.0 / 3, 4, 11.0 / 30, 150, 11},
    {"one frame after a sixth summed 5 times", 1.0 / 6, 5, 1, 10, 2},
};

// Whatever fraction the animation starts from, each frame is passed in
// exactly one step of every pass, and that step shows the frame or at most
// one step's pace beyond it.
TEST_F(FrameRulesTest, EachFrameIsPassedOnceAPassFromAnyStart) {
  for (const PassCase& c : kPassCases) {
    SCOPED_TRACE(c.name);
    resetFixture();
    Actor& a = make<Actor>("a");
    a.setSprite(spriteId("sStrip"));
    a.frameSpeed = c.before;
    int step = 0;
    int passed[kStripFrames] = {};
    Actor::stepHook = [&](Actor& self) {
      ++step;
      if (step == c.warm) self.frameSpeed = c.pace;
      if (step <= c.warm) return;
      for (int n = 0; n < kStripFrames; ++n) {
        if (!self.passedFrame(n)) continue;
        ++passed[n];
        double beyond = std::fmod(self.frame - n + kStripFrames, kStripFrames);
        if (beyond > kStripFrames - 1e-5) beyond -= kStripFrames;
        EXPECT_GT(beyond, -1e-5) << "frame " << n << " at " << self.frame;
        EXPECT_LT(beyond, c.pace) << "frame " << n << " at " << self.frame;
      }
    };
    steps(c.warm + c.steps);
    for (int n = 0; n < kStripFrames; ++n) EXPECT_EQ(passed[n], c.passes) << "frame " << n;
    a.destroy();
  }
}

TEST_F(FrameRulesTest, AFrameLeftBeyondTheCountByALongerSpriteStartsOverAtTheWrap) {
  Actor& a = make<Actor>("a");
  a.setSprite(spriteId("sStrip"));
  a.frameSpeed = 0.5;
  steps(9);  // 4.5 of sStrip's five frames
  a.setSprite(spriteId("sBox"));  // three: 4.5 is frame 1.5 of it
  a.frameSpeed = 1.0 / 3;
  std::string seen;
  writePasses(seen);
  steps(6);  // 4.5, 1.83, 2.17, 2.5, 2.83, 0.17
  EXPECT_EQ(seen, "  2   0 ");
}

// Frame 3 of sBox's three is frame 0 come round again: a rule waiting for
// frame 3 of a longer sprite shown next must not take it for that.
TEST_F(FrameRulesTest, AFrameBeyondTheSpritesCountIsNeverPassed) {
  Actor& a = make<Actor>("a");
  a.frameSpeed = 1;
  std::string seen;
  writePasses(seen);
  steps(4);  // 0, 1, 2, 0 of sBox
  EXPECT_EQ(seen, " 1 2 0 ");
}

// A sixth summed 18 times is 2.999999999999999: short of sBox's three
// frames, so no wrap, and frame 3 of the five-frame sprite shown next.
TEST_F(FrameRulesTest, AFrameSummedOntoTheCountWithoutAWrapIsThatFrameOfTheNextSprite) {
  Actor& a = make<Actor>("a");
  a.frameSpeed = 1.0 / 6;
  int step = 0;
  std::string seen;
  Actor::stepHook = [&](Actor& self) {
    if (++step == 19) self.setSprite(spriteId("sStrip"));
    if (step >= 19) seen += self.passedFrame(3) ? '3' : '.';
  };
  steps(25);
  EXPECT_EQ(seen, "3......");
}

TEST_F(FrameRulesTest, AFramePutInPlaceByCodeIsReachedOnce) {
  Actor& a = make<Actor>("a");
  a.setSprite(spriteId("sStrip"));
  a.frameSpeed = 0;
  a.frame = 2;
  std::string seen;
  writePasses(seen);
  steps(2);
  EXPECT_EQ(seen, "2  ");
}

TEST_F(FrameRulesTest, AStoppedOrBackwardAnimationPassesNoFrame) {
  for (double pace : {0.0, -0.5}) {
    SCOPED_TRACE(pace);
    resetFixture();
    Actor& a = make<Actor>("a");
    a.setSprite(spriteId("sStrip"));
    a.frame = 2.5;
    a.frameSpeed = pace;
    int passes = 0;
    Actor::stepHook = [&](Actor& self) {
      for (int n = 0; n < kStripFrames; ++n) passes += self.passedFrame(n);
    };
    steps(12);
    EXPECT_EQ(passes, 0);
    a.destroy();
  }
}

TEST_F(FrameRulesTest, TheLastFrameIsReachedWithinTheTolerance) {
  struct Case {
    double frame;
    bool last;
  };
  const Case cases[] = {{4, true}, {4 - 1e-12, true}, {4.9, true}, {3.99, false}, {0, false}};
  Plain& p = make<Plain>("p");
  p.setSprite(spriteId("sStrip"));
  for (const Case& c : cases) {
    p.frame = c.frame;
    EXPECT_EQ(p.atLastFrame(), c.last) << c.frame;
  }
  p.frameSpeed = 1.0 / 6;  // a sixth summed 24 times: 3.9999999999999982
  p.frame = 0;
  steps(24);
  EXPECT_LT(p.frame, 4);
  EXPECT_TRUE(p.atLastFrame());
}

}  // namespace
}  // namespace skytest

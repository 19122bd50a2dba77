// The pause overlay: opening, what waits while it is up, closing, and its picture.
#include "fight_support.h"

namespace skyfight {
namespace {

constexpr double kPauseKeyX = 600 + 48, kPauseKeyY = 32 + 48;  // inside the touch pause key
constexpr double kOpenSpotX = 640, kOpenSpotY = 250;           // on no touch key

class FightPause : public StageOneFight {
 protected:
  int overlays() const { return h.count("objControl"); }
  void tapScreen(double x = kOpenSpotX, double y = kOpenSpotY) {
    h.touchDown(7, x, y);
    h.step();
    h.touchUp(7);
    h.step();
  }
};

TEST_F(FightPause, KeyNineteenOpensOneOverlayThatDeactivatesEveryOtherInstance) {
  startFight();
  h.clearEvents();
  h.tap(sky::key::Pause);
  EXPECT_EQ(overlays(), 1);
  EXPECT_TRUE(h.sawEvent("pause_all"));
  for (sky::Instance* i : h.world().instances())
    if (i->objectName() != "objControl") {
      EXPECT_FALSE(i->isActive()) << i->objectName();
    }
  EXPECT_TRUE(h.first("objControl")->visible);
  EXPECT_EQ(h.canvas.liveSurfaces(), 1);
}

TEST_F(FightPause, EnterOpensItAndTheNextEnterClosesIt) {
  startFight();
  h.tap(sky::key::Enter);
  h.step(3);
  EXPECT_EQ(overlays(), 1);
  h.clearEvents();
  h.tap(sky::key::Enter);
  EXPECT_EQ(overlays(), 0);
  EXPECT_TRUE(h.sawEvent("resume_all"));
  EXPECT_EQ(h.canvas.liveSurfaces(), 0);
  for (sky::Instance* i : h.world().instances()) EXPECT_TRUE(i->isActive()) << i->objectName();
}

TEST_F(FightPause, KeyNineteenAndEnterInOneStepOpenOneOverlay) {
  startFight();
  h.down(sky::key::Pause);
  h.down(sky::key::Enter);
  h.step();
  EXPECT_EQ(overlays(), 1);
  EXPECT_EQ(h.canvas.liveSurfaces(), 1);
  h.step(2);
  EXPECT_EQ(overlays(), 1);
}

TEST_F(FightPause, TheTouchPauseKeyOpensItButIsNotTheTapThatClosesIt) {
  startFight();
  h.touchDown(1, kPauseKeyX, kPauseKeyY);
  h.step();
  EXPECT_EQ(overlays(), 1);
  h.step(5);  // still touching
  EXPECT_EQ(overlays(), 1);
  h.touchUp(1);
  h.step();
  EXPECT_EQ(overlays(), 1);
  h.touchDown(2, kOpenSpotX, kOpenSpotY);
  h.step();
  EXPECT_EQ(overlays(), 0);
}

TEST_F(FightPause, TheStartBannerWaitsAndItsPicturesComeBackOnResume) {
  h.step(20);
  double alpha = h.first("objStart1")->alpha;
  h.tap(sky::key::Pause);
  h.step(40);
  ASSERT_EQ(overlays(), 1);
  tapScreen();
  ASSERT_EQ(overlays(), 0);
  sky::Instance* banner = h.first("objStart1");
  ASSERT_NE(banner, nullptr);
  // The overlay opened before the banner's turn and it is back from the step
  // after the closing tap: only that step moved the fade.
  EXPECT_NEAR(banner->alpha, alpha - 0.02, 1e-9);
  EXPECT_EQ(h.count("objPad"), 1);
  EXPECT_EQ(h.count("objAtacar"), 1);
  EXPECT_EQ(player().state, 17);
  for (int k = 0; k < 200 && h.count("objStart1") == 1; ++k) h.step();
  EXPECT_EQ(h.count("objStart1"), 0);
  EXPECT_EQ(player().state, 18);
  EXPECT_EQ(opponent().state, 2);
}

TEST_F(FightPause, PausingDuringTheResultBannerDelaysTheReturnByThePause) {
  startFight();
  opponent().vida = 0;
  h.step();  // the banner appears
  h.step(100);
  h.tap(sky::key::Enter);  // the banner's timer counted once more before the overlay opened
  h.step(60);
  h.tap(sky::key::Enter);  // closes; the banner counts again from the next step
  h.clearEvents();
  h.step(150 - 101 - 1);
  EXPECT_FALSE(asked("Menu3"));
  h.step();
  EXPECT_TRUE(asked("Menu3"));
}

TEST_F(FightPause, TheExitKeyDoesNothingWhileItIsUpButLeavesWhenHeldAcrossTheClosingTap) {
  startFight();
  h.tap(sky::key::Pause);
  h.clearEvents();
  h.down(sky::key::Escape);
  h.step(3);
  EXPECT_FALSE(asked("Menu"));
  EXPECT_EQ(overlays(), 1);
  h.touchDown(3, kOpenSpotX, kOpenSpotY);
  h.step();
  EXPECT_EQ(overlays(), 0);
  EXPECT_FALSE(asked("Menu"));
  h.step();
  EXPECT_TRUE(asked("Menu"));
  EXPECT_EQ(h.countEvents("ads_show_interstitial"), 1);
}

TEST_F(FightPause, NothingMovesAndNoTimerCountsWhileItIsUp) {
  startFight();
  h.down(sky::key::D);
  h.step(2);
  double x = player().x;
  player().setTimer(0, 10);
  h.tap(sky::key::Enter);
  h.step(30);
  EXPECT_DOUBLE_EQ(player().x, x);   // the press opened it before the form's turn
  EXPECT_EQ(player().timer(0), 9);  // it counted in the step of the press only
  EXPECT_FALSE(asked("Menu3"));
}

TEST_F(FightPause, ASecondOverlayIsNeverMade) {
  startFight();
  h.tap(sky::key::Enter);
  h.world().create(h.objectIndex("objControl"), 0, 0);
  EXPECT_EQ(overlays(), 1);
  EXPECT_EQ(h.canvas.liveSurfaces(), 1);
}

// --- its picture ---------------------------------------------------------------

class FightPausePicture : public FightPause {
 protected:
  FightPausePicture() { h.world().setCanvas(log); }
  DrawLog log;
};

TEST_F(FightPausePicture, TheSnapshotHoldsTheOwnDrawsOfTheVisibleInstancesInCameraCoordinates) {
  startFight();
  log.calls.clear();
  h.down(sky::key::Pause);
  h.step();
  const sky::View& v = h.world().view();
  std::vector<DrawCall> snap = log.offScreen("sprite");
  ASSERT_EQ(snap.size(), 2u);  // the two fighters; walls, touch pictures and the rest add nothing
  EXPECT_DOUBLE_EQ(snap[0].sprite.x, opponent().x - v.left);
  EXPECT_DOUBLE_EQ(snap[0].sprite.y, opponent().y - v.top);
  EXPECT_DOUBLE_EQ(snap[1].sprite.x, player().x - v.left);
  EXPECT_DOUBLE_EQ(snap[1].sprite.y, player().y - v.top);
  EXPECT_DOUBLE_EQ(player().x, 1700);  // moved back after the snapshot
  EXPECT_EQ(log.target, -1);           // the screen is the target again
}

TEST_F(FightPausePicture, ShowsTheSnapshotUnderAHalfDarkVeilAndTheTwoTexts) {
  startFight();
  h.tap(sky::key::Pause);
  h.step();
  const sky::View& v = h.world().view();
  std::vector<DrawCall> surfaces = log.inFrame("surface");
  ASSERT_EQ(surfaces.size(), 1u);
  EXPECT_DOUBLE_EQ(surfaces[0].x1, v.left);
  EXPECT_DOUBLE_EQ(surfaces[0].y1, v.top);
  std::vector<DrawCall> rects = log.inFrame("rect");
  ASSERT_EQ(rects.size(), 1u);  // no HUD bars while it is up
  EXPECT_DOUBLE_EQ(rects[0].x1, v.left);
  EXPECT_DOUBLE_EQ(rects[0].y1, v.top);
  EXPECT_DOUBLE_EQ(rects[0].x2, v.left + v.width);
  EXPECT_DOUBLE_EQ(rects[0].y2, v.top + v.height);
  EXPECT_EQ(rects[0].color, 0u);
  EXPECT_DOUBLE_EQ(rects[0].alpha, 0.5);
  std::vector<DrawCall> texts = log.inFrame("text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "PAUSED");
  EXPECT_DOUBLE_EQ(texts[0].x1, 640);
  EXPECT_DOUBLE_EQ(texts[0].y1, 360);
  EXPECT_EQ(texts[1].text, "'Tap' to continue");
  EXPECT_DOUBLE_EQ(texts[1].x1, 640);
  EXPECT_DOUBLE_EQ(texts[1].y1, 390);
  for (const DrawCall& t : texts) {
    EXPECT_EQ(t.color, 16777215u);
    EXPECT_EQ(t.halign, sky::HAlign::Center);
    EXPECT_EQ(t.valign, sky::VAlign::Middle);
  }
  for (const DrawCall& c : log.inFrame("sprite"))  // every other instance is off: only the backdrop
    EXPECT_EQ(c.sprite.sprite, h.sprite("sFondoVesk1"));
}

TEST_F(FightPausePicture, ADiscardedSnapshotLeavesTheVeilAndTheTextsAndClosesCleanly) {
  startFight();
  h.tap(sky::key::Pause);
  log.dropSurfaces();
  h.step();
  EXPECT_TRUE(log.inFrame("surface").empty());
  EXPECT_EQ(log.inFrame("rect").size(), 1u);
  EXPECT_EQ(log.inFrame("text").size(), 2u);
  tapScreen();
  EXPECT_EQ(overlays(), 0);
  EXPECT_EQ(h.count("sPersonaje"), 1);
}

}  // namespace
}  // namespace skyfight

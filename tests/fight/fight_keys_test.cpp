// The fight's keys from every side: pause and exit together, the exit key in
// every state of the player form, and each touch key driving its action.
#include <gtest/gtest.h>

#include "asset_names.h"
#include "core/player_form.h"
#include "fight_support.h"

namespace skyfight {
namespace {

namespace key = sky::key;
using sky::core::PlayerForm;

// Drives a running stage-one fight through its keys and touch spots, then reads back the player
// form's state, speed and sprite, or the room reached. Most tests play the start banner out first,
// set up fighters, register presses on the harness and then step, since a press has its effect in
// the step that follows. The two parameterised suites build on this fixture and run one body over
// a table of states or touch keys.
class FightKeys : public StageOneFight {
 protected:
  // The cast is unchecked, so it relies on the room's sPersonaje being a PlayerForm. The lookup
  // runs again on each call and throws once the room holds no such object.
  PlayerForm& form() { return static_cast<PlayerForm&>(player()); }
  // Puts the opponent somewhere it leaves the form alone.
  void parkOpponent() {
    // Call this after startFight(): the end of the banner puts the opponent in state 2 and would
    // overwrite the 1 set here.
    opponent().state = 1;
    opponent().x = 3000;
    opponent().y = 300;
  }
};

TEST_F(FightKeys, PauseAndExitInOneStepLeaveNoSurfaceAndAnUnpausedMenuMusic) {
  startFight();
  // Both keys go down before the single step, so the pause and the exit compete within the same
  // step.
  h.down(key::Pause);
  h.down(key::Escape);
  h.step();
  EXPECT_EQ(h.world().roomName(), "Menu");
  EXPECT_EQ(h.canvas.liveSurfaces(), 0);
  sky::SoundId music = h.assets().sound(sky::asset::MusicaMenu);
  EXPECT_TRUE(h.world().audio().isPlaying(music));
  EXPECT_FALSE(h.world().audio().isPaused(music));
}

struct StateCase {
  const char* name;
  int state;
};
// GoogleTest finds this overload by argument lookup and prints the case's name on failure instead
// of its raw bytes.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class ExitInEveryState : public FightKeys, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ExitInEveryState, LeavesForTheTitleMenu) {
  startFight();
  parkOpponent();
  // Written straight into the field after the banner has ended, so the step with the exit key
  // begins in the state under test.
  form().state = GetParam().state;
  h.down(key::Escape);
  h.step();
  EXPECT_EQ(h.world().roomName(), "Menu") << GetParam().name;
  EXPECT_TRUE(h.sawEvent("ads_show_interstitial"));
}

// The last argument turns each name into the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(StageOne, ExitInEveryState,
                         ::testing::Values(StateCase{"Entrance", 17}, StateCase{"Normal", 18},
                                           StateCase{"Charge", 19}, StateCase{"Ki", 20},
                                           StateCase{"Attack1", 21}, StateCase{"Attack4", 24},
                                           StateCase{"Kick3", 27}, StateCase{"Damage", 28},
                                           StateCase{"Damage1", 29}, StateCase{"Dead", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightKeys, TheExitKeyLeavesDuringTheResultBanner) {
  startFight();
  parkOpponent();
  opponent().vida = 0;
  h.step();
  // Stops here unless the banner is already up; otherwise the exit below would only prove the
  // ordinary case.
  ASSERT_EQ(h.count("objEnd1"), 1);
  h.down(key::Escape);
  h.step();
  EXPECT_EQ(h.world().roomName(), "Menu");
}

// A touch at the centre of each virtual key, once the fight has started.
struct TouchCase {
  const char* name;
  double left, top, size;
  int state;        // the player state it leads to (-1: not checked)
  double hspeed, vspeed;
};
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class TouchKeyActions : public FightKeys, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchKeyActions, ActLikeTheirKeys) {
  const TouchCase& c = GetParam();
  startFight();
  parkOpponent();
  form().x = 1500;
  form().y = 1000;
  // Half the size added to the corner gives the centre: punch is touched at 1015 + 43.5 = 1058.5,
  // 522 + 43.5 = 565.5.
  h.touchDown(1, c.left + c.size / 2, c.top + c.size / 2);
  h.step();
  if (c.state >= 0) {
    EXPECT_EQ(form().state, c.state) << c.name;
  }
  EXPECT_DOUBLE_EQ(form().hspeed, c.hspeed) << c.name;
  EXPECT_DOUBLE_EQ(form().vspeed, c.vspeed) << c.name;
}

// Speeds are per axis and y grows downwards, so up expects -30. The four direction keys keep the
// form in state 18, while the action keys change the state and leave it at rest.
INSTANTIATE_TEST_SUITE_P(
    StageOne, TouchKeyActions,
    ::testing::Values(TouchCase{"punch", 1015, 522, 87, 21, 0, 0},
                      TouchCase{"kick", 1087, 437, 87, 25, 0, 0},
                      TouchCase{"charge", 1160, 522, 87, 19, 0, 0},
                      TouchCase{"blast", 1168, 328, 64, 20, 0, 0},
                      TouchCase{"up", 108, 432, 80, 18, 0, -30},
                      TouchCase{"left", 32, 508, 80, 18, -30, 0},
                      TouchCase{"right", 192, 508, 80, 18, 30, 0},
                      TouchCase{"down", 108, 592, 80, 18, 0, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightKeys, TheGuardKeyShowsTheGuard) {
  startFight();
  parkOpponent();
  h.touchDown(1, 1087 + 43, 610 + 43);
  h.step();
  EXPECT_EQ(h.spriteName(form()), "sPersonajeGuard");
}

TEST_F(FightKeys, TheSpecialAndBeamKeysStartTheirHolds) {
  const struct {
    double x, y;
    const char* pose;
  } holds[] = {{1073 + 32, 328 + 32, "sDakroDovSpecial1"}, {976 + 32, 328 + 32, "sPersonajeQoru"}};
  for (const auto& hold : holds) {
    // A new game for each hold, so the first one cannot carry over into the second. Both set
    // special to 1, and only the pose tells them apart.
    GameHarness fresh("StageVesk1");
    fresh.step(kBannerSteps);
    fresh.touchDown(1, hold.x, hold.y);
    fresh.step();
    auto* p = fresh.first<PlayerForm>("sPersonaje");
    EXPECT_EQ(p->special, 1) << hold.pose;
    EXPECT_EQ(fresh.spriteName(*p), hold.pose);
  }
}

TEST_F(FightKeys, ThePauseAndExitTouchKeysOpenTheOverlayAndLeave) {
  startFight();
  h.touchDown(1, 600 + 48, 32 + 48);
  h.step();
  EXPECT_EQ(h.count("objControl"), 1);
  // Each touch is lifted and stepped before the next, because the touch that opened the overlay
  // does not close it; a new one must.
  h.touchUp(1);
  h.step();
  h.touchDown(2, 640, 700);  // the closing tap
  h.step();
  EXPECT_EQ(h.count("objControl"), 0);
  h.touchUp(2);
  h.step();
  h.touchDown(3, 1193 + 32, 40 + 32);
  h.step();
  EXPECT_EQ(h.world().roomName(), "Menu");
}

TEST_F(FightKeys, TwoTouchesAtOnceFlyDiagonally) {
  startFight();
  parkOpponent();
  form().x = 1500;
  form().y = 1000;
  h.touchDown(1, 108 + 40, 432 + 40);  // up
  h.touchDown(2, 192 + 40, 508 + 40);  // right
  h.step();
  // Each axis keeps its full 30, so a diagonal is faster than a straight flight. Lifting the first
  // touch clears only the vertical part.
  EXPECT_DOUBLE_EQ(form().hspeed, 30);
  EXPECT_DOUBLE_EQ(form().vspeed, -30);
  h.touchUp(1);
  h.step();
  EXPECT_DOUBLE_EQ(form().hspeed, 30);
  EXPECT_DOUBLE_EQ(form().vspeed, 0);
}

}  // namespace
}  // namespace skyfight

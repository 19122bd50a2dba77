// The menu buttons: when each one acts, what it does, and its hover picture.
#include "menu_support.h"

namespace skymenu {
namespace {

TEST(MenuButtons, PlayActsOnReleaseOnly) {
  GameHarness h("Menu");
  pressAt(h, spotOf(h, "objBoton1"));
  // Twenty held steps over the button must change nothing, which sets Play apart from the buttons
  // in kHeldButtons.
  h.step(20);
  EXPECT_EQ(h.world().roomName(), "Menu");
  release(h);
  EXPECT_EQ(h.world().roomName(), "Menu3");
}

TEST(MenuButtons, PlayActsOnAReleaseOverItWhereverThePressBegan) {
  GameHarness h("Menu");
  Spot play = spotOf(h, "objBoton1");
  pressAt(h, kEmptySpot);
  moveTo(h, play);
  EXPECT_EQ(h.world().roomName(), "Menu");
  release(h);
  EXPECT_EQ(h.world().roomName(), "Menu3");
}

TEST(MenuButtons, PlayDoesNothingWhenThePressSlidesOffBeforeTheRelease) {
  GameHarness h("Menu");
  pressAt(h, spotOf(h, "objBoton1"));
  moveTo(h, kEmptySpot);
  release(h);
  // Five further steps leave time for a late room change to show.
  h.step(5);
  EXPECT_EQ(h.world().roomName(), "Menu");
}

// One press crosses two rooms. objBoton4 acts while held and leads from Menu3 to Menu with the
// pointer still down; letting go over objBoton1 then counts as a release over Play, which leads
// back to Menu3. It follows from Play not caring where a press began.
TEST(MenuButtons, APressBegunInTheStageSelectAndReleasedOverPlaySendsTheGameBack) {
  GameHarness h("Menu3");
  pressAt(h, spotOf(h, "objBoton4"));
  ASSERT_EQ(h.world().roomName(), "Menu");
  moveTo(h, spotOf(h, "objBoton1"));
  release(h);
  EXPECT_EQ(h.world().roomName(), "Menu3");
}

// Buttons that act in every step in which the pointer's button is down over them.
struct HeldButton {
  const char* room;
  const char* button;
  const char* goesTo;  // "" : ends the game
};
// One row for each button and the room it stands in. Several tests below run through the whole
// table, so a row added here is checked for a first-step press, a slide, a quick tap and a tap
// elsewhere.
const HeldButton kHeldButtons[] = {{"Menu", "objBoton7", "Menu3"},   {"Menu", "objBoton3", "Credits"},
                                   {"Menu", "objBoton2", ""},       {"Menu3", "objBoton4", "Menu"},
                                   {"Menu3", "objBoton10", "Menu"}, {"Credits", "objBoton11", "Menu"}};

TEST(MenuButtons, HeldButtonsActInTheFirstStepOfAPress) {
  for (const auto& b : kHeldButtons) {
    // A button here may change the room or end the game, so each row needs a new game.
    GameHarness h(b.room);
    h.touchDown(0, spotOf(h, b.button).x, spotOf(h, b.button).y);
    h.step();
    // An empty goesTo has the terminating zero as its first character, so the test is false just
    // for the row that ends the game.
    if (*b.goesTo) {
      EXPECT_EQ(h.world().roomName(), b.goesTo) << b.button;
      EXPECT_FALSE(h.world().ended()) << b.button;
    } else {
      EXPECT_TRUE(h.world().ended()) << b.button;
      // Ending the game is not a room change: the room name stays as it was.
      EXPECT_EQ(h.world().roomName(), b.room);
    }
  }
}

TEST(MenuButtons, HeldButtonsActWhenAPressSlidesOntoThem) {
  for (const auto& b : kHeldButtons) {
    GameHarness h(b.room);
    Spot target = spotOf(h, b.button);
    pressAt(h, kEmptySpot);
    // If the empty spot were covered by a button, the room could change before the slide, and the
    // check after it would prove nothing.
    ASSERT_EQ(h.world().roomName(), b.room) << b.button;
    moveTo(h, target);
    if (*b.goesTo)
      EXPECT_EQ(h.world().roomName(), b.goesTo) << b.button;
    else
      EXPECT_TRUE(h.world().ended()) << b.button;
  }
}

// A quick click or a touchpad tap: pressed and let go between two steps.
TEST(MenuButtons, HeldButtonsActOnAPressLetGoBeforeItsFirstStep) {
  for (const auto& b : kHeldButtons) {
    GameHarness h(b.room);
    tapAt(h, spotOf(h, b.button));
    if (*b.goesTo) {
      EXPECT_EQ(h.world().roomName(), b.goesTo) << b.button;
      EXPECT_FALSE(h.world().ended()) << b.button;
    } else {
      EXPECT_TRUE(h.world().ended()) << b.button;
    }
  }
}

TEST(MenuButtons, AQuickClickActsOnceAndLeavesNothingHeld) {
  GameHarness h("Menu");
  tapAt(h, spotOf(h, "objBoton7"));
  ASSERT_EQ(h.world().roomName(), "Menu3");
  // Cleared after the tap has changed the room, so the check at the end sees only what the next
  // five steps log.
  h.clearEvents();
  h.step(5);
  EXPECT_FALSE(h.world().input().pointerHeld());
  EXPECT_EQ(h.world().roomName(), "Menu3");
  // GoogleTest evaluates the streamed message only when the check fails, that is when the list has
  // an entry, so front() is not called on an empty list.
  EXPECT_TRUE(h.events().empty()) << h.events().front();
}

TEST(MenuButtons, AQuickClickOnPlayStillActsOnItsRelease) {
  GameHarness h("Menu");
  tapAt(h, spotOf(h, "objBoton1"));
  EXPECT_EQ(h.world().roomName(), "Menu3");
}

TEST(MenuButtons, AQuickClickAwayFromAHeldButtonDoesNothing) {
  for (const auto& b : kHeldButtons) {
    GameHarness h(b.room);
    h.clearEvents();
    tapAt(h, kEmptySpot);
    h.step(3);
    EXPECT_EQ(h.world().roomName(), b.room) << b.button;
    EXPECT_FALSE(h.world().ended()) << b.button;
  }
}

TEST(MenuButtons, APressAwayFromEveryButtonDoesNothing) {
  for (const char* room : {"Menu", "Menu3", "Credits"}) {
    GameHarness h(room);
    // Starting the game may log events of its own, the room's among them; they are dropped so that
    // the checks below concern the press alone.
    h.clearEvents();
    pressAt(h, kEmptySpot);
    h.step(10);
    release(h);
    EXPECT_EQ(h.world().roomName(), room);
    EXPECT_FALSE(h.world().ended());
    // The name alone would not reveal a restart of the same room; a logged room event would.
    EXPECT_FALSE(h.sawEvent(std::string("room ") + room)) << room;
  }
}

// A button with the names of its two pictures. The test of buttons without a hover picture leaves
// hover empty and does not read it.
struct HoverCase {
  const char* room;
  const char* button;
  const char* normal;
  const char* hover;
};

// The pointer is brought over a button without making it act: by the mouse
// moving there with no button down for the buttons that act while held, by a
// held press for those that act on release.
void pointAt(GameHarness& h, const char* button, bool actsOnRelease) {
  if (actsOnRelease)
    pressAt(h, spotOf(h, button));
  else
    hoverAt(h, spotOf(h, button));
}

TEST(MenuButtons, ThePictureTurnsToTheHoverPictureWhileThePointerIsOverTheButton) {
  struct Case {
    HoverCase button;
    bool actsOnRelease;
  };
  // The flag picks how the pointer is brought there. Buttons marked true can be pressed without
  // acting until the release; the others are hovered, since a press on objBoton2, for example,
  // would end the game.
  const Case cases[] = {{{"Menu", "objBoton1", "sBoton1", "sBoton1Hover"}, true},
                        {{"Menu", "objBoton2", "sBoton2", "sBoton2Hover"}, false},
                        {{"Menu", "objBoton3", "sBoton3", "sBoton3Hover"}, false},
                        {{"Menu", "objBoton5", "sBoton5", "sBoton5Hover"}, false},
                        {{"Menu3", "objBoton6", "sBoton6", "sBoton6Hover"}, false},
                        {{"Menu", "objBoton7", "sBoton7", "sBoton7Hover"}, false},
                        {{"Menu3", "objBoton8", "sBoton8", "sBoton8Hover"}, true},
                        {{"Menu3", "objBoton9", "sBoton9", "sBoton9Hover"}, true}};
  for (const auto& [c, actsOnRelease] : cases) {
    GameHarness h(c.room);
    sky::Instance* button = h.first(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    hoverAt(h, kEmptySpot);
    EXPECT_EQ(h.spriteName(*button), c.normal);
    pointAt(h, c.button, actsOnRelease);
    // The instance found earlier is read again below, so the room must still be the one it was
    // found in.
    ASSERT_EQ(h.world().roomName(), c.room) << c.button;
    EXPECT_EQ(h.spriteName(*button), c.hover) << c.button;
    h.step(5);
    EXPECT_EQ(h.spriteName(*button), c.hover) << c.button << ": the pointer stays where it was";
    // The pointer leaves the way it came: the held press slides off without a release, so nothing
    // acts, and the mouse moves off with no button down.
    if (actsOnRelease) moveTo(h, kEmptySpot); else hoverAt(h, kEmptySpot);
    EXPECT_EQ(h.spriteName(*button), c.normal) << c.button;
  }
}

TEST(MenuButtons, TheHoverOnlyPicturesDoNothingElse) {
  const HoverCase cases[] = {{"Menu", "objBoton5", "sBoton5", "sBoton5Hover"},
                             {"Menu3", "objBoton6", "sBoton6", "sBoton6Hover"}};
  for (const auto& c : cases) {
    GameHarness h(c.room);
    h.clearEvents();
    pressAt(h, spotOf(h, c.button));
    EXPECT_EQ(h.spriteName(*h.first(c.button)), c.hover);
    // Thirty held steps and then a release cover both ways in which the other buttons act.
    h.step(30);
    release(h);
    EXPECT_EQ(h.world().roomName(), c.room);
    EXPECT_FALSE(h.world().ended());
    EXPECT_TRUE(h.events().empty()) << c.button << " logged " << h.events().front();
  }
}

TEST(MenuButtons, ButtonsWithoutAHoverPictureKeepTheirPicture) {
  const HoverCase cases[] = {{"Menu3", "objBoton4", "sBoton4", ""},
                             {"Menu3", "objBoton10", "sBoton10", ""},
                             {"Credits", "objBoton11", "sBoton11", ""}};
  for (const auto& c : cases) {
    GameHarness h(c.room);
    EXPECT_EQ(h.spriteName(*h.first(c.button)), c.normal);
    // Hovered without a press, since these three change the room as soon as the pointer is down
    // over them.
    hoverAt(h, spotOf(h, c.button));
    EXPECT_EQ(h.spriteName(*h.first(c.button)), c.normal);
  }
}

}  // namespace
}  // namespace skymenu

// The menu rooms: where the game starts, the menu music, the advertising
// service's start and full screen.
#include "app/options.h"
#include "menu_support.h"

namespace skymenu {
namespace {

// Reads the default of a freshly made Options; no game is run.
TEST(MenuRooms, TheGameStartsInMenu) { EXPECT_EQ(sky::app::Options{}.room, "Menu"); }

TEST(MenuRooms, MenuStartsTheMusicAndTheAdvertisingServiceOnceInFullScreen) {
  GameHarness h("Menu");
  EXPECT_TRUE(h.system.fullscreen());
  EXPECT_EQ(h.ads.calls, std::vector<std::string>{"init test-app-id"});
  EXPECT_EQ(h.countEvents("stop_all"), 1);
  EXPECT_EQ(h.countEvents("loop MusicaMenu"), 1);
  EXPECT_TRUE(playing(h, "MusicaMenu"));
  // The counts are taken again after sixty steps, so work repeated in every step of the room would
  // show.
  h.step(60);
  EXPECT_EQ(h.ads.calls.size(), 1u);
  EXPECT_EQ(h.countEvents("loop MusicaMenu"), 1);
}

TEST(MenuRooms, GoingToMenu3AndBackKeepsTheMusicAndTheServiceButSetsFullScreenAgain) {
  GameHarness h("Menu");
  clickOn(h, "objBoton7");
  ASSERT_EQ(h.world().roomName(), "Menu3");
  // Turned off by hand so that the check after the return proves Menu sets it anew, not merely
  // that it was never lost.
  h.system.setFullscreen(false);
  clickOn(h, "objBoton4");
  ASSERT_EQ(h.world().roomName(), "Menu");
  EXPECT_TRUE(h.system.fullscreen());
  // The service and the music go together: one init and one loop while the music plays on, two of
  // each after Credits has stopped it.
  EXPECT_EQ(h.ads.calls, std::vector<std::string>{"init test-app-id"});
  EXPECT_EQ(h.countEvents("loop MusicaMenu"), 1);
  EXPECT_EQ(h.countEvents("stop_all"), 1);
  EXPECT_TRUE(playing(h, "MusicaMenu"));
}

TEST(MenuRooms, Menu3EnteredInSilenceLoopsTheMenuMusicWithoutTheService) {
  GameHarness h("StageVesk1");
  // Silence is made before the room change, so Menu3 is entered with no menu music to keep.
  h.world().audio().stopAll();
  h.clearEvents();
  h.world().gotoRoom("Menu3");
  h.step();
  EXPECT_EQ(h.world().roomName(), "Menu3");
  EXPECT_TRUE(playing(h, "MusicaMenu"));
  EXPECT_EQ(h.countEvents("loop MusicaMenu"), 1);
  EXPECT_TRUE(h.ads.calls.empty());
  EXPECT_FALSE(h.system.fullscreen());
}

TEST(MenuRooms, CreditsStopOnlyTheMenuMusicAndMenuStartsItAnewAfterwards) {
  GameHarness h("Menu");
  // A second sound tells the two kinds of stop apart: it survives Credits, which stops just the
  // menu music, but not the return to Menu, which finds that music silent and stops everything.
  h.world().audio().play(h.assets().sound("sPunch"), 0, true);
  clickOn(h, "objBoton3");
  ASSERT_EQ(h.world().roomName(), "Credits");
  EXPECT_FALSE(playing(h, "MusicaMenu"));
  EXPECT_TRUE(playing(h, "MusicaCreditos"));
  EXPECT_TRUE(playing(h, "sPunch"));
  EXPECT_EQ(h.countEvents("loop MusicaCreditos"), 1);

  clickOn(h, "objBoton11");
  ASSERT_EQ(h.world().roomName(), "Menu");
  EXPECT_FALSE(playing(h, "MusicaCreditos"));
  EXPECT_FALSE(playing(h, "sPunch"));
  EXPECT_TRUE(playing(h, "MusicaMenu"));
  // The events are not cleared in this test, so the two are the loop at the start and the one
  // after Credits.
  EXPECT_EQ(h.countEvents("loop MusicaMenu"), 2);
  EXPECT_EQ(h.ads.calls, (std::vector<std::string>{"init test-app-id", "init test-app-id"}));
}

TEST(MenuRooms, AFightLeftByTheExitKeyStartsTheServiceAgainInMenu) {
  GameHarness h("StageVesk1");
  h.down(sky::key::Escape);
  h.step();
  h.up(sky::key::Escape);
  h.step();
  ASSERT_EQ(h.world().roomName(), "Menu");
  EXPECT_TRUE(playing(h, "MusicaMenu"));
  // The order matters in this comparison: the advert is shown on leaving the fight, before Menu
  // starts the service.
  EXPECT_EQ(h.ads.calls, (std::vector<std::string>{"show", "init test-app-id"}));
}

// A press held across a room change never lands on a button that acts while
// held in the next room: after the change the game stays where it went.
struct HeldAcross {
  const char* from;
  const char* button;
  const char* to;
};

TEST(MenuRooms, APressHeldAcrossARoomChangeGoesNoFurther) {
  const HeldAcross cases[] = {{"Menu", "objBoton7", "Menu3"},  {"Menu", "objBoton3", "Credits"},
                              {"Menu3", "objBoton4", "Menu"},  {"Menu3", "objBoton10", "Menu"},
                              {"Credits", "objBoton11", "Menu"}, {"Menu3", "objMisiones", "StageVesk1"}};
  for (const auto& c : cases) {
    GameHarness h(c.from);
    // Only Menu3 has a carousel; elsewhere first() gives null and the line does nothing. The card
    // is set to sRender4 so that pressing it leads to StageVesk1, as the last row expects.
    if (sky::Instance* carousel = h.first("objMisiones")) carousel->sprite = h.sprite("sRender4");
    pressAt(h, spotOf(h, c.button));
    h.step(30);
    EXPECT_EQ(h.world().roomName(), c.to) << c.button << " held from " << c.from;
    EXPECT_FALSE(h.world().ended()) << c.button;
    // Exactly one entry rules out a round trip: going from Menu3 to Menu, back and to Menu again
    // would end in the right room but log it twice.
    EXPECT_EQ(h.countEvents("room " + std::string(c.to)), 1) << c.button;
  }
}

TEST(MenuRooms, ATouchKeyHeldWhenAFightReturnsToMenu3PressesNothingThere) {
  // Centres of the fight's touch keys (direction cross, blows, specials, pause).
  const Spot keys[] = {{148, 472}, {72, 548},  {232, 548}, {148, 632}, {1058, 565}, {1130, 480},
                       {1203, 565}, {1130, 653}, {648, 80}, {1200, 360}, {1105, 360}, {1008, 360}};
  for (Spot k : keys) {
    GameHarness h("StageVesk1");
    h.touchDown(0, k.x, k.y);
    // No step runs between the touch and the room change, so the finger is already down when Menu3
    // runs its first step.
    h.world().gotoRoom("Menu3");
    h.step();
    ASSERT_EQ(h.world().roomName(), "Menu3");
    h.step(30);
    EXPECT_EQ(h.world().roomName(), "Menu3") << k.x << "," << k.y;
    EXPECT_EQ(h.count("objMisiones"), 1);
  }
}

}  // namespace
}  // namespace skymenu

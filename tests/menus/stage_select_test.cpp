// The stage select: the carousel of eighteen stage cards, its arrows and the
// card press that starts a fight.
#include "engine/canvas.h"
#include "menu_support.h"

namespace skymenu {
namespace {

// The cards in carousel order and the arena room each starts ("" for none).
struct Card {
  const char* card;
  const char* room;
};
// A card's index is the number of clicks on the next arrow that reach it from the start: sRender4
// is at index 3. The numbers in the names skip 12 and 14, so they stop following the index after
// sRender11; sRender13 is at index 11 and sRender20 at 17.
const Card kCards[] = {
    {"sRender1", "StageMordu3"},   {"sRender2", "StageCalvex"}, {"sRender3", "StageSivo"},
    {"sRender4", "StageVesk1"},    {"sRender5", "StageVesk2"},  {"sRender6", "StageQuellar"},
    {"sRender7", "StageQuellar2"}, {"sRender8", "StageOrvi"},   {"sRender9", "StageBrakka"},
    {"sRender10", "StageYaska"},   {"sRender11", "StageTyrra"}, {"sRender13", "StageObrax"},
    {"sRender15", "StageHugrak"},  {"sRender16", "StageZorvan"}, {"sRender17", "StagePellan"},
    {"sRender18", "StageVaun"},    {"sRender19", "StageObrax2"}, {"sRender20", ""}};

// Each test gets a game of its own, started in Menu3. The arrows are worked by whole clicks, a
// press step and a release step, and the card is read back from the carousel's current sprite, so
// the tests see what a player would.
class MenuStageSelect : public ::testing::Test {
 protected:
  MenuStageSelect() : h("Menu3") {}
  // Looks the carousel up anew at each call and uses it without a null check, so call it only in a
  // room that has one.
  std::string card() { return h.spriteName(*h.first("objMisiones")); }
  void next() { clickOn(h, "objBoton9"); }
  void previous() { clickOn(h, "objBoton8"); }
  GameHarness h;
};

TEST_F(MenuStageSelect, TheCarouselAndItsArrowsAreInMenu3AndStartOnTheFirstCard) {
  EXPECT_EQ(h.count("objMisiones"), 1);
  EXPECT_EQ(h.count("objBoton8"), 1);
  EXPECT_EQ(h.count("objBoton9"), 1);
  EXPECT_EQ(card(), "sRender1");
}

TEST_F(MenuStageSelect, NextWalksEveryCardInOrderAndStopsOnTheLast) {
  // Starts at 1 because the card at index 0 is already showing; seventeen clicks reach the last
  // one.
  for (std::size_t i = 1; i < std::size(kCards); ++i) {
    next();
    EXPECT_EQ(card(), kCards[i].card) << "release " << i;
  }
  // Two clicks beyond the end must neither wrap round to the first card nor leave the room.
  next();
  next();
  EXPECT_EQ(card(), "sRender20");
  EXPECT_EQ(h.world().roomName(), "Menu3");
}

TEST_F(MenuStageSelect, PreviousWalksBackTheSameWayAndStopsOnTheFirst) {
  for (int i = 0; i < 17; ++i) next();
  ASSERT_EQ(card(), "sRender20");
  // Begins at 18 - 2 = 16, sRender19, the card before the last. The index is signed because the
  // loop ends by going below zero, which an unsigned one cannot do.
  for (int i = static_cast<int>(std::size(kCards)) - 2; i >= 0; --i) {
    previous();
    EXPECT_EQ(card(), kCards[i].card);
  }
  previous();
  EXPECT_EQ(card(), "sRender1");
}

TEST_F(MenuStageSelect, AnArrowHeldDownStepsOnceOnItsRelease) {
  pressAt(h, spotOf(h, "objBoton9"));
  // An arrow that repeated while held would have moved on many times in 45 steps.
  h.step(45);
  EXPECT_EQ(card(), "sRender1");
  release(h);
  EXPECT_EQ(card(), "sRender2");
  h.step(10);
  EXPECT_EQ(card(), "sRender2");
}

TEST_F(MenuStageSelect, AnArrowStepsOnAReleaseOverItOfAPressBegunElsewhere) {
  pressAt(h, kEmptySpot);
  moveTo(h, spotOf(h, "objBoton9"));
  release(h);
  EXPECT_EQ(card(), "sRender2");
}

TEST_F(MenuStageSelect, ThePressOnTheStageOneCardStartsItWithAllSoundStopped) {
  for (int i = 0; i < 3; ++i) next();
  ASSERT_EQ(card(), "sRender4");
  ASSERT_TRUE(playing(h, "MusicaMenu"));
  h.clearEvents();
  h.touchDown(0, spotOf(h, "objMisiones").x, spotOf(h, "objMisiones").y);
  h.step();
  EXPECT_EQ(h.world().roomName(), "StageVesk1");
  EXPECT_TRUE(h.sawEvent("stop_all"));
  EXPECT_FALSE(playing(h, "MusicaMenu"));
  // Not just the menu music: no voice at all may be left once the press step is over.
  EXPECT_EQ(h.world().audio().voiceCount(), 0);
}

TEST_F(MenuStageSelect, AQuickClickOnTheCardStartsItsStage) {
  for (int i = 0; i < 3; ++i) next();
  ASSERT_EQ(card(), "sRender4");
  tapAt(h, spotOf(h, "objMisiones"));
  EXPECT_EQ(h.world().roomName(), "StageVesk1");
}

TEST_F(MenuStageSelect, AQuickClickOnAnArrowStepsOneCard) {
  tapAt(h, spotOf(h, "objBoton9"));
  EXPECT_EQ(card(), "sRender2");
  h.step(5);
  EXPECT_EQ(card(), "sRender2");
}

TEST_F(MenuStageSelect, TheLastCardStartsNothingAndTheMusicGoesOn) {
  // Seventeen clicks lead from the first of eighteen cards to the last.
  for (int i = 0; i < 17; ++i) next();
  ASSERT_EQ(card(), "sRender20");
  h.clearEvents();
  pressAt(h, spotOf(h, "objMisiones"));
  // Holding on for thirty steps shows that the card does not act later in the press either.
  h.step(30);
  release(h);
  EXPECT_EQ(h.world().roomName(), "Menu3");
  EXPECT_TRUE(playing(h, "MusicaMenu"));
  EXPECT_FALSE(h.sawEvent("stop_all"));
  EXPECT_EQ(card(), "sRender20");
}

TEST_F(MenuStageSelect, EveryCardButTheLastStartsItsStage) {
  for (const Card& c : kCards) {
    // A press that works leaves Menu3, so each card is tried in its own game instead of the
    // fixture's.
    GameHarness g("Menu3");
    // The sprite is set directly instead of clicking through the carousel; the test relies on the
    // press going by the card that is showing.
    g.first("objMisiones")->sprite = g.sprite(c.card);
    g.clearEvents();
    pressAt(g, spotOf(g, "objMisiones"));
    if (*c.room) {
      EXPECT_EQ(g.world().roomName(), c.room) << c.card;
      EXPECT_TRUE(g.sawEvent("stop_all")) << c.card;
    } else {
      EXPECT_EQ(g.world().roomName(), "Menu3") << c.card;
      EXPECT_TRUE(playing(g, "MusicaMenu")) << c.card;
      EXPECT_FALSE(g.sawEvent("stop_all")) << c.card;
    }
  }
}

// Records the sprites and texts drawn in a frame.
class DrawLog : public sky::NullCanvas {
 public:
  // Emptying both lists here leaves just the latest frame after a step; otherwise the bands of
  // earlier cards would be counted with the present one.
  void beginFrame(int, int, sky::Color) override {
    sprites.clear();
    texts.clear();
  }
  void sprite(const sky::SpriteDraw& d) override { sprites.push_back(d); }
  void text(double, double, const std::string& t, sky::FontId, sky::Color, double, sky::HAlign,
            sky::VAlign) override {
    texts.push_back(t);
  }
  // Counts how often the sprite was drawn in the recorded frame; each comparison adds 0 or 1.
  int drawsOf(sky::SpriteId id) const {
    int n = 0;
    for (const auto& d : sprites) n += d.sprite == id;
    return n;
  }
  std::vector<sky::SpriteDraw> sprites;
  std::vector<std::string> texts;
};

TEST_F(MenuStageSelect, ACardThatStartsAStageSaysSoAcrossItsBottom) {
  DrawLog log;
  h.world().setCanvas(log);
  const sky::SpriteId band = h.sprite("sPressToFight");
  for (const Card& c : kCards) {
    h.first("objMisiones")->sprite = h.sprite(c.card);
    h.step();
    // True when the room name is not empty, thus for each card but the last.
    const bool starts = *c.room;
    ASSERT_EQ(log.drawsOf(band), starts ? 1 : 0) << c.card;
    if (!starts) continue;
    sky::Instance& card = *h.first("objMisiones");
    for (const auto& d : log.sprites) {
      if (d.sprite != band) continue;
      EXPECT_DOUBLE_EQ(d.x, card.x) << c.card;
      // Inside the card's lower half, so a press on the band is a press on the card.
      EXPECT_GT(d.y, card.y) << c.card;
      EXPECT_LT(d.y, card.bbox().bottom) << c.card;
      // Asks the world itself whether the band's position hits the carousel, which the bounds
      // above only suggest.
      EXPECT_TRUE(h.world().positionMeeting(d.x, d.y, card.object())) << c.card;
    }
    // The call to fight must come from the band picture alone, with no text drawn over the card.
    EXPECT_TRUE(log.texts.empty()) << c.card << " says " << log.texts.front();
  }
  // The fixture's game outlives the local log, so the world gets its own canvas back before the
  // log is destroyed.
  h.world().setCanvas(h.canvas);
}

TEST_F(MenuStageSelect, APressOnTheCallBandStartsTheStage) {
  DrawLog log;
  h.world().setCanvas(log);
  for (int i = 0; i < 3; ++i) next();
  // One more step draws a frame with the fourth card in place, and the log then holds that frame.
  h.step();
  // Stays negative if no band was drawn, which the assertion below catches before the value is
  // used as a place to tap.
  double bandY = -1;
  for (const auto& d : log.sprites)
    if (d.sprite == h.sprite("sPressToFight")) bandY = d.y;
  ASSERT_GT(bandY, 0);
  h.world().setCanvas(h.canvas);
  tapAt(h, {spotOf(h, "objMisiones").x, bandY});
  EXPECT_EQ(h.world().roomName(), "StageVesk1");
}

TEST_F(MenuStageSelect, AfterAFightTheStageSelectShowsTheFirstCardAgain) {
  for (int i = 0; i < 3; ++i) next();
  pressAt(h, spotOf(h, "objMisiones"));
  release(h);
  ASSERT_EQ(h.world().roomName(), "StageVesk1");
  // Entering the room again must begin at sRender1: the choice of sRender4 made before the fight
  // is not carried over.
  h.world().gotoRoom("Menu3");
  h.step();
  ASSERT_EQ(h.world().roomName(), "Menu3");
  EXPECT_TRUE(playing(h, "MusicaMenu"));
  EXPECT_EQ(card(), "sRender1");
}

}  // namespace
}  // namespace skymenu

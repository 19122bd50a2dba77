// The credits room: the text, its shadow and the roll up the screen.
#include <SDL_ttf.h>

#include "engine/canvas.h"
#include "menu_support.h"
#include "menus/credits_roll.h"

namespace skymenu {
namespace {

// Splits the credits at '#', their line break. A line is stored only when its '#' is reached, so
// "a##b#" gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '#') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // Text after the last '#' would be missing from the result, so a leftover fails the test that
  // called this.
  EXPECT_EQ(line, "") << "the text ends with a line break";
  return lines;
}

TEST(MenuCredits, TheTextHasTwentyEightLinesInItsSections) {
  std::vector<std::string> lines = linesOf(sky::menus::creditsText());
  // Stops the test on a wrong count, since the loop and the headings below index up to lines[27].
  ASSERT_EQ(lines.size(), 28u);
  // 1-based: an empty line, seven notices, two empty lines, then heading,
  // empty, names with empty lines between, for the three sections; an empty line ends it.
  const std::vector<int> empty = {1, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28};
  for (int n = 1; n <= 28; ++n) {
    bool shouldBeEmpty = std::find(empty.begin(), empty.end(), n) != empty.end();
    EXPECT_EQ(lines[n - 1].empty(), shouldBeEmpty) << "line " << n << ": " << lines[n - 1];
  }
  EXPECT_EQ(lines[10], "GAME DESIGN AND PROGRAMMING");
  EXPECT_EQ(lines[14], "SPRITES");
  EXPECT_EQ(lines[24], "MUSIC");
}

TEST(MenuCredits, TheTextCreditsTheLibrariesTheGameIsBuiltWith) {
  const std::string& text = sky::menus::creditsText();
  for (const char* name : {"SDL2,", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "nlohmann-json", "CLI11",
                           "DejaVu", "GoogleTest", "Benchmark"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST(MenuCredits, TheLineHeightMatchesTheShippedFont) {
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(SKYDUEL_BUILD_ASSETS "/fonts/font0.ttf", 24);
  // Ends the test here if the font did not open, as the calls below need a valid one.
  ASSERT_NE(font, nullptr) << TTF_GetError();
  EXPECT_EQ(TTF_FontLineSkip(font), 28);
  // 28 lines of 28 pixels each make 784, the distance the roll needs beyond the room's height. A
  // change to the font, its size or the number of lines has to keep this product and
  // creditsHeight() in step.
  EXPECT_DOUBLE_EQ(sky::menus::creditsHeight(), 28 * 28);
  TTF_CloseFont(font);
  TTF_Quit();
}

TEST(MenuCredits, BothCopiesStartAtTheBottomAndRiseOnePixelAStep) {
  GameHarness h("Credits");
  for (const char* copy : {"objCredits", "objCredits2"}) {
    ASSERT_EQ(h.count(copy), 1) << copy;
    EXPECT_DOUBLE_EQ(h.first(copy)->y, 720) << copy;
    EXPECT_DOUBLE_EQ(h.first(copy)->vspeed, -1) << copy;
  }
  h.step(100);
  EXPECT_DOUBLE_EQ(h.first("objCredits")->y, 620);
  EXPECT_DOUBLE_EQ(h.first("objCredits2")->y, 620);
}

TEST(MenuCredits, TheRollPassesInTheRoomHeightPlusTheTextHeightThenBothCopiesGo) {
  GameHarness h("Credits");
  // 720 + 784 = 1504 steps at one pixel each. From y 720 that ends at -784, where the bottom of
  // the text just touches the top of the room. Both copies still exist at that point and are gone
  // two steps later.
  const int passSteps = 720 + 28 * 28;
  h.step(passSteps);
  EXPECT_DOUBLE_EQ(h.first("objCredits")->y, -784);
  EXPECT_EQ(h.count("objCredits") + h.count("objCredits2"), 2);
  h.step(2);
  EXPECT_EQ(h.count("objCredits"), 0);
  EXPECT_EQ(h.count("objCredits2"), 0);
  h.step(300);
  EXPECT_EQ(h.world().roomName(), "Credits");
  EXPECT_TRUE(playing(h, "MusicaCreditos"));
  EXPECT_EQ(h.count("objBoton11"), 1);
}

// Records the texts drawn in a frame, in order.
class TextLog : public sky::NullCanvas {
 public:
  struct Text {
    double x, y;
    std::string text;
    sky::Color color;
    sky::HAlign h;
    sky::VAlign v;
  };
  // Emptied at each frame, so after several steps the log holds the texts of the last frame only.
  void beginFrame(int, int, sky::Color) override { texts.clear(); }
  void text(double x, double y, const std::string& t, sky::FontId, sky::Color c, double,
            sky::HAlign h, sky::VAlign v) override {
    texts.push_back({x, y, t, c, h, v});
  }
  std::vector<Text> texts;
};

TEST(MenuCredits, TheShadowIsDrawnFirstThreePixelsRightInBlackThenTheTextInWhite) {
  GameHarness h("Credits");
  TextLog log;
  h.world().setCanvas(log);
  h.step(10);
  // Two texts although ten steps have run, one for each copy. Their order is the drawing order, so
  // the shadow at index 0 lies under the text.
  ASSERT_EQ(log.texts.size(), 2u);
  const auto& shadow = log.texts[0];
  const auto& text = log.texts[1];
  EXPECT_EQ(shadow.color, 0u);
  EXPECT_DOUBLE_EQ(shadow.x, 643);
  // 16777215 is 0xFFFFFF, white.
  EXPECT_EQ(text.color, 16777215u);
  EXPECT_DOUBLE_EQ(text.x, 640);
  // 720 less ten steps of one pixel. With top alignment this is the upper edge of the text.
  EXPECT_DOUBLE_EQ(text.y, 710);
  EXPECT_DOUBLE_EQ(shadow.y, 710);
  EXPECT_EQ(text.text, sky::menus::creditsText());
  EXPECT_EQ(shadow.text, text.text);
  EXPECT_EQ(text.h, sky::HAlign::Center);
  EXPECT_EQ(text.v, sky::VAlign::Top);
}

// Where the roll passes: from the left edge of its longest line to the right
// edge of that line's shadow, measured in the shipped font.
struct Column {
  double left, right;
};
// The text is centred on 640 and its shadow on 643, so half the widest line goes to each side: a
// widest line of 400 pixels gives 440 to 843. EXPECT is used because ASSERT cannot return from a
// function with a value. If the font does not open, the failure is recorded and the column shrinks
// to 640 to 643.
Column rollColumn() {
  EXPECT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(SKYDUEL_BUILD_ASSETS "/fonts/font0.ttf", 24);
  EXPECT_NE(font, nullptr) << TTF_GetError();
  int widest = 0;
  for (const std::string& line : linesOf(sky::menus::creditsText())) {
    int w = 0, h = 0;
    if (font && !line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
  }
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  return {640 - widest / 2.0, 643 + widest / 2.0};
}

TEST(MenuCredits, TheRollsColumnIsAsWideAsTheRoomKeepsClear) {
  Column c = rollColumn();
  // The measured column has to fit the constants of the credits code. A longer line or a wider
  // font fails here until kCreditsHalfWidth covers it.
  EXPECT_GE(c.left, sky::menus::kCreditsCentreX - sky::menus::kCreditsHalfWidth);
  EXPECT_LE(c.right, sky::menus::kCreditsCentreX + sky::menus::kCreditsShadowOffset +
                         sky::menus::kCreditsHalfWidth);
}

TEST(MenuCredits, NoPictureOrButtonOfTheRoomStandsInTheRollsWay) {
  const Column c = rollColumn();
  GameHarness h("Credits");
  int pictures = 0;
  for (sky::Instance* i : h.world().instances()) {
    if (i->objectName() == "objCredits" || i->objectName() == "objCredits2") continue;
    // Instances without a sprite or not visible cover nothing on screen, so they may stand in the
    // column.
    if (i->sprite == sky::kNoSprite || !i->visible) continue;
    ++pictures;
    sky::Box b = i->bbox();
    // A box must lie wholly to one side of the column; touching its edge is allowed. Height is not
    // compared, because the roll crosses the room from bottom to top.
    EXPECT_TRUE(b.right <= c.left || b.left >= c.right)
        << i->objectName() << " spans x " << b.left << " to " << b.right << ", the roll " << c.left
        << " to " << c.right;
    EXPECT_TRUE(b.left >= 0 && b.right <= 1280 && b.top >= 0 && b.bottom <= 720) << i->objectName();
  }
  // Without this the loop could pass by finding nothing to check.
  EXPECT_GE(pictures, 1);  // the way back at least
  EXPECT_EQ(h.count("objBoton11"), 1);
}

}  // namespace
}  // namespace skymenu

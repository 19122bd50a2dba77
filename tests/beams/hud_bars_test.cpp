// The four HUD bars the player form draws: health and energy of both
// fighters, each from 0 to 100 whatever the value.
#include <optional>
#include <vector>

#include "beam_fight.h"
#include "engine/canvas.h"

namespace skybeams {
namespace {

// Records the rectangles of a frame.
class RectLog : public sky::NullCanvas {
 public:
  struct Rect {
    double x1, y1, x2, y2;
    sky::Color color;
    bool outline;
  };
  std::vector<Rect> rects;
  // Clearing here means the log holds only the frame drawn last, so after a step a test reads the
  // rectangles of one frame, in the order they were drawn.
  void beginFrame(int, int, sky::Color) override { rects.clear(); }
  void rect(double x1, double y1, double x2, double y2, sky::Color c, double, bool outline) override {
    rects.push_back({x1, y1, x2, y2, c, outline});
  }
};

struct Bar {
  double left, top, right, bottom;
};
// Each bar is 378 px wide, and a fill ends at left + 378 * value / 100. At 50 the player's bars
// end at 122 + 189 = 311 and the opponent's at 796 + 189 = 985.
constexpr Bar kPlayerHealth{122, 32, 500, 75};
constexpr Bar kPlayerEnergy{122, 80, 500, 125};
constexpr Bar kOpponentHealth{796, 32, 1174, 75};
constexpr Bar kOpponentEnergy{796, 80, 1174, 125};

enum class Value { PlayerHealth, PlayerEnergy, OpponentHealth, OpponentEnergy };

struct BarCase {
  const char* name;
  Value value;
  double amount;
  Bar bar;
  std::optional<double> fillRight;  // none: an empty bar
  // Without a value the colour goes unchecked, as in the two half-full cases.
  std::optional<sky::Color> fillColor;
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

// The amounts lie below, on, inside and above the range from 0 to 100. Those above it, 100.3 and
// 300, must end exactly at the bar's right edge with the colour of a full bar, and -5 must look
// the same as 0.
const BarCase kBars[] = {
    {"HealthBelowZeroIsEmpty", Value::PlayerHealth, -5, kPlayerHealth, {}, {}},
    {"HealthAtZeroIsEmpty", Value::PlayerHealth, 0, kPlayerHealth, {}, {}},
    {"HealthAtHalfIsHalfFull", Value::PlayerHealth, 50, kPlayerHealth, 311, {}},
    {"FullHealthIsGreen", Value::PlayerHealth, 100, kPlayerHealth, 500, 65280},
    {"EnergyAbove100IsFullAndWhite", Value::PlayerEnergy, 100.3, kPlayerEnergy, 500, 16777215},
    {"NoEnergyIsEmpty", Value::PlayerEnergy, 0, kPlayerEnergy, {}, {}},
    {"OpponentHealthBelowZeroIsEmpty", Value::OpponentHealth, -5, kOpponentHealth, {}, {}},
    {"OpponentFullHealthIsGreen", Value::OpponentHealth, 100, kOpponentHealth, 1174, 65280},
    {"OpponentStartingEnergyOf300IsFull", Value::OpponentEnergy, 300, kOpponentEnergy, 1174, 16777215},
    {"OpponentEnergyAtHalfIsHalfFull", Value::OpponentEnergy, 50, kOpponentEnergy, 985, {}},
};

class HudBars : public BeamFight {
 protected:
  HudBars() { h.world().setCanvas(log); }
  // The filled rectangles drawn from the bar's top-left corner down to its bottom.
  std::vector<RectLog::Rect> filled(const Bar& b) const {
    // The right edge is left out of the match because it is what varies with the value. The
    // background and the fill share the other three edges, and the drawing order is kept, so index
    // 0 is the background and index 1 the fill.
    std::vector<RectLog::Rect> out;
    for (const auto& r : log.rects)
      if (!r.outline && r.x1 == b.left && r.y1 == b.top && r.y2 == b.bottom) out.push_back(r);
    return out;
  }
  // The outline has to match on all four edges, since it frames the whole bar however full it is.
  // Its colour is not compared.
  bool outlined(const Bar& b) const {
    for (const auto& r : log.rects)
      if (r.outline && r.x1 == b.left && r.y1 == b.top && r.x2 == b.right && r.y2 == b.bottom)
        return true;
    return false;
  }
  RectLog log;
};

class HudBar : public HudBars, public ::testing::WithParamInterface<BarCase> {};

TEST_P(HudBar, ClampsItsValueToZeroToHundred) {
  const BarCase& c = GetParam();
  // Each case changes one value; the other three bars are drawn too, but filled() and outlined()
  // look only at the bar of the case.
  switch (c.value) {
    case Value::PlayerHealth: player().vida = c.amount; break;
    case Value::PlayerEnergy: player().maxPower = c.amount; break;
    case Value::OpponentHealth: opponent().vida = c.amount; break;
    case Value::OpponentEnergy: opponent().maxPower = c.amount; break;
  }
  h.step();
  auto rects = filled(c.bar);
  // An assertion, not an expectation: the next checks read rects[0], which must exist.
  ASSERT_GE(rects.size(), 1u);
  // The dark background first, the whole bar.
  EXPECT_EQ(rects[0].color, 0u);
  EXPECT_DOUBLE_EQ(rects[0].x2, c.bar.right);
  EXPECT_TRUE(outlined(c.bar));
  // An empty bar draws its background and outline but no fill at all, not even one of zero width,
  // so exactly one filled rectangle remains.
  if (!c.fillRight) {
    EXPECT_EQ(rects.size(), 1u) << "an empty bar has no fill";
    return;
  }
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_DOUBLE_EQ(rects[1].x2, *c.fillRight);
  if (c.fillColor) {
    EXPECT_EQ(rects[1].color, *c.fillColor);
  }
}

INSTANTIATE_TEST_SUITE_P(Hud, HudBar, ::testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudBars, DrawsPlayerHealthAndEnergyThenTheOpponentsInThatOrder) {
  h.step();
  std::vector<const Bar*> order;
  for (const auto& r : log.rects) {
    // Outlines and coloured fills are passed over, which leaves the rectangles of colour 0. Among
    // those only the ones as large as a whole bar count as backgrounds.
    if (r.outline || r.color != 0) continue;
    for (const Bar* b : {&kPlayerHealth, &kPlayerEnergy, &kOpponentHealth, &kOpponentEnergy})
      if (r.x1 == b->left && r.y1 == b->top && r.x2 == b->right && r.y2 == b->bottom) order.push_back(b);
  }
  // The vectors compare addresses, which is enough because both point at the same four constants.
  std::vector<const Bar*> expected{&kPlayerHealth, &kPlayerEnergy, &kOpponentHealth, &kOpponentEnergy};
  EXPECT_EQ(order, expected);
}

TEST_F(HudBars, TheBarColoursRunFromRedToGreenAndFromCyanToWhite) {
  // Just above zero, so that a fill is still drawn, 0.00378 px wide, while its colour has not
  // measurably left the low end of the scale. A value of 0 would draw no fill to take the colour
  // from.
  player().vida = 0.001;
  player().maxPower = 0.001;
  h.step();
  auto health = filled(kPlayerHealth), energy = filled(kPlayerEnergy);
  ASSERT_EQ(health.size(), 2u);
  ASSERT_EQ(energy.size(), 2u);
  EXPECT_EQ(health[1].color, 255u);
  EXPECT_EQ(energy[1].color, 16776960u);
}

}  // namespace
}  // namespace skybeams

// Stage 11's charge columns in the fight itself: each rises from its fighter
// when the charge starts, follows it, and ends with the charge. A picture of
// the form's column is kept with the build for a person to look at.
#include <filesystem>

#include "platform/sdl/software_target.h"
#include "stages/stage_fight.h"

namespace skystages {
namespace {

namespace fs = std::filesystem;

class Stage11Columns : public StageFight {
 protected:
  int parts(const char* leader, const char* follower) const { return count(leader) + count(follower); }
  int formColumn() const { return parts("objParticulasDakroQECarga", "objQECarga"); }
  int tyrraColumn() const { return parts("objParticulasTyrraCarga", "objTyrraCarga"); }
};

TEST_P(Stage11Columns, HStartsOneColumnAtTheFormThatFollowsItAndEndsOnRelease) {
  quietFight();
  const double x = form().x, y = form().y;
  h.down(key::H);
  h.step();
  EXPECT_EQ(formColumn(), 0);  // the press enters Charge; its script runs from the next step
  h.step();
  ASSERT_EQ(count("objParticulasDakroQECarga"), 1);
  Instance& leader = *h.first("objParticulasDakroQECarga");
  EXPECT_DOUBLE_EQ(leader.x, x);
  EXPECT_DOUBLE_EQ(leader.y, y - 30);  // made at the form, it has risen one step
  EXPECT_DOUBLE_EQ(leader.vspeed, -30);
  h.step(9);
  EXPECT_EQ(count("objParticulasDakroQECarga"), 1);
  EXPECT_EQ(count("objQECarga"), 9);  // one a step
  for (Instance* i : h.world().instances())
    if (i->objectName() == "objQECarga") {
      EXPECT_LE(i->y, y);
      EXPECT_DOUBLE_EQ(i->x, x);
    }
  form().x += 40;  // the column keeps the fighter's x
  h.step();
  int moved = 0;
  for (Instance* i : h.world().instances()) moved += i->objectName() == "objQECarga" && i->x == x + 40;
  EXPECT_EQ(moved, count("objQECarga") - 1);  // all but the one just left where the leader was
  EXPECT_DOUBLE_EQ(h.first("objParticulasDakroQECarga")->x, x + 40);
  h.up(key::H);
  h.step();
  EXPECT_EQ(form().state, index(Normal));
  EXPECT_EQ(count("objParticulasDakroQECarga"), 0);
  h.step();  // the follower its leader left in its last step
  EXPECT_EQ(formColumn(), 0);
}

TEST_P(Stage11Columns, AHitThatEndsTheChargeEndsTheFormsColumn) {
  quietFight();
  opponent().y = form().y;
  h.down(key::H);
  h.step(6);
  ASSERT_GT(formColumn(), 0);
  show(opponent(), opponentRow().combo[0]);
  spawnOn("objHitbox2", form());
  h.step();
  ASSERT_EQ(form().state, index(Damage));
  h.step(2);
  EXPECT_EQ(formColumn(), 0);
}

struct TyrraCase {
  const char* ends;
  double energy;  // before the step that ends the charge
  double gap;     // between the fighters' boxes, about
  int state;      // what it enters
};

TEST_P(Stage11Columns, TheOpponentsColumnRisesInChargeAndEndsWithIt) {
  const TyrraCase cases[] = {{"energy full", 99, 1000, op::kSpecial},
                             {"form far away", 99, 1900, op::kTeleport},
                             {"form close", 50, 100, op::kMove}};
  for (const TyrraCase& c : cases) {
    SCOPED_TRACE(c.ends);
    QuietFight q(stage(), 1000);
    auto& o = q.opponent();
    const double x = o.x, y = o.y;
    o.maxPower = 50;
    o.state = op::kCharge;
    q.g.step();
    ASSERT_EQ(q.g.count("objParticulasTyrraCarga"), 1);
    EXPECT_DOUBLE_EQ(q.g.first("objParticulasTyrraCarga")->x, x);
    EXPECT_DOUBLE_EQ(q.g.first("objParticulasTyrraCarga")->y, y - 30);
    q.g.step(5);
    EXPECT_EQ(q.g.count("objParticulasTyrraCarga"), 1);
    EXPECT_EQ(q.g.count("objTyrraCarga"), 5);
    o.maxPower = c.energy;
    o.x = q.form().x + c.gap;
    q.g.step();
    EXPECT_EQ(o.state, c.state);
    q.g.step(2);
    EXPECT_EQ(q.g.count("objParticulasTyrraCarga") + q.g.count("objTyrraCarga"), 0);
  }
}

// The picture: the form charging for 15 steps, its column rising above it.
TEST_P(Stage11Columns, AScreenshotOfTheFormsColumn) {
  sky::sdl::SoftwareTarget target(1280, 720, GameHarness::assets(), SKYDUEL_BUILD_ASSETS);
  h.world().setCanvas(target.canvas());
  quietFight(500);
  show(opponent(), opponentRow().move);
  h.step();
  const sky::View& v = h.world().view();
  auto onScreen = [&](double x, double y) {
    return target.pixel(static_cast<int>((x - v.left) * 1280 / v.width),
                        static_cast<int>((y - v.top) * 720 / v.height));
  };
  const double x = form().x, above = form().y - 200;
  const std::uint32_t sky = onScreen(x, above);
  h.down(key::H);
  h.step(16);
  ASSERT_EQ(form().state, index(Charge));
  const fs::path folder = fs::path(SKYDUEL_BUILD_ASSETS).parent_path() / "artefacts";
  fs::create_directories(folder);
  ASSERT_TRUE(target.savePng((folder / "stage11-charge-column.png").string()));
  EXPECT_NE(onScreen(x, above), sky);  // the column covers what was sky
  h.world().setCanvas(h.canvas);
}

SKY_ONE_STAGE(Stage11Columns, Stage11);

}  // namespace
}  // namespace skystages

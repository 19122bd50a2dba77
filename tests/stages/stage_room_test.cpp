// Every built stage's arena room: what it holds from its start, its walls, its
// creation code, fights won and lost to the end, and random play.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "stage_fight.h"

namespace skystages {
namespace {

using StageRoom = StageFight;

TEST_P(StageRoom, HoldsOneOfEachFighterAndTheStartBannerShowingReady) {
  EXPECT_EQ(count(formRow().object), 1);
  EXPECT_EQ(count(opponentRow().object), 1);
  EXPECT_EQ(count(stage().start), 1);
  Instance* banner = h.first(stage().start);
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(shows(*banner, "sReady"));
  EXPECT_DOUBLE_EQ(banner->alpha, 1);
  EXPECT_DOUBLE_EQ(banner->x, 640);
  EXPECT_DOUBLE_EQ(banner->y, 360);
  EXPECT_LT(form().x, opponent().x);
  EXPECT_TRUE(shows(form(), formRow().entranceSprite));
  if (stage().ally) {  // the fixture has set it aside: a room of its own
    GameHarness room(stage().room);
    EXPECT_EQ(room.count(stage().ally->object), 1);
    EXPECT_EQ(room.first<sky::core::Fighter>(stage().ally->object)->state, stage().ally->entrance);
  }
  for (const StageProfile& other : kStageProfiles)  // only its own, where two stages share projectiles
    if (std::string(other.form.object) != formRow().object) {
      EXPECT_EQ(count(other.form.object), 0) << other.form.object;
    }
}

// The walls run the room's full height just outside the player form's clamp
// box less its half width, so that a clamped form never touches one.
TEST_P(StageRoom, TheWallsStandWhereTheClampedFormNeverTouchesThem) {
  std::vector<sky::Box> walls;
  for (Instance* i : h.world().instances())
    if (i->objectName() == "objPared") walls.push_back(i->bbox());
  ASSERT_EQ(walls.size(), 2u);
  std::sort(walls.begin(), walls.end(), [](const sky::Box& a, const sky::Box& b) { return a.left < b.left; });
  EXPECT_DOUBLE_EQ(walls[0].right, 4);
  EXPECT_DOUBLE_EQ(walls[1].left, 3996);
  for (const sky::Box& w : walls)
    for (double y : {0.0, 2000.0}) {
      EXPECT_LE(w.top, y);
      EXPECT_GE(w.bottom, y);
    }
  // At every corner of its clamp, facing either way, with any of its sprites.
  startFight();
  const sky::ObjectId wall = id("objPared");
  for (const char* sprite : {formRow().idle, formRow().damage[3], formRow().entranceSprite})
    for (double facing : {1.0, -1.0})
      for (double x : {20.0, 3980.0})
        for (double y : {20.0, 1980.0}) {
          SCOPED_TRACE(std::string(sprite) + " " + std::to_string(facing) + " " + std::to_string(x) + "," +
                       std::to_string(y));
          show(form(), sprite);
          form().xscale = facing;
          EXPECT_FALSE(h.world().placeMeeting(form(), x, y, wall));
        }
}

TEST_P(StageRoom, ItsCreationCodeLoopsItsMusicAndSizesTheHudToTheCameraOrItHasNone) {
  if (!stage().music) {
    for (const std::string& e : h.events()) EXPECT_NE(e.rfind("loop ", 0), 0u) << e;
    return;
  }
  EXPECT_TRUE(h.sawEvent(std::string("loop ") + stage().music));
  EXPECT_EQ(h.world().hudWidth(), static_cast<int>(std::lround(h.world().view().width)));
  EXPECT_EQ(h.world().hudHeight(), static_cast<int>(std::lround(h.world().view().height)));
}

TEST_P(StageRoom, AFightWonWithEnergyBlasts) {
  startFight();
  ASSERT_EQ(form().state, index(Normal));
  opponent().vida = 4;
  h.down(key::X);
  int steps = 0;
  for (; steps < 3000 && count(stage().end) == 0; ++steps) {
    if (form().state == index(Normal) && steps % 2 == 0) h.up(key::X);
    else h.down(key::X);
    form().vida = 100;  // this test is about winning
    form().maxPower = 100;
    h.step();
  }
  ASSERT_EQ(count(stage().end), 1) << "no result after " << steps << " steps";
  EXPECT_TRUE(shows(*banner(), "sWin"));
  h.step();
  EXPECT_EQ(opponent().state, ops().week);
  h.step(5 * kRoomSpeed);
  EXPECT_TRUE(asked("Menu3"));
}

TEST_P(StageRoom, AFightWonWithPunches) {
  startFight();
  ASSERT_EQ(form().state, index(Normal));
  opponent().vida = 2;
  int steps = 0;
  for (; steps < 3000 && count(stage().end) == 0; ++steps) {
    form().x = opponent().x - 40;
    form().y = opponent().y;
    if (steps % 2 == 0) h.down(key::F);
    else h.up(key::F);
    form().vida = 100;  // this test is about winning
    h.step();
  }
  ASSERT_EQ(count(stage().end), 1) << "no result after " << steps << " steps";
  EXPECT_TRUE(shows(*banner(), "sWin"));
  EXPECT_DOUBLE_EQ(banner()->y, 320);
  EXPECT_LE(opponent().vida, 0);
  h.up(key::F);
  form().x = opponent().x - 600;  // no blow lands any more
  h.step(2);
  EXPECT_EQ(opponent().state, ops().week);
  // Stunned by the punches, it arms the form's advert timer as it falls where its stage says so.
  EXPECT_EQ(form().timer(0) > 0, opponentRow().lethalStun == LethalStun::FallsArmingAdvert);
  h.step(5 * kRoomSpeed);
  EXPECT_TRUE(asked("Menu3"));
  EXPECT_TRUE(h.sawEvent("ads_show_interstitial"));
}

TEST_P(StageRoom, AFightLostToTheOpponentsVolleys) {
  startFight();
  form().vida = 3;
  form().x = 1150;  // far enough for the volley, near enough not to be teleported to (1200 px at most)
  int steps = 0;
  for (; steps < 6000 && count(stage().end) == 0; ++steps) h.step();
  ASSERT_EQ(count(stage().end), 1) << "no result after " << steps << " steps";
  EXPECT_TRUE(shows(*banner(), "sLose"));
  EXPECT_DOUBLE_EQ(banner()->y, 310);
  EXPECT_GT(opponent().vida, 0);
  h.step();
  EXPECT_EQ(form().state, index(Dead));
  const bool armed = formRow().lethalBlast == LethalBlast::ArmsAdvert;
  EXPECT_EQ(form().death, armed ? 1 : 0);
  if (armed) {
    EXPECT_GT(form().timer(0), 0);
  } else {
    EXPECT_EQ(form().timer(0), -1);  // no advert countdown for a blast
  }
  EXPECT_EQ(count(stage().end), 1);
  h.step(5 * kRoomSpeed);
  EXPECT_TRUE(asked("Menu3"));
}

// Flies up to the opponent again and again until a result banner shows,
// never striking.
TEST_P(StageRoom, AFightLeftToTheOpponentUpCloseEndsWithLoseAndMenu3) {
  constexpr int kFightLimit = 30000;
  constexpr double kNear = 25;
  startFight();
  for (int i = 0; i < kFightLimit && count(stage().end) == 0; ++i) {
    double dx = opponent().x - form().x;
    h.up(key::A);
    h.up(key::D);
    if (dx > kNear) h.down(key::D);
    if (dx < -kNear) h.down(key::A);
    h.step();
  }
  ASSERT_EQ(count(stage().end), 1) << "no result after " << kFightLimit << " steps";
  EXPECT_TRUE(shows(*banner(), "sLose"));
  EXPECT_DOUBLE_EQ(banner()->y, 310);
  EXPECT_LE(form().vida, 0);
  EXPECT_GT(opponent().vida, 0);
  h.step();
  EXPECT_EQ(form().state, index(Dead));
  EXPECT_EQ(count(stage().end), 1);
  h.clearEvents();
  h.step(5 * kRoomSpeed);
  EXPECT_TRUE(asked("Menu3"));
}

bool finite(const Instance& i) {
  return std::isfinite(i.x) && std::isfinite(i.y) && std::isfinite(i.hspeed) && std::isfinite(i.vspeed) &&
         std::isfinite(i.frame) && std::isfinite(i.alpha);
}

bool finite(const sky::core::Fighter& f) {
  return finite(static_cast<const Instance&>(f)) && std::isfinite(f.vida) && std::isfinite(f.maxPower) &&
         std::isfinite(f.specialPower);
}

// Random presses and releases of the fight keys (no pause, no exit).
TEST_P(StageRoom, RandomPlayKeepsEveryNumberFiniteAndOneOfEachFighter) {
  const int keys[] = {key::A, key::D, key::W, key::S, key::C, key::V, key::F, key::G, key::H, key::J, key::X};
  const int pairKeys[] = {key::A, key::D, key::W, key::S, key::F, key::G, key::H, key::J, key::X, key::C, key::V};
  const FormProfile& r = formRow();
  const bool advertPossible = opponentRow().lethalStun == LethalStun::FallsArmingAdvert ||
                              r.lethalBlast == LethalBlast::ArmsAdvert || r.leftBeamArmsAdvert;
  for (std::uint64_t seed : stage().soak.seeds) {
    SCOPED_TRACE(seed);
    GameHarness g(stage().room, seed);
    std::mt19937 pick(static_cast<unsigned>(seed));
    std::uniform_int_distribution<int> pickKey(0, static_cast<int>(std::size(pairKeys)) - 1);
    std::bernoulli_distribution downNotUp(0.5);
    for (int step = 0; step < stage().soak.steps && g.world().roomName() == stage().room; ++step) {
      if (stage().soak.keysPerStep == 1) {
        int k = keys[pick() % std::size(keys)];
        if (pick() % 2) g.down(k);
        else g.up(k);
      } else {
        for (int n = 0; n < 2; ++n) {
          int code = pairKeys[pickKey(pick)];
          if (downNotUp(pick)) g.down(code);
          else g.up(code);
        }
      }
      g.step();
      if (g.world().roomName() != stage().room) break;  // the fight is over
      ASSERT_EQ(g.count(r.object), 1) << "step " << step;
      ASSERT_EQ(g.count(opponentRow().object), 1) << "step " << step;
      if (stage().ally) {
        ASSERT_EQ(g.count(stage().ally->object), 1) << "step " << step;  // never defeated
      }
      ASSERT_LE(g.count(stage().end), 1) << "step " << step;
      for (Instance* i : g.world().instances()) ASSERT_TRUE(finite(*i)) << i->objectName() << " step " << step;
      auto* p = g.first<sky::core::PlayerForm>(r.object);
      auto* o = g.first<sky::core::Opponent>(opponentRow().object);
      ASSERT_TRUE(finite(*p) && finite(*o)) << "step " << step;
      ASSERT_TRUE(p->clash == 0 || p->special == 1) << "step " << step;
      if (!advertPossible) {
        ASSERT_EQ(p->timer(0), -1) << "step " << step;
      }
    }
  }
}

SKY_BUILT_STAGES(StageRoom);

}  // namespace
}  // namespace skystages

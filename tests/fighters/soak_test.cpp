// Random input on the stage-1 room for thousands of steps and several seeds:
// nothing throws and no fighter or instance value becomes NaN or infinite.
#include <random>
#include <sstream>

#include "core/fighter.h"
#include "stage1_fixture.h"

namespace skyduel_fighters {
namespace {

using sky::core::Fighter;

// The fight keys, the special and beam included; pause, Enter and Escape leave
// the fight and are not among them.
constexpr int kKeys[] = {key::A, key::D, key::W, key::S, key::J, key::H,
                         key::F, key::G, key::X, key::C, key::V};

std::string badValue(sky::World& w) {
  std::ostringstream out;
  for (Instance* i : w.instances()) {
    double values[] = {i->x, i->y, i->hspeed, i->vspeed, i->gravity, i->frame};
    for (double v : values)
      if (!std::isfinite(v)) out << i->objectName() << " position, speed or frame " << v << "; ";
    if (auto* f = dynamic_cast<Fighter*>(i)) {
      double record[] = {f->vida, f->maxPower, f->specialPower};
      for (double v : record)
        if (!std::isfinite(v)) out << i->objectName() << " record " << v << "; ";
    }
  }
  return out.str();
}

class FightSoakTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FightSoakTest, RandomInputKeepsEveryValueFinite) {
  constexpr int kSteps = 12000;
  constexpr int kMaxInstances = 5000;
  std::mt19937_64 rng(GetParam());
  std::bernoulli_distribution toggle(0.08);
  auto fight = std::make_unique<sky::testing::GameHarness>("StageVesk1", GetParam());
  std::set<int> held;
  int fights = 1, ended = 0;
  for (int n = 0; n < kSteps; ++n) {
    sky::World& w = fight->world();
    auto* p = fight->first<PlayerForm>("sPersonaje");
    // Without a start banner in the room, start the fight by hand.
    if (p && p->state == ps::kEntrance && w.stepNumber() > 120) {
      p->state = ps::kNormal;
      fight->first<Opponent>("sPrueba")->state = os::kMove;
    }
    for (int k : kKeys) {
      if (!toggle(rng)) continue;
      if (held.erase(k)) {
        fight->up(k);
      } else {
        held.insert(k);
        fight->down(k);
      }
    }
    fight->step();
    std::string bad = badValue(fight->world());
    ASSERT_TRUE(bad.empty()) << "seed " << GetParam() << " step " << n << ": " << bad;
    ASSERT_LT(static_cast<int>(fight->world().instances().size()), kMaxInstances) << "step " << n;
    // Once the fight has left its room (result banner, advert timer), start another.
    if (fight->world().roomName() != "StageVesk1") {
      ++ended;
      fight = std::make_unique<sky::testing::GameHarness>("StageVesk1", GetParam() + fights++);
      held.clear();
    }
  }
  RecordProperty("fights", fights);
  RecordProperty("ended", ended);
}

INSTANTIATE_TEST_SUITE_P(FightSoak, FightSoakTest, ::testing::Values(1, 2, 3, 7, 42, 1234));

}  // namespace
}  // namespace skyduel_fighters

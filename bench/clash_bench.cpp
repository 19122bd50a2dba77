// Cost of one step of stage 1 during a beam clash: right after the lock and
// after three minutes of it. The player keeps the clash balanced by pressing
// V every 8 steps against the opponent's creep of 1 px per step, so the
// locked beams lay a trail segment each every step all along.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/opponent.h"
#include "core/player_form.h"
#include "engine/manifest.h"
#include "engine/world.h"
#include "platform/headless/headless_system.h"

namespace {

using namespace sky;

constexpr int kPlayerNormal = 18;
constexpr int kOpponentIdle = 1;
constexpr int kOpponentBeamFire = 13;
constexpr double kOpponentBeamCharge = 98;
constexpr int kBeamHoldSteps = 50;
constexpr int kPushEvery = 8;  // V presses of 8 px against 1 px per step
constexpr int kThreeMinutes = 3 * 60 * kRoomSpeed;

const Assets& gameAssets() {
  static const Assets loaded = [] {
    Assets a;
    loadManifest(SKYDUEL_MANIFEST, a);
    ObjectRegistry::global().resolve(a);
    return a;
  }();
  return loaded;
}

ObjectId objectNamed(const char* name) { return ObjectRegistry::global().byName(name)->index; }

class StageOneClash {
 public:
  StageOneClash() {
    ads_ = std::make_unique<DesktopAds>(system_, kRoomSpeed);
    Platform p{&canvas_, &audio_, &system_, ads_.get()};
    world_ = std::make_unique<World>(gameAssets(), ObjectRegistry::global(), RoomRegistry::global(), p, 1);
    world_->start("StageVesk1");
    if (const ObjectType* banner = ObjectRegistry::global().byName("objStart1"))
      world_->destroyAll(banner->index);
    player()->state = kPlayerNormal;
    opponent()->state = kOpponentIdle;
    lock();
  }

  core::PlayerForm* player() const {
    return static_cast<core::PlayerForm*>(world_->first(objectNamed("sPersonaje")));
  }
  core::Opponent* opponent() const {
    return static_cast<core::Opponent*>(world_->first(objectNamed("sPrueba")));
  }
  bool locked() const { return player() && player()->clash == 1; }
  int instances() const { return static_cast<int>(world_->instances().size()); }
  int segments() const {
    return world_->count(objectNamed("objAura")) + world_->count(objectNamed("objVeskAura2"));
  }

  // One step of the balanced clash.
  void step() {
    int phase = clashSteps_++ % kPushEvery;
    if (phase == 0) world_->input().push({RawKind::KeyDown, key::V});
    if (phase == 1) world_->input().push({RawKind::KeyUp, key::V});
    world_->step();
  }

 private:
  // The player's beam and the opponent's beam fired in the same step, run until they lock.
  void lock() {
    world_->input().push({RawKind::KeyDown, key::V});
    for (int i = 0; i < kBeamHoldSteps; ++i) world_->step();
    world_->input().push({RawKind::KeyUp, key::V});
    opponent()->state = kOpponentBeamFire;
    opponent()->specialPower = kOpponentBeamCharge;
    for (int i = 0; i < 30 && !locked(); ++i) world_->step();
  }

  NullCanvas canvas_;
  NullAudioBackend audio_;
  headless::HeadlessSystem system_;
  std::unique_ptr<DesktopAds> ads_;
  std::unique_ptr<World> world_;
  int clashSteps_ = 0;
};

void clashStep(benchmark::State& state, int clashStepsBefore) {
  StageOneClash fight;
  for (int i = 0; i < clashStepsBefore && fight.locked(); ++i) fight.step();
  if (!fight.locked()) {
    state.SkipWithError("the clash did not hold");
    return;
  }
  state.counters["segments_before"] = fight.segments();
  for (auto _ : state) fight.step();
  if (!fight.locked()) state.SkipWithError("the clash ended while measured");
  state.counters["instances"] = fight.instances();
  state.counters["segments"] = fight.segments();
}

BENCHMARK_CAPTURE(clashStep, just_locked, 0)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(clashStep, after_three_minutes, kThreeMinutes)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

}  // namespace

// Cost of one drawn frame of a beam clash held locked, in SDL's software
// renderer at 1280 x 720 (the size of the headless screenshots), right after
// the lock and after three minutes of it, in every arena room. An ally, where
// a stage has one, is taken out; both fighters stand still with nothing the
// fight left them (no speed, no armed opponent timer: an ally's blow's
// recovery would send stage 12's opponent back into its chase and onto the
// player mid-charge); they are put 600 px apart, and the player's beam and
// the opponent's beam are fired in the same step; the player then keeps the
// clash balanced by pressing V once every (its push / the opponent's creep)
// steps, so the locked beams lay a trail segment each every step all along
// (where the stage's beams have trails: stage 10's have none). The clash is
// stepped on a null canvas; then its frame, under the camera the fight left,
// is drawn again and again from warm caches. The counters give the trail
// segments and instances in the room and the sprite draws RepeatedDraws left
// out of each frame; every_draw is the same three-minute frame with every
// draw made. A stage whose clash does not lock from this set-up reports an
// error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/ally.h"
#include "core/arena_rooms.h"
#include "core/opponent.h"
#include "core/player_form.h"
#include "core/projectiles.h"
#include "engine/manifest.h"
#include "engine/world.h"
#include "platform/headless/headless_system.h"
#include "platform/sdl/software_target.h"

namespace {

using namespace sky;

constexpr int kFrameWidth = 1280, kFrameHeight = 720;
constexpr int kStepsIntoTheFight = 200;  // past the start banner and the entrances
constexpr double kPlayerX = 1700, kOpponentX = 2300, kFightY = 1000;
constexpr double kOpponentBeamCharge = 98;  // fires in its next step
constexpr int kStepsToLock = 40;
constexpr int kLongestHold = 100;
constexpr double kFullCharge = 100;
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

template <class T>
T* firstOf(const World& w) {
  for (Instance* i : w.instances())
    if (auto* t = dynamic_cast<T*>(i)) return t;
  return nullptr;
}

template <class T>
int countOf(const World& w) {
  int n = 0;
  for (Instance* i : w.instances()) n += dynamic_cast<T*>(i) != nullptr;
  return n;
}

// A stage's fight with its beam clash held locked, stepped on a null canvas.
class HeldClash {
 public:
  explicit HeldClash(const char* room) {
    ads_ = std::make_unique<DesktopAds>(system_, kRoomSpeed);
    world_ = std::make_unique<World>(gameAssets(), ObjectRegistry::global(), RoomRegistry::global(),
                                     Platform{&canvas_, &audio_, &system_, ads_.get()}, 1);
    world_->start(room);
    for (int i = 0; i < kStepsIntoTheFight; ++i) world_->step();
    if (core::Ally* ally = firstOf<core::Ally>(*world_)) world_->destroyAll(ally->object());
    if (!player() || !opponent()) return;
    player()->enter(core::PlayerState::Normal);
    standStill(*opponent());
    player()->x = kPlayerX;
    player()->y = opponent()->y = kFightY;
    opponent()->x = kOpponentX;
    player()->hspeed = player()->vspeed = 0;
    const core::PlayerFormDef& form = player()->def();
    pushEvery_ = std::max(1, static_cast<int>(std::lround(form.beamPush / opponent()->def().clashCreep)));
    lock();
  }

  World& world() { return *world_; }
  core::PlayerForm* player() const { return firstOf<core::PlayerForm>(*world_); }
  core::Opponent* opponent() const { return firstOf<core::Opponent>(*world_); }
  bool locked() const { return player() && player()->clash == 1; }
  int segments() const { return countOf<core::TrailSegment>(*world_); }
  int instances() const { return static_cast<int>(world_->instances().size()); }

  // Steps of the balanced clash, while it holds.
  void hold(int steps) {
    for (int i = 0; i < steps && locked(); ++i) {
      int phase = clashSteps_++ % pushEvery_;
      if (phase == 0) world_->input().push({RawKind::KeyDown, key::V});
      if (phase == 1 || pushEvery_ == 1) world_->input().push({RawKind::KeyUp, key::V});
      world_->step();
    }
  }

 private:
  // The player's beam and the opponent's beam fired in the same step, run until they lock.
  void lock() {
    world_->input().push({RawKind::KeyDown, key::V});
    for (int i = 0; i < kLongestHold && player()->specialPower < kFullCharge; ++i) world_->step();
    world_->input().push({RawKind::KeyUp, key::V});
    opponent()->state = opponent()->def().states.special1;
    opponent()->specialPower = kOpponentBeamCharge;
    for (int i = 0; i < kStepsToLock && !locked(); ++i) world_->step();
  }

  // The opponent in its idle state, which runs no script: nothing the fight
  // left it may carry it on, neither a speed (of a chase) nor an armed timer
  // (the recovery from an ally's blow, which puts it back into its chase).
  static void standStill(core::Opponent& o) {
    o.state = o.def().states.idle;
    o.hspeed = o.vspeed = 0;
    for (int t = 0; t < kTimerCount; ++t) o.setTimer(t, 0);
  }

  NullCanvas canvas_;
  NullAudioBackend audio_;
  headless::HeadlessSystem system_;
  std::unique_ptr<DesktopAds> ads_;
  std::unique_ptr<World> world_;
  int pushEvery_ = 1;
  int clashSteps_ = 0;
};

// One measured frame (its own function, for counting instructions with
// callgrind --toggle-collect='*measuredFrame*').
[[gnu::noinline]] void measuredFrame(World& w) { w.redraw(); }

// Whether the draws that cannot change the picture are left out (as the game
// does) or every draw is made (the cost without RepeatedDraws).
enum class Draws { LeftOut, Every };

void clashFrame(benchmark::State& state, const char* room, int clashSteps, Draws draws) {
  sdl::SoftwareTarget target(kFrameWidth, kFrameHeight, gameAssets(), SKYDUEL_BUILD_ASSETS);
  HeldClash fight(room);
  fight.hold(clashSteps);
  if (!fight.locked()) {
    state.SkipWithError("the clash did not hold");
    return;
  }
  World& w = fight.world();
  w.setCanvas(target.canvas());
  w.repeatedDraws().setActive(draws == Draws::LeftOut);
  w.redraw();  // loads what the frame shows
  const long before = w.repeatedDraws().dropped();
  for (auto _ : state) measuredFrame(w);
  state.counters["segments"] = fight.segments();
  state.counters["instances"] = fight.instances();
  state.counters["left_out"] =
      static_cast<double>(w.repeatedDraws().dropped() - before) / static_cast<double>(state.iterations());
}

void add(const std::string& name, const char* room, int clashSteps, Draws draws) {
  benchmark::RegisterBenchmark(name.c_str(), clashFrame, room, clashSteps, draws)->Unit(benchmark::kMillisecond);
}

const bool kRegistered = [] {
  for (const core::ArenaRoomEntry& e : core::kArenaRooms) {
    const std::string name = std::string("clashFrame/") + e.room;
    add(name + "/just_locked", e.room, 0, Draws::LeftOut);
    add(name + "/after_three_minutes", e.room, kThreeMinutes, Draws::LeftOut);
    add(name + "/after_three_minutes/every_draw", e.room, kThreeMinutes, Draws::Every);
  }
  return true;
}();

}  // namespace

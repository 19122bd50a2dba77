#pragma once
// A stage's arena room run headless for one profile row, with the fighters'
// state indices and helpers that put things where a fighter stands so they
// touch in the next step. Every suite here runs once per built stage:
//
//   TEST_P(StageFormTest, ...) { ... form() ... opponent() ... }
//   SKY_BUILT_STAGES(StageFormTest);
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fight_rules.h"
#include "core/opponent.h"
#include "core/player_form.h"
#include "engine/object_type.h"
#include "stage_profile.h"
#include "support/game_harness.h"

namespace skystages {

using sky::Instance;
using sky::testing::GameHarness;
namespace key = sky::key;

constexpr int kBannerSteps = 99;  // the start banner's two fades
constexpr int kRoomSpeed = 30;
constexpr double kSkyX = 2000, kSkyY = 500;  // a point in the air, clear of both fighters

// The player form's scripts, in the order of their indices (a guard slot
// after Normal moves the later ones on by one).
enum Script { Entrance, Normal, Charge, Ki, Attack1, Attack2, Attack3, Attack4, Kick1, Kick2, Kick3,
              Damage, Damage1, Dead };

// The first stage's opponent state numbers (its entrance is the profile's),
// for the checks of a stage that numbers them so; the shared suites read a
// row's own (StageFightOf::ops).
namespace op {
constexpr int kMove = 2, kAttack = 3, kDamage = 7, kDamage1 = 8, kKi = 9, kCharge = 10, kWeek = 11,
              kSpecial = 12, kSpecial1 = 13, kClash = 14, kTeleport = 15;
}  // namespace op

// The stage's ally, where it has one, taken out of the room: the shared
// checks are the form's and the opponent's (an opponent without an ally in
// the room chases only the form); the stage's own tests keep it (Kept).
enum class AllyInRoom { SetAside, Kept };
inline void setAllyAside(GameHarness& g, const StageProfile& stage) {
  if (stage.ally) g.world().destroyAll(g.objectIndex(stage.ally->object));
}

inline bool registered(const std::string& object) {
  return sky::ObjectRegistry::global().byName(object) != nullptr;
}
// What the game's assets say of a sprite: its frames and mask.
inline const sky::SpriteInfo& info(const char* sprite) {
  const sky::Assets& a = GameHarness::assets();
  return a.spriteInfo(a.sprite(sprite));
}

// A stage and one of the two ways a projectile flies.
struct StageSide {
  StageProfile stage;
  bool right;  // flying right; false: flying left
};
inline void PrintTo(const StageSide& p, std::ostream* os) {
  *os << p.stage.name << (p.right ? " flying right" : " flying left");
}
std::vector<StageSide> stageSides();
// The rows for which `keep` holds: for a check a stage replaces with one of its own.
std::vector<StageProfile> stagesWhere(bool (*keep)(const StageProfile&));
// The row of one stage: for the checks of what only that stage does.
std::vector<StageProfile> stageNamed(const std::string& name);
struct StageSideName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return std::string(info.param.stage.name) + (info.param.right ? "_FlyingRight" : "_FlyingLeft");
  }
};

inline const StageProfile& profileOf(const StageProfile& p) { return p; }
inline const StageProfile& profileOf(const StageSide& p) { return p.stage; }

template <class Param>
class StageFightOf : public ::testing::TestWithParam<Param> {
 protected:
  explicit StageFightOf(AllyInRoom ally = AllyInRoom::SetAside) : h(profileOf(this->GetParam()).room) {
    if (ally == AllyInRoom::SetAside) setAllyAside(h, stage());
  }

  const StageProfile& stage() const { return profileOf(this->GetParam()); }
  const FormProfile& formRow() const { return stage().form; }
  const OpponentProfile& opponentRow() const { return stage().opponent; }
  const OpponentStates& ops() const { return opponentRow().states; }
  int index(Script s) const { return formRow().entrance + s + (formRow().guardSlot && s >= Charge ? 1 : 0); }

  sky::core::PlayerForm& form() { return *h.first<sky::core::PlayerForm>(formRow().object); }
  sky::core::Opponent& opponent() { return *h.first<sky::core::Opponent>(opponentRow().object); }
  sky::ObjectId id(const std::string& object) const { return h.objectIndex(object); }
  bool shows(const Instance& i, const std::string& sprite) const { return h.spriteName(i) == sprite; }
  std::string spriteOf(const Instance& i) const { return h.spriteName(i); }
  void show(Instance& i, const std::string& sprite) { i.sprite = h.sprite(sprite); }

  // Creates the object at (x, y) with a horizontal speed.
  Instance& spawn(const std::string& object, double x, double y, double hspeed = 0) {
    Instance* i = h.world().create(id(object), x, y).get();
    i->hspeed = hspeed;
    return *i;
  }
  Instance& spawnOn(const std::string& object, const Instance& at, double hspeed = 0) {
    return spawn(object, at.x, at.y, hspeed);
  }
  bool alive(int instanceId) { return h.world().find(instanceId) != nullptr; }
  int count(const std::string& object) const { return h.count(object); }
  void removeAll(const std::string& object) { h.world().destroyAll(id(object)); }

  // Runs the start banner out: the fighters are in Normal and Move.
  void startFight() {
    for (int i = 0; i < 2 * kBannerSteps && h.count(stage().start) > 0; ++i) h.step();
  }
  // Both fighters on one row, the opponent `gap` px to the form's right (left when negative).
  void standApart(double gap = 600) {
    form().x = 1700;
    opponent().x = 1700 + gap;
    form().y = opponent().y = 1000;
    form().hspeed = form().vspeed = 0;
    opponent().hspeed = opponent().vspeed = 0;
  }
  // The opponent in a state that runs no script: it stands still with the sprite it is given.
  void holdStill() { opponent().state = opponentRow().inert; }
  // The fight started, the opponent standing still `gap` px from the form.
  void quietFight(double gap = 600) {
    startFight();
    holdStill();
    standApart(gap);
  }
  // The opponent shows its beam's fire sprite: its beams live on.
  void opponentFires() { show(opponent(), opponentRow().fire); }
  // The game asked for the room (logged as missing while no such room is built).
  bool asked(const std::string& room) const {
    return h.sawEvent("room " + room) || h.sawEvent("missing_room " + room);
  }
  // Holds a key for `steps` steps, the press step counted, and releases it in the next.
  void holdAndRelease(int code, int steps) {
    h.down(code);
    h.step(steps);
    h.up(code);
    h.step();
  }
  // Holds a key for a step, sets the charge level, and releases it in the next.
  void pressAndRelease(int code, double chargeLevel) {
    h.down(code);
    h.step();
    form().specialPower = chargeLevel;
    h.up(code);
    h.step();
  }
  const sky::Explosion* lastExplosion() {
    const auto& e = h.world().particles().explosions();
    return e.empty() ? nullptr : &e.back();
  }
  size_t explosionCount() { return h.world().particles().explosions().size(); }
  // The radius of the explosion of a hit of burst size `size`.
  static double burstRadius(double size) { return 10 + 6 * size; }
  Instance* banner() { return h.first(stage().end); }

  GameHarness h;
};

class StageFight : public StageFightOf<StageProfile> {
 protected:
  using StageFightOf::StageFightOf;
};

// A fight of its own, for one case of a table: the start banner run out and
// the opponent standing still `gap` px to the form's right.
class QuietFight {
 public:
  QuietFight(const StageProfile& stage, double gap) : g(stage.room) {
    setAllyAside(g, stage);
    g.step(kBannerSteps);
    form_ = g.first<sky::core::PlayerForm>(stage.form.object);
    opponent_ = g.first<sky::core::Opponent>(stage.opponent.object);
    opponent_->state = stage.opponent.inert;
    opponent_->x = form_->x + gap;
  }
  sky::core::PlayerForm& form() { return *form_; }
  sky::core::Opponent& opponent() { return *opponent_; }

  GameHarness g;

 private:
  sky::core::PlayerForm* form_;
  sky::core::Opponent* opponent_;
};

// Puts the opponent on the form's row, the gap between their boxes `gap` px, to its right.
inline void placeAt(sky::core::PlayerForm& f, sky::core::Opponent& o, double gap) {
  f.x = 1500;
  o.y = f.y = 1000;
  o.x = f.x + 100;
  o.x += gap - sky::core::gapBetween(f, o);
  o.hspeed = o.vspeed = 0;
}

// The steps, counted from the X press, in which the form paid for a shot.
inline std::vector<int> shotsWhileXIsHeld(QuietFight& q, int steps) {
  std::vector<int> shots;
  q.g.down(key::X);
  for (int s = 0; s < steps; ++s) {
    const double energy = q.form().maxPower;
    q.g.step();
    if (q.form().maxPower < energy) shots.push_back(s);
  }
  return shots;
}

// The right- or left-flying member of a pair.
inline const char* side(const Pair& p, bool right) { return right ? p.right : p.left; }

}  // namespace skystages

// Runs a suite over every built stage, each named after its stage; the
// sided one over both ways in every stage; the last over one stage only.
#define SKY_BUILT_STAGES(Suite)                                                                 \
  INSTANTIATE_TEST_SUITE_P(BuiltStages, Suite, ::testing::ValuesIn(::skystages::kStageProfiles), \
                           ::skystages::StageName())
#define SKY_ONE_STAGE(Suite, Name)                                                            \
  INSTANTIATE_TEST_SUITE_P(Name, Suite, ::testing::ValuesIn(::skystages::stageNamed(#Name)), \
                           ::skystages::StageName())
#define SKY_BUILT_STAGE_SIDES(Suite)                                                          \
  INSTANTIATE_TEST_SUITE_P(BuiltStages, Suite, ::testing::ValuesIn(::skystages::stageSides()), \
                           ::skystages::StageSideName())

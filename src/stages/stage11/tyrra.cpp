// Stage 11's opponent, objTyrra: the first stage's opponent with no idle
// state, an entrance that loops from frame 12 at 1/6 frame a step, a slower
// chase, a short push and wall probe when thrown back, a teleport that keeps
// its sprite, the arena clamp taken before its state script, a stun that
// arms no timer of the form and a fall that stops its sideways speed. Its
// charging raises a charge column. The form's specials and beams that hit it
// end with their trails; its own beam lives on by its own rule.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage11_cast.h"

namespace sky::stage11 {

using namespace core;
namespace a = sky::asset;

constexpr int kNoIdleState = -1;
constexpr int kEntranceLoopFrame = 12;
constexpr double kEntrancePace = 1.0 / 6;
constexpr double kChaseSpeed = 15;  // on its row and toward the form alike
constexpr double kKnockback = 5, kKnockbackProbe = 5;

constexpr OpponentDef kTyrra = {
    .self = kObjTyrra,
    .states = {.idle = kNoIdleState},
    .sprites = {.right = a::sTyrraMove,
                .combo = {a::sTyrraCombo1, a::sTyrraCombo2, a::sTyrraCombo3, a::sTyrraCombo4},
                .damage = {a::sTyrraDamage1, a::sTyrraDamage2, a::sTyrraDamage3, a::sTyrraDamage3,
                           a::sTyrraDamage5},
                .ki = a::sTyrraKi1,
                .charge = a::sTyrraCharge1,
                .special = a::sTyrraSpecial1,
                .special1 = a::sTyrraSpecial2,
                .fire = a::sTyrraSpecial3,
                .teleport = nullptr},
    .blast = kObjTyrraBullet1,
    .beam = {kObjTyrraSpecial1, kObjTyrraSpecial2},
    .entrance = Entrance::loopsBackTo(kEntranceLoopFrame).at(kEntrancePace),
    .clamp = ArenaClamp::BeforeScript,
    .chaseSpeed = kChaseSpeed,
    .homingSpeed = kChaseSpeed,
    .knockback = kKnockback,
    .knockbackProbe = kKnockbackProbe,
    .lethalStun = LethalStun::Falls,
    .weekFall = DeadFall::Straight,
};

namespace {

constexpr double kBlastDamage = 1;
constexpr double kBlowDamage = 0.18;

// A special or beam of the form that hits it ends with every segment of its
// trail; its own beam flying the other way is left alone.
std::vector<HitRow> tyrraRows() {
  std::vector<HitRow> rows = opponentRows({.cast = kCast, .blastDamage = kBlastDamage, .blowDamage = kBlowDamage});
  const ObjectId ends[][2] = {{kObjDakroQESpecial1, kObjDakroQESpecialAura1},
                              {kObjDakroQESpecial2, kObjDakroQESpecialAura2},
                              {kObjDakroQESpecial3, kObjDakroQESpecialAura3},
                              {kObjDakroQESpecial4, kObjDakroQESpecialAura4}};
  for (const auto& [projectile, trail] : ends)
    changeRows(rows, projectile, [&](HitRow& r) { r.destroyEvery = {projectile, trail}; });
  return rows;
}

const DamageTable kTyrraHits(tyrraRows());

class Tyrra : public Opponent {
 public:
  Tyrra() : Opponent(kCast, kTyrraHits) {}

 protected:
  // Charging, it raises one charge column at a time from where it stands.
  void chargeState() override {
    Opponent::chargeState();
    if (!world().exists(kObjParticulasTyrraCarga)) world().create(kObjParticulasTyrraCarga, x, y);
  }
};

}  // namespace

SKY_OBJECT(Tyrra, {.name = "objTyrra", .index = kObjTyrra, .sprite = a::sTyrraEntrance, .mask = a::sTyrraMove});

}  // namespace sky::stage11

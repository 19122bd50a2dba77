// Stage 3's opponent, objMordu: the first stage's opponent with an entrance
// that only turns to face the player form, a slower chase, a short wall
// probe when thrown back, one beam pose throughout, a teleport that keeps
// its sprite and the arena clamp taken before its state script.
#include "asset_names.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage03_cast.h"

namespace sky::stage03 {

using namespace core;
namespace a = sky::asset;

constexpr double kChaseSpeed = 15;
constexpr double kKnockbackProbe = 5;
constexpr double kBlastDamage = 1;
// Its speed while it stands with its first sprite until the start banner ends.
constexpr double kStandFrameSpeed = 0.2;

constexpr OpponentDef kMordu = {
    .self = kObjMordu,
    .states = {.entrance = 1},
    .sprites = {.right = a::morduRight,
                .combo = {a::sMorduCombo1, a::sMorduCombo2, a::sMorduCombo3, a::sMorduCombo4},
                .damage = {a::sMorduDamage1, a::sMorduDamage2, a::sMorduDamage3, a::sMorduDamage3,
                           a::sMorduDamage4},
                .ki = a::sMorduKi,
                .charge = a::smorduCharge,
                .special = a::sMorduSpecial,
                .special1 = a::sMorduSpecial,
                .fire = a::sMorduSpecial,
                .teleport = nullptr},
    .blast = kObjMorduBullet,
    .beam = {kObjMorduSpecial1, kObjMorduSpecial2},
    .clamp = ArenaClamp::BeforeScript,
    .chaseSpeed = kChaseSpeed,
    .knockbackProbe = kKnockbackProbe,
};

namespace {

const DamageTable kMorduHits = opponentHits({.cast = kCast, .blastDamage = kBlastDamage});

class Mordu : public Opponent {
 public:
  Mordu() : Opponent(kCast, kMorduHits) {}
  void onCreate() override {
    Opponent::onCreate();
    frameSpeed = kStandFrameSpeed;
  }

 protected:
  // Its entrance plays no animation of its own: it only turns to face the form.
  void entranceState() override {
    if (Fighter* t = target()) faceTowards(*t);
  }
};

}  // namespace

SKY_OBJECT(Mordu, {.name = "objMordu", .index = kObjMordu, .sprite = a::smorduCharge, .mask = a::morduRight});

}  // namespace sky::stage03

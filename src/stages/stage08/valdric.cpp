// Stage 8's opponent, objValdric: the first stage's opponent against
// objImrel2 and stage 2's projectiles, with a short entrance loop, a slower
// chase, a short wall probe when thrown back, a volley that glides on
// sideways, a stun that never arms the player's advert timer, a teleport
// that keeps its sprite and the arena clamp taken before its state script.
#include "asset_names.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage08_cast.h"
#include "stages/stage02/stage02_objects.h"

namespace sky::stage08 {

using namespace core;
using namespace stage02;
namespace a = sky::asset;

constexpr int kEntranceLoopFrame = 12;
constexpr double kApproachSpeed = 15;  // on the same row and diagonally
constexpr double kKnockbackProbe = 15;
constexpr double kBlastDamage = 1;

constexpr OpponentDef kValdric = {
    .self = kObjValdric,
    .sprites = {.right = a::sCalvexMove,
                .combo = {a::sValdricCombo1, a::sValdricCombo2, a::sValdricCombo3, a::sValdricCombo4},
                .damage = {a::sCalvexDamage1, a::sCalvexDamage2, a::sCalvexDamage3, a::sCalvexDamage3,
                           a::sCalvexDamage5},
                .ki = a::sCalvexKi1,
                .charge = a::sCalvexCharge,
                .special = a::sCalvexSpecial1,
                .special1 = a::sCalvexSpecial2,
                .fire = a::sCalvexSpecial3,
                .teleport = nullptr},
    .blast = kObjVeskBullet,
    .beam = {kObjValdricSpecial1, kObjValdricSpecial2},
    .entrance = Entrance::loopsBackTo(kEntranceLoopFrame),
    .clamp = ArenaClamp::BeforeScript,
    .chaseSpeed = kApproachSpeed,
    .homingSpeed = kApproachSpeed,
    .knockbackProbe = kKnockbackProbe,
    .lethalStun = LethalStun::Falls,
};

namespace {

const DamageTable kValdricHits = opponentHits({.cast = kCast, .blastDamage = kBlastDamage});

class Valdric : public Opponent {
 public:
  Valdric() : Opponent(kCast, kValdricHits) {}

 protected:
  // The volley stops only its vertical motion: it glides on sideways.
  void stopForVolley() override { vspeed = 0; }
};

}  // namespace

SKY_OBJECT(Valdric, {.name = "objValdric", .index = kObjValdric, .sprite = a::sValdricEntrance,
                     .mask = a::sCalvexMove});

}  // namespace sky::stage08

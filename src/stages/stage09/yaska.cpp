// Stage 9's opponent, objYaska: the first stage's opponent against stage 4's
// projectiles, with an entrance that loops from frame 12 at a third of a
// frame a step, a slower chase, a 40 px throw-back that probes 15 px behind
// it, a teleport that keeps its sprite and the arena clamp taken before its
// state script. Both its hurt states end the fight once its health has run
// out, arming the player form's advert timer on the way.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage09_cast.h"

namespace sky::stage09 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceLoopFrame = 12;
constexpr double kEntranceFrameSpeed = 1.0 / 3;
constexpr double kApproachSpeed = 15;  // on the same row and diagonally
constexpr double kKnockback = 40;
constexpr double kKnockbackProbe = 15;
constexpr double kBlastDamage = 1;

constexpr OpponentDef kYaska = {
    .self = kObjYaska,
    .sprites = {.right = a::sYaskaMove,
                .combo = {a::sYaskaCombo1, a::sYaskaCombo2, a::sYaskaCombo3, a::sYaskaCombo4},
                .damage = {a::sYaskaDamage1, a::sYaskaDamage2, a::sYaskaDamage3, a::sYaskaDamage3,
                           a::sYaskaDamage5},
                .ki = a::sYaskaKi1,
                .charge = a::sYaskaCharge,
                .special = a::sYaskaSpecial1,
                .special1 = a::sYaskaSpecial2,
                .fire = a::sYaskaSpecial3,
                .teleport = nullptr},
    .blast = kObjYaskaBullet,
    .beam = {kObjYaskaSpecial1, kObjYaskaSpecial2},
    .entrance = Entrance::loopsBackTo(kEntranceLoopFrame).at(kEntranceFrameSpeed),
    .clamp = ArenaClamp::BeforeScript,
    .chaseSpeed = kApproachSpeed,
    .homingSpeed = kApproachSpeed,
    .knockback = kKnockback,
    .knockbackProbe = kKnockbackProbe,
    .lethalStun = LethalStun::FallsArmingAdvert,
    .lethalThrow = LethalStun::FallsArmingAdvert,
};

namespace {

const DamageTable kYaskaHits = opponentHits({.cast = kCast, .blastDamage = kBlastDamage});

using Yaska = Defined<Opponent, kCast, kYaskaHits>;

}  // namespace

SKY_OBJECT(Yaska, {.name = "objYaska", .index = kObjYaska, .sprite = a::sYaskaEntrance, .mask = a::sYaskaMove});

}  // namespace sky::stage09

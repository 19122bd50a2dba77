// Stage 8's opponent, objValdric: the first stage's opponent against
// objImrel2 and stage 2's projectiles, with a short entrance loop, a slower
// chase, a short wall probe when thrown back, a volley that glides on
// sideways, a stun that never arms the player's advert timer, a teleport
// that keeps its sprite and the arena clamp taken before its state script.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage08_objects.h"
#include "stages/stage02/imrel_lyr_look.h"
#include "stages/stage02/stage02_objects.h"

namespace sky::stage08 {

using namespace core;
using namespace stage02;
namespace a = sky::asset;

namespace {

constexpr int kEntranceLoopFrame = 12;
constexpr double kApproachSpeed = 15;  // on the same row and diagonally
constexpr double kKnockbackProbe = 15;
constexpr double kBlastDamage = 1;
constexpr int kNoAdvert = 0;

constexpr OpponentStates kValdricStates = {};

constexpr OpponentSprites kValdricSprites = {
    .right = a::sCalvexMove,
    .combo = {a::sValdricCombo1, a::sValdricCombo2, a::sValdricCombo3, a::sValdricCombo4},
    .damage = {a::sCalvexDamage1, a::sCalvexDamage2, a::sCalvexDamage3, a::sCalvexDamage3, a::sCalvexDamage5},
    .ki = a::sCalvexKi1,
    .charge = a::sCalvexCharge,
    .special = a::sCalvexSpecial1,
    .special1 = a::sCalvexSpecial2,
    .fire = a::sCalvexSpecial3,
    .teleport = nullptr,
};

const OpponentDef kValdric = {
    .self = kObjValdric,
    .player = {.object = kObjImrel2,
               .specials = {kObjBang, kObjBang2},
               .beams = {kObjImrelGun1, kObjImrelGun2}},
    .states = kValdricStates,
    .sprites = kValdricSprites,
    .blast = kObjVeskBullet,
    .beam = {kObjValdricSpecial1, kObjValdricSpecial2},
    .blows = patternBlows(kImrelLyrSprites, kValdricSprites, kValdricStates),
    .entranceLoopFrame = kEntranceLoopFrame,
    .clampBeforeScript = true,
    .chaseSpeed = kApproachSpeed,
    .homingSpeed = kApproachSpeed,
    .knockbackProbe = kKnockbackProbe,
    .stunArmsAdvert = kNoAdvert,
    .kiKeepsHSpeed = true,
};

const DamageTable kValdricHits = opponentHits(
    {.opponent = kValdric,
     .playerBlasts = {kObjImrelBullet1, kObjImrelBullet2},
     .blastDamage = kBlastDamage});

using Valdric = Defined<Opponent, kValdric, kValdricHits>;

}  // namespace

SKY_OBJECT(Valdric, {.name = "objValdric", .index = kObjValdric, .sprite = a::sValdricEntrance,
                     .mask = a::sCalvexMove,
                     .collides = {"objImrelGun1", "objImrelGun2", "objBang", "objBang2", "objImrelBullet1",
                                  "objImrelBullet2", "objHitbox", "objPared"}});

}  // namespace sky::stage08

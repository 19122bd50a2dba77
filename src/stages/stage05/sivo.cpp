// Stage 5's opponent, objSivo: the first stage's opponent with an entrance
// that holds its last frame, a slower chase, a short wall probe when thrown
// back, its beam fired 2 px above it, lighter blast hits that show a hurt
// sprite by the blast's direction, and a teleport that keeps its frame speed.
// Its stun never ends the fight by itself: the form's step sends it to Week.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "dakro_lyrn_sprites.h"
#include "stage05_objects.h"
#include "stages/stage04/stage04_objects.h"

namespace sky::stage05 {

using namespace core;
namespace a = sky::asset;

namespace {

constexpr OpponentStates kSivoStates = {};
constexpr double kChaseSpeed = 15;
constexpr double kKnockbackProbe = 5;
constexpr double kBeamY = -2;
constexpr double kBlastDamage = 1;
constexpr int kNoEntranceJump = -1;

constexpr OpponentSprites kSivoSprites = {
    .right = a::sSivoMove,
    .combo = {a::sSivoCombo1, a::sSivoCombo2, a::sSivoCombo3, a::sSivoCombo4},
    .damage = {a::sSivoDamage1, a::SivoDamage2, a::SivoDamage3, a::SivoDamage3, a::SivoDamage4},
    .ki = a::SivoKi1,
    .charge = a::sSivoCharge,
    .special = a::sSivoSpecial1,
    .special1 = a::SivoSpecial6,
    .fire = a::SivoSpecial2,
    .teleport = a::sSivoTeleport,
};

const OpponentDef kSivo = {
    .self = kObjSivo,
    .player = {.object = kObjDakroLyrn,
               .specials = {kObjDakroLyrnSpecial1, kObjDakroLyrnSpecial2},
               .beams = {kObjDakroLyrnSpecial3, kObjDakroLyrnSpecial4}},
    .states = kSivoStates,
    .sprites = kSivoSprites,
    .blast = kObjSivvoBullet,
    .beam = {kObjSivoSpecial1, kObjSivoSpecial2},
    .blows = patternBlows(kDakroLyrnSprites, kSivoSprites, kSivoStates),
    .entranceLoopFrame = kNoEntranceJump,
    .entranceHolds = true,
    .chaseSpeed = kChaseSpeed,
    .homingSpeed = kChaseSpeed,
    .beamY = kBeamY,
    .knockbackProbe = kKnockbackProbe,
    .stunArmsAdvert = 0,
    .stunFalls = false,
    .teleportAnimates = false,
};

const DamageTable kSivoHits = opponentHits(
    {.opponent = kSivo,
     .playerBlasts = {stage04::kObjDakroLyrBullet1, stage04::kObjDakroLyrBullet2},
     .beamTrails = {kObjSivoAura1, kObjSivoAura2},
     .blastDamage = kBlastDamage,
     .leftBlastSprite = a::SivoDamage4});

using Sivo = Defined<Opponent, kSivo, kSivoHits>;

}  // namespace

SKY_OBJECT(Sivo, {.name = "objSivo", .index = kObjSivo, .sprite = a::sSivoEntrance, .mask = a::sSivoMove,
                  .collides = {"objDakroLyrnSpecial1", "objDakroLyrnSpecial2", "objDakroLyrnSpecial3",
                               "objDakroLyrnSpecial4", "objDakroLyrBullet1", "objDakroLyrBullet2",
                               "objHitbox", "objPared"}});

}  // namespace sky::stage05

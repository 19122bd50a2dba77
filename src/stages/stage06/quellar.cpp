// Stage 6's opponent, objQuellar: the first stage's opponent with an
// entrance that loops from frame 12, a slower chase, a short wall probe when
// thrown back, the arena clamp taken before its state script, a teleport
// that keeps its sprite and a lethal stun that arms no timer of the player
// form.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage06_objects.h"
#include "stages/stage03/stage03_objects.h"
#include "zorvann_sprites.h"

namespace sky::stage06 {

using namespace core;
namespace a = sky::asset;

namespace {

constexpr OpponentStates kQuellarStates = {};
constexpr int kEntranceLoopFrame = 12;
constexpr double kChaseSpeed = 15;
constexpr double kKnockbackProbe = 5;
constexpr double kBlastDamage = 1;

constexpr OpponentSprites kQuellarSprites = {
    .right = a::sQuellarMove,
    .combo = {a::sQuellarCombo1, a::sQuellarCombo2, a::sQuellarCombo3, a::sQuellarCombo4},
    .damage = {a::sQuellarDamage1, a::QuellarDamage2, a::QuellarDamage3, a::QuellarDamage3, a::QuellarDamage5},
    .ki = a::QuellarKi1,
    .charge = a::sQuellarCharge,
    .special = a::sQuellarSpecial1,
    .special1 = a::QuellarSpecial2,
    .fire = a::QuellarSpecial3,
    .teleport = nullptr,
};

const OpponentDef kQuellar = {
    .self = kObjQuellar,
    .player = {.object = kObjZorvannLyr,
               .specials = {kObjZorvannSpecial1, kObjZorvannSpecial2},
               .beams = {kObjZorvannSpecial3, kObjZorvannSpecial4}},
    .states = kQuellarStates,
    .sprites = kQuellarSprites,
    .blast = kObjQuellarBullet,
    .beam = {kObjQuellarSpecial1, kObjQuellarSpecial2},
    .blows = patternBlows(kZorvannSprites, kQuellarSprites, kQuellarStates),
    .entranceLoopFrame = kEntranceLoopFrame,
    .clampBeforeScript = true,
    .chaseSpeed = kChaseSpeed,
    .homingSpeed = kChaseSpeed,
    .knockbackProbe = kKnockbackProbe,
    .stunArmsAdvert = 0,
};

const DamageTable kQuellarHits = opponentHits(
    {.opponent = kQuellar,
     .playerBlasts = {stage03::kObjDakroDovBullet1, stage03::kObjDakroDovBullet2},
     .blastDamage = kBlastDamage});

using Quellar = Defined<Opponent, kQuellar, kQuellarHits>;

}  // namespace

SKY_OBJECT(Quellar, {.name = "objQuellar", .index = kObjQuellar, .sprite = a::QuellarEntrance,
                     .mask = a::sQuellarMove,
                     .collides = {"objZorvannSpecial3", "objZorvannSpecial4", "objZorvannSpecial1",
                                  "objZorvannSpecial2", "objDakroDovBullet1", "objDakroDovBullet2",
                                  "objHitbox", "objPared"}});

}  // namespace sky::stage06

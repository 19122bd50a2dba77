// Stage 6's player form, objZorvannLyr: the first stage's form numbered from
// 164, fighting objQuellar, with a harder beam push in a clash, a clash
// camera without the extra height, its own charge cloud, a beam hit that
// shows its heavy-hit sprite and may show the result banner from either
// beam, a lethal energy blast that drops it into Dead at once, and a fall
// that keeps its sideways speed.
#include "asset_names.h"
#include "core/defined.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "stage06_objects.h"
#include "stages/stage03/stage03_objects.h"
#include "zorvann_sprites.h"

namespace sky::stage06 {

using namespace core;
namespace a = sky::asset;

namespace {

constexpr int kEntranceState = 164;
constexpr int kQuellarWeek = 11;
constexpr double kClashHeight = 0;  // clash camera height: 1.5 x the gap, nothing added
constexpr double kBeamPush = 12;
constexpr int kChargeSystem = 12;
constexpr int kHeavyHitSprite = 3;  // ZorvannDamage4 on a beam hit

const PlayerFormDef kZorvannLyr = {
    .self = kObjZorvannLyr,
    .states = PlayerStates::sequence(kEntranceState),
    .opponent = {.object = kObjQuellar,
                 .defeatedState = kQuellarWeek,
                 .combo = {a::sQuellarCombo1, a::sQuellarCombo2, a::sQuellarCombo3},
                 .beam = {kObjQuellarSpecial1, kObjQuellarSpecial2}},
    .resultBanner = kObjEnd6,
    .blasts = {stage03::kObjDakroDovBullet1, stage03::kObjDakroDovBullet2},
    .specials = {kObjZorvannSpecial1, kObjZorvannSpecial2},
    .beams = {kObjZorvannSpecial3, kObjZorvannSpecial4},
    .chargeParticles = kObjParticulasZorvannLyrCarga,
    .chargeSystem = kChargeSystem,
    .sprites = kZorvannSprites,
    .camera = {.clashHeight = kClashHeight},
    .beamPush = kBeamPush,
    .deadStopsSideways = false,
};

const DamageTable kZorvannLyrHits = playerFormHits(
    {.form = kZorvannLyr,
     .opponentBlast = kObjQuellarBullet,
     .beamTrails = {kObjZorvannSpecialAura3, kObjZorvannSpecialAura4},
     .beamHitSprite = kHeavyHitSprite,
     .leftBeamBanner = true,
     .lethalBlastKills = true});

using ZorvannLyr = Defined<PlayerForm, kZorvannLyr, kZorvannLyrHits>;

}  // namespace

SKY_OBJECT(ZorvannLyr, {.name = "objZorvannLyr", .index = kObjZorvannLyr, .sprite = a::ZorvannEntrance,
                        .mask = a::ZorvannIDLE,
                        .collides = {"objQuellarSpecial1", "objQuellarSpecial2", "objQuellarBullet",
                                     "objHitbox2"}});

}  // namespace sky::stage06

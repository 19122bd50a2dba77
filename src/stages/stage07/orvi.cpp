// Stage 7's player form, objOrvi: the first stage's form numbered from 193,
// fighting objDakro with stage 3's energy blasts. It charges without a
// cloud, fires its specials ahead of itself and its beams from behind, a
// little above its centre, pushes a beam clash back 12 px per press and
// frames a clash without the extra height. Either opponent beam can end
// the fight at once, a lethal blast fells it at once, and a fall keeps the
// sideways speed it had.
#include "asset_names.h"
#include "core/defined.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "stage07_cast.h"
#include "stages/stage03/stage03_objects.h"

namespace sky::stage07 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 193;
constexpr double kClashHeight = 0;  // clash camera height: 1.5 x the gap, nothing added
constexpr double kBeamPush = 12;
constexpr double kBeamY = -2;
constexpr FirePoint kSpecialPoint{.rightX = 20, .leftX = -20, .y = -3};  // ahead of the form
constexpr int kBeamHitSprite = 3;  // OrviDamage4, the heavy-hit sprite

constexpr PlayerFormDef kOrvi = {
    .self = kObjOrvi,
    .states = PlayerStates::sequence(kEntranceState),
    .resultBanner = kObjEnd7,
    .blasts = {stage03::kObjDakroDovBullet1, stage03::kObjDakroDovBullet2},
    .specials = {kObjOrviSpecial1, kObjOrviSpecial2},
    .beams = {kObjOrviSpecial3, kObjOrviSpecial4},
    .chargeParticles = kNoObject,
    .sprites = {.idle = a::OrviIDLE,
                .left = a::OrviLeft,
                .right = a::OrviRight,
                .up = a::OrviUp,
                .down = a::OrviDown,
                .guard = a::OrviGuard,
                .charge = a::OrviCharge,
                .ki = a::OrviKi,
                .attack = {a::OrviCombo1Attack1, a::OrviCombo1Attack2, a::OrviCombo1Attack3,
                           a::OrviCombo1Attack4},
                .kick = {a::OrviCombo2Attack1, a::OrviCombo2Attack2, a::OrviCombo2Attack3},
                .damage = {a::OrviDamage1, a::OrviDamage2, a::OrviDamage3, a::OrviDamage4, a::OrviDamage5},
                .specialHold1 = a::OrviSpecial1,
                .specialHold2 = a::OrviSpecial2,
                .specialFire = a::OrviSpecial3,
                .beamHold1 = a::OrviSpecial7,
                .beamHold2 = a::OrviSpecial8,
                .beamFire = a::OrviSpecial9},
    .camera = {.clashHeight = kClashHeight},
    .projectileY = kBeamY,
    .specialFrom = kSpecialPoint,
    .beamPush = kBeamPush,
    .deadFall = DeadFall::KeepsSideways,
};

namespace {

// Both opponent beams end the fight at once on a lethal hit and take the
// form's special and beam flying toward them, trails and all.
const DamageTable kOrviHits = playerFormHits({.cast = kCast,
                                              .beamTrails = {kObjOrviSpecialAura3, kObjOrviSpecialAura4},
                                              .specialTrails = {kObjOrviSpecialAura1, kObjOrviSpecialAura2},
                                              .beamHitSprite = kBeamHitSprite,
                                              .bannerBeams = BannerBeams::Either,
                                              .lethalBlast = LethalBlast::FellsAtOnce,
                                              .beamHitEnds = BeamHitEnds::SpecialAndBeam});

using Orvi = Defined<PlayerForm, kCast, kOrviHits>;

}  // namespace

SKY_OBJECT(Orvi, {.name = "objOrvi", .index = kObjOrvi, .sprite = a::OrviEntrance, .mask = a::OrviIDLE});

}  // namespace sky::stage07

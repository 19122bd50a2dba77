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
#include "orvi_sprites.h"
#include "stage07_objects.h"
#include "stages/stage01/stage01_objects.h"
#include "stages/stage03/stage03_objects.h"

namespace sky::stage07 {

using namespace core;
namespace a = sky::asset;

namespace {

constexpr int kEntranceState = 193;
constexpr int kDakroWeek = 11;
constexpr double kClashHeight = 0;  // clash camera height: 1.5 x the gap, nothing added
constexpr double kBeamPush = 12;
constexpr double kBeamY = -2;
constexpr FirePoint kSpecialPoint{.rightX = 20, .leftX = -20, .y = -3};  // ahead of the form
constexpr int kBeamHitSprite = 3;  // OrviDamage4, the heavy-hit sprite

const PlayerFormDef kOrvi = {
    .self = kObjOrvi,
    .states = PlayerStates::sequence(kEntranceState),
    .opponent = {.object = kObjDakro,
                 .defeatedState = kDakroWeek,
                 .combo = {a::sDakroCombo1, a::sDakroCombo2, a::sDakroCombo3},
                 .beam = {kObjDakroSpecial1, kObjDakroSpecial2}},
    .resultBanner = kObjEnd7,
    .blasts = {stage03::kObjDakroDovBullet1, stage03::kObjDakroDovBullet2},
    .specials = {kObjOrviSpecial1, kObjOrviSpecial2},
    .beams = {kObjOrviSpecial3, kObjOrviSpecial4},
    .chargeParticles = kNoObject,
    .sprites = kOrviSprites,
    .camera = {.clashHeight = kClashHeight},
    .projectileY = kBeamY,
    .specialFrom = kSpecialPoint,
    .beamPush = kBeamPush,
    .deadStopsSideways = false,
};

// Both opponent beams end the fight at once on a lethal hit and take the
// form's special and beam flying toward them, trails and all.
const DamageTable kOrviHits = playerFormHits(
    {.form = kOrvi,
     .opponentBlast = stage01::kObjBullet2,
     .beamTrails = {kObjOrviSpecialAura3, kObjOrviSpecialAura4},
     .beamHitSprite = kBeamHitSprite,
     .leftBeamBanner = true,
     .lethalBlastKills = true,
     .beamHitEndsSpecial = true,
     .specialTrails = {kObjOrviSpecialAura1, kObjOrviSpecialAura2}});

using Orvi = Defined<PlayerForm, kOrvi, kOrviHits>;

}  // namespace

SKY_OBJECT(Orvi, {.name = "objOrvi", .index = kObjOrvi, .sprite = a::OrviEntrance, .mask = a::OrviIDLE,
                  .collides = {"objDakroSpecial1", "objDakroSpecial2", "objBullet2", "objHitbox2"}});

}  // namespace sky::stage07

// Stage 9's player form, objDakroLyr2: stage 4's fighter numbered from 251,
// fighting objYaska with stage 4's specials, beams and energy blasts. It
// turns to face the opponent every step, its entrance loops from frame 11 at
// a sixth of a frame a step, it makes stage 4's charge cloud at its own
// position, and the exit key leaves once per press. No hit knocks it down:
// an opponent beam ends its special and beam flying toward it where it
// stands, and a lethal energy blast fells it at once. The opponent's hurt
// states arm its advert timer.
#include "asset_names.h"
#include "core/defined.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "stage09_cast.h"
#include "stages/stage04/dakro_lyr_look.h"
#include "stages/stage04/stage04_objects.h"

namespace sky::stage09 {

using namespace core;
using namespace stage04;
namespace a = sky::asset;

constexpr int kEntranceState = 251;
constexpr int kEntranceLoopFrame = 11;
constexpr double kEntranceFrameSpeed = 1.0 / 6;
constexpr int kChargeSystem = 7;  // stage 4's cloud
constexpr double kCloudAtFormY = 0;
constexpr double kBeamPush = 12;

// Stage 4's sprites, with stage 5's energy-blast pose.
constexpr PlayerSprites kDakroLyr2Sprites = [] {
  PlayerSprites s = kDakroLyrSprites;
  s.ki = a::DakroLyrnKi;
  return s;
}();

constexpr PlayerFormDef kDakroLyr2 = {
    .self = kObjDakroLyr2,
    .states = PlayerStates::sequence(kEntranceState),
    .resultBanner = kObjEnd9,
    .blasts = {kObjDakroLyrBullet1, kObjDakroLyrBullet2},
    .specials = {kObjDakroLyrSpecial1, kObjDakroLyrSpecial2},
    .beams = {kObjDakroLyrQoru1, kObjDakroLyrQoru2},
    .chargeParticles = kObjParticulasDakroLyrCarga,
    .chargeSystem = kChargeSystem,
    .sprites = kDakroLyr2Sprites,
    .beamPush = kBeamPush,
    .chargeParticleY = kCloudAtFormY,
    .entrance = Entrance::loopsBackTo(kEntranceLoopFrame).at(kEntranceFrameSpeed),
    .deadFall = DeadFall::KeepsSideways,
    .facing = Facing::AfterEveryScript,
    .exitKey = ExitKey::Pressed,
};

static_assert(kDakroLyr2.states[PlayerState::Charge] == kDakroLyr2ChargeState);

namespace {

// Either opponent beam shows the result banner at once when it is lethal.
const DamageTable kDakroLyr2Hits =
    playerFormHits({.cast = kCast,
                    .beamTrails = {kObjDakroLyrQoruAura1, kObjDakroLyrQoruAura2},
                    .specialTrails = {kObjDakroLyrSpecialAura1, kObjDakroLyrSpecialAura2},
                    .beamHitSprite = kDakroLyrBeamHitSprite,
                    .bannerBeams = BannerBeams::Either,
                    .lethalBlast = LethalBlast::FellsAtOnce,
                    .beamHitEnds = BeamHitEnds::SpecialAndBeam,
                    .beamThrow = BeamThrow::Stands});

using DakroLyr2 = Defined<PlayerForm, kCast, kDakroLyr2Hits>;

}  // namespace

SKY_OBJECT(DakroLyr2, {.name = "objDakroLyr2", .index = kObjDakroLyr2, .sprite = a::sDakroLyr2Entrance,
                       .mask = a::sDakroLyrIDLE});

}  // namespace sky::stage09

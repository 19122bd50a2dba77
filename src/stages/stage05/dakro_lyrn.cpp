// Stage 5's player form, objDakroLyrn: the first stage's form numbered from
// 135, fighting objSivo with stage 4's energy blasts. Its clash camera frames
// the beams without the extra height, a V press in a clash pushes as hard as
// a C press, and the opponent's blast leaves a hit animation instead of a
// spark (a lethal one drops it straight into Dead). Its charge cloud is made
// by stage 10's form too.
#include "asset_names.h"
#include "core/charge_particles.h"
#include "core/defined.h"
#include "core/hit_rules.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "dakro_lyrn_look.h"
#include "stage05_cast.h"
#include "stages/stage04/stage04_objects.h"
#include "stages/stage10/stage10_objects.h"

namespace sky::stage05 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 135;
constexpr int kChargeSystem = 8;
constexpr double kClashHeight = 0;  // clash camera height: 1.5 x the gap, nothing added
constexpr double kBeamPush = 12;

constexpr PlayerFormDef kDakroLyrn = {
    .self = kObjDakroLyrn,
    .states = PlayerStates::sequence(kEntranceState),
    .resultBanner = kObjEnd5,
    .blasts = {stage04::kObjDakroLyrBullet1, stage04::kObjDakroLyrBullet2},
    .specials = {kObjDakroLyrnSpecial1, kObjDakroLyrnSpecial2},
    .beams = {kObjDakroLyrnSpecial3, kObjDakroLyrnSpecial4},
    .chargeParticles = kObjParticulasDakroLyrnCarga,
    .chargeSystem = kChargeSystem,
    .sprites = kDakroLyrnSprites,
    .camera = {.clashHeight = kClashHeight},
    .beamPush = kBeamPush,
};

namespace {

// A beam hit ends the form's special and beam flying toward the beam that
// struck, with the special's trail (its beams leave none).
const DamageTable kDakroLyrnHits =
    playerFormHits({.cast = kCast,
                    .specialTrails = {kObjDakroLyrnSpecialAura1, kObjDakroLyrnSpecialAura2},
                    .beamHitSprite = kDakroLyrnBeamHitSprite,
                    .lethalBlast = LethalBlast::FellsAtOnce,
                    .beamHitEnds = BeamHitEnds::SpecialAndBeam,
                    .blastMark = markHit<kObjSivoDamage>});

using DakroLyrn = Defined<PlayerForm, kCast, kDakroLyrnHits>;

// The cloud around objDakroLyrn, or around stage 10's objDakroLyrn2.
const ChargeParticlesDef kCloud = {
    .first = {kObjDakroLyrn, kDakroLyrn.states[PlayerState::Charge], kShortCloud},
    .second = {stage10::kObjDakroLyrn2, stage10::kDakroLyrn2ChargeState, kShortCloud},
    .system = kChargeSystem};

}  // namespace

SKY_OBJECT(DakroLyrn, {.name = "objDakroLyrn", .index = kObjDakroLyrn, .sprite = a::DakroLyrnEntrance,
                       .mask = a::DakroLyrnIdle});
SKY_CHARGE_CLOUD(kCloud, {.name = "objParticulasDakroLyrnCarga", .index = kObjParticulasDakroLyrnCarga});

}  // namespace sky::stage05

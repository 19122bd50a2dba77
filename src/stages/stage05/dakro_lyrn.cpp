// Stage 5's player form, objDakroLyrn: the first stage's form numbered from
// 135, fighting objSivo with stage 4's energy blasts. Its clash camera frames
// the beams without the extra height, a V press in a clash pushes as hard as
// a C press, and the opponent's blast leaves a hit animation instead of a
// spark (a lethal one drops it straight into Dead).
#include "asset_names.h"
#include "core/defined.h"
#include "core/hit_rules.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "dakro_lyrn_sprites.h"
#include "stage05_objects.h"
#include "stages/stage04/stage04_objects.h"

namespace sky::stage05 {

using namespace core;
namespace a = sky::asset;

namespace {

constexpr int kEntranceState = 135;
constexpr int kSivoWeek = 11;
constexpr int kChargeSystem = 8;
constexpr double kClashHeight = 0;  // clash camera height: 1.5 x the gap, nothing added
constexpr double kBeamPush = 12;
constexpr int kBeamHitSprite = 3;  // DakroLyrnDamage4, as for a heavy hit

const PlayerFormDef kDakroLyrn = {
    .self = kObjDakroLyrn,
    .states = PlayerStates::sequence(kEntranceState),
    .opponent = {.object = kObjSivo,
                 .defeatedState = kSivoWeek,
                 .combo = {a::sSivoCombo1, a::sSivoCombo2, a::sSivoCombo3},
                 .beam = {kObjSivoSpecial1, kObjSivoSpecial2}},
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

// A beam hit ends the form's special and beam flying toward the beam that
// struck, with the special's trail (its beams leave none).
const DamageTable kDakroLyrnHits = playerFormHits(
    {.form = kDakroLyrn,
     .opponentBlast = kObjSivvoBullet,
     .beamHitSprite = kBeamHitSprite,
     .lethalBlastKills = true,
     .beamHitEndsSpecial = true,
     .specialTrails = {kObjDakroLyrnSpecialAura1, kObjDakroLyrnSpecialAura2},
     .blastMark = markHit<kObjSivoDamage>});

using DakroLyrn = Defined<PlayerForm, kDakroLyrn, kDakroLyrnHits>;

}  // namespace

SKY_OBJECT(DakroLyrn, {.name = "objDakroLyrn", .index = kObjDakroLyrn, .sprite = a::DakroLyrnEntrance,
                       .mask = a::DakroLyrnIdle,
                       .collides = {"objSivoSpecial1", "objSivoSpecial2", "objSivvoBullet", "objHitbox2"}});

}  // namespace sky::stage05

// Stage 4's player form, objDakroLyr: the first stage's form numbered from
// 105, fighting objBrakka. A V press in a clash pushes as hard as a C press;
// an opponent beam ends the form's special flying toward it as well as its
// beam, and shows the heavy-hit sprite; a lethal energy blast arms the advert
// timer; the exit key leaves once per press.
#include "asset_names.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "dakro_lyr_sprites.h"
#include "stage04_objects.h"

namespace sky::stage04 {

using namespace core;
namespace a = sky::asset;

namespace {

constexpr int kEntranceState = 105;
constexpr int kBrakkaWeek = 11;
constexpr int kChargeSystem = 7;
constexpr double kBeamPush = 12;
constexpr int kHeavyHitSprite = 3;  // sDakroLyrDamage4

const PlayerFormDef kDakroLyr = {
    .self = kObjDakroLyr,
    .states = PlayerStates::sequence(kEntranceState),
    .opponent = {.object = kObjBrakka,
                 .defeatedState = kBrakkaWeek,
                 .combo = {a::sBrakkaCombo1, a::sBrakkaCombo2, a::sBrakkaCombo3},
                 .beam = {kObjBrakkaSpecial1, kObjBrakkaSpecial2}},
    .resultBanner = kObjEnd4,
    .blasts = {kObjDakroLyrBullet1, kObjDakroLyrBullet2},
    .specials = {kObjDakroLyrSpecial1, kObjDakroLyrSpecial2},
    .beams = {kObjDakroLyrQoru1, kObjDakroLyrQoru2},
    .chargeParticles = kObjParticulasDakroLyrCarga,
    .chargeSystem = kChargeSystem,
    .sprites = kDakroLyrSprites,
    .beamPush = kBeamPush,
};

const DamageTable kDakroLyrHits = playerFormHits(
    {.form = kDakroLyr,
     .opponentBlast = kObjBrakkaBullet,
     .beamTrails = {kObjDakroLyrQoruAura1, kObjDakroLyrQoruAura2},
     .beamHitSprite = kHeavyHitSprite,
     .beamHitEndsSpecial = true,
     .specialTrails = {kObjDakroLyrSpecialAura1, kObjDakroLyrSpecialAura2},
     .lethalBlastArmsAdvert = true});

class DakroLyr : public PlayerForm {
 public:
  DakroLyr() : PlayerForm(kDakroLyr, kDakroLyrHits) {}

 protected:
  bool exitsOnHold() const override { return false; }
};

}  // namespace

SKY_OBJECT(DakroLyr, {.name = "objDakroLyr", .index = kObjDakroLyr, .sprite = a::sDakroLyrEntrance,
                      .mask = a::sDakroLyrIDLE,
                      .collides = {"objBrakkaSpecial1", "objBrakkaSpecial2", "objBrakkaBullet", "objHitbox2"}});

}  // namespace sky::stage04

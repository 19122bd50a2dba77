// Stage 2's player form, objImrelLyr.
#include "asset_names.h"
#include "core/defined.h"
#include "core/hit_rules.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "imrel_lyr_look.h"
#include "stage02_objects.h"

namespace sky::stage02 {

using namespace core;
namespace a = sky::asset;

namespace {

constexpr int kEntrance = 47;  // its state indices run from here in script order
constexpr int kDamage = 58, kDamage1 = 59;
constexpr int kChargeSystem = 6;

const PlayerFormDef kImrelLyr = {
    .self = kObjImrelLyr,
    .states = PlayerStates::sequence(kEntrance),
    .opponent = {.object = kObjVeskRhen,
                 .defeatedState = 11,
                 .combo = {a::sVeskRhenCombo1, a::sVeskRhenCombo2, a::sVeskRhenCombo3},
                 .beam = {kObjVeskRhenQoru, kObjVeskRhenQoru2}},
    .resultBanner = kObjEnd2,
    .blasts = {kObjImrelBullet1, kObjImrelBullet2},
    .specials = {kObjBang, kObjBang2},
    .beams = {kObjImrelGun1, kObjImrelGun2},
    .chargeParticles = kObjParticulasImrelCarga,
    .chargeSystem = kChargeSystem,
    .sprites = kImrelLyrSprites,
    .sounds = kImrelLyrSounds,
    .beamPush = kImrelLyrBeamPush,
    .entranceLoopFrame = kImrelLyrEntranceLoopFrame,
    .specialFlightNeedsSpecial = true,
    .drawsOpponentBars = false,
};

const std::vector<const char*> kBeamHitStops = {a::soundClash, a::soundAura, a::soundQoru,
                                                a::soundQoruCharge};

// A beam from the right may end the fight with the advert timer armed; one
// from the left shows the result banner at once and still ends in Damage1.
std::vector<HitRow> beamRows() {
  return {
    HitRow{.touched = kObjVeskRhenQoru2, .health = -20, .sets = beamKnockback,
     .timers = {{2, 10}, {6, 20}}, .state = kDamage1, .sprite = a::imrelLyrDamage4,
     .stops = kBeamHitStops, .explosion = {10, kPurple}, .plays = {a::soundQoruExplotion},
     .destroys = Destroys::Every, .destroyEvery = {kObjBang, kObjImrelGun1, kObjImrelAura1},
     .after = armAdvertIfLethal},
    HitRow{.touched = kObjVeskRhenQoru, .health = -20, .lethal = Lethal::Banner, .sets = beamKnockback,
     .timers = {{2, 10}, {6, 20}}, .state = kDamage1, .sprite = a::imrelLyrDamage4,
     .stops = kBeamHitStops, .explosion = {15, kPurple}, .plays = {a::soundQoruExplotion},
     .destroys = Destroys::Every, .destroyEvery = {kObjBang2, kObjImrelGun2, kObjImrelAura2}},
  };
}

const PlayerHitsDef kHitsDef{.form = kImrelLyr, .opponentBlast = kObjVeskBullet};

DamageTable imrelLyrHits() {
  std::vector<HitRow> rows = beamRows();
  for (auto part : {formBlastRows(kHitsDef), formBlowRows(kHitsDef)})
    rows.insert(rows.end(), part.begin(), part.end());
  return DamageTable(std::move(rows));
}

const DamageTable kImrelLyrHits = imrelLyrHits();

using ImrelLyr = Defined<PlayerForm, kImrelLyr, kImrelLyrHits>;

}  // namespace

SKY_OBJECT(ImrelLyr, {.name = "objImrelLyr", .index = kObjImrelLyr, .sprite = a::imrelLyrEntrance,
                      .mask = a::imrelLyrIDLE,
                      .collides = {"objVeskRhenQoru", "objVeskRhenQoru2", "objVeskBullet", "objHitbox2"}});

}  // namespace sky::stage02

// Stage 8's player form, objImrel2: stage 2's form against objValdric, with
// its own state indices, a charge cloud made whenever none exists, a Dead
// state that keeps its sideways speed, and every lethal hit ending the fight
// through the result banner (never the advert timer).
#include "asset_names.h"
#include "core/charge_particles.h"
#include "core/defined.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "stage08_objects.h"
#include "stages/stage02/imrel_lyr_look.h"
#include "stages/stage02/stage02_objects.h"

namespace sky::stage08 {

using namespace core;
using namespace stage02;
namespace a = sky::asset;

namespace {

constexpr int kEntrance = 222;  // its state indices run from here in script order
constexpr int kChargeSystem = 6;
constexpr double kCloudAtFormY = 0;
constexpr int kBeamHitSprite = 3;  // imrelLyrDamage4, as stage 2

const PlayerFormDef kImrel2 = {
    .self = kObjImrel2,
    .states = PlayerStates::sequence(kEntrance),
    .opponent = {.object = kObjValdric,
                 .defeatedState = 11,
                 .combo = {a::sValdricCombo1, a::sValdricCombo2, a::sValdricCombo3},
                 .beam = {kObjValdricSpecial1, kObjValdricSpecial2}},
    .resultBanner = kObjEnd8,
    .blasts = {kObjImrelBullet1, kObjImrelBullet2},
    .specials = {kObjBang, kObjBang2},
    .beams = {kObjImrelGun1, kObjImrelGun2},
    .chargeParticles = kObjParticulasImrelCarga,
    .chargeSystem = kChargeSystem,
    .chargeCloudPerObject = true,
    .sprites = kImrelLyrSprites,
    .sounds = kImrelLyrSounds,
    .beamPush = kImrelLyrBeamPush,
    .chargeParticleY = kCloudAtFormY,
    .entranceLoopFrame = kImrelLyrEntranceLoopFrame,
    .specialFlightNeedsSpecial = true,
    .deadStopsSideways = false,
};

// Either opponent beam shows the result banner on a lethal hit and still
// ends in Damage1; a lethal blast puts the form in Dead at once.
const DamageTable kImrel2Hits = playerFormHits({.form = kImrel2,
                                                .opponentBlast = kObjVeskBullet,
                                                .beamTrails = {kObjImrelAura1, kObjImrelAura2},
                                                .beamHitSprite = kBeamHitSprite,
                                                .leftBeamBanner = true,
                                                .lethalBlastKills = true,
                                                .beamHitEndsSpecial = true});

using Imrel2 = Defined<PlayerForm, kImrel2, kImrel2Hits>;

}  // namespace

SKY_OBJECT(Imrel2, {.name = "objImrel2", .index = kObjImrel2, .sprite = a::imrelLyrEntrance,
                    .mask = a::imrelLyrIDLE,
                    .collides = {"objValdricSpecial1", "objValdricSpecial2", "objVeskBullet", "objHitbox2"}});

}  // namespace sky::stage08

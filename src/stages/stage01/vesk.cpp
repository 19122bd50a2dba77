// Stage 1's opponent, sPrueba.
#include "asset_names.h"
#include "core/defined.h"
#include "core/hit_rules.h"
#include "core/opponent.h"
#include "stage01_objects.h"

namespace sky::stage01 {

using namespace core;
namespace a = sky::asset;

namespace {

const OpponentDef kVesk = {
    .self = kSPrueba,
    .player = {.object = kSPersonaje,
               .specials = {kObjSpecial1, kObjSpecial2},
               .beams = {kObjQoru, kObjQoru2}},
    .sprites = {.right = a::sEnemigoRight,
                .combo = {a::sEnemigoCombo1Attack1, a::sEnemigoCombo1Attack2,
                          a::sEnemigoCombo1Attack3, a::sEnemigoCombo1Attack4},
                .damage = {a::sEnemigoDamage1, a::sEnemigoDamage2, a::sEnemigoDamage3,
                           a::sEnemigoDamage4, a::sEnemigoDamage5},
                .ki = a::sEnemigoKi,
                .charge = a::sEnemigoCharge,
                .special = a::sEnemigoSpecial,
                .special1 = a::sEnemigoSpecial1,
                .fire = a::sEnemigoSpecial2,
                .teleport = a::sEnemigoTeleport2},
    .sounds = {.ki = a::soundKi,
               .aura = a::soundVeskAura,
               .beamCharge = a::soundVeskQoruCharge,
               .beam = a::soundVeskQoru,
               .teleport = a::soundTeleport2},
    .blast = kObjBullet2,
    .beam = {kObjVeskQoru, kObjVeskQoru2},
    .blows = {{a::sCombo1Attack1, a::sEnemigoDamage1, 8, 32},
              {a::sCombo2Attack1, a::sEnemigoDamage1, 8, 32},
              {a::sCombo1Attack2, a::sEnemigoDamage2, 8, 32},
              {a::sCombo2Attack2, a::sEnemigoDamage2, 8, 32},
              {a::sCombo1Attack3, a::sEnemigoDamage3, 8, 32},
              {a::sCombo1Attack4, nullptr, 8, 32},
              {a::sCombo2Attack3, nullptr, 7, 15},
              {nullptr, nullptr, 8, 32}},
};

const std::vector<const char*> kBeamSounds = {a::soundClash, a::soundVeskAura, a::soundVeskQoru,
                                              a::soundVeskQoruCharge};

HitRow beamHit(ObjectId touched, double health, ObjectId ownBeam, ObjectId ownTrail) {
  return HitRow{.touched = touched, .health = health, .timers = {{2, 30}}, .state = 7,
          .stops = kBeamSounds, .explosion = {15, kCyan}, .plays = {a::soundQoruExplotion},
          .destroys = Destroys::Every, .destroyEvery = {ownTrail, ownBeam}};
}

HitRow blastHit(ObjectId touched, double shift) {
  return HitRow{.touched = touched, .health = -1.3, .timers = {{2, 5.3}}, .state = 8, .unlessState = 13,
          .sprite = a::sEnemigoDamage3, .shift = shift, .stops = kBeamSounds,
          .explosion = {0.6, kYellow}, .plays = {a::soundKiExplotion}, .destroys = Destroys::That};
}

const DamageTable kVeskHits = {
    beamHit(kObjQoru, -25, kObjVeskQoru2, kObjVeskAura2),
    beamHit(kObjQoru2, -25, kObjVeskQoru, kObjVeskAura),
    beamHit(kObjSpecial1, -18, kObjVeskQoru2, kObjVeskAura2),
    beamHit(kObjSpecial2, -18, kObjVeskQoru, kObjVeskAura),
    blastHit(kObjBullet, 1.5),
    blastHit(kObjBullet1, -1.5),
    HitRow{.touched = kObjHitbox, .health = -0.2, .energy = 0.1,
     .stops = {a::soundVeskAura, a::soundVeskQoru, a::soundVeskQoruCharge}, .plays = {a::sPunch},
     .destroys = Destroys::Every, .after = landBlow},
    HitRow{.touched = kObjPared, .state = 2},
};

using Vesk = Defined<Opponent, kVesk, kVeskHits>;

}  // namespace

SKY_OBJECT(Vesk, {.name = "sPrueba", .index = kSPrueba, .sprite = a::sEnemigoEntrance,
                  .mask = a::sEnemigoRight,
                  .collides = {"objQoru", "objQoru2", "objSpecial1", "objSpecial2", "objBullet",
                               "objBullet1", "objHitbox", "objPared"}});

}  // namespace sky::stage01

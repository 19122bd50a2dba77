// Stage 10's opponent, objQuellar2: stage 6's opponent again, against
// objDakroLyrn2 and stage 5's projectiles, firing stage 6's beams and energy
// blast. Its entrance loops from frame 12 at a third of a frame a step; it
// chases more slowly, volleys only up to 1200 px and teleports beyond, is
// thrown back 40 px a step (probing 15 px behind it when thrown left, 5 px
// when thrown right), fires its beam 2 px above itself and keeps its sprite
// and frame speed as it teleports. Its low beam-charge pose is QuellarSpecial2
// and its high one sQuellarSpecial1. Its hurt states never end the fight by
// themselves (the form's step sends it to Week), a blast flying left shows
// QuellarDamage4, and a beam hit leaves its own beams to end by their sprite
// test.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage10_cast.h"
#include "stages/stage05/stage05_objects.h"
#include "stages/stage06/stage06_objects.h"

namespace sky::stage10 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceLoopFrame = 12;
constexpr double kEntranceFrameSpeed = 1.0 / 3;
constexpr double kApproachSpeed = 15;  // on the same row and diagonally
constexpr double kTeleportRange = 1200;
constexpr double kBeamY = -2;
constexpr double kKnockback = 40;
constexpr double kKnockbackProbe = 15;     // behind it, thrown left
constexpr double kRightwardProbe = 5;      // behind it, thrown right
constexpr double kBlastDamage = 1;

constexpr OpponentDef kQuellar2 = {
    .self = kObjQuellar2,
    .sprites = {.right = a::sQuellarMove,
                .combo = {a::sQuellarCombo1, a::sQuellarCombo2, a::sQuellarCombo3, a::sQuellarCombo4},
                .damage = {a::sQuellarDamage1, a::QuellarDamage2, a::QuellarDamage3, a::QuellarDamage3,
                           a::QuellarDamage4},
                .ki = a::QuellarKi1,
                .charge = a::sQuellarCharge,
                .special = a::QuellarSpecial2,
                .special1 = a::sQuellarSpecial1,
                .fire = a::QuellarSpecial3,
                .teleport = nullptr},
    .blast = stage06::kObjQuellarBullet,
    .beam = {stage06::kObjQuellarSpecial1, stage06::kObjQuellarSpecial2},
    .entrance = Entrance::loopsBackTo(kEntranceLoopFrame).at(kEntranceFrameSpeed),
    .chaseSpeed = kApproachSpeed,
    .homingSpeed = kApproachSpeed,
    .teleportRange = kTeleportRange,
    .beamY = kBeamY,
    .knockback = kKnockback,
    .knockbackProbe = kKnockbackProbe,
    .rightwardProbe = kRightwardProbe,
    .lethalStun = LethalStun::Waits,
    .lethalThrow = LethalStun::Waits,
    .teleportPace = TeleportPace::KeepsFrameSpeed,
};

namespace {

// A beam of the form takes its damage but ends none of its own beams.
DamageTable quellar2Hits() {
  std::vector<HitRow> rows = opponentRows(
      {.cast = kCast, .blastDamage = kBlastDamage, .leftBlastSprite = a::QuellarDamage4});
  for (ObjectId beam : {kDakroLyrn2.beams.right, kDakroLyrn2.beams.left})
    changeRows(rows, beam, [](HitRow& r) {
      r.destroys = Destroys::Nothing;
      r.destroyEvery.clear();
    });
  return DamageTable(std::move(rows));
}

const DamageTable kQuellar2Hits = quellar2Hits();

using Quellar2 = Defined<Opponent, kCast, kQuellar2Hits>;

}  // namespace

SKY_OBJECT(Quellar2, {.name = "objQuellar2", .index = kObjQuellar2, .sprite = a::QuellarEntrance,
                      .mask = a::sQuellarMove});

}  // namespace sky::stage10

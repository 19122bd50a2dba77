// Stage 13's projectiles: the opponent's beams with their trails. The form
// fires stage 6's specials and beams and stage 3's energy blasts, the
// opponent stage 6's blast objQuellarBullet; those carry their handlers for
// this stage's objects in their own stages' files.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage13_cast.h"
#include "stages/stage06/stage06_objects.h"

namespace sky::stage13 {

using namespace core;
namespace a = sky::asset;

namespace {

// The one flying left lays its trail 10 px ahead of itself, so in a clash,
// where it stands still, each segment is behind it at once and goes at its
// next step. A beam that ends because objPellan shows another sprite sends
// it to Move.
constexpr double kLeftTrailX = -10;

const ProjectileTable kProjectiles = {
    .opponentBeams = {{.right = {"objPellanSpecial1", kObjPellanSpecial1, a::sPellanQoru},
                       .left = {"objPellanSpecial2", kObjPellanSpecial2, a::sPellanQoru},
                       .rightTrail = {"objPellanAura1", kObjPellanAura1, a::sPellanAura},
                       .leftTrail = {"objPellanAura2", kObjPellanAura2, a::sPellanAura},
                       .owners = {&kPellan},
                       .rightLocks = {stage06::kObjZorvannSpecial2, stage06::kObjZorvannSpecial4},
                       .leftLocks = {stage06::kObjZorvannSpecial1, stage06::kObjZorvannSpecial3},
                       .endsOn = {kObjZorvannLyr2, kObjPared},
                       .leftTrailX = kLeftTrailX,
                       .fade = BeamFade::OwnerToMove}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage13

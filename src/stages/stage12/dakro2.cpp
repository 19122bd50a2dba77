// Stage 12's ally, objDakro2: stage 5's fighter returning at objImrelLyr2's
// side. Its entrance hovers on its last two frames at one frame per step and
// leaves that speed to the states after it, so its combo (ten frames) lands
// a punch on frames 2, 4, 6 and 8 of every pass, and still lands them at the
// third of a frame per step a light hit leaves.
#include "asset_names.h"
#include "core/ally.h"
#include "core/ally_hits.h"
#include "core/defined.h"
#include "stage12_cast.h"

namespace sky::stage12 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 361;
constexpr int kEntranceLoopFrame = 10;  // of its twelve
constexpr double kEntranceFrameSpeed = 1;

constexpr AllyDef kDakro2 = {
    .self = kObjDakro2,
    .states = {kEntranceState},
    .sprites = {.chase = a::DakroLyrnRight,
                .guard = a::DakroLyrnGuard,
                .combo = a::DakroLyrnCombo,
                .damage = {a::DakroLyrnDamage1, a::DakroLyrnDamage2, a::DakroLyrnDamage3, a::DakroLyrnDamage4}},
    .entrance = Entrance::loopsBackTo(kEntranceLoopFrame).at(kEntranceFrameSpeed),
};

namespace {

const DamageTable kDakro2Hits = allyHits({.cast = kCast});

using Dakro2 = Defined<Ally, kCast, kDakro2Hits>;

}  // namespace

SKY_OBJECT(Dakro2, {.name = "objDakro2", .index = kObjDakro2, .sprite = a::sDakro2Entrance,
                    .mask = a::DakroLyrnRight});

}  // namespace sky::stage12

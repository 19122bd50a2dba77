// Stage 15's player form, objPellan3: Pellan (stage 14's pellan_look.h)
// numbered from 441, fighting objHugrak with stage 3's energy blasts and the
// first stage's punch from Normal. Its entrance and its fall are stage 14's
// form's.
#include "asset_names.h"
#include "core/defined.h"
#include "core/player_form.h"
#include "stage15_cast.h"
#include "stages/stage03/stage03_objects.h"
#include "stages/stage14/pellan_look.h"

namespace sky::stage15 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 441;

constexpr PlayerFormDef kPellan3 = stage14::pellanForm(
    kObjPellan3, kEntranceState, kObjEnd15, {stage03::kObjDakroDovBullet1, stage03::kObjDakroDovBullet2});

namespace {

const DamageTable kPellan3Hits = playerFormHits(stage14::pellanHits(kCast));

using Pellan3 = Defined<PlayerForm, kCast, kPellan3Hits>;

}  // namespace

SKY_OBJECT(Pellan3, {.name = "objPellan3", .index = kObjPellan3, .sprite = a::sPellan2Entrance,
                     .mask = a::PellanIDLE});

}  // namespace sky::stage15

// Stage 14's player form, objPellan2: Pellan (pellan_look.h) numbered from
// 411, fighting objZorvan2 with stage 4's energy blasts and starting its
// punches from Normal by the attack cycle its kicks advance too.
#include "asset_names.h"
#include "core/defined.h"
#include "core/player_form.h"
#include "pellan_look.h"
#include "stage14_cast.h"
#include "stages/stage04/stage04_objects.h"

namespace sky::stage14 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 411;

constexpr PlayerFormDef kPellan2 = [] {
  PlayerFormDef form = pellanForm(kObjPellan2, kEntranceState, kObjEnd14,
                                  {stage04::kObjDakroLyrBullet1, stage04::kObjDakroLyrBullet2});
  form.punchStart = PunchStart::ByAttackCycle;
  return form;
}();

namespace {

const DamageTable kPellan2Hits = playerFormHits(pellanHits(kCast));

using Pellan2 = Defined<PlayerForm, kCast, kPellan2Hits>;

}  // namespace

SKY_OBJECT(Pellan2, {.name = "objPellan2", .index = kObjPellan2, .sprite = a::sPellan2Entrance,
                     .mask = a::PellanIDLE});

}  // namespace sky::stage14

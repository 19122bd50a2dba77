// Stage 3's start banner objStart3 and result banner objEnd3.
#include "asset_names.h"
#include "core/defined.h"
#include "core/result_banner.h"
#include "core/start_banner.h"
#include "stage03_objects.h"

namespace sky::stage03 {

namespace a = sky::asset;

namespace {

constexpr int kDakroDovNormal = 77;
constexpr int kMorduMove = 2;

const core::StartBannerDef kStart = {.playerForm = kObjDakroDov, .normalState = kDakroDovNormal,
                                     .opponent = kObjMordu, .opponentState = kMorduMove,
                                     .ready = a::sReady, .begin = a::sBegin};
const core::ResultBannerDef kEnd = {.playerForm = kObjDakroDov, .opponent = kObjMordu,
                                    .win = a::sWin, .lose = a::sLose};

using ObjStart3 = core::Defined<core::StartBanner, kStart>;
using ObjEnd3 = core::Defined<core::ResultBanner, kEnd>;

}  // namespace

SKY_OBJECT(ObjStart3, {.name = "objStart3", .index = kObjStart3, .sprite = a::sReady});
SKY_OBJECT(ObjEnd3, {.name = "objEnd3", .index = kObjEnd3});

}  // namespace sky::stage03

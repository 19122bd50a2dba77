// Stage 7's start banner objStart7 and result banner objEnd7.
#include "asset_names.h"
#include "core/defined.h"
#include "core/result_banner.h"
#include "core/start_banner.h"
#include "stage07_objects.h"

namespace sky::stage07 {

namespace a = sky::asset;

namespace {

constexpr int kOrviNormal = 194;
constexpr int kDakroMove = 2;

const core::StartBannerDef kStart = {.playerForm = kObjOrvi, .normalState = kOrviNormal,
                                     .opponent = kObjDakro, .opponentState = kDakroMove,
                                     .ready = a::sReady, .begin = a::sBegin};
const core::ResultBannerDef kEnd = {.playerForm = kObjOrvi, .opponent = kObjDakro,
                                    .win = a::sWin, .lose = a::sLose};

using ObjStart7 = core::Defined<core::StartBanner, kStart>;
using ObjEnd7 = core::Defined<core::ResultBanner, kEnd>;

}  // namespace

SKY_OBJECT(ObjStart7, {.name = "objStart7", .index = kObjStart7, .sprite = a::sReady});
SKY_OBJECT(ObjEnd7, {.name = "objEnd7", .index = kObjEnd7});

}  // namespace sky::stage07

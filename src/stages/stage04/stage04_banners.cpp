// Stage 4's start banner objStart4 and result banner objEnd4.
#include "asset_names.h"
#include "core/defined.h"
#include "core/result_banner.h"
#include "core/start_banner.h"
#include "stage04_objects.h"

namespace sky::stage04 {

namespace a = sky::asset;

namespace {

constexpr int kDakroLyrNormal = 106;
constexpr int kBrakkaMove = 2;

const core::StartBannerDef kStart = {.playerForm = kObjDakroLyr, .normalState = kDakroLyrNormal,
                                     .opponent = kObjBrakka, .opponentState = kBrakkaMove,
                                     .ready = a::sReady, .begin = a::sBegin};
const core::ResultBannerDef kEnd = {.playerForm = kObjDakroLyr, .opponent = kObjBrakka,
                                    .win = a::sWin, .lose = a::sLose};

using ObjStart4 = core::Defined<core::StartBanner, kStart>;
using ObjEnd4 = core::Defined<core::ResultBanner, kEnd>;

}  // namespace

SKY_OBJECT(ObjStart4, {.name = "objStart4", .index = kObjStart4, .sprite = a::sReady});
SKY_OBJECT(ObjEnd4, {.name = "objEnd4", .index = kObjEnd4});

}  // namespace sky::stage04

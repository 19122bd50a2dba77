// Stage 6's start banner objStart6 and result banner objEnd6.
#include "asset_names.h"
#include "core/defined.h"
#include "core/result_banner.h"
#include "core/start_banner.h"
#include "stage06_objects.h"

namespace sky::stage06 {

namespace a = sky::asset;

namespace {

constexpr int kZorvannLyrNormal = 165;
constexpr int kQuellarMove = 2;

const core::StartBannerDef kStart = {.playerForm = kObjZorvannLyr, .normalState = kZorvannLyrNormal,
                                     .opponent = kObjQuellar, .opponentState = kQuellarMove,
                                     .ready = a::sReady, .begin = a::sBegin};
const core::ResultBannerDef kEnd = {.playerForm = kObjZorvannLyr, .opponent = kObjQuellar,
                                    .win = a::sWin, .lose = a::sLose};

using ObjStart6 = core::Defined<core::StartBanner, kStart>;
using ObjEnd6 = core::Defined<core::ResultBanner, kEnd>;

}  // namespace

SKY_OBJECT(ObjStart6, {.name = "objStart6", .index = kObjStart6, .sprite = a::sReady});
SKY_OBJECT(ObjEnd6, {.name = "objEnd6", .index = kObjEnd6});

}  // namespace sky::stage06

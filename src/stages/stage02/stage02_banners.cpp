// Stage 2's start banner objStart2 and result banner objEnd2.
#include "asset_names.h"
#include "core/defined.h"
#include "core/result_banner.h"
#include "core/start_banner.h"
#include "stage02_objects.h"

namespace sky::stage02 {

namespace a = sky::asset;

namespace {

constexpr int kImrelLyrNormal = 48;
constexpr int kVeskRhenMove = 2;

const core::StartBannerDef kStart = {.playerForm = kObjImrelLyr, .normalState = kImrelLyrNormal,
                                     .opponent = kObjVeskRhen, .opponentState = kVeskRhenMove,
                                     .ready = a::sReady, .begin = a::sBegin};
const core::ResultBannerDef kEnd = {.playerForm = kObjImrelLyr, .opponent = kObjVeskRhen,
                                    .win = a::sWin, .lose = a::sLose};

using ObjStart2 = core::Defined<core::StartBanner, kStart>;
using ObjEnd2 = core::Defined<core::ResultBanner, kEnd>;

}  // namespace

SKY_OBJECT(ObjStart2, {.name = "objStart2", .index = kObjStart2, .sprite = a::sReady});
SKY_OBJECT(ObjEnd2, {.name = "objEnd2", .index = kObjEnd2});

}  // namespace sky::stage02

// Stage 8's start banner objStart8 and result banner objEnd8.
#include "asset_names.h"
#include "core/defined.h"
#include "core/result_banner.h"
#include "core/start_banner.h"
#include "stage08_objects.h"

namespace sky::stage08 {

namespace a = sky::asset;

namespace {

constexpr int kImrel2Normal = 223;
constexpr int kValdricMove = 2;

const core::StartBannerDef kStart = {.playerForm = kObjImrel2, .normalState = kImrel2Normal,
                                     .opponent = kObjValdric, .opponentState = kValdricMove,
                                     .ready = a::sReady, .begin = a::sBegin};
const core::ResultBannerDef kEnd = {.playerForm = kObjImrel2, .opponent = kObjValdric,
                                    .win = a::sWin, .lose = a::sLose};

using ObjStart8 = core::Defined<core::StartBanner, kStart>;
using ObjEnd8 = core::Defined<core::ResultBanner, kEnd>;

}  // namespace

SKY_OBJECT(ObjStart8, {.name = "objStart8", .index = kObjStart8, .sprite = a::sReady});
SKY_OBJECT(ObjEnd8, {.name = "objEnd8", .index = kObjEnd8});

}  // namespace sky::stage08

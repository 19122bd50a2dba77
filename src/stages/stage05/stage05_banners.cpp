// Stage 5's start banner objStart5 and result banner objEnd5.
#include "asset_names.h"
#include "core/defined.h"
#include "core/result_banner.h"
#include "core/start_banner.h"
#include "stage05_objects.h"

namespace sky::stage05 {

namespace a = sky::asset;

namespace {

constexpr int kDakroLyrnNormal = 136;
constexpr int kSivoMove = 2;

const core::StartBannerDef kStart = {.playerForm = kObjDakroLyrn, .normalState = kDakroLyrnNormal,
                                     .opponent = kObjSivo, .opponentState = kSivoMove,
                                     .ready = a::sReady, .begin = a::sBegin};
const core::ResultBannerDef kEnd = {.playerForm = kObjDakroLyrn, .opponent = kObjSivo,
                                    .win = a::sWin, .lose = a::sLose};

using ObjStart5 = core::Defined<core::StartBanner, kStart>;
using ObjEnd5 = core::Defined<core::ResultBanner, kEnd>;

}  // namespace

SKY_OBJECT(ObjStart5, {.name = "objStart5", .index = kObjStart5, .sprite = a::sReady});
SKY_OBJECT(ObjEnd5, {.name = "objEnd5", .index = kObjEnd5});

}  // namespace sky::stage05

// Stage 1's start banner objStart1 and result banner objEnd1.
#include "asset_names.h"
#include "core/defined.h"
#include "core/result_banner.h"
#include "core/start_banner.h"
#include "stage01_objects.h"

namespace sky::stage01 {

namespace a = sky::asset;

namespace {

constexpr int kDakroNormal = 18;
constexpr int kVeskMove = 2;

const core::StartBannerDef kStart = {.playerForm = kSPersonaje, .normalState = kDakroNormal,
                                     .opponent = kSPrueba, .opponentState = kVeskMove,
                                     .ready = a::sReady, .begin = a::sBegin};
const core::ResultBannerDef kEnd = {.playerForm = kSPersonaje, .opponent = kSPrueba,
                                    .win = a::sWin, .lose = a::sLose};

using ObjStart1 = core::Defined<core::StartBanner, kStart>;
using ObjEnd1 = core::Defined<core::ResultBanner, kEnd>;

}  // namespace

SKY_OBJECT(ObjStart1, {.name = "objStart1", .index = kObjStart1, .sprite = a::sReady});
SKY_OBJECT(ObjEnd1, {.name = "objEnd1", .index = kObjEnd1});

}  // namespace sky::stage01

// Stage 1's start banner objStart1 and result banner objEnd1.
#include "asset_names.h"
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

struct ObjStart1 : core::StartBanner {
  ObjStart1() : StartBanner(kStart) {}
};
struct ObjEnd1 : core::ResultBanner {
  ObjEnd1() : ResultBanner(kEnd) {}
};

}  // namespace

SKY_OBJECT(ObjStart1, {.name = "objStart1", .index = kObjStart1, .sprite = a::sReady});
SKY_OBJECT(ObjEnd1, {.name = "objEnd1", .index = kObjEnd1});

}  // namespace sky::stage01

// Stage 7's start banner objStart7 and result banner objEnd7.
#include "core/stage_banners.h"
#include "stage07_cast.h"

namespace sky::stage07 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart7", kObjStart7}, .end = {"objEnd7", kObjEnd7}});

}  // namespace sky::stage07

// Stage 10's start banner objStart10 and result banner objEnd10.
#include "core/stage_banners.h"
#include "stage10_cast.h"

namespace sky::stage10 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart10", kObjStart10}, .end = {"objEnd10", kObjEnd10}});

}  // namespace sky::stage10

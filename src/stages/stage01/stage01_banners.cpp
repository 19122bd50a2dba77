// Stage 1's start banner objStart1 and result banner objEnd1.
#include "core/stage_banners.h"
#include "stage01_cast.h"

namespace sky::stage01 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart1", kObjStart1}, .end = {"objEnd1", kObjEnd1}});

}  // namespace sky::stage01

// Stage 4's start banner objStart4 and result banner objEnd4.
#include "core/stage_banners.h"
#include "stage04_cast.h"

namespace sky::stage04 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart4", kObjStart4}, .end = {"objEnd4", kObjEnd4}});

}  // namespace sky::stage04

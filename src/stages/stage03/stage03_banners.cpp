// Stage 3's start banner objStart3 and result banner objEnd3.
#include "core/stage_banners.h"
#include "stage03_cast.h"

namespace sky::stage03 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart3", kObjStart3}, .end = {"objEnd3", kObjEnd3}});

}  // namespace sky::stage03

// Stage 6's start banner objStart6 and result banner objEnd6.
#include "core/stage_banners.h"
#include "stage06_cast.h"

namespace sky::stage06 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart6", kObjStart6}, .end = {"objEnd6", kObjEnd6}});

}  // namespace sky::stage06

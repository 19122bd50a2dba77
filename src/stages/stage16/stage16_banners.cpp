// Stage 16's start banner objStart16 and result banner objEnd16.
#include "core/stage_banners.h"
#include "stage16_cast.h"

namespace sky::stage16 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart16", kObjStart16}, .end = {"objEnd16", kObjEnd16}});

}  // namespace sky::stage16

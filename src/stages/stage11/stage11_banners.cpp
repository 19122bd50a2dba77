// Stage 11's start banner objStart11 and result banner objEnd11.
#include "core/stage_banners.h"
#include "stage11_cast.h"

namespace sky::stage11 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart11", kObjStart11}, .end = {"objEnd11", kObjEnd11}});

}  // namespace sky::stage11

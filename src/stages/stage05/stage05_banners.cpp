// Stage 5's start banner objStart5 and result banner objEnd5.
#include "core/stage_banners.h"
#include "stage05_cast.h"

namespace sky::stage05 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart5", kObjStart5}, .end = {"objEnd5", kObjEnd5}});

}  // namespace sky::stage05

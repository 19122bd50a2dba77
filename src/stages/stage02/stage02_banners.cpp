// Stage 2's start banner objStart2 and result banner objEnd2.
#include "core/stage_banners.h"
#include "stage02_cast.h"

namespace sky::stage02 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart2", kObjStart2}, .end = {"objEnd2", kObjEnd2}});

}  // namespace sky::stage02

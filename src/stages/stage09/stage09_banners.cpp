// Stage 9's start banner objStart9 and result banner objEnd9.
#include "core/stage_banners.h"
#include "stage09_cast.h"

namespace sky::stage09 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart9", kObjStart9}, .end = {"objEnd9", kObjEnd9}});

}  // namespace sky::stage09

// Stage 15's start banner objStart15 and result banner objEnd15.
#include "core/stage_banners.h"
#include "stage15_cast.h"

namespace sky::stage15 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart15", kObjStart15}, .end = {"objEnd15", kObjEnd15}});

}  // namespace sky::stage15

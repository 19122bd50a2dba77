// Stage 13's start banner objStart13 and result banner objEnd13.
#include "core/stage_banners.h"
#include "stage13_cast.h"

namespace sky::stage13 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart13", kObjStart13}, .end = {"objEnd13", kObjEnd13}});

}  // namespace sky::stage13

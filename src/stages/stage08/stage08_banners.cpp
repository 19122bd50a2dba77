// Stage 8's start banner objStart8 and result banner objEnd8.
#include "core/stage_banners.h"
#include "stage08_cast.h"

namespace sky::stage08 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart8", kObjStart8}, .end = {"objEnd8", kObjEnd8}});

}  // namespace sky::stage08

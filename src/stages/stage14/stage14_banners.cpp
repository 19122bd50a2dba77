// Stage 14's start banner objStart14 and result banner objEnd14.
#include "core/stage_banners.h"
#include "stage14_cast.h"

namespace sky::stage14 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart14", kObjStart14}, .end = {"objEnd14", kObjEnd14}});

}  // namespace sky::stage14

// Stage 12's start banner objStart12 (which starts the ally as well) and
// result banner objEnd12.
#include "core/stage_banners.h"
#include "stage12_cast.h"

namespace sky::stage12 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart12", kObjStart12}, .end = {"objEnd12", kObjEnd12}});

}  // namespace sky::stage12

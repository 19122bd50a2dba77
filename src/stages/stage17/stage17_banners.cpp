// Stage 17's start banner objStart17 (which starts the ally as well) and
// result banner objEnd17.
#include "core/stage_banners.h"
#include "stage17_cast.h"

namespace sky::stage17 {

SKY_STAGE_BANNERS(kCast, {.start = {"objStart17", kObjStart17}, .end = {"objEnd17", kObjEnd17}});

}  // namespace sky::stage17

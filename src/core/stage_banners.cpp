/*
 * Registers a stage's start and result banners with factories that hold the cast by reference, so
 * the cast must outlive every later creation of a banner.
 */
#include "stage_banners.h"

#include "asset_names.h"
#include "result_banner.h"
#include "start_banner.h"

namespace sky::core {

bool registerBanners(const Cast& cast, const StageBanners& b) {
  registerMadeObject<StartBanner>({.name = b.start.name, .index = b.start.index, .sprite = asset::sReady},
                                  [&cast] { return std::make_unique<StartBanner>(cast); });
  registerMadeObject<ResultBanner>({.name = b.end.name, .index = b.end.index},
                                   [&cast] { return std::make_unique<ResultBanner>(cast); });
  return true;
}

}  // namespace sky::core

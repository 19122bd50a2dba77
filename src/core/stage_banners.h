#pragma once
// A stage's two banners from its cast, registered by one line in its
// banners file:
//
//   SKY_STAGE_BANNERS(kCast, {.start = {"objStart1", kObjStart1}, .end = {"objEnd1", kObjEnd1}});
//
// The start banner shows Ready (then Begin) and starts the cast's fighters;
// the result banner shows Win or Lose by the cast's healths.
#include "cast.h"

namespace sky::core {

struct NamedObject {
  const char* name = nullptr;
  ObjectId index = kNoObject;
};

struct StageBanners {
  NamedObject start, end;
};

bool registerBanners(const Cast& cast, const StageBanners& banners);

}  // namespace sky::core

#define SKY_STAGE_BANNERS(cast, ...)                           \
  [[maybe_unused]] static const bool kStageBannersRegistered = \
      ::sky::core::registerBanners(cast, ::sky::core::StageBanners __VA_ARGS__)

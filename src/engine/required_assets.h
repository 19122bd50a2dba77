#pragma once
// The asset names the game's code can ask for, checked against the manifest
// loaded at start-up: a missing name stops the start naming it, instead of
// stopping a fight minutes later. The lists come from the generated header of
// asset names (sky::asset_lists), so a new name needs no bookkeeping here.
#include <span>
#include <string>

#include "assets.h"

namespace sky {

struct AssetNameLists {
  std::span<const char* const> sprites, sounds, fonts;
};

// Throws AssetError "SOURCE: no sprite 'NAME', which the game uses (and N more
// missing)" for the first listed name that `assets` lacks.
void requireAssets(const Assets& assets, const AssetNameLists& names, const std::string& source);

}  // namespace sky

#pragma once
// The header of checked asset names that game code includes: one constant per
// manifest entry, so a misspelt name fails to build, and the lists of them all
// by kind, which the game's start checks against the manifest it loads.
#include <string>

#include <nlohmann/json.hpp>

namespace assetgen {

std::string assetNamesHeader(const nlohmann::json& manifest);

// Writes `text` to `path` unless the file already holds exactly that, so an
// unchanged header does not rebuild what includes it.
void writeIfChanged(const std::string& path, const std::string& text);

}  // namespace assetgen

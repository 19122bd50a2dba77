/*
 * Checks the sprite, sound and font names, in that order, against the loaded assets and reports
 * the gaps in one exception. The three passes share one Missing, so the name shown is the first
 * gap overall and the count covers all lists.
 */
#include "required_assets.h"

#include "message_text.h"

namespace sky {

namespace {
struct Missing {
  std::string first;
  int count = 0;
};

template <class Has>
void collect(std::span<const char* const> names, const char* kind, Has has, Missing& missing) {
  for (const char* name : names) {
    if (has(name)) continue;
    // Only the first miss stores its text; later ones just add to the count.
    if (missing.count++ == 0) missing.first = std::string(kind) + " '" + name + "'";
  }
}
bool hasFont(const Assets& assets, const std::string& name) {
  for (FontId id = 0; id < assets.fontCount(); ++id)
    if (assets.fontInfo(id).name == name) return true;
  return false;
}
}  // namespace

void requireAssets(const Assets& assets, const AssetNameLists& names, const std::string& source) {
  Missing missing;
  collect(names.sprites, "sprite", [&](const char* n) { return assets.hasSprite(n); }, missing);
  collect(names.sounds, "sound", [&](const char* n) { return assets.hasSound(n); }, missing);
  collect(names.fonts, "font", [&](const char* n) { return hasFont(assets, n); }, missing);
  if (missing.count == 0) return;
  // Three missing names give "(and 2 more missing)"; a single one adds nothing.
  std::string more = missing.count > 1 ? " (and " + std::to_string(missing.count - 1) + " more missing)" : "";
  throw AssetError(echoed(source) + ": no " + missing.first + ", which the game uses" + more);
}

}  // namespace sky

#pragma once
// The registry of every sprite, sound and font by name. Game code resolves
// names once (at object registration or room load) and an unknown name is an
// error that names it, never a silent blank later in a fight.
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "sprite.h"

namespace sky {

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Assets {
 public:
  SpriteId addSprite(SpriteInfo info);
  SoundId addSound(SoundInfo info);
  FontId addFont(FontInfo info);

  // Throw AssetError naming the missing asset.
  SpriteId sprite(const std::string& name) const;
  SoundId sound(const std::string& name) const;
  FontId font(const std::string& name) const;
  bool hasSprite(const std::string& name) const { return spriteIds_.count(name) != 0; }
  bool hasSound(const std::string& name) const { return soundIds_.count(name) != 0; }

  const SpriteInfo& spriteInfo(SpriteId id) const { return sprites_.at(id); }
  const SoundInfo& soundInfo(SoundId id) const { return sounds_.at(id); }
  const FontInfo& fontInfo(FontId id) const { return fonts_.at(id); }
  const std::string& spriteName(SpriteId id) const;  // "" for kNoSprite
  const std::string& soundName(SoundId id) const;
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  int soundCount() const { return static_cast<int>(sounds_.size()); }
  int fontCount() const { return static_cast<int>(fonts_.size()); }

 private:
  std::vector<SpriteInfo> sprites_;
  std::vector<SoundInfo> sounds_;
  std::vector<FontInfo> fonts_;
  std::unordered_map<std::string, SpriteId> spriteIds_;
  std::unordered_map<std::string, SoundId> soundIds_;
  std::unordered_map<std::string, FontId> fontIds_;
};

}  // namespace sky

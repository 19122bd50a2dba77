/*
 * Registers sprites, sounds and fonts and resolves their names to ids. An id is the asset's
 * position in its vector, and a map from name to id is filled alongside, so the two must grow
 * together and entries must keep their order.
 */
#include "assets.h"

namespace sky {

namespace {
// Shared by the three kinds of asset; `kind` serves only the error text.
template <class Map>
int lookup(const Map& ids, const std::string& name, const char* kind) {
  auto it = ids.find(name);
  if (it == ids.end()) throw AssetError(std::string("unknown ") + kind + " '" + name + "'");
  return it->second;
}
}  // namespace

SpriteId Assets::addSprite(SpriteInfo info) {
  if (spriteIds_.count(info.name)) throw AssetError("sprite '" + info.name + "' listed twice");
  SpriteId id = static_cast<SpriteId>(sprites_.size());
  // The name is recorded before the move below, which may leave info.name empty.
  spriteIds_[info.name] = id;
  sprites_.push_back(std::move(info));
  return id;
}

SoundId Assets::addSound(SoundInfo info) {
  if (soundIds_.count(info.name)) throw AssetError("sound '" + info.name + "' listed twice");
  SoundId id = static_cast<SoundId>(sounds_.size());
  soundIds_[info.name] = id;
  sounds_.push_back(std::move(info));
  return id;
}

FontId Assets::addFont(FontInfo info) {
  if (fontIds_.count(info.name)) throw AssetError("font '" + info.name + "' listed twice");
  FontId id = static_cast<FontId>(fonts_.size());
  fontIds_[info.name] = id;
  fonts_.push_back(std::move(info));
  return id;
}

SpriteId Assets::sprite(const std::string& name) const { return lookup(spriteIds_, name, "sprite"); }
SoundId Assets::sound(const std::string& name) const { return lookup(soundIds_, name, "sound"); }
FontId Assets::font(const std::string& name) const { return lookup(fontIds_, name, "font"); }

const std::string& Assets::spriteName(SpriteId id) const {
  // Returned by reference, so the empty name has to outlive the call.
  static const std::string none;
  return id >= 0 && id < spriteCount() ? sprites_[id].name : none;
}

const std::string& Assets::soundName(SoundId id) const {
  static const std::string none;
  return id >= 0 && id < soundCount() ? sounds_[id].name : none;
}

}  // namespace sky

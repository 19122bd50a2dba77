/*
 * Collects object types under their index and name, then links them to sprites and to each other.
 * add only records a clash, so that resolve, which must follow the registrations, can throw it.
 */
#include "object_type.h"

#include <algorithm>

#include "assets.h"
#include "instance.h"

namespace sky {

bool ObjectType::handles(ObjectId other) const {
  return std::find(collides.begin(), collides.end(), other) != collides.end();
}

// Built on the first call, so registrations run by static initialisers in other source files find
// it ready.
ObjectRegistry& ObjectRegistry::global() {
  static ObjectRegistry registry;
  return registry;
}

void ObjectRegistry::add(ObjectType type) {
  if (types_.count(type.index)) {
    errors_.push_back("object index " + std::to_string(type.index) + " used by '" +
                      types_[type.index].name + "' and '" + type.name + "'");
    return;
  }
  if (names_.count(type.name)) {
    errors_.push_back("object name '" + type.name + "' registered twice");
    return;
  }
  // Must precede the move below, which may leave type.name empty.
  names_[type.name] = type.index;
  types_[type.index] = std::move(type);
}

void ObjectRegistry::resolve(const Assets& assets) {
  if (!errors_.empty()) throw AssetError(errors_.front());
  for (auto& [index, t] : types_) {
    auto spriteOf = [&](const std::string& name) {
      if (name.empty()) return kNoSprite;
      if (!assets.hasSprite(name))
        throw AssetError("object '" + t.name + "' uses unknown sprite '" + name + "'");
      return assets.sprite(name);
    };
    t.sprite = spriteOf(t.spriteName);
    t.mask = spriteOf(t.maskName);
    // Resolving again rebuilds the list instead of doubling it.
    t.collides.clear();
    for (const auto& other : t.collideNames) {
      auto it = names_.find(other);
      if (it == names_.end())
        throw AssetError("object '" + t.name + "' collides with unknown object '" + other + "'");
      t.collides.push_back(it->second);
    }
    if (!t.namesPartners || !t.make) continue;
    // A throwaway instance is made just to ask for its partners. An unregistered index is skipped,
    // whereas an unknown name above throws; handles keeps out a partner already listed by name.
    for (ObjectId other : t.make()->collisionPartners())
      if (types_.count(other) && !t.handles(other)) t.collides.push_back(other);
  }
}

const ObjectType* ObjectRegistry::byName(const std::string& name) const {
  auto it = names_.find(name);
  return it == names_.end() ? nullptr : &types_.at(it->second);
}

const ObjectType* ObjectRegistry::byIndex(ObjectId index) const {
  auto it = types_.find(index);
  return it == types_.end() ? nullptr : &it->second;
}

}  // namespace sky

#pragma once
// Object types: the name and fixed index of an object, its defaults, which
// handlers it has and which other objects it collides with. Each kind of game
// object is a subclass of Instance registered in one line:
//
//   SKY_OBJECT(ObjHitbox, {.name = "objHitbox", .index = 12, .sprite = "sHitbox"});
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "sprite.h"

namespace sky {

class Instance;
class Assets;
using ObjectId = int;
constexpr ObjectId kNoObject = -1;

struct ObjectSpec {
  const char* name = "";
  int index = -1;
  const char* sprite = "";   // default sprite, "" for none
  int depth = 0;
  bool visible = true;
  const char* mask = "";     // fixed collision mask sprite, "" to use the sprite's own
  // Objects this one has a collision handler for. A class that reads its
  // partners from its definitions (Instance::collisionPartners) needs no
  // names here: the registered ones join the list when the registry resolves.
  std::vector<std::string> collides;
};

struct ObjectType {
  std::string name;
  ObjectId index = kNoObject;
  std::string spriteName, maskName;
  SpriteId sprite = kNoSprite;
  SpriteId mask = kNoSprite;
  int depth = 0;
  bool visible = true;
  std::vector<std::string> collideNames;
  std::vector<ObjectId> collides;  // resolved from collideNames, then the class's own partners
  // Which handlers the subclass overrides (the runtime skips the others).
  bool ownDraw = false, hasStep = false, hasTimers = false, hasKeys = false,
       hasPointer = false, hasAsync = false, hasDrawHud = false,
       hasRoomEnd = false;
  bool namesPartners = false;  // its class gives collision partners of its own
  std::function<std::unique_ptr<Instance>()> make;
  bool handles(ObjectId other) const;
};

class ObjectRegistry {
 public:
  // The registry that SKY_OBJECT lines fill in at start-up.
  static ObjectRegistry& global();

  void add(ObjectType type);
  // Resolves sprite and collision names and adds the registered partners the
  // classes name; throws AssetError naming the first unknown name (or a clash
  // of names or indices found while adding).
  void resolve(const Assets& assets);
  const ObjectType* byName(const std::string& name) const;
  const ObjectType* byIndex(ObjectId index) const;
  const std::map<ObjectId, ObjectType>& all() const { return types_; }

 private:
  std::map<ObjectId, ObjectType> types_;
  std::unordered_map<std::string, ObjectId> names_;
  std::vector<std::string> errors_;
};

// The object index of a registered subclass.
template <class T>
struct ObjectOf {
  static inline ObjectId index = kNoObject;
};

class Instance;

// Fills in what the subclass T declares: its handlers and whether it names
// its own collision partners.
template <class T>
ObjectType objectTypeOf(const ObjectSpec& spec) {
  ObjectType t;
  t.name = spec.name;
  t.index = spec.index;
  t.spriteName = spec.sprite;
  t.maskName = spec.mask;
  t.depth = spec.depth;
  t.visible = spec.visible;
  t.collideNames = spec.collides;
  // A handler counts as the object's own when the subclass (or a base of it
  // other than Instance) declares it.
  t.ownDraw = !std::is_same_v<decltype(&T::onDraw), void (Instance::*)()>;
  t.hasStep = !std::is_same_v<decltype(&T::onStep), void (Instance::*)()>;
  t.hasTimers = !std::is_same_v<decltype(&T::onTimer), void (Instance::*)(int)>;
  t.hasKeys = !std::is_same_v<decltype(&T::onKeyPress), void (Instance::*)(int)> ||
              !std::is_same_v<decltype(&T::onKeyHeld), void (Instance::*)(int)> ||
              !std::is_same_v<decltype(&T::onKeyRelease), void (Instance::*)(int)>;
  t.hasPointer = !std::is_same_v<decltype(&T::onPointerPress), void (Instance::*)()> ||
                 !std::is_same_v<decltype(&T::onPointerHeld), void (Instance::*)()> ||
                 !std::is_same_v<decltype(&T::onPointerRelease), void (Instance::*)()>;
  t.hasAsync = !std::is_same_v<decltype(&T::onAsync), void (Instance::*)(const std::map<std::string, std::string>&)>;
  t.hasDrawHud = !std::is_same_v<decltype(&T::onDrawHud), void (Instance::*)()>;
  t.hasRoomEnd = !std::is_same_v<decltype(&T::onRoomEnd), void (Instance::*)()>;
  t.namesPartners =
      !std::is_same_v<decltype(&T::collisionPartners), std::vector<ObjectId> (Instance::*)() const>;
  return t;
}

template <class T>
bool registerObject(const ObjectSpec& spec, ObjectRegistry& registry = ObjectRegistry::global()) {
  ObjectType t = objectTypeOf<T>(spec);
  t.make = [] { return std::unique_ptr<Instance>(new T()); };
  ObjectOf<T>::index = spec.index;
  registry.add(std::move(t));
  return true;
}

// An object of the class T built by `make`: for the objects that share one
// class and differ by the definition `make` hands each instance.
template <class T>
bool registerMadeObject(const ObjectSpec& spec, std::function<std::unique_ptr<T>()> make,
                        ObjectRegistry& registry = ObjectRegistry::global()) {
  ObjectType t = objectTypeOf<T>(spec);
  t.make = [make = std::move(make)] { return std::unique_ptr<Instance>(make()); };
  registry.add(std::move(t));
  return true;
}

}  // namespace sky

#define SKY_CONCAT_(a, b) a##b
#define SKY_CONCAT(a, b) SKY_CONCAT_(a, b)
#define SKY_OBJECT(Class, ...)                                        \
  [[maybe_unused]] static const bool SKY_CONCAT(kRegistered_, Class) = \
      ::sky::registerObject<Class>(::sky::ObjectSpec __VA_ARGS__)

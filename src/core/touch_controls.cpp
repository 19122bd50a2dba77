// objBotonPrueba and the touch-button pictures.
#include "touch_controls.h"

#include <string_view>

#include "asset_names.h"
#include "gui.h"

namespace sky::core {

namespace a = sky::asset;

namespace {

// The keys stay in force for the rest of the game once added; a later
// fight's objBotonPrueba finds them there instead of stacking a second set.
constexpr const char* kKeysAdded = "touch_keys_first_handle";

// Holds the handles of the virtual keys, one per entry of kVirtualKeys and in the same order, so
// handles_[k] belongs to kVirtualKeys[k]. Creation either takes over the keys recorded in the
// world's globals or adds a new set.
class ObjBotonPrueba : public Instance {
 public:
  void onCreate() override {
    auto& globals = world().globals();
    // The recorded handle alone is not proof that the keys are there: the whole run must still fit
    // within the input's key count. With 13 keys and a recorded first handle of 0, a count of 13
    // passes, while a count of 0 fails and the keys are added again.
    auto it = globals.find(kKeysAdded);
    bool inForce = it != globals.end() &&
                   static_cast<int>(it->second) + static_cast<int>(kVirtualKeys.size()) <=
                       world().input().virtualKeyCount();
    int first = inForce ? static_cast<int>(it->second) : addKeys();
    // Only the first handle is stored, so the others are counted up from it. This relies on the
    // keys having been added one after another with consecutive handles.
    for (std::size_t k = 0; k < kVirtualKeys.size(); ++k) handles_[k] = first + static_cast<int>(k);
  }
  void describe(VarList& v) const override {
    for (std::size_t k = 0; k < kVirtualKeys.size(); ++k) v.add(kVirtualKeys[k].name, handles_[k]);
  }

 private:
  // Adds the keys in table order and records the first handle under kKeysAdded, which is what lets
  // a later onCreate find them.
  int addKeys() {
    Input& in = world().input();
    int first = -1;
    for (const VirtualKeyDef& k : kVirtualKeys) {
      int handle = in.addVirtualKey(k.left, k.top, k.width, k.height, k.code);
      if (first < 0) first = handle;
    }
    world().globals()[kKeysAdded] = first;
    return first;
  }
  std::array<int, kVirtualKeys.size()> handles_{};
};

struct ObjAtacar : HudPicture {};
struct ObjCargar : HudPicture {};
struct ObjPatear : HudPicture {};
struct ObjDefender : HudPicture {};
struct ObjEspecial1 : HudPicture {};
struct ObjEspecial2 : HudPicture {};
struct ObjPausa : HudPicture {};
struct ObjSalir : HudPicture {};
struct ObjDisparo : HudPicture {};
struct ObjPad : HudPicture {};

// Finds a table entry by name. An unknown name is no error: it yields the first entry, key_punch,
// so a misspelt name would lay its picture over the punch key.
const VirtualKeyDef& keyNamed(const char* name) {
  for (const VirtualKeyDef& k : kVirtualKeys)
    if (std::string_view(k.name) == name) return k;
  return kVirtualKeys[0];
}

// Takes only the corner of the key's rectangle; its width and height do not scale the picture.
RoomInstance over(const char* object, const char* keyName) {
  const VirtualKeyDef& k = keyNamed(keyName);
  return {object, k.left, k.top};
}

}  // namespace

// The pad has no key of its own, so its corner is put together from two: the left edge of key_left
// (32) and the top of key_up (432).
std::vector<RoomInstance> touchControlInstances() {
  const VirtualKeyDef& left = keyNamed("key_left");
  const VirtualKeyDef& up = keyNamed("key_up");
  return {{"objBotonPrueba", 0, 0},
          over("objAtacar", "key_punch"),
          over("objPatear", "key_kick"),
          over("objCargar", "key_charge"),
          over("objDefender", "key_guard"),
          over("objDisparo", "key_shoot"),
          over("objEspecial1", "key_special1"),
          over("objEspecial2", "key_special2"),
          over("objPausa", "key_pause"),
          over("objSalir", "key_exit"),
          {"objPad", left.left, up.top}};
}

// Registered as not visible, since it has no sprite. The names registered here are those
// touchControlInstances lists, so a rename must be made in both places.
SKY_OBJECT(ObjBotonPrueba, {.name = "objBotonPrueba", .index = kObjBotonPrueba, .visible = false});
SKY_OBJECT(ObjAtacar, {.name = "objAtacar", .index = kObjAtacar, .sprite = a::sAtacar});
SKY_OBJECT(ObjCargar, {.name = "objCargar", .index = kObjCargar, .sprite = a::sCargar});
SKY_OBJECT(ObjPatear, {.name = "objPatear", .index = kObjPatear, .sprite = a::sPatear});
SKY_OBJECT(ObjDefender, {.name = "objDefender", .index = kObjDefender, .sprite = a::sDefender});
SKY_OBJECT(ObjEspecial1, {.name = "objEspecial1", .index = kObjEspecial1, .sprite = a::sEspecial1});
SKY_OBJECT(ObjEspecial2, {.name = "objEspecial2", .index = kObjEspecial2, .sprite = a::sEspecial2});
SKY_OBJECT(ObjPausa, {.name = "objPausa", .index = kObjPausa, .sprite = a::sPausa});
SKY_OBJECT(ObjSalir, {.name = "objSalir", .index = kObjSalir, .sprite = a::sSalir});
SKY_OBJECT(ObjDisparo, {.name = "objDisparo", .index = kObjDisparo, .sprite = a::sDisparo});
SKY_OBJECT(ObjPad, {.name = "objPad", .index = kObjPad, .sprite = a::sPad});

}  // namespace sky::core

#pragma once
// Touch controls: thirteen virtual keys, screen rectangles on the 1280 x 720
// HUD layer that act as the keyboard keys whose codes they carry, and the
// ten pictures that show them. objBotonPrueba adds the keys when it is
// created; the pictures have no behaviour of their own.
#include <array>
#include <vector>

#include "core_objects.h"
#include "engine/keys.h"
#include "engine/room.h"

namespace sky::core {

struct VirtualKeyDef {
  const char* name;  // the handle's variable in objBotonPrueba
  double left, top, width, height;
  int code;
};

// In the order objBotonPrueba adds them.
inline constexpr std::array<VirtualKeyDef, 13> kVirtualKeys = {{
    {"key_punch", 1015, 522, 87, 87, key::F},
    {"key_up", 108, 432, 80, 80, key::W},
    {"key_left", 32, 508, 80, 80, key::A},
    {"key_right", 192, 508, 80, 80, key::D},
    {"key_down", 108, 592, 80, 80, key::S},
    {"key_kick", 1087, 437, 87, 87, key::G},
    {"key_charge", 1160, 522, 87, 87, key::H},
    {"key_guard", 1087, 610, 87, 87, key::J},
    {"key_pause", 600, 32, 96, 96, key::Pause},
    {"key_shoot", 1168, 328, 64, 64, key::X},
    {"key_special1", 1073, 328, 64, 64, key::C},
    {"key_special2", 976, 328, 64, 64, key::V},
    {"key_exit", 1193, 40, 64, 64, key::Escape},
}};

// The ten touch-button pictures, which the start banner hides and brings back.
inline constexpr std::array<ObjectId, 10> kTouchPictures = {
    kObjAtacar, kObjCargar,   kObjPatear, kObjDefender, kObjEspecial1,
    kObjEspecial2, kObjPausa, kObjSalir,  kObjDisparo,  kObjPad};

// The touch controls object and the ten pictures, each over the rectangle of
// its key (objPad over the direction cross), as an arena room holds them.
std::vector<RoomInstance> touchControlInstances();

}  // namespace sky::core

#pragma once
// The one button component of the menus. A button is a definition: its
// normal and hover pictures, when it acts and what it does. Every button
// object is Button<its definition>, registered in one line:
//
//   constexpr ButtonDef kBoton1{.normal = a::sBoton1, .hover = a::sBoton1Hover,
//                               .acts = Acts::OnRelease, .action = goToRoom, .arg = kRoomMenu3};
//   using ObjBoton1 = Button<kBoton1>;
//   SKY_OBJECT(ObjBoton1, {.name = "objBoton1", .index = kObjBoton1, .sprite = kBoton1.normal});
#include "engine/world.h"

namespace sky::menus {

// When the pointer's button makes a button act (always only over the button).
enum class Acts {
  OnPress,    // once, in the step in which the press begins
  WhileHeld,  // in every step in which the button is down (so in the first one)
  OnRelease,  // once, when released, wherever the press began
  Never,
};

using ButtonAction = void (*)(World& world, const char* arg);

struct ButtonDef {
  const char* normal = "";
  const char* hover = nullptr;  // nullptr: the picture never changes
  Acts acts = Acts::Never;
  ButtonAction action = nullptr;
  const char* arg = "";         // handed to the action: a room, a setting key
  bool androidOnly = false;     // elsewhere it removes itself on creation
};

// Actions shared by the buttons.
void goToRoom(World& world, const char* room);
void endGame(World& world, const char* unused);
void openSettingAddress(World& world, const char* settingKey);

class MenuButton : public Instance {
 public:
  explicit MenuButton(const ButtonDef& def) : def_(def) {}
  void onCreate() override;
  void onStep() override;  // the hover swap
  void onPointerPress() override { actWhen(Acts::OnPress); }
  void onPointerHeld() override { actWhen(Acts::WhileHeld); }
  void onPointerRelease() override { actWhen(Acts::OnRelease); }

 private:
  bool pointerOver() const;
  void actWhen(Acts moment);

  const ButtonDef& def_;
  SpriteId normal_ = kNoSprite;
  SpriteId hover_ = kNoSprite;
};

template <const ButtonDef& Def>
class Button : public MenuButton {
 public:
  Button() : MenuButton(Def) {}
};

}  // namespace sky::menus

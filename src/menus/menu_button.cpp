/*
 * Turns a ButtonDef into behaviour: creation resolves the pictures, each step swaps them under the
 * pointer, and the pointer events pass through actWhen to the action.
 */
#include "menu_button.h"

namespace sky::menus {

void goToRoom(World& world, const char* room) { world.gotoRoom(room); }

void endGame(World& world, const char*) { world.endGame(); }

void openSettingAddress(World& world, const char* settingKey) {
  world.openUrl(world.setting(settingKey));
}

void MenuButton::onCreate() {
  // Returning before the lookups leaves hover_ at kNoSprite, so onStep would change no picture of
  // a destroyed button.
  if (def_.androidOnly && world().system().os() != OsType::Android) {
    destroy();
    return;
  }
  normal_ = world().assets().sprite(def_.normal);
  if (def_.hover) hover_ = world().assets().sprite(def_.hover);
}

void MenuButton::onStep() {
  if (hover_ != kNoSprite) setSprite(pointerOver() ? hover_ : normal_);
}

bool MenuButton::pointerOver() const {
  return world().positionMeeting(world().pointerRoomX(), world().pointerRoomY(), object());
}

void MenuButton::actWhen(Acts moment) {
  // The cheap tests come first, so the pointer is tested only when there is an action to run.
  if (def_.acts != moment || !def_.action || !pointerOver()) return;
  def_.action(world(), def_.arg);
}

}  // namespace sky::menus

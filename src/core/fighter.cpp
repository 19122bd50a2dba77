/*
 * Turns asset names into ids on first use, answers later requests from a cache kept per fighter,
 * and draws the HUD bars.
 */
#include "fighter.h"

namespace sky::core {

void Fighter::describe(VarList& v) const {
  v.add("vida", vida);
  v.add("maxPower", maxPower);
  v.add("specialPower", specialPower);
  v.add("state", state);
}

SpriteId Fighter::spr(const char* name) const {
  // Keyed by the pointer, not the text, so pass constants with a lasting address.
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  return sprites_[name] = world().assets().sprite(name);
}

SoundId Fighter::snd(const char* name) const {
  auto it = sounds_.find(name);
  if (it != sounds_.end()) return it->second;
  return sounds_[name] = world().assets().sound(name);
}

void Fighter::drawBars(double left, double right) const {
  using namespace hud_bars;
  World& w = world();
  w.drawBar(left, kHealthTop, right, kHealthBottom, vida, kBlack, kRed, kGreen);
  w.drawBar(left, kEnergyTop, right, kEnergyBottom, maxPower, kBlack, kCyan, kWhite);
}

void Fighter::show(const char* name, bool restart) {
  SpriteId s = spr(name);
  // Only a change of sprite rewinds, so calling this each step lets the animation run.
  if (restart && sprite != s) frame = 0;
  sprite = s;
}

}  // namespace sky::core

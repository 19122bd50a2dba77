#pragma once
// What every fighter (player form, opponent, ally) carries: health, energy,
// charge level and state, and name lookups of its sprites and sounds.
#include <unordered_map>

#include "engine/compare.h"
#include "engine/world.h"

namespace sky::core {

// Where the HUD bars stand (HUD px).
namespace hud_bars {
constexpr double kHealthTop = 32, kHealthBottom = 75, kEnergyTop = 80, kEnergyBottom = 125;
constexpr double kPlayerLeft = 122, kPlayerRight = 500, kOpponentLeft = 796, kOpponentRight = 1174;
}  // namespace hud_bars

class Fighter : public Instance {
 public:
  double vida = 100;        // health; the fight is lost at or below 0
  double maxPower = 100;    // energy
  double specialPower = 0;  // charge level of the special or beam being held
  int state = 0;

  void describe(VarList& v) const override;
  void onDraw() override { drawSelf(); }

  // Sprite and sound by asset name, looked up once per name.
  SpriteId spr(const char* name);
  SoundId snd(const char* name);
  bool shows(const char* name) { return sprite == spr(name); }
  // Sets the sprite; `restart` puts the frame back to 0 when the sprite changes.
  void show(const char* name, bool restart = false);
  void faceTowards(const Instance& other) { xscale = gt(other.x, x) ? 1 : -1; }
  // Its health bar and, below it, its energy bar on the HUD layer, from
  // `left` to `right` (the player form's or the opponent's place below).
  void drawBars(double left, double right) const;

 private:
  std::unordered_map<const char*, SpriteId> sprites_;
  std::unordered_map<const char*, SoundId> sounds_;
};

}  // namespace sky::core

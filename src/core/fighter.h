#pragma once
// What every fighter (player form, opponent, ally) carries: health, energy,
// charge level and state, name lookups of its sprites and sounds, and the
// questions and reactions through which the hit rules and the shared
// objects meet it without knowing what kind of fighter it is.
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
  SpriteId spr(const char* name) const;
  SoundId snd(const char* name) const;
  bool shows(const char* name) const { return sprite == spr(name); }
  // Sets the sprite; `restart` puts the frame back to 0 when the sprite changes.
  void show(const char* name, bool restart = false);
  void faceTowards(const Instance& other) { xscale = gt(other.x, x) ? 1 : -1; }
  // Its health bar and, below it, its energy bar on the HUD layer, from
  // `left` to `right` (the player form's or the opponent's place below).
  void drawBars(double left, double right) const;

  // --- what others ask of it ---------------------------------------------------------
  virtual bool guarding() const { return false; }       // it shows its guard
  virtual bool stunned() const { return false; }        // it reels from a blow (an opponent's Damage1)
  virtual bool showsLastBlow() const { return false; }  // it shows the last blow of its combo
  virtual bool charging() const { return false; }       // it is charging its energy

  // --- what the hit rows do to it -------------------------------------------------------
  // A hit has left its health at or below 0 in a row that ends the fight:
  // the result banner, and with `enterDead` its defeated state at once.
  virtual void onLethalHit(bool /*enterDead*/) {}
  // An opponent beam has thrown it back: its hold, flight and clash end.
  virtual void thrownBack() {}
  // An opponent beam has struck it where it stands: its hold, flight and clash end.
  virtual void struckByBeam() {}
  // An opponent beam has knocked it `dx` px aside at once: its hold, flight
  // and clash end, and it is not thrown.
  virtual void knockedAside(double /*dx*/) {}
  // A blow of `striker` has landed (an opponent's blow table).
  virtual void takeBlow(Fighter* /*striker*/) {}
  // A lethal hit it reacts to at once: its defeated state.
  virtual void fallDefeated() {}
  // A lethal hit that ends the fight through the advert loader: marked dead,
  // the advert timer armed.
  virtual void armDefeatAdvert() {}
  // It made `id` (a hit mark of a row), kept as the instance it created last.
  virtual void keepCreated(int /*id*/) {}

 private:
  mutable std::unordered_map<const char*, SpriteId> sprites_;
  mutable std::unordered_map<const char*, SoundId> sounds_;
};

}  // namespace sky::core

#pragma once
// Charge particles: while a player form charges energy, a small cloud of
// white dots rises around it. The object builds one particle system (its
// fixed system number), one particle type and one emitter over an ellipse
// around the charging form when it is created, and ends them and itself as
// soon as the form leaves its Charge state or H is released. Each of the
// five objects reads a first form and, when none exists, a second one (a
// later stage's form that reuses the cloud).
#include "core_objects.h"
#include "engine/world.h"

namespace sky::core {

// The player forms the clouds read. Stage 1's is sPersonaje; each later
// stage's registration of its form must use the index given here.
constexpr ObjectId kObjPersonaje = 1001;  // stage 1
constexpr ObjectId kObjImrelLyr = 1201;   // stage 2 (the 2000s are the menus')
constexpr ObjectId kObjDakroDov = 3001;   // stage 3
constexpr ObjectId kObjDakroLyr = 4001;   // stage 4
constexpr ObjectId kObjDakroLyrn = 5001;  // stage 5
constexpr ObjectId kObjZorvannLyr = 6001; // stage 6
constexpr ObjectId kObjImrel2 = 8001;     // stage 8
constexpr ObjectId kObjDakroLyr2 = 197;   // stage 9
constexpr ObjectId kObjDakroLyrn2 = 204;  // stage 10
constexpr ObjectId kObjZorvannLyr2 = 240; // stage 13

// The emitter's box around the form's position, fixed when the cloud starts.
struct CloudRegion {
  double left, top, right, bottom;  // offsets from the form's x and y
};

struct CloudForm {
  ObjectId object = kNoObject;
  int chargeState = 0;  // the form's Charge index
  CloudRegion region;
};

struct ChargeParticlesDef {
  CloudForm first, second;
  int system = 0;  // the particle system's number
};

extern const ChargeParticlesDef kParticulasCarga;
extern const ChargeParticlesDef kParticulasImrelCarga;
extern const ChargeParticlesDef kParticulasDakroLyrCarga;
extern const ChargeParticlesDef kParticulasDakroLyrnCarga;
extern const ChargeParticlesDef kParticulasZorvannLyrCarga;

class ChargeParticles : public Instance {
 public:
  explicit ChargeParticles(const ChargeParticlesDef& def) : def_(def) {}

  int particle1 = -1;  // the system's number
  int part1 = -1;      // the particle type
  int emitter1 = -1;

  void onCreate() override;
  void onStep() override;
  void onKeyRelease(int code) override;
  void describe(VarList& v) const override;
  const ChargeParticlesDef& def() const { return def_; }

  static constexpr int kSystemDepth = -2;

 private:
  // The first form when one exists, else the second (nullptr for neither).
  const CloudForm* form() const;
  void end();

  const ChargeParticlesDef& def_;
  bool released_ = false;  // H released this step
};

}  // namespace sky::core

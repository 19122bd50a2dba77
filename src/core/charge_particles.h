#pragma once
// Charge particles: while a player form charges energy, a small cloud of
// white dots rises around it. The object builds one particle system (its
// fixed system number), one particle type and one emitter over an ellipse
// around the charging form when it is created, and ends them and itself as
// soon as the form leaves its Charge state or H is released. Each cloud
// object reads a first form and, when none exists, a second one (a later
// stage's form that reuses the cloud); the stage that introduces a cloud
// registers it with its definition.
#include "engine/world.h"

namespace sky::core {

// The emitter's box around the form's position, fixed when the cloud starts.
struct CloudRegion {
  double left, top, right, bottom;  // offsets from the form's x and y
};

// The boxes the clouds use.
constexpr CloudRegion kTallCloud = {-35, -80, 35, 20};
constexpr CloudRegion kShortCloud = {-35, -40, 35, 35};
constexpr CloudRegion kTallestCloud = {-35, -110, 35, 30};

struct CloudForm {
  ObjectId object = kNoObject;
  int chargeState = 0;  // the form's Charge index
  CloudRegion region;
};

struct ChargeParticlesDef {
  CloudForm first, second;
  int system = 0;  // the particle system's number
};

// Registers a stage's cloud object (it draws nothing itself):
//   SKY_CHARGE_CLOUD(kCloud, {.name = "objParticulasCarga", .index = kObjParticulasCarga});
bool registerChargeCloud(ObjectSpec spec, const ChargeParticlesDef& def);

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

#define SKY_CHARGE_CLOUD(def, ...)                                   \
  [[maybe_unused]] static const bool kChargeCloudRegistered =        \
      ::sky::core::registerChargeCloud(::sky::ObjectSpec __VA_ARGS__, def)

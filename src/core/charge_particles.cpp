#include "charge_particles.h"

#include "engine/compare.h"
#include "fighter.h"

namespace sky::core {

namespace {

constexpr int kParticlesPerStep = 1;

// The dot every cloud streams.
ParticleType dot() {
  ParticleType t;
  t.shape = ParticleShape::Pixel;
  t.xscale = t.yscale = 1;
  t.sizeMin = t.sizeMax = 0.5;
  t.sizeIncrease = -0.005;
  t.color = kWhite;
  t.alphaStart = 1;
  t.alphaEnd = 0.75;
  t.speedMin = 0.1;
  t.speedMax = 0.5;
  t.directionMin = 0;
  t.directionMax = 359;
  t.gravity = 0.02;
  t.gravityDirection = 90;
  t.lifeMin = 1.0 * kRoomSpeed;
  t.lifeMax = 1.5 * kRoomSpeed;
  return t;
}

}  // namespace

bool registerChargeCloud(ObjectSpec spec, const ChargeParticlesDef& def) {
  spec.visible = false;
  return registerMadeObject<ChargeParticles>(spec, [&def] { return std::make_unique<ChargeParticles>(def); });
}

const CloudForm* ChargeParticles::form() const {
  if (world().exists(def_.first.object)) return &def_.first;
  if (world().exists(def_.second.object)) return &def_.second;
  return nullptr;
}

void ChargeParticles::onCreate() {
  const CloudForm* f = form();
  Instance* who = f ? world().first(f->object) : nullptr;
  if (!who) {  // only ever created beside one of its forms
    destroy();
    return;
  }
  Particles& p = world().particles();
  particle1 = def_.system;
  p.createSystem(particle1, id(), kSystemDepth);
  part1 = p.createType(dot());
  emitter1 = p.createEmitter(particle1);
  const CloudRegion& r = f->region;
  p.setRegion(particle1, emitter1, Box{who->x + r.left, who->y + r.top, who->x + r.right, who->y + r.bottom},
              EmitterShape::Ellipse, Distribution::InverseGaussian);
  p.stream(particle1, emitter1, part1, kParticlesPerStep);
}

void ChargeParticles::onStep() {
  const CloudForm* f = form();
  auto* who = f ? dynamic_cast<const Fighter*>(world().first(f->object)) : nullptr;
  if (released_ || !who || who->state != f->chargeState) end();
}

// The release ends the cloud in this step's step handler, after the form's
// Charge state (which runs first, as the form created the cloud) has seen
// the cloud still there and returned to Normal without starting another.
void ChargeParticles::onKeyRelease(int code) {
  if (code == key::H) released_ = true;
}

void ChargeParticles::end() {
  Particles& p = world().particles();
  p.destroySystem(particle1);
  p.destroyType(part1);
  destroy();
}

void ChargeParticles::describe(VarList& v) const {
  v.add("particle1", particle1);
  v.add("part1", part1);
  v.add("emitter1", emitter1);
}

}  // namespace sky::core

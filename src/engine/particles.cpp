/*
 * Simulates numbered particle systems and short explosion effects, and draws both. Each system
 * owns its emitters and particles, while types are shared and referred to by index. In a step, a
 * system first moves and ages its particles, drops the expired ones and then emits, so a new
 * particle stays at its birth position until the next step.
 */
#include "particles.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "random.h"

namespace sky {

namespace {

// A point in [-1, 1] along one axis, spread by the distribution.
double spread(Distribution d, Random& rng) {
  switch (d) {
    case Distribution::Linear:
      return rng.real(-1, 1);
    case Distribution::Gaussian: {
      // Three draws sum to between 0 and 3 and cluster round 1.5, which gives a bell shape over
      // [-1, 1]: 0.9 three times gives (2.7 - 1.5) / 1.5 = 0.8.
      double g = (rng.unit() + rng.unit() + rng.unit() - 1.5) / 1.5;
      return std::clamp(g, -1.0, 1.0);
    }
    case Distribution::InverseGaussian: {
      // Most likely near the edge: one minus a bell-shaped magnitude.
      double g = std::fabs(rng.unit() + rng.unit() + rng.unit() - 1.5) / 1.5;
      // A sum of 1.8 gives g = 0.2 and r = 0.8; a fourth draw then picks the side.
      double r = 1.0 - g;
      return rng.unit() < 0.5 ? -r : r;
    }
  }
  return 0;
}
}  // namespace

bool Particles::createSystem(int number, int owner, double depth) {
  if (systems_.count(number)) return false;
  ParticleSystem s;
  s.number = number;
  s.owner = owner;
  s.depth = depth;
  systems_[number] = std::move(s);
  return true;
}

void Particles::destroySystem(int number) { systems_.erase(number); }

// The pointer survives adding or removing other systems, as map entries do not move, but not the
// removal of this one.
ParticleSystem* Particles::system(int number) {
  auto it = systems_.find(number);
  return it == systems_.end() ? nullptr : &it->second;
}

int Particles::createType(const ParticleType& t) {
  types_.push_back(t);
  typeLive_.push_back(true);
  return static_cast<int>(types_.size()) - 1;
}

void Particles::destroyType(int type) {
  // Only marked, not erased: particles still alive read their type by this index until they
  // expire, and later types keep their numbers.
  if (typeExists(type)) typeLive_[type] = false;
}

bool Particles::typeExists(int type) const {
  return type >= 0 && type < static_cast<int>(typeLive_.size()) && typeLive_[type];
}

int Particles::typeCount() const {
  return static_cast<int>(std::count(typeLive_.begin(), typeLive_.end(), true));
}

// Emitter numbers are positions within their own system, so each system counts from 0.
int Particles::createEmitter(int number) {
  ParticleSystem* s = system(number);
  if (!s) return -1;
  s->emitters.emplace_back();
  return static_cast<int>(s->emitters.size()) - 1;
}

void Particles::setRegion(int number, int emitter, const Box& region, EmitterShape shape,
                          Distribution distribution) {
  ParticleSystem* s = system(number);
  if (!s || emitter < 0 || emitter >= static_cast<int>(s->emitters.size())) return;
  Emitter& e = s->emitters[emitter];
  e.region = region;
  e.shape = shape;
  e.distribution = distribution;
}

void Particles::stream(int number, int emitter, int type, int perStep) {
  ParticleSystem* s = system(number);
  if (!s || emitter < 0 || emitter >= static_cast<int>(s->emitters.size())) return;
  s->emitters[emitter].type = type;
  s->emitters[emitter].streamPerStep = perStep;
}

void Particles::explosion(double x, double y, double radius, Color color) {
  explosions_.push_back({x, y, radius, color, 0});
}

void Particles::emit(ParticleSystem& s, const Emitter& e, Random& rng) {
  // Also covers an emitter with no type set (-1) and one whose type was destroyed: it simply emits
  // nothing.
  if (!typeExists(e.type)) return;
  const ParticleType& t = types_[e.type];
  double cx = (e.region.left + e.region.right) / 2, cy = (e.region.top + e.region.bottom) / 2;
  double rx = e.region.width() / 2, ry = e.region.height() / 2;
  for (int n = 0; n < e.streamPerStep; ++n) {
    double px, py;
    if (e.shape == EmitterShape::Ellipse) {
      // The angle already covers every direction, so only the size of the spread is used. In a
      // region 100 wide, r = 0.5 at angle 0 lands 25 right of the centre.
      double r = std::fabs(spread(e.distribution, rng));
      double a = rng.real(0, 2 * kPi);
      px = cx + std::cos(a) * r * rx;
      py = cy + std::sin(a) * r * ry;
    } else {
      px = cx + spread(e.distribution, rng) * rx;
      py = cy + spread(e.distribution, rng) * ry;
    }
    double sp = rng.real(t.speedMin, t.speedMax);
    Heading dir = heading(rng.real(t.directionMin, t.directionMax));
    // Lives are whole steps and at least 1 (0.4 floors to 0 and becomes 1), which also keeps the
    // division by life in drawSystem valid.
    double life = std::max(1.0, std::floor(rng.real(t.lifeMin, t.lifeMax)));
    s.particles.push_back({px, py, dir.dx * sp, dir.dy * sp,
                           rng.real(t.sizeMin, t.sizeMax), e.type, 0, life});
  }
}

void Particles::stepSystem(ParticleSystem& s, Random& rng) {
  for (Particle& p : s.particles) {
    const ParticleType& t = types_[p.type];
    Heading g = heading(t.gravityDirection);
    // Gravity changes the speed before the move, so a particle at rest under gravity 0.5 moves
    // 0.5, then 1, then 1.5.
    p.hspeed += g.dx * t.gravity;
    p.vspeed += g.dy * t.gravity;
    p.x += p.hspeed;
    p.y += p.vspeed;
    p.size += t.sizeIncrease;
    p.age += 1;
  }
  std::erase_if(s.particles, [](const Particle& p) { return p.age >= p.life; });
  for (const Emitter& e : s.emitters) emit(s, e, rng);
}

void Particles::stepExplosions() {
  for (auto& e : explosions_) ++e.age;
  std::erase_if(explosions_, [](const Explosion& e) { return e.age >= kExplosionSteps; });
}

void Particles::drawSystem(Canvas& canvas, const ParticleSystem& s) const {
  for (const Particle& p : s.particles) {
      const ParticleType& t = types_[p.type];
      // Age stays below life for a particle that is kept, so alphaEnd is approached but not
      // reached: a life of 4 shows 0, 0.25, 0.5 and 0.75 of the way.
      double a = t.alphaStart + (t.alphaEnd - t.alphaStart) * (p.age / p.life);
      // A negative sizeIncrease can take the size below zero before the life ends.
      double size = std::max(0.0, p.size);
      if (t.shape == ParticleShape::Pixel)
        canvas.point(p.x, p.y, std::max(1.0, size * 2 * t.xscale), t.color, std::clamp(a, 0.0, 1.0));
      else
        canvas.disc(p.x, p.y, size * 4 * t.xscale, t.color, std::clamp(a, 0.0, 1.0));
  }
}

void Particles::drawExplosions(Canvas& canvas) const {
  for (const Explosion& e : explosions_) {
    // k runs from 1/12 at age 0 to 1 at age 11, the last one drawn; by then the coloured disc has
    // its full radius at alpha 0.1 and the white core has faded out.
    double k = static_cast<double>(e.age + 1) / kExplosionSteps;
    canvas.disc(e.x, e.y, e.radius * (0.4 + 0.6 * k), e.color, 0.9 * (1 - k) + 0.1);
    canvas.disc(e.x, e.y, e.radius * 0.5 * (0.4 + 0.6 * k), kWhite, 0.8 * (1 - k));
  }
}

void Particles::clear() {
  systems_.clear();
  explosions_.clear();
  // The length is kept, so old numbers are not given out again: after three types, the next is 3.
  typeLive_.assign(typeLive_.size(), false);  // types live in their room too
}

int Particles::particleCount() const {
  int n = 0;
  for (const auto& [k, s] : systems_) n += static_cast<int>(s.particles.size());
  return n;
}

}  // namespace sky

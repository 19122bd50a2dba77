#pragma once
// Particle systems (numbered, owned by an instance, living in their room),
// particle types, emitters streaming into a system, and one-shot explosion
// effects drawn above the scene. Driven by the visual-effects generator.
#include <map>
#include <vector>

#include "color.h"
#include "geometry.h"

namespace sky {

class Canvas;
class Random;

enum class ParticleShape { Pixel, Disk };
enum class EmitterShape { Rectangle, Ellipse };
enum class Distribution { Linear, Gaussian, InverseGaussian };

struct ParticleType {
  ParticleShape shape = ParticleShape::Pixel;
  double xscale = 1, yscale = 1;
  double sizeMin = 1, sizeMax = 1, sizeIncrease = 0;
  Color color = kWhite;
  double alphaStart = 1, alphaEnd = 1;
  double speedMin = 0, speedMax = 0;
  double directionMin = 0, directionMax = 0;  // degrees, 0 right, 90 up
  double gravity = 0, gravityDirection = 270;
  double lifeMin = 1, lifeMax = 1;  // steps
};

struct Particle {
  double x, y, hspeed, vspeed, size;
  int type;
  double age, life;
};

struct Emitter {
  Box region;
  EmitterShape shape = EmitterShape::Rectangle;
  Distribution distribution = Distribution::Linear;
  int type = -1;
  int streamPerStep = 0;
};

struct ParticleSystem {
  int number = 0;
  int owner = -1;  // instance id; the system freezes while its owner is inactive
  double depth = 0;
  std::vector<Emitter> emitters;
  std::vector<Particle> particles;
};

struct Explosion {
  double x, y, radius;
  Color color;
  int age = 0;
};

class Particles {
 public:
  bool createSystem(int number, int owner, double depth);  // false if the number is taken
  bool systemExists(int number) const { return systems_.count(number) != 0; }
  void destroySystem(int number);  // no effect when missing
  ParticleSystem* system(int number);

  int createType(const ParticleType& t);
  void destroyType(int type);
  bool typeExists(int type) const;
  int typeCount() const;  // live types

  int createEmitter(int system);  // -1 if the system is missing
  void setRegion(int system, int emitter, const Box& region, EmitterShape shape,
                 Distribution distribution);
  void stream(int system, int emitter, int type, int perStep);

  void explosion(double x, double y, double radius, Color color);
  const std::vector<Explosion>& explosions() const { return explosions_; }

  // One step: emit, move, age. ownerActive says which owners run this step.
  template <class F>
  void step(Random& rng, F&& ownerActive) {
    for (auto& [n, s] : systems_)
      if (s.owner < 0 || ownerActive(s.owner)) stepSystem(s, rng);
    stepExplosions();
  }
  void drawSystem(Canvas& canvas, const ParticleSystem& s) const;
  void drawExplosions(Canvas& canvas) const;
  void clear();  // a room change removes every system, type and effect
  int particleCount() const;
  const std::map<int, ParticleSystem>& systems() const { return systems_; }

  static constexpr int kExplosionSteps = 12;

 private:
  void stepSystem(ParticleSystem& s, Random& rng);
  void emit(ParticleSystem& s, const Emitter& e, Random& rng);
  void stepExplosions();

  std::map<int, ParticleSystem> systems_;
  std::vector<ParticleType> types_;
  std::vector<bool> typeLive_;
  std::vector<Explosion> explosions_;
};

}  // namespace sky

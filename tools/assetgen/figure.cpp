/*
 * Draws a jointed fighter from a named pose and a frame number. poseAt looks the name up in a
 * table of functions and gets back a Pose of joint angles, offsets and effect strengths.
 * drawFigure then has skeleton turn the angles into joint positions, and Body maps those to image
 * pixels and paints the limbs with a shared outline. Aura, motion lines, streaks and orb are
 * painted around the body on one layer, which goes onto the target image last. Poses are written
 * for a figure facing right; mirroring, scale and whole-body rotation are applied in Body::place.
 */
#include "figure.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "draw.h"

namespace assetgen {

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;
constexpr float kTau = 6.2831853f;

// Body measures at scale 1, px.
constexpr float kHipY = 6, kShoulderRise = 26, kHeadRise = 39, kHeadRadius = 8.5f;
constexpr float kUpperArm = 14, kForearm = 13, kThigh = 20, kShin = 19;
constexpr float kShoulderHalf = 10.5f, kWaistHalf = 7.5f, kHipHalf = 4;
// Added to each shape's radius in the ink pass, and scaled with the figure like other lengths.
constexpr float kOutline = 1.3f;

const Color kInk{0.07f, 0.06f, 0.09f, 1};
const Color kWhite{1, 1, 1, 1};

// ---- Poses ----------------------------------------------------------------

float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Eases in and out: the slope is zero at both ends, and 0.25 gives about 0.16.
float ease(float t) { return t * t * (3 - 2 * t); }
// A strike reaches full extension two thirds of the way and holds there.
float strike(float t) { return ease(std::min(1.0f, t * 1.5f)); }

// The neutral stance is whatever a default Pose holds, so changing those defaults moves each pose
// that builds on it.
Pose ready() { return {}; }

// Interpolates the listed fields and takes the others, such as lines, impact and orb, straight
// from b for any t. A new numeric field has to be added to the list to move smoothly.
Pose blend(const Pose& a, const Pose& b, float t) {
  Pose p = b;
  auto L = [&](float Pose::*f) { p.*f = lerp(a.*f, b.*f, t); };
  for (float Pose::*f : {&Pose::dx, &Pose::dy, &Pose::lean, &Pose::rotation, &Pose::headTilt, &Pose::frontShoulder,
                         &Pose::frontElbow, &Pose::backShoulder, &Pose::backElbow, &Pose::frontHip, &Pose::frontKnee,
                         &Pose::backHip, &Pose::backKnee, &Pose::aura, &Pose::handGlow, &Pose::alpha})
    L(f);
  return p;
}

// Shoulder and hip angles are measured from straight down, positive towards the front, so 90
// points forwards. An elbow or knee angle is added to that of the limb above it: here the front
// forearm ends up at 75 + 115 = 190 before lean, almost straight up.
Pose armsGuarding(Pose p) {
  p.frontShoulder = 75, p.frontElbow = 115, p.backShoulder = 100, p.backElbow = 85;
  return p;
}

// t reaches 1 on the last frame, which suits a movement that ends somewhere; cycle stops one step
// short of 1, which suits a loop. Over four frames t is 0, 1/3, 2/3, 1 and cycle is 0, 0.25, 0.5,
// 0.75.
struct PoseContext {
  float t;      // 0..1 through the frames
  float cycle;  // 0..1, wrapping: for loops
  int frame;
};

using PoseFn = std::function<Pose(const PoseContext&)>;

Pose flyForward(const PoseContext& c) {
  Pose p;
  p.lean = 35, p.frontShoulder = 60, p.frontElbow = 40, p.backShoulder = -35, p.backElbow = 30;
  p.frontHip = -10, p.frontKnee = -35, p.backHip = -40, p.backKnee = -25;
  // One full sine per cycle makes the hover bob end where it began. Positive dy is downwards.
  p.dy = std::sin(c.cycle * kTau) * 1.5f;
  p.lines = Pose::Lines::Behind;
  return p;
}

Pose flyBack(const PoseContext& c) {
  Pose p;
  p.lean = -18, p.frontShoulder = 25, p.frontElbow = 70, p.backShoulder = 50, p.backElbow = 60;
  p.frontHip = 35, p.frontKnee = -45, p.backHip = 15, p.backKnee = -35;
  p.dy = std::sin(c.cycle * kTau) * 1.5f;
  p.lines = Pose::Lines::Ahead;
  return p;
}

Pose flyUp(const PoseContext& c) {
  Pose p;
  p.lean = 3, p.frontShoulder = 170, p.frontElbow = 5, p.backShoulder = 15, p.backElbow = 40;
  p.frontHip = 4, p.frontKnee = -8, p.backHip = -6, p.backKnee = -20, p.headTilt = -12;
  // The sign is reversed compared with the other flying poses, so this bob starts by moving up.
  p.dy = -std::sin(c.cycle * kTau) * 1.5f;
  p.lines = Pose::Lines::Below;
  return p;
}

Pose flyDown(const PoseContext& c) {
  Pose p;
  p.lean = 20, p.frontShoulder = -40, p.frontElbow = 15, p.backShoulder = -50, p.backElbow = 10;
  // Negative knee angles fold the shin backwards: the front shin points at 45 - 95 = -50, trailing
  // behind the body.
  p.frontHip = 45, p.frontKnee = -95, p.backHip = 20, p.backKnee = -80, p.headTilt = 15;
  p.dy = std::sin(c.cycle * kTau) * 1.5f;
  p.lines = Pose::Lines::Above;
  return p;
}

Pose guard(const PoseContext& c) {
  Pose p = armsGuarding(ready());
  p.lean = -6, p.frontHip = 22, p.frontKnee = -25, p.backHip = -22, p.backKnee = -6, p.headTilt = 8;
  // Shakes the figure by 0.8 px on alternate frames. An even number of frames keeps the shake
  // alternating across the loop.
  p.dx = c.frame % 2 ? -0.8f : 0;
  return p;
}

Pose charge(const PoseContext& c) {
  Pose p;
  p.dy = 4, p.headTilt = -10, p.frontShoulder = 35, p.frontElbow = -70, p.backShoulder = 30, p.backElbow = -70;
  p.frontHip = 32, p.frontKnee = -38, p.backHip = -30, p.backKnee = 4;
  p.aura = 1;
  // Added to the crouch of 4 set above rather than assigned, so the figure trembles around the
  // lowered position.
  p.dy += std::sin(c.cycle * kTau) * 0.8f;
  return p;
}

Pose blast(const PoseContext& c) {
  Pose p;
  p.lean = 10, p.frontShoulder = 90, p.frontElbow = 0, p.backShoulder = 35, p.backElbow = 100;
  // The glow in the hand grows from radius 4 to 8 by the last frame.
  p.handGlow = lerp(4, 8, c.t);
  return p;
}

// Frame 0 is the ready stance; strike brings the arm to full length early and then holds it, so
// the hit stays readable over the closing frames.
Pose jab(const PoseContext& c) {
  Pose hit = ready();
  hit.lean = 20, hit.dx = 4, hit.frontShoulder = 90, hit.frontElbow = 0;
  return blend(ready(), hit, strike(c.t));
}

Pose cross(const PoseContext& c) {
  Pose hit = ready();
  hit.lean = 28, hit.dx = 5, hit.backShoulder = 92, hit.backElbow = 0, hit.frontShoulder = 20, hit.frontElbow = 110;
  hit.backHip = -30;
  return blend(ready(), hit, strike(c.t));
}

// Winds up from a crouch instead of the ready stance, so frame 0 already shows the dip and the
// body then rises 12 px, from dy 5 to -7.
Pose uppercut(const PoseContext& c) {
  Pose low = ready();
  low.dy = 5, low.lean = 18, low.frontShoulder = 10, low.frontElbow = 100;
  Pose hit = ready();
  hit.dy = -7, hit.lean = -6, hit.frontShoulder = 160, hit.frontElbow = 15, hit.headTilt = -12;
  hit.frontHip = 25, hit.frontKnee = -40;
  return blend(low, hit, strike(c.t));
}

Pose hammer(const PoseContext& c) {
  Pose up = ready();
  up.lean = -10, up.frontShoulder = 175, up.frontElbow = 20, up.backShoulder = 170, up.backElbow = 25;
  Pose hit = ready();
  hit.lean = 30, hit.dx = 5, hit.frontShoulder = 62, hit.frontElbow = 5, hit.backShoulder = 58, hit.backElbow = 10;
  Pose p = blend(up, hit, strike(c.t));
  // Set after the blend, because blend would copy impact from hit for the whole movement. Past t =
  // 0.6 the strike is at least 97% complete, so the spark appears as the fists arrive.
  p.impact = c.t > 0.6f ? 9 : 0;
  return p;
}

Pose kickArms(Pose p) {
  p.frontShoulder = 45, p.frontElbow = 100, p.backShoulder = -30, p.backElbow = 60;
  return p;
}

// The knee starts folded, with the shin at 70 - 100 = -30, and straightens as the hip swings up,
// so the foot snaps forwards instead of swinging on a stiff leg.
Pose frontKick(const PoseContext& c) {
  Pose chamber = kickArms(ready());
  chamber.frontHip = 70, chamber.frontKnee = -100, chamber.lean = -5;
  Pose hit = kickArms(ready());
  hit.frontHip = 95, hit.frontKnee = 0, hit.lean = -18, hit.backHip = -8, hit.backKnee = -4;
  return blend(chamber, hit, strike(c.t));
}

Pose highKick(const PoseContext& c) {
  Pose chamber = kickArms(ready());
  chamber.frontHip = 80, chamber.frontKnee = -110, chamber.lean = -10;
  Pose hit = kickArms(ready());
  // With the thigh at 135 and the shin at 130 the foot ends about 26 px above the hip, higher than
  // the shoulder of a body leaning back this far.
  hit.frontHip = 135, hit.frontKnee = -5, hit.lean = -32, hit.backHip = -5, hit.backKnee = 0;
  return blend(chamber, hit, strike(c.t));
}

// The back leg does the kicking here, sweeping from -60 behind the body to 110 in front.
Pose spinKick(const PoseContext& c) {
  Pose wind = kickArms(ready());
  wind.lean = 25, wind.backHip = -60, wind.backKnee = -60, wind.frontShoulder = -20, wind.frontElbow = 30;
  Pose hit = kickArms(ready());
  hit.lean = -22, hit.backHip = 110, hit.backKnee = -5, hit.frontHip = -10, hit.frontKnee = -10;
  hit.backShoulder = 150, hit.backElbow = 20;
  Pose p = blend(wind, hit, strike(c.t));
  // Chosen after the blend, since blend would otherwise use the lines of hit from the first frame.
  // They appear once the leg is moving fast.
  p.lines = c.t > 0.3f ? Pose::Lines::Behind : Pose::Lines::None;
  return p;
}

// Common base for the hit reactions: arms thrown back and legs braced. Callers override joints
// afterwards, so their assignments must follow this call.
Pose recoil(float lean, float head, float impact) {
  Pose p;
  p.lean = lean, p.headTilt = head, p.impact = impact;
  p.frontShoulder = -20, p.frontElbow = 40, p.backShoulder = -35, p.backElbow = 30;
  p.frontHip = 18, p.frontKnee = -25, p.backHip = -18, p.backKnee = -10;
  return p;
}

Pose hitHead(const PoseContext& c) {
  // The spark is largest on the frame of contact and smaller afterwards, while the figure slides
  // back by 2 px up to the last frame.
  Pose p = recoil(-18, -28, c.frame == 0 ? 10 : 6);
  p.dx = -2.0f * c.t;
  return p;
}

Pose hitBody(const PoseContext& c) {
  Pose p = recoil(35, 15, c.frame == 0 ? 10 : 6);
  p.frontShoulder = 45, p.frontElbow = 80, p.backShoulder = 35, p.backElbow = 90;
  p.frontHip = 30, p.frontKnee = -40, p.dx = -2.0f * c.t;
  return p;
}

Pose hitLow(const PoseContext& c) {
  Pose p = recoil(-8, 10, c.frame == 0 ? 10 : 6);
  p.frontHip = 35, p.frontKnee = -80, p.dy = -2, p.dx = -2.0f * c.t;
  return p;
}

Pose knockback(const PoseContext& c) {
  Pose p = recoil(-30, -20, 8);
  // Negative rotation tips the whole figure backwards around the hip, in addition to the lean,
  // which moves only the trunk, head and arms.
  p.rotation = lerp(-20, -32, c.t), p.frontShoulder = 110, p.frontElbow = 20, p.backShoulder = 90, p.backElbow = 40;
  p.frontHip = 45, p.frontKnee = -25, p.backHip = 30, p.backKnee = -35;
  p.lines = Pose::Lines::Ahead;
  return p;
}

Pose defeated(const PoseContext& c) {
  Pose p;
  // A rotation of -82 lays the figure almost flat on its back, and dy lowers the hip, around which
  // it turns, towards the ground.
  p.rotation = -82, p.dy = 20, p.headTilt = -15;
  p.frontShoulder = 150, p.frontElbow = 25, p.backShoulder = 130, p.backElbow = 35;
  p.frontHip = 25, p.frontKnee = -15, p.backHip = 10, p.backKnee = -30;
  p.lines = Pose::Lines::Above;
  p.dy += c.frame % 2;
  return p;
}

Pose hold(float glowRadius, float aura, const PoseContext& c) {
  Pose p;
  p.lean = -10, p.frontShoulder = -30, p.frontElbow = 85, p.backShoulder = -38, p.backElbow = 80;
  p.frontHip = 25, p.frontKnee = -30, p.backHip = -25, p.backKnee = -5;
  // The ball pulses by 12% once per cycle, so a radius of 5 moves between 4.4 and 5.6. With
  // glowBetweenHands it sits near the midpoint of the two hands instead of at the front one.
  p.handGlow = glowRadius * (1 + 0.12f * std::sin(c.cycle * kTau)), p.glowBetweenHands = true, p.aura = aura;
  return p;
}

// Counterpart of hold with both arms thrust forwards. The ball pulses a little harder, by 15%: a
// radius of 8 moves between 6.8 and 9.2.
Pose fire(float glowRadius, const PoseContext& c) {
  Pose p;
  p.lean = 14, p.dx = 2, p.frontShoulder = 92, p.frontElbow = 0, p.backShoulder = 86, p.backElbow = 6;
  p.frontHip = 25, p.frontKnee = -20, p.backHip = -28, p.backKnee = -4;
  p.handGlow = glowRadius * (1 + 0.15f * std::sin(c.cycle * kTau)), p.glowBetweenHands = true;
  return p;
}

// Reuses the legs, glow and aura of hold, then replaces the arms and lean, so a change to the legs
// in hold shows here as well.
Pose beamHold(float glowRadius, float aura, const PoseContext& c) {
  Pose p = hold(glowRadius, aura, c);
  p.frontShoulder = -45, p.frontElbow = 115, p.backShoulder = -40, p.backElbow = 110, p.lean = -4;
  return p;
}

Pose teleport(const PoseContext& c) {
  static const float kFade[] = {1, 0.55f, 0.2f, 0.55f};
  Pose p;
  p.alpha = kFade[c.frame % 4];
  // Streaks strengthen as the body fades: 0.2 at full opacity and 1 at the faintest frame. The
  // fade table repeats after four frames.
  p.streaks = 1 - p.alpha + 0.2f;
  return p;
}

// The stage-1 player drops in from above and lands in its stance.
Pose entranceDescend(const PoseContext& c) {
  const float land = 0.65f;
  if (c.t < land) {
    float u = c.t / land;
    Pose p = flyDown(c);
    // Replaces the bob from flyDown with the fall itself, from 60 px above to the landing height,
    // fading in on the way.
    p.dy = lerp(-60, 0, ease(u)), p.alpha = lerp(0.25f, 1, u);
    return p;
  }
  // u restarts at 0 on landing and reaches 1 on the last frame, so the burst of aura set below
  // starts at full strength and is gone when the clip ends.
  float u = (c.t - land) / (1 - land);
  Pose p = blend(flyDown(c), ready(), ease(u));
  p.aura = 1 - u;
  return p;
}

// The stage-1 opponent gathers out of a ball of aura, then loops a taunt from
// frame 22 on; the taunt's flicker wraps so the loop has no seam.
constexpr int kWarpLoopFrame = 22;
Pose entranceWarp(const PoseContext& c) {
  if (c.frame < 10) {
    Pose p;
    // An alpha of 0 makes drawFigure skip the body, leaving the ball alone. Its radius grows from
    // 4 on frame 0 to 23.8 on frame 9.
    p.alpha = 0, p.orb = 4 + 2.2f * c.frame;
    return p;
  }
  if (c.frame < kWarpLoopFrame) {
    // Runs from 0 on frame 10 to 11/12 on frame 21, as the body fades in and the ball shrinks from
    // 26 to about 2.
    float u = (c.frame - 10) / float(kWarpLoopFrame - 10);
    Pose p = ready();
    p.alpha = lerp(0.2f, 1, u), p.aura = 1 - 0.6f * u, p.orb = (1 - u) * 26;
    return p;
  }
  Pose p = armsGuarding(ready());
  p.frontShoulder = 40, p.frontElbow = 120, p.backShoulder = 45, p.backElbow = 120, p.headTilt = -8;
  // Equals the aura reached on frame 21, 1 - 0.6 * 11/12, so the strength does not jump when the
  // taunt begins.
  p.aura = 0.45f;
  return p;
}

// The list of valid pose names, built on the first call and shared afterwards. Both isPose and
// poseAt read it, so a new pose must be entered here to be usable. Some entries are one function
// with different strengths, as with the plain and Full holds.
const std::map<std::string, PoseFn>& poses() {
  static const std::map<std::string, PoseFn> table = {
      {"idle",
       [](const PoseContext& c) {
         Pose p;
         p.dy = std::sin(c.cycle * kTau) * 2;
         // Adds to the default shoulder angle, so the arm sways 4 degrees either side of the
         // stance.
         p.frontShoulder += std::sin(c.cycle * kTau) * 4;
         return p;
       }},
      {"flyForward", flyForward},
      {"flyBack", flyBack},
      {"flyUp", flyUp},
      {"flyDown", flyDown},
      {"guard", guard},
      {"charge", charge},
      {"blast", blast},
      {"jab", jab},
      {"cross", cross},
      {"uppercut", uppercut},
      {"hammer", hammer},
      {"frontKick", frontKick},
      {"highKick", highKick},
      {"spinKick", spinKick},
      {"hitHead", hitHead},
      {"hitBody", hitBody},
      {"hitLow", hitLow},
      {"knockback", knockback},
      {"defeated", defeated},
      {"specialHold", [](const PoseContext& c) { return hold(5, 0.35f, c); }},
      {"specialHoldFull", [](const PoseContext& c) { return hold(9, 0.7f, c); }},
      {"specialFire", [](const PoseContext& c) { return fire(8, c); }},
      {"beamHold", [](const PoseContext& c) { return beamHold(5, 0.3f, c); }},
      {"beamHoldFull", [](const PoseContext& c) { return beamHold(10, 0.65f, c); }},
      {"beamFire", [](const PoseContext& c) { return fire(11, c); }},
      {"teleport", teleport},
      {"entranceDescend", entranceDescend},
      {"entranceWarp", entranceWarp},
  };
  return table;
}

// ---- Drawing --------------------------------------------------------------

Point dirDown(float degrees) { return {std::sin(degrees * kDeg), std::cos(degrees * kDeg)}; }
// Moves a by k times b. With a unit vector for b, k is a distance in figure pixels, and a negative
// k goes the opposite way.
Point add(Point a, Point b, float k = 1) { return {a.x + b.x * k, a.y + b.y * k}; }

// A drawing instruction already in image pixels. A capsule uses two points, a circle one, and a
// polygon its whole outline with radius left at 0.
struct Shape {
  enum class Kind { Capsule, Circle, Polygon } kind;
  std::vector<Point> points;
  float radius = 0;
  Color color;
};

// Collects the figure's parts in figure coordinates and paints them together in render. Parts
// added later cover earlier ones, so the order of adding is the depth order. Points are converted
// as they are added, with the placement and pose given to the constructor.
class Body {
 public:
  Body(const Placement& at, const Pose& pose) : at_(at), pose_(pose) {}

  // Local figure coordinates (facing right, origin at the sprite origin) to image px.
  Point place(Point local) const {
    // The pivot is the hip after the pose offset, so moving the figure does not change how it
    // turns.
    Point hip{pose_.dx, kHipY + pose_.dy};
    float r = pose_.rotation * kDeg;
    float lx = local.x - hip.x, ly = local.y - hip.y;
    Point turned{hip.x + lx * std::cos(r) - ly * std::sin(r), hip.y + lx * std::sin(r) + ly * std::cos(r)};
    // Mirroring comes after the rotation and touches only x. With facing -1 a backward tilt
    // therefore remains backward, just on the other side.
    return {at_.x + at_.facing * turned.x * at_.scale, at_.y + turned.y * at_.scale};
  }
  float size(float px) const { return px * at_.scale; }

  void capsule(Point a, Point b, float r, Color c) { shapes_.push_back({Shape::Kind::Capsule, {place(a), place(b)}, size(r), c}); }
  void circle(Point a, float r, Color c) { shapes_.push_back({Shape::Kind::Circle, {place(a)}, size(r), c}); }
  void polygon(const std::vector<Point>& pts, Color c) {
    Shape s{Shape::Kind::Polygon, {}, 0, c};
    for (Point p : pts) s.points.push_back(place(p));
    shapes_.push_back(s);
  }

  void render(Image& img) const {
    // Ink goes under the whole figure before any colour is laid. The outline then remains only
    // around the combined silhouette; inking and colouring part by part would draw dark lines
    // across joints and between limbs.
    for (const Shape& s : shapes_) draw(img, s, size(kOutline), kInk);
    for (const Shape& s : shapes_) draw(img, s, 0, s.color);
  }

 private:
  static void draw(Image& img, const Shape& s, float grow, Color c) {
    switch (s.kind) {
      case Shape::Kind::Capsule: fillCapsule(img, s.points[0], s.points[1], s.radius + grow, c); break;
      case Shape::Kind::Circle: fillCircle(img, s.points[0].x, s.points[0].y, s.radius + grow, c); break;
      case Shape::Kind::Polygon:
        // A polygon has no radius to enlarge, so its outline is made by running a capsule along
        // each edge, including the one that closes it.
        if (grow > 0)
          for (size_t i = 0; i < s.points.size(); ++i)
            fillCapsule(img, s.points[i], s.points[(i + 1) % s.points.size()], grow, c);
        fillPolygon(img, s.points, c);
        break;
    }
  }

  Placement at_;
  Pose pose_;
  std::vector<Shape> shapes_;
};

// Joint positions in figure coordinates, before rotation, mirroring and scale. up points from hip
// to shoulder and side is perpendicular to it.
struct Skeleton {
  Point hip, shoulder, head, up, side;
  Point frontElbow, frontHand, backElbow, backHand;
  Point frontKnee, frontFoot, backKnee, backFoot, frontHip, backHip;
  float frontShin, backShin;  // world angles of the shins, for the feet
};

// Walks outwards from the hip, each joint found from the one before it. With no offset or lean the
// shoulder is at y = 6 - 26 = -20 and the head at 6 - 39 = -33, since y grows downwards.
Skeleton skeleton(const Pose& p) {
  Skeleton s;
  s.hip = {p.dx, kHipY + p.dy};
  s.up = {std::sin(p.lean * kDeg), -std::cos(p.lean * kDeg)};
  s.side = {-s.up.y, s.up.x};
  s.shoulder = add(s.hip, s.up, kShoulderRise);
  Point headDir{std::sin((p.lean + p.headTilt) * kDeg), -std::cos((p.lean + p.headTilt) * kDeg)};
  // The neck follows the trunk for 4 px above the shoulder, and the remaining 9 px follow the head
  // direction, so headTilt bends the figure at the neck.
  s.head = add(add(s.hip, s.up, kShoulderRise + 4), headDir, kHeadRise - kShoulderRise - 4);
  // Writes elbow and hand through references. The elbow angle is relative to the upper arm, and
  // lean is added to both so the arms take part in the trunk's tilt.
  auto arm = [&](float shoulder, float elbow, Point& e, Point& h) {
    e = add(s.shoulder, dirDown(shoulder + p.lean), kUpperArm);
    h = add(e, dirDown(shoulder + elbow + p.lean), kForearm);
  };
  arm(p.frontShoulder, p.frontElbow, s.frontElbow, s.frontHand);
  arm(p.backShoulder, p.backElbow, s.backElbow, s.backHand);
  s.frontHip = add(s.hip, {1, 0}, kHipHalf);
  s.backHip = add(s.hip, {-1, 0}, kHipHalf);
  // Lean is left out here, so the legs stay planted while the trunk tilts. The shin's angle is
  // handed back because addLeg needs it to point the foot.
  auto leg = [&](Point from, float hip, float knee, Point& k, Point& f, float& shin) {
    k = add(from, dirDown(hip), kThigh);
    shin = hip + knee;
    f = add(k, dirDown(shin), kShin);
  };
  leg(s.frontHip, p.frontHip, p.frontKnee, s.frontKnee, s.frontFoot, s.frontShin);
  leg(s.backHip, p.backHip, p.backKnee, s.backKnee, s.backFoot, s.backShin);
  return s;
}

void addLeg(Body& b, Point hip, Point knee, Point foot, float shin, const Palette& pal, float shade) {
  Color pants = darker(pal.pants, shade), boot = darker(mix(pal.belt, kInk, 0.3f), shade);
  b.capsule(hip, knee, 5.5f, pants);
  b.capsule(knee, foot, 4.6f, pants);
  // The foot is set at a right angle to the shin: a vertical shin, angle 0, gives a toe 5 px
  // straight ahead.
  Point toe = add(foot, dirDown(shin + 90), 5);
  b.capsule(foot, toe, 3.6f, boot);
}

void addArm(Body& b, Point shoulder, Point elbow, Point hand, const Palette& pal, float shade) {
  Color skin = darker(pal.skin, shade);
  b.capsule(shoulder, elbow, 4.0f, skin);
  b.capsule(elbow, hand, 3.6f, skin);
  // A band over the last 30% of the forearm. Its radius of 3.9 exceeds the forearm's 3.6, so it
  // covers it, and the hand is added afterwards to lie on top.
  b.capsule(add(elbow, {hand.x - elbow.x, hand.y - elbow.y}, 0.7f), hand, 3.9f, darker(pal.belt, shade));
  b.circle(hand, 4.4f, skin);
  b.circle(shoulder, 5.6f, darker(pal.gi, shade));
}

void addHead(Body& b, const Skeleton& s, const Pose& p, const Palette& pal) {
  // Forward and up axes of the head, tilted by lean and headTilt together. Hair and eye are placed
  // along them and so turn with the head.
  Point f{std::cos((p.lean + p.headTilt) * kDeg), std::sin((p.lean + p.headTilt) * kDeg)};  // forward
  Point up{f.y, -f.x};
  b.capsule(s.shoulder, add(s.head, up, -4), 3.5f, pal.skin);  // neck
  // Swept-back spikes of hair behind and above the face.
  std::vector<Point> hair;
  // Each pair is a distance forward and up from the head's centre, in head radii, so a negative
  // first number lies behind. The order runs round the outline; reordering entries would make the
  // polygon cross itself.
  const float spikes[][2] = {{0.1f, 1.75f}, {-0.35f, 1.25f}, {-0.9f, 1.7f}, {-1.1f, 0.9f}, {-1.75f, 0.9f}, {-1.2f, 0.2f}, {-1.6f, -0.25f}, {-0.95f, -0.35f}};
  hair.push_back(add(add(s.head, f, kHeadRadius * 0.85f), up, kHeadRadius * 0.7f));
  hair.push_back(add(add(s.head, f, kHeadRadius * 0.75f), up, kHeadRadius * 1.1f));
  for (const auto& k : spikes) hair.push_back(add(add(s.head, f, kHeadRadius * k[0]), up, kHeadRadius * k[1]));
  hair.push_back(add(add(s.head, f, -kHeadRadius * 0.4f), up, kHeadRadius * 0.1f));
  hair.push_back(add(add(s.head, f, kHeadRadius * 0.1f), up, kHeadRadius * 0.75f));
  // Skin, hair and eye are added in this order so the hair covers part of the skull and the eye
  // stays visible over both.
  b.circle(s.head, kHeadRadius, pal.skin);
  b.polygon(hair, pal.hair);
  b.capsule(add(add(s.head, f, 4.2f), up, 0.6f), add(add(s.head, f, 6.6f), up, 0.6f), 1.3f, kInk);  // eye
  b.circle(add(add(s.head, f, 5.2f), up, 0.9f), 0.5f, kWhite);
}

void addTorso(Body& b, const Skeleton& s, const Palette& pal) {
  // Corners go round the trunk in order, wider at the shoulders than at the waist; swapping two
  // would twist the shape into a crossed one. Following side keeps it square to the lean.
  std::vector<Point> torso = {add(s.shoulder, s.side, kShoulderHalf), add(s.shoulder, s.side, -kShoulderHalf),
                              add(s.hip, s.side, -kWaistHalf), add(s.hip, s.side, kWaistHalf)};
  b.polygon(torso, pal.gi);
  b.capsule(add(s.shoulder, s.side, -3), add(add(s.shoulder, s.up, -9), s.side, 1), 1.4f, darker(pal.gi, 0.3f));
  b.capsule(add(s.hip, s.side, -kWaistHalf), add(s.hip, s.side, kWaistHalf), 2.6f, pal.belt);
}

void drawAura(Image& img, const Placement& at, const Body& b, const Pose& p, const Palette& pal) {
  if (p.aura <= 0) return;
  constexpr int kTongues = 9;
  // The flames start at y = 48, just below the feet of a straight leg at 6 + 20 + 19 = 45. Only
  // this base point turns with the pose: the tongues rise straight up the image even when the body
  // is tipped over.
  Point base = b.place({p.dx, 48 + p.dy});
  for (int layer = 0; layer < 2; ++layer) {
    // The second layer is narrower, shorter and paler, and being painted later forms the bright
    // core. Opacity is multiplied by p.aura, so the aura fades smoothly to nothing.
    Color c = withAlpha(layer ? lighter(pal.aura, 0.5f) : pal.aura, (layer ? 0.35f : 0.3f) * p.aura);
    float spread = layer ? 17 : 25;
    for (int k = 0; k < kTongues; ++k) {
      float u = (k + 0.5f) / kTongues * 2 - 1;
      // Each tongue is 0.37 of a turn out of step with its neighbour, so they don't move as one. A
      // whole turn per phase keeps the flicker seamless in a loop.
      float flicker = std::sin((p.phase + k * 0.37f) * kTau);
      // Tongues are tallest in the middle: in the outer layer about 92 px at the centre and 67 at
      // the sides, before the flicker.
      float height = (layer ? 70 : 92) * (1 - 0.35f * u * u) + 9 * flicker;
      float x = base.x + at.facing * u * b.size(spread);
      float w = b.size(layer ? 7 : 10);
      std::vector<Point> tongue = {{x - w, base.y}, {x + w, base.y},
                                   {x + w * 0.6f + b.size(3 * flicker), base.y - b.size(height * 0.55f)},
                                   {x + b.size(4 * flicker), base.y - b.size(height)},
                                   {x - w * 0.6f, base.y - b.size(height * 0.5f)}};
      fillPolygon(img, tongue, c);
    }
  }
  Point chest = b.place({p.dx, -14 + p.dy});
  glow(img, chest.x, chest.y, b.size(48), withAlpha(pal.aura, 0.45f * p.aura), 1.6f);
}

void drawLines(Image& img, const Body& b, const Pose& p) {
  if (p.lines == Pose::Lines::None) return;
  const Color c{1, 1, 1, 0.55f};
  const float offsets[] = {-30, -12, 6, 22, 38};
  for (int i = 0; i < 5; ++i) {
    // Gives lengths of 14, 20, 26, 14 and 20, so the lines look uneven without using random
    // numbers.
    float o = offsets[i], len = 14 + 6 * (i % 3);
    Point a, z;
    switch (p.lines) {
      case Pose::Lines::Behind: a = {-22, o}, z = {-22 - len, o}; break;
      case Pose::Lines::Ahead: a = {22, o}, z = {22 + len, o}; break;
      case Pose::Lines::Below: a = {o * 0.6f, 52}, z = {o * 0.6f, 52 + len * 0.4f}; break;
      case Pose::Lines::Above: a = {o * 0.6f, -50}, z = {o * 0.6f, -50 - len * 0.4f}; break;
      case Pose::Lines::None: break;
    }
    // Lines follow the figure's dx, but dy is not added to them, unlike the joints.
    fillCapsule(img, b.place({a.x + p.dx, a.y}), b.place({z.x + p.dx, z.y}), b.size(0.9f), c);
  }
}

void drawSpark(Image& img, Point at, float r, Color c) {
  std::vector<Point> star;
  for (int i = 0; i < 16; ++i) {
    // Sixteen corners alternating between the full radius and 0.4 of it give a star with eight
    // points.
    float a = i * kTau / 16, rr = (i % 2 ? 0.4f : 1.0f) * r;
    star.push_back({at.x + std::cos(a) * rr, at.y + std::sin(a) * rr});
  }
  fillPolygon(img, star, c);
  fillCircle(img, at.x, at.y, r * 0.3f, kWhite);
}

// Three discs from large to small: a soft halo 2.2 times the radius, the tinted ball, and a white
// core over its middle.
void drawEnergyBall(Image& img, Point at, float r, const Palette& pal) {
  glow(img, at.x, at.y, r * 2.2f, withAlpha(pal.aura, 0.8f), 1.5f);
  fillCircle(img, at.x, at.y, r, lighter(pal.aura, 0.4f));
  fillCircle(img, at.x, at.y, r * 0.55f, kWhite);
}

void drawBody(Image& img, const Placement& at, const Palette& pal, const Pose& p) {
  Body b(at, p);
  Skeleton s = skeleton(p);
  // Parts go from far to near: back arm, back leg, front leg, trunk, head, front arm. The back
  // limbs are darkened by 0.28 to set them apart from the front ones.
  addArm(b, s.shoulder, s.backElbow, s.backHand, pal, 0.28f);
  addLeg(b, s.backHip, s.backKnee, s.backFoot, s.backShin, pal, 0.28f);
  addLeg(b, s.frontHip, s.frontKnee, s.frontFoot, s.frontShin, pal, 0);
  addTorso(b, s, pal);
  addHead(b, s, p, pal);
  addArm(b, s.shoulder, s.frontElbow, s.frontHand, pal, 0);
  b.render(img);
  if (p.handGlow > 0) {
    // A shared ball sits 3 px ahead of the midpoint between the hands; otherwise it sits 4 px
    // beyond the front hand, in line with the forearm. It is drawn after render, so it covers the
    // hands and gets no ink outline.
    Point h = p.glowBetweenHands ? Point{(s.frontHand.x + s.backHand.x) / 2 + 3, (s.frontHand.y + s.backHand.y) / 2}
                                 : add(s.frontHand, dirDown(p.frontShoulder + p.frontElbow + p.lean), 4);
    drawEnergyBall(img, b.place(h), b.size(p.handGlow), pal);
  }
  if (p.impact > 0) drawSpark(img, b.place({s.head.x + 9, s.head.y + 14}), b.size(p.impact), {1, 0.95f, 0.5f, 0.9f});
}

void drawStreaks(Image& img, const Placement& at, const Pose& p, const Palette& pal) {
  if (p.streaks <= 0) return;
  for (int i = -3; i <= 3; ++i) {
    // In C++ i % 2 is -1 for negative odd i, so the odd bars move outwards on both sides: offsets
    // are 0, 9, 14 and 23 to the right and the same to the left.
    float x = at.x + at.scale * (i * 7.0f + (i % 2) * 2);
    // Bars shorten away from the centre, from a half height of 46 to 31 at the outermost.
    float half = at.scale * (46 - 5 * std::abs(i));
    fillCapsule(img, {x, at.y - half}, {x, at.y + half}, at.scale * 1.3f, withAlpha(lighter(pal.aura, 0.5f), 0.6f * p.streaks));
  }
}

}  // namespace

Palette paletteFrom(const nlohmann::json& e) {
  // Each colour is required: at() throws if a key is absent. The order in the list below has to
  // match the order of the fields in Palette.
  auto c = [&](const char* key) { return parseColor(e.at(key).get<std::string>()); };
  return {c("skin"), c("hair"), c("gi"), c("pants"), c("belt"), c("aura")};
}

bool isPose(const std::string& pose) { return poses().count(pose) != 0; }

Pose poseAt(const std::string& pose, int frame, int frames) {
  auto it = poses().find(pose);
  if (it == poses().end()) throw std::runtime_error("unknown pose '" + pose + "'");
  // A single frame gives t = 0 instead of dividing by zero. frames must be positive, because cycle
  // divides by it.
  PoseContext c{frames > 1 ? float(frame) / float(frames - 1) : 0.0f, float(frame) / float(frames), frame};
  // The looping tail gets a cycle of its own that starts at 0 on frame 22. With 34 frames the loop
  // is 12 long and frame 28 is at 0.5, whereas counting from frame 0 would leave a jump at the
  // wrap.
  if (pose == "entranceWarp" && frame >= kWarpLoopFrame && frames > kWarpLoopFrame)
    c.cycle = float(frame - kWarpLoopFrame) / float(frames - kWarpLoopFrame);
  Pose p = it->second(c);
  // Hands the loop position on to drawAura, whose flicker depends on it.
  p.phase = c.cycle;
  return p;
}

void drawFigure(Image& img, const Placement& at, const Palette& pal, const Pose& pose) {
  Image layer(img.width(), img.height());
  Body placement(at, pose);
  drawAura(layer, at, placement, pose, pal);
  drawLines(layer, placement, pose);
  if (pose.alpha > 0) {
    // The body is drawn whole on its own image and then blended with a single opacity. Fading each
    // limb separately would let overlapping parts and the ink beneath show through. Aura and lines
    // are already on the layer, so pose.alpha does not fade them.
    Image body(img.width(), img.height());
    drawBody(body, at, pal, pose);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) layer.blend(x, y, body.at(x, y), pose.alpha);
  }
  // Streaks and orb come after the body so that they cover it, and they appear even when alpha is
  // 0.
  drawStreaks(layer, at, pose, pal);
  if (pose.orb > 0) {
    Point c = placement.place({pose.dx, -10});
    drawEnergyBall(layer, c, placement.size(pose.orb), pal);
  }
  img.drawImage(layer, 0, 0);
}

}  // namespace assetgen

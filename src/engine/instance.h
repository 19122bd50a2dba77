#pragma once
// An instance of an object: the built-in fields every instance has, its
// twelve countdown timers, and the handlers a subclass overrides.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "color.h"
#include "frame_advance.h"
#include "object_type.h"
#include "services.h"
#include "sprite.h"

namespace sky {

class World;

constexpr int kTimerCount = 12;

// Game variables an object reports for traces: name and current value.
class VarList {
 public:
  void add(const char* name, double value) { vars_.emplace_back(name, value); }
  const std::vector<std::pair<const char*, double>>& items() const { return vars_; }

 private:
  std::vector<std::pair<const char*, double>> vars_;
};

class Instance {
 public:
  virtual ~Instance() = default;

  // --- handlers: override what the object has -------------------------------
  virtual void onCreate() {}
  virtual void onStep() {}
  virtual void onTimer(int /*index*/) {}
  virtual void onCollision(Instance& /*other*/) {}
  virtual void onDraw() {}  // an object without its own draw handler is drawn as its sprite
  virtual void onDrawHud() {}
  virtual void onKeyPress(int /*code*/) {}
  virtual void onKeyHeld(int /*code*/) {}
  virtual void onKeyRelease(int /*code*/) {}
  virtual void onPointerPress() {}
  virtual void onPointerHeld() {}
  virtual void onPointerRelease() {}
  virtual void onAsync(const std::map<std::string, std::string>& /*map*/) {}
  // The room is ending (a room change or the end of the game): free what
  // outlives instances, such as surfaces. Runs for active and inactive alike.
  virtual void onRoomEnd() {}
  virtual void describe(VarList& /*vars*/) const {}
  // The objects its collision handler is for, read from its definitions; the
  // registry adds those that are registered to the names of its spec.
  virtual std::vector<ObjectId> collisionPartners() const { return {}; }

  // --- built-in fields -------------------------------------------------------
  double x = 0, y = 0;
  double hspeed = 0, vspeed = 0;
  double gravity = 0, gravityDirection = 270;  // degrees; 270 is straight down
  SpriteId sprite = kNoSprite;
  SpriteId mask = kNoSprite;  // kNoSprite: the type's fixed mask, else the sprite's
  double frame = 0;
  double frameSpeed = 1;
  double xscale = 1, yscale = 1;
  double angle = 0;
  Color blend = kWhite;
  double alpha = 1;
  bool visible = true;
  int depth = 0;

  // Speed and direction are another view of hspeed and vspeed.
  double speed() const;
  double direction() const;  // degrees, 0 right, 90 up
  void setSpeed(double s);
  void setDirection(double degrees);
  void setMotion(double degrees, double s);

  // Changing the sprite keeps the frame.
  void setSprite(SpriteId s) { sprite = s; }
  int frameCount() const;

  // --- frame rules -------------------------------------------------------------
  // A frame advanced by a fraction (a third, 4/15 of a frame a step) comes to
  // a whole frame only within a few ulps, and from an odd start it may never
  // come to it at all, so rules that wait for a frame ask these, never
  // frame == n.
  // On its last frame (frame count - 1 or beyond, within the tolerance).
  bool atLastFrame() const;
  // The frame reached frame `n` this step: the runtime's last advance of the
  // animation passed n (FrameAdvance::passes), or code has put the frame at
  // n since. It holds in exactly one step of every pass over n, whatever
  // fraction the pass started from.
  bool passedFrame(double n) const;

  // --- countdown timers --------------------------------------------------------
  // A count in steps, the fraction dropped; setting again restarts. A count
  // below 1 disarms the timer.
  void setTimer(int index, double count);
  int timer(int index) const;  // steps left, -1 when not armed

  // --- identity and life -------------------------------------------------------
  int id() const { return id_; }
  ObjectId object() const { return type_->index; }
  const ObjectType& type() const { return *type_; }
  const std::string& objectName() const { return type_->name; }
  template <class T>
  bool is() const { return type_->index == ObjectOf<T>::index; }
  bool isDestroyed() const { return destroyed_; }
  bool isActive() const { return active_ && !destroyed_; }
  bool isLive() const { return !destroyed_; }
  void destroy();
  World& world() const { return *world_; }

  // Draws the instance's own sprite at its position, frame, scale, angle,
  // colour and alpha.
  void drawSelf();

  // Collision box in room coordinates (empty when there is no mask).
  Box bbox() const;
  Box bboxAt(double atX, double atY) const;

 private:
  friend class World;
  World* world_ = nullptr;
  const ObjectType* type_ = nullptr;
  int id_ = 0;
  long order_ = 0;       // creation order within the world
  long joinedStep_ = -1; // step in which it was created or reactivated
  bool destroyed_ = false;
  bool active_ = true;
  std::array<int, kTimerCount> timers_{};  // 0: not armed
  FrameAdvance lastAdvance_;  // the runtime's last step of its animation
};

}  // namespace sky

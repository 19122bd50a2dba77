#pragma once
// The world: every live instance of the current room, the step loop, rooms,
// views, drawing, sound, particles, input and services. One World runs one
// game; nothing in it is global.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets.h"
#include "audio.h"
#include "canvas.h"
#include "input.h"
#include "instance.h"
#include "particles.h"
#include "random.h"
#include "repeated_draws.h"
#include "room.h"
#include "services.h"
#include "view.h"

namespace sky {

// A handle to an instance. A handle to a destroyed or missing instance is
// safe: get() gives nullptr and with() does nothing.
template <class T = Instance>
class Ref {
 public:
  Ref() = default;
  Ref(World* w, int id) : world_(w), id_(id) {}
  T* get() const;
  explicit operator bool() const { return get() != nullptr; }
  template <class F>
  void with(F&& f) const {
    if (T* p = get()) f(*p);
  }
  int id() const { return id_; }

 private:
  World* world_ = nullptr;
  int id_ = 0;
};

struct Platform {
  Canvas* canvas = nullptr;
  AudioBackend* audio = nullptr;
  System* system = nullptr;
  Ads* ads = nullptr;
};

class World {
 public:
  World(const Assets& assets, const ObjectRegistry& objects, const RoomRegistry& rooms,
        Platform platform, std::uint64_t seed);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- running --------------------------------------------------------------
  // Enters the first room (throws std::invalid_argument for an unknown room).
  void start(const std::string& room);
  // One step in the fixed order: input, async, timers, keys and pointer,
  // step, motion and animation, collisions, view follow (kept inside the
  // room), particles, draw, free destroyed, room change.
  void step();
  long stepNumber() const { return step_; }  // the step running, or the last one run
  bool ended() const { return ended_; }
  void endGame() { ended_ = true; }

  // --- instances ------------------------------------------------------------
  Ref<Instance> create(ObjectId object, double x, double y);
  template <class T>
  Ref<T> create(double x, double y) {
    auto r = create(ObjectOf<T>::index, x, y);
    return Ref<T>(this, r.id());
  }
  Instance* find(int id) const;  // live instances only (active or not)
  bool exists(ObjectId object) const { return count(object) > 0; }
  int count(ObjectId object) const;  // active, not destroyed
  Instance* first(ObjectId object) const;
  // Runs fn for every active instance of the object (a snapshot: instances
  // destroyed or deactivated meanwhile are skipped, new ones are not visited).
  void each(ObjectId object, const std::function<void(Instance&)>& fn);
  void eachInstance(const std::function<void(Instance&)>& fn);  // every active instance
  void destroyAll(ObjectId object);

  template <class T>
  bool exists() const { return exists(ObjectOf<T>::index); }
  template <class T>
  int count() const { return count(ObjectOf<T>::index); }
  template <class T>
  T* first() const { return static_cast<T*>(first(ObjectOf<T>::index)); }
  template <class T, class F>
  void with(F&& f) const {
    if (T* p = first<T>()) f(*p);
  }
  template <class T, class F>
  void each(F&& f) {
    each(ObjectOf<T>::index, [&](Instance& i) { f(static_cast<T&>(i)); });
  }
  template <class T>
  void destroyAll() { destroyAll(ObjectOf<T>::index); }

  // Deactivation takes effect at once; the running handler finishes.
  void deactivateObject(ObjectId object);
  void activateObject(ObjectId object);
  void deactivateAllExcept(const Instance& keep);
  void activateAll();
  template <class T>
  void deactivateObject() { deactivateObject(ObjectOf<T>::index); }
  template <class T>
  void activateObject() { activateObject(ObjectOf<T>::index); }

  // All live instances in creation order, active or not (for traces and tests).
  std::vector<Instance*> instances() const;

  // --- collision probes -----------------------------------------------------
  // Would `self`, with its current mask, touch an instance of `object` at (x, y)?
  bool placeMeeting(const Instance& self, double x, double y, ObjectId object) const;
  // Does an instance of `object` cover the point?
  bool positionMeeting(double x, double y, ObjectId object) const;
  // Gap between bounding boxes to the nearest instance of `object` (0 when
  // they overlap); a large number when there is none.
  double distanceToObject(const Instance& self, ObjectId object) const;
  static constexpr double kNoDistance = 1e9;
  template <class T>
  bool placeMeeting(const Instance& self, double px, double py) const {
    return placeMeeting(self, px, py, ObjectOf<T>::index);
  }
  template <class T>
  double distanceToObject(const Instance& self) const {
    return distanceToObject(self, ObjectOf<T>::index);
  }
  // Sets the speed so the instance moves towards the point (zero distance is safe).
  void moveTowards(Instance& self, double x, double y, double speed) const;

  // --- rooms ----------------------------------------------------------------
  // The first request in a step wins; the change happens at the end of the step.
  void gotoRoom(const std::string& name);
  const std::string& roomName() const { return room_ ? room_->name : noRoom_; }
  double roomWidth() const { return room_ ? room_->width : 0; }
  double roomHeight() const { return room_ ? room_->height : 0; }
  bool hasRoom(const std::string& name) const { return rooms_.find(name) != nullptr; }
  static constexpr int roomSpeed() { return kRoomSpeed; }

  // --- view and HUD ---------------------------------------------------------
  View& view() { return view_; }
  const View& view() const { return view_; }
  void setHudSize(int w, int h);
  int hudWidth() const { return hudWidth_; }
  int hudHeight() const { return hudHeight_; }
  // Pointer position in room coordinates, through view 1.
  double pointerRoomX() const;
  double pointerRoomY() const;

  // --- drawing (valid inside draw and HUD draw handlers, and surfaces anywhere)
  // Game code draws on the platform's canvas through RepeatedDraws.
  Canvas& canvas() { return repeats_; }
  void drawSprite(SpriteId sprite, double frame, double x, double y, double xscale = 1,
                  double yscale = 1, double angle = 0, Color color = kWhite, double alpha = 1);
  void drawRect(double x1, double y1, double x2, double y2, Color c, double alpha,
                bool outline = false);
  // A value bar from 0 to 100, filled from the left, its colour blended from
  // minColor (0) to maxColor (100), on a dark background with a border.
  void drawBar(double x1, double y1, double x2, double y2, double amount, Color back,
               Color minColor, Color maxColor);
  // "#" in a text is a line break.
  void drawText(double x, double y, const std::string& text, FontId font, Color c,
                HAlign h = HAlign::Left, VAlign v = VAlign::Top, double alpha = 1);
  int createSurface(int w, int h);  // -1 when it cannot be made
  bool surfaceExists(int id) const;
  void setSurfaceTarget(int id);
  void resetSurfaceTarget();
  void clearSurface(int id, Color c, double alpha);
  void drawSurface(int id, double x, double y, double alpha = 1);
  void freeSurface(int id);

  // --- the rest of the runtime ----------------------------------------------
  const Assets& assets() const { return assets_; }
  Audio& audio() { return audio_; }
  Particles& particles() { return particles_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Random& rng() { return rng_; }     // game draws
  Random& fxRng() { return fxRng_; } // visual effects only
  System& system() { return *platform_.system; }
  // The advertising extension, each call logged for traces.
  void adsInit(const std::string& appId);
  void adsLoadInterstitial(const std::string& unitId);
  void adsShowInterstitial();
  // Values that survive room changes.
  std::map<std::string, double>& globals() { return globals_; }
  // Settings read at start-up (advert identifiers, web addresses); "" when unset.
  void setSettings(std::map<std::string, std::string> s) { settings_ = std::move(s); }
  std::string setting(const std::string& key) const {
    auto it = settings_.find(key);
    return it == settings_.end() ? std::string() : it->second;
  }
  // What happened this step, for traces: sounds, rooms, adverts, addresses, debug lines.
  void log(std::string event) { events_.push_back(std::move(event)); }
  const std::vector<std::string>& events() const { return events_; }
  // Opens an http or https address (others are refused and logged).
  void openUrl(const std::string& url);
  void debug(const std::string& line);
  void setCanvas(Canvas& c) {
    repeats_.setInner(c);
    platform_.canvas = &c;
  }
  // Leaves out the sprite draws that cannot change the picture (on by default).
  RepeatedDraws& repeatedDraws() { return repeats_; }
  // Draw world and HUD each step (off for benchmarks of the step alone).
  void setDrawing(bool on) { drawing_ = on; }
  // Draws the present state once more, outside any step (a picture of a
  // game that has ended).
  void redraw() { drawFrame(); }

 private:
  struct Pair {
    Instance* a;
    Instance* b;
  };
  Instance* spawn(const ObjectType& type, double x, double y);
  void enterRoom(const RoomDef& room);
  // The backdrop and the sprites of the visible instances.
  std::vector<SpriteId> shownSprites() const;
  void clearRoom();
  bool eligible(const Instance& i) const;  // active and not joined this step
  void runTimers();
  void runInput();
  void runSteps();
  void runMotion();
  void runCollisions();
  void runFollow();
  void drawFrame();
  // The room's backdrop and, as the room asks, the scenery past its edges.
  void drawBackdrop();
  void drawInstances();
  void freeDestroyed();
  void collectPairs(std::vector<Pair>& out);
  std::vector<Instance*> snapshot() const;

  const Assets& assets_;
  const ObjectRegistry& objects_;
  const RoomRegistry& rooms_;
  Platform platform_;
  RepeatedDraws repeats_;
  Audio audio_;
  Particles particles_;
  Input input_;
  Random rng_, fxRng_;
  std::vector<std::unique_ptr<Instance>> list_;  // creation order
  std::unordered_map<int, Instance*> byId_;
  const RoomDef* room_ = nullptr;
  const RoomDef* pendingRoom_ = nullptr;
  std::string noRoom_;
  View view_;
  int hudWidth_ = 1280, hudHeight_ = 720;
  long step_ = -1;
  int nextId_ = 100001;
  long nextOrder_ = 0;
  bool ended_ = false;
  bool drawing_ = true;
  bool inWorldDraw_ = false;
  int surfaceTarget_ = -1;
  Transform worldTransform_;
  std::map<std::string, double> globals_;
  std::map<std::string, std::string> settings_;
  std::vector<std::string> events_;
  std::vector<Pair> pairs_;
};

template <class T>
T* Ref<T>::get() const {
  if (!world_) return nullptr;
  Instance* i = world_->find(id_);
  if (!i || i->isDestroyed()) return nullptr;
  if constexpr (!std::is_same_v<T, Instance>)
    if (!i->template is<T>()) return nullptr;
  return static_cast<T*>(i);
}

}  // namespace sky

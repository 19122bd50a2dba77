#pragma once
// A small world for runtime tests: its own assets, objects and rooms (never
// the game's), objects that write what happens to them into a shared journal,
// recording canvas and audio backends, and a headless platform.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/object_type.h"
#include "engine/room.h"
#include "engine/services.h"
#include "engine/world.h"
#include "platform/headless/headless_system.h"

namespace skytest {

// --- the journal ------------------------------------------------------------------

inline std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}
inline void note(std::string line) { journal().push_back(std::move(line)); }
// Journal lines containing `part`, in order.
inline std::vector<std::string> journalWith(const std::string& part) {
  std::vector<std::string> out;
  for (const auto& l : journal())
    if (l.find(part) != std::string::npos) out.push_back(l);
  return out;
}
inline int journalCount(const std::string& line) {
  int n = 0;
  for (const auto& l : journal()) n += l == line;
  return n;
}

// Every fixture object carries a label the tests give it.
struct Labeled {
  std::string label;
};
inline std::string labelOf(const sky::Instance& i) {
  if (auto* l = dynamic_cast<const Labeled*>(&i); l && !l->label.empty()) return l->label;
  return i.objectName() + "@" + std::to_string(std::lround(i.x));
}

// --- fixture objects -----------------------------------------------------------------

// Has every handler but the draw ones; collides with walls.
class Actor : public sky::Instance, public Labeled {
 public:
  double counter = 0;
  bool logHeld = false;  // held keys and pointer come every step; logged on request

  static inline std::function<void(Actor&)> createHook, stepHook, pointerHook;
  static inline std::function<void(Actor&, int)> timerHook, pressHook;
  static inline std::function<void(Actor&, sky::Instance&)> collideHook;
  static inline std::function<void(Actor&, const sky::AsyncMap&)> asyncHook;

  void onCreate() override {
    note(labelOf(*this) + " create");
    if (createHook) createHook(*this);
  }
  void onStep() override {
    note(labelOf(*this) + " step");
    if (stepHook) stepHook(*this);
  }
  void onTimer(int index) override {
    note(labelOf(*this) + " timer " + std::to_string(index));
    if (timerHook) timerHook(*this, index);
  }
  void onKeyPress(int code) override {
    note(labelOf(*this) + " press " + sky::key::name(code));
    if (pressHook) pressHook(*this, code);
  }
  void onKeyHeld(int code) override {
    if (logHeld) note(labelOf(*this) + " held " + sky::key::name(code));
  }
  void onKeyRelease(int code) override { note(labelOf(*this) + " release " + sky::key::name(code)); }
  void onPointerPress() override {
    note(labelOf(*this) + " pointer press");
    if (pointerHook) pointerHook(*this);
  }
  void onPointerHeld() override {
    if (logHeld) note(labelOf(*this) + " pointer held");
  }
  void onPointerRelease() override { note(labelOf(*this) + " pointer release"); }
  void onCollision(sky::Instance& other) override {
    note(labelOf(*this) + " hits " + labelOf(other));
    if (collideHook) collideHook(*this, other);
  }
  void onAsync(const sky::AsyncMap& map) override {
    auto it = map.find("type");
    note(labelOf(*this) + " async " + (it == map.end() ? std::string("?") : it->second));
    if (asyncHook) asyncHook(*this, map);
  }
  void describe(sky::VarList& vars) const override { vars.add("counter", counter); }
};

// No handlers at all.
class Wall : public sky::Instance, public Labeled {};
class Plain : public sky::Instance, public Labeled {};

// Collides with walls, bumpers and sensors.
class Bumper : public sky::Instance, public Labeled {
 public:
  static inline std::function<void(Bumper&, sky::Instance&)> collideHook;
  void onCollision(sky::Instance& other) override {
    note(labelOf(*this) + " hits " + labelOf(other));
    if (collideHook) collideHook(*this, other);
  }
};

// Collides with bumpers only.
class Sensor : public sky::Instance, public Labeled {
 public:
  void onCollision(sky::Instance& other) override { note(labelOf(*this) + " hits " + labelOf(other)); }
};

// Draws itself and the HUD.
class Painter : public sky::Instance, public Labeled {
 public:
  static inline std::function<void(Painter&)> drawHook, hudHook;
  void onDraw() override {
    note(labelOf(*this) + " draw");
    if (drawHook) drawHook(*this);
  }
  void onDrawHud() override {
    note(labelOf(*this) + " hud");
    if (hudHook) hudHook(*this);
  }
  void onRoomEnd() override { note(labelOf(*this) + " room end"); }
};

// A mask that is not symmetric about the sprite origin.
class Lopsided : public sky::Instance, public Labeled {};

// Plays with the game generator: wanders, rolls, reacts to keys, the pointer and timers.
class Dice : public sky::Instance, public Labeled {
 public:
  double roll = 0;
  void onCreate() override { setTimer(0, world().rng().integer(3, 9)); }
  void onStep() override {
    x += world().rng().real(-3, 3);
    roll = world().rng().integer(1, 6);
  }
  void onTimer(int) override {
    vspeed = world().rng().real(-1, 1);
    setTimer(0, world().rng().integer(3, 9));
    if (world().rng().unit() < 0.3) world().audio().play(world().assets().sound("sndBlip"), 1, false);
  }
  void onKeyPress(int code) override { hspeed = world().rng().real(-2, 2) + code * 0.01; }
  void onPointerPress() override { y = world().pointerRoomY() + world().rng().real(0, 1); }
  void describe(sky::VarList& vars) const override { vars.add("roll", roll); }
};

// --- assets, objects, rooms ----------------------------------------------------------

// sBox: 3 frames of 10x10, origin (5,5), mask the whole frame.
// sStrip: 5 frames of 4x4, origin (0,0).
// sLopsided: one 20x10 frame, origin (5,5), mask x 0..8, y 2..10.
// sndHit 0.5 s, sndMusic 2 s (music), sndBlip 0.1 s.
inline const sky::Assets& fixtureAssets() {
  static const sky::Assets assets = [] {
    sky::Assets a;
    a.addSprite({.name = "sBox", .frames = 3, .width = 10, .height = 10, .originX = 5, .originY = 5,
                 .mask = {0, 0, 10, 10}});
    a.addSprite({.name = "sStrip", .frames = 5, .width = 4, .height = 4, .mask = {0, 0, 4, 4}});
    a.addSprite({.name = "sLopsided", .frames = 1, .width = 20, .height = 10, .originX = 5,
                 .originY = 5, .mask = {0, 2, 8, 10}});
    a.addSound({.name = "sndHit", .seconds = 0.5});
    a.addSound({.name = "sndMusic", .seconds = 2, .music = true});
    a.addSound({.name = "sndBlip", .seconds = 0.1});
    a.addFont({.name = "fntMain", .size = 16});
    return a;
  }();
  return assets;
}

inline const sky::ObjectRegistry& fixtureObjects() {
  static const sky::ObjectRegistry registry = [] {
    sky::ObjectRegistry r;
    sky::registerObject<Actor>({.name = "objActor", .index = 1, .sprite = "sBox", .collides = {"objWall"}}, r);
    sky::registerObject<Wall>({.name = "objWall", .index = 2, .sprite = "sBox"}, r);
    sky::registerObject<Plain>({.name = "objPlain", .index = 3, .sprite = "sBox"}, r);
    sky::registerObject<Bumper>(
        {.name = "objBumper", .index = 4, .sprite = "sBox", .collides = {"objWall", "objBumper", "objSensor"}}, r);
    sky::registerObject<Sensor>({.name = "objSensor", .index = 5, .sprite = "sBox", .collides = {"objBumper"}}, r);
    sky::registerObject<Painter>({.name = "objPainter", .index = 6, .sprite = "sBox"}, r);
    sky::registerObject<Lopsided>({.name = "objLopsided", .index = 7, .sprite = "sLopsided"}, r);
    sky::registerObject<Dice>({.name = "objDice", .index = 8, .sprite = "sStrip"}, r);
    r.resolve(fixtureAssets());
    return r;
  }();
  return registry;
}

// Run by the creation code of rmOrdered and rmNext (reset for every test).
inline std::function<void(sky::World&)>& creationHook() {
  static std::function<void(sky::World&)> hook;
  return hook;
}

// rmEmpty   640x480, nothing in it.
// rmOrdered Actor@10, Wall@20, Actor@30, Plain@40, Lopsided@50 (sprite sBox, xscale -1);
//           view 320x240 following objActor; creation code notes the counts.
// rmNext    one Plain@5; creation code notes its name.
// rmDice    four Dice and a Plain, view following objDice.
// rmField   8000x4000, nothing in it: room for views that follow far.
inline const sky::RoomRegistry& fixtureRooms() {
  static const sky::RoomRegistry rooms = [] {
    sky::RoomRegistry r;
    r.add({.name = "rmEmpty", .width = 640, .height = 480});
    sky::RoomDef ordered{.name = "rmOrdered", .width = 800, .height = 600};
    ordered.view = {.enabled = true, .left = 0, .top = 0, .width = 320, .height = 240,
                    .followObject = 1, .hborder = 40, .vborder = 30};
    ordered.instances = {{.object = "objActor", .x = 10, .y = 1},
                         {.object = "objWall", .x = 20, .y = 2},
                         {.object = "objActor", .x = 30, .y = 3},
                         {.object = "objPlain", .x = 40, .y = 4},
                         {.object = "objLopsided", .x = 50, .y = 5, .sprite = "sBox", .xscale = -1}};
    ordered.creationCode = [](sky::World& w) {
      note("rmOrdered code actors=" + std::to_string(w.count<Actor>()) +
           " walls=" + std::to_string(w.count<Wall>()));
      if (creationHook()) creationHook()(w);
    };
    r.add(ordered);
    sky::RoomDef next{.name = "rmNext", .width = 300, .height = 200};
    next.instances = {{.object = "objPlain", .x = 5, .y = 5}};
    next.creationCode = [](sky::World& w) {
      note("rmNext code in " + w.roomName());
      if (creationHook()) creationHook()(w);
    };
    r.add(next);
    sky::RoomDef dice{.name = "rmDice", .width = 1000, .height = 1000};
    dice.view = {.enabled = true, .width = 400, .height = 300, .followObject = 8, .hborder = 100,
                 .vborder = 200};
    dice.instances = {{.object = "objDice", .x = 100, .y = 100},
                      {.object = "objPlain", .x = 500, .y = 500},
                      {.object = "objDice", .x = 300, .y = 200},
                      {.object = "objDice", .x = 600, .y = 400},
                      {.object = "objDice", .x = 800, .y = 900}};
    r.add(dice);
    r.add({.name = "rmField", .width = 8000, .height = 4000});
    return r;
  }();
  return rooms;
}

inline void resetFixture() {
  journal().clear();
  Actor::createHook = Actor::stepHook = Actor::pointerHook = nullptr;
  Actor::timerHook = Actor::pressHook = nullptr;
  Actor::collideHook = nullptr;
  Actor::asyncHook = nullptr;
  Bumper::collideHook = nullptr;
  Painter::drawHook = Painter::hudHook = nullptr;
  creationHook() = nullptr;
}

// --- recording backends ------------------------------------------------------------------

// One draw of each shape: a sprite, a rect, a text, a point and a disc.
inline void drawEachShape(sky::Canvas& c) {
  c.sprite(sky::SpriteDraw{});
  c.rect(0, 0, 1, 1, sky::kWhite, 1, false);
  c.text(0, 0, "a", 0, sky::kWhite, 1, sky::HAlign::Left, sky::VAlign::Top);
  c.point(0, 0, 1, sky::kWhite, 1);
  c.disc(0, 0, 1, sky::kWhite, 1);
}

class RecordingCanvas : public sky::NullCanvas {
 public:
  struct Op {
    std::string kind;  // begin end transform sprite rect text point disc
    sky::SpriteDraw sprite{};
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    sky::Color color = 0;
    double alpha = 0;
    bool outline = false;
    std::string text;
    sky::Transform transform{};
  };
  std::vector<Op> ops;

  void beginFrame(int, int, sky::Color) override { ops.push_back({.kind = "begin"}); }
  void endFrame() override { ops.push_back({.kind = "end"}); }
  void setTransform(const sky::Transform& t) override { ops.push_back({.kind = "transform", .transform = t}); }
  void sprite(const sky::SpriteDraw& d) override { ops.push_back({.kind = "sprite", .sprite = d}); }
  void rect(double x1, double y1, double x2, double y2, sky::Color c, double alpha, bool outline) override {
    ops.push_back({.kind = "rect", .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = c, .alpha = alpha,
                   .outline = outline});
  }
  void text(double x, double y, const std::string& t, sky::FontId, sky::Color c, double alpha, sky::HAlign,
            sky::VAlign) override {
    ops.push_back({.kind = "text", .x1 = x, .y1 = y, .color = c, .alpha = alpha, .text = t});
  }
  void point(double x, double y, double, sky::Color c, double alpha) override {
    ops.push_back({.kind = "point", .x1 = x, .y1 = y, .color = c, .alpha = alpha});
  }
  void disc(double x, double y, double r, sky::Color c, double alpha) override {
    ops.push_back({.kind = "disc", .x1 = x, .y1 = y, .x2 = r, .color = c, .alpha = alpha});
  }
  std::vector<Op> only(const std::string& kind) const {
    std::vector<Op> out;
    for (const auto& o : ops)
      if (o.kind == kind) out.push_back(o);
    return out;
  }
  // The x of every sprite drawn, in order.
  std::vector<double> spriteXs() const {
    std::vector<double> out;
    for (const auto& o : only("sprite")) out.push_back(o.sprite.x);
    return out;
  }
};

class RecordingAudio : public sky::AudioBackend {
 public:
  std::vector<std::string> calls;
  void play(int voice, sky::SoundId sound, bool loop, int) override {
    calls.push_back("play " + std::to_string(voice) + " sound " + std::to_string(sound) + (loop ? " loop" : ""));
  }
  void stop(int voice) override { calls.push_back("stop " + std::to_string(voice)); }
  void pause(int voice) override { calls.push_back("pause " + std::to_string(voice)); }
  void resume(int voice) override { calls.push_back("resume " + std::to_string(voice)); }
};

// --- a world on the headless platform ------------------------------------------------------

struct Rig {
  explicit Rig(std::uint64_t seed = 7, sky::Canvas* canvas = nullptr, sky::AudioBackend* audio = nullptr)
      : world(fixtureAssets(), fixtureObjects(), fixtureRooms(),
              sky::Platform{canvas ? canvas : &nullCanvas, audio ? audio : &nullAudio, &system, &ads}, seed) {}

  sky::NullCanvas nullCanvas;
  sky::NullAudioBackend nullAudio;
  sky::headless::HeadlessSystem system;
  sky::DesktopAds ads{system, sky::kRoomSpeed};
  sky::World world;
};

// A test on a fresh world that has entered rmEmpty (or the room it names),
// drawing to a recording canvas.
class WorldTest : public ::testing::Test {
 protected:
  explicit WorldTest(const char* room = "rmEmpty")
      : reset_((resetFixture(), 0)), rig_(7, &canvas, &audio), world(rig_.world) {
    world.start(room);
  }

  template <class T>
  T& make(const std::string& label, double x = 0, double y = 0) {
    T* t = world.create<T>(x, y).get();
    t->label = label;
    return *t;
  }
  void steps(int n) {
    for (int k = 0; k < n; ++k) world.step();
  }
  sky::SpriteId spriteId(const std::string& name) const { return fixtureAssets().sprite(name); }
  sky::SoundId soundId(const std::string& name) const { return fixtureAssets().sound(name); }

  int reset_;
  RecordingCanvas canvas;
  RecordingAudio audio;
  Rig rig_;
  sky::World& world;
};

}  // namespace skytest

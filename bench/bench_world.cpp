/*
 * Builds a small self-contained game, with its own sprites, objects and two rooms, for the
 * benchmarks to step and draw. The constructor fills the registries, links them and starts one of
 * the rooms; the world then drives the handlers below. Fighters pace, projectiles turn back at the
 * walls, and one that hits a fighter is replaced, so the load keeps going without input.
 */
#include "bench_world.h"

#include "engine/compare.h"

namespace bench {

using namespace sky;

const BenchSprite kBenchSprites[] = {
    {"benchFighter", 4, 64, 96}, {"benchBlast", 2, 24, 24}, {"benchTrail", 1, 40, 24},
    {"benchWall", 1, 64, 2000}};
// Kept by hand, since the header declares the array without a size; it must match the rows above,
// because loops index up to it.
const int kBenchSpriteCount = 4;

namespace {

constexpr double kArenaWidth = 4000, kArenaHeight = 2000;

struct Fighter : Instance {
  double vida = 100, maxPower = 100;
  int facing = 1;
  void onStep() override {
    // Between 1000 and 3000 the last facing stands, so a fighter paces to and fro at 5 a step.
    if (gt(x, 3000)) facing = -1;
    if (lt(x, 1000)) facing = 1;
    hspeed = 5 * facing;
    if (world().placeMeeting(*this, x + 13 * facing, y, 4)) hspeed = 0;
    xscale = facing;
  }
  void onDraw() override { drawSelf(); }
  void onCollision(Instance& other) override {
    vida -= 0.01;
    other.destroy();
    // The 2 here and the 4 in onStep are indexes given in addObjects and must change with them.
    world().create(2, x - 100 * facing, y);  // a fresh projectile comes in
  }
  void describe(VarList& v) const override {
    v.add("vida", vida);
    v.add("maxPower", maxPower);
  }
};

struct Blast : Instance {
  void onCollision(Instance&) override { hspeed = -hspeed; }
  void onDraw() override { drawSelf(); }
};

struct Trail : Instance {
  void onDraw() override { drawSelf(); }
};

struct Wall : Instance {};

void addSprites(Assets& a) {
  for (int i = 0; i < kBenchSpriteCount; ++i) {
    const BenchSprite& b = kBenchSprites[i];
    SpriteInfo s;
    s.name = b.name;
    s.frames = b.frames;
    s.width = b.width;
    s.height = b.height;
    // Centred origin: the wall placed at (32, 1000) spans x 0 to 64 and y 0 to 2000, the arena's
    // full height.
    s.originX = b.width / 2.0;
    s.originY = b.height / 2.0;
    s.mask = Box{0, 0, double(b.width), double(b.height)};
    a.addSprite(s);
  }
}

void addObjects(ObjectRegistry& r) {
  registerObject<Fighter>({.name = "benchFighter", .index = 1, .sprite = "benchFighter",
                           .collides = {"benchBlast"}}, r);
  registerObject<Blast>({.name = "benchBlast", .index = 2, .sprite = "benchBlast",
                         .collides = {"benchWall"}}, r);
  registerObject<Trail>({.name = "benchTrail", .index = 3, .sprite = "benchTrail"}, r);
  registerObject<Wall>({.name = "benchWall", .index = 4, .sprite = "benchWall", .visible = false}, r);
}

RoomDef baseRoom(const char* name) {
  RoomDef room;
  room.name = name;
  room.width = kArenaWidth;
  room.height = kArenaHeight;
  room.view.enabled = true;
  room.view.left = 1360;
  room.view.top = 640;
  room.instances.push_back({"benchWall", 32, 1000});
  room.instances.push_back({"benchWall", kArenaWidth - 32, 1000});
  return room;
}

RoomDef fightRoom() {
  RoomDef room = baseRoom("BenchFight");
  room.instances.push_back({"benchFighter", 1800, 1000});
  room.instances.push_back({"benchFighter", 2200, 1000});
  for (int i = 0; i < 40; ++i)
    room.instances.push_back({"benchBlast", 1400.0 + i * 30, 900.0 + (i % 8) * 25});
  room.creationCode = [](World& w) {
    // The closure keeps the count between calls, so directions alternate in visiting order: -45,
    // 45, -45.
    w.each(2, [i = 0](Instance& b) mutable { b.hspeed = (i++ % 2 ? 45 : -45); });
  };
  return room;
}

RoomDef stressRoom() {
  RoomDef room = baseRoom("BenchStress");
  room.instances.push_back({"benchFighter", 1800, 1000});
  room.instances.push_back({"benchFighter", 2200, 1000});
  for (int i = 0; i < 2000; ++i)
    room.instances.push_back({"benchTrail", 100.0 + (i % 100) * 38, 100.0 + (i / 100) * 90});
  // 83 columns by 12 rows, the last at (3872, 1800); with 2 walls, 2 fighters and 2000 trails this
  // makes 3000.
  for (int i = 0; i < 996; ++i)
    room.instances.push_back({"benchBlast", 100.0 + (i % 83) * 46, 150.0 + (i / 83) * 150});
  room.creationCode = [](World& w) {
    w.each(2, [i = 0](Instance& b) mutable { b.hspeed = (i++ % 2 ? 35 : -35); });
  };
  return room;
}

}  // namespace

BenchWorld::BenchWorld(BenchRoom which, Canvas* canvas) {
  addSprites(assets);
  addObjects(objects);
  objects.resolve(assets);
  rooms.add(fightRoom());
  rooms.add(stressRoom());
  ads = std::make_unique<DesktopAds>(system, kRoomSpeed);
  // Holds plain pointers, so a caller's canvas must outlive the world; the members do, as world is
  // declared last and destroyed first.
  Platform p{canvas ? canvas : &nullCanvas, &audio, &system, ads.get()};
  world = std::make_unique<World>(assets, objects, rooms, p, 7);
  world->start(which == BenchRoom::Fight ? "BenchFight" : "BenchStress");
}

}  // namespace bench

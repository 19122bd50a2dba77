/*
 * Runs a room one step at a time: start() enters the first room, then step() takes the handlers
 * through their phases, draws, frees what was destroyed and carries out a requested room change.
 * list_ owns the instances in creation order and byId_ points into it, so the two must change
 * together. The handler loops walk a snapshot() of raw pointers, which stay valid because a
 * destroyed instance is only flagged until freeDestroyed() or clearRoom(). joinedStep_ keeps a
 * newcomer out of the timer, input and step handlers until the following step.
 */
#include "world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "compare.h"

namespace sky {

// The canvas and audio pointers are dereferenced here, so both must be set. Game and effect draws
// use separately seeded generators, so an extra visual effect does not shift the game's random
// sequence.
World::World(const Assets& assets, const ObjectRegistry& objects, const RoomRegistry& rooms,
             Platform platform, std::uint64_t seed)
    : assets_(assets),
      objects_(objects),
      rooms_(rooms),
      platform_(platform),
      repeats_(assets, *platform.canvas),
      audio_(assets, *platform.audio, kRoomSpeed),
      rng_(seed),
      fxRng_(seed ^ 0x5DEECE66DULL) {
  audio_.onEvent = [this](const std::string& e) { log(e); };
}

World::~World() = default;

// --- running -----------------------------------------------------------------

void World::start(const std::string& room) {
  const RoomDef* r = rooms_.find(room);
  if (!r) throw std::invalid_argument("unknown room '" + room + "'");
  enterRoom(*r);
}

void World::step() {
  // What happened before the first step (the first room's creation: its
  // music, its adverts) is reported with the first step, not dropped.
  if (step_ >= 0) events_.clear();
  // The first step is number 0. Instances made by start() joined at -1, so they are eligible in
  // it.
  ++step_;
  input_.latch();
  platform_.ads->poll([this](const AsyncMap& m) {
    for (Instance* i : snapshot())
      if (i->isActive() && i->type().hasAsync) i->onAsync(m);
  });
  runTimers();
  runInput();
  runSteps();
  runMotion();
  runCollisions();
  runFollow();
  particles_.step(fxRng_, [this](int owner) {
    Instance* i = find(owner);
    return i && i->isActive();
  });
  audio_.step();
  if (drawing_) drawFrame();
  freeDestroyed();
  if (pendingRoom_) {
    const RoomDef* next = pendingRoom_;
    // Cleared before the change, so a gotoRoom() call from a room-end or creation handler is kept
    // and takes effect at the end of the next step.
    pendingRoom_ = nullptr;
    clearRoom();
    enterRoom(*next);
  }
}

bool World::eligible(const Instance& i) const { return i.isActive() && i.joinedStep_ != step_; }

std::vector<Instance*> World::snapshot() const {
  std::vector<Instance*> out;
  out.reserve(list_.size());
  for (const auto& p : list_)
    if (!p->destroyed_) out.push_back(p.get());
  return out;
}

void World::runInput() {
  const bool pointer = input_.pointerPressed() || input_.pointerHeld() || input_.pointerReleased();
  for (Instance* i : snapshot()) {
    if (i->type().hasKeys) {
      // Eligibility is tested again before each call, because the previous handler may have
      // destroyed or deactivated this instance.
      for (int c : input_.heldCodes())
        if (eligible(*i)) i->onKeyHeld(c);
      for (int c : input_.pressedCodes())
        if (eligible(*i)) i->onKeyPress(c);
      for (int c : input_.releasedCodes())
        if (eligible(*i)) i->onKeyRelease(c);
    }
    if (pointer && i->type().hasPointer) {
      if (input_.pointerPressed() && eligible(*i)) i->onPointerPress();
      if (input_.pointerHeld() && eligible(*i)) i->onPointerHeld();
      if (input_.pointerReleased() && eligible(*i)) i->onPointerRelease();
    }
  }
}

void World::runSteps() {
  for (Instance* i : snapshot())
    if (i->type().hasStep && eligible(*i)) i->onStep();
}

void World::runMotion() {
  for (Instance* i : snapshot()) {
    // Tests only for active, not eligible(): an instance created earlier in this step already
    // moves and animates in it.
    if (!i->isActive()) continue;
    if (i->gravity != 0) {
      Heading g = heading(i->gravityDirection);
      i->hspeed += g.dx * i->gravity;
      i->vspeed += g.dy * i->gravity;
    }
    i->x += i->hspeed;
    i->y += i->vspeed;
    const double before = i->frame;
    int n = i->frameCount();
    if (n > 0 && i->frameSpeed != 0) {
      i->frame += i->frameSpeed;
      // Wraps in both directions: with 4 frames, 4.5 becomes 0.5 and -0.5 becomes 3.5, since
      // floor(-0.125) is -1.
      if (i->frame >= n || i->frame < 0) i->frame -= std::floor(i->frame / n) * n;
    }
    // Keeps the frame before and after the advance; a backward or stopped animation is recorded
    // with speed 0.
    i->lastAdvance_ = {before, i->frame, n > 0 && i->frameSpeed > 0 ? i->frameSpeed : 0, n};
  }
}

void World::runFollow() {
  if (!view_.enabled || view_.followObject == kNoObject) return;
  Instance* i = first(view_.followObject);
  if (!i) return;
  // The room clamp comes second, so near a room edge it wins over the follow borders.
  followPoint(view_, i->x, i->y);
  keepInsideRoom(view_, roomWidth(), roomHeight());
}

void World::freeDestroyed() {
  // The map entries go first, because their ids are read from the instances that the next
  // statement frees.
  for (const auto& p : list_)
    if (p->destroyed_) byId_.erase(p->id_);
  std::erase_if(list_, [](const std::unique_ptr<Instance>& p) { return p->destroyed_; });
}

// --- instances ---------------------------------------------------------------

Instance* World::spawn(const ObjectType& type, double x, double y) {
  std::unique_ptr<Instance> inst = type.make();
  Instance* i = inst.get();
  // The built-in fields are filled in before any handler can see the instance. onCreate() is left
  // to the caller, which lets enterRoom() place a whole room first.
  i->world_ = this;
  i->type_ = &type;
  i->id_ = nextId_++;
  i->order_ = nextOrder_++;
  i->joinedStep_ = step_;
  i->x = x;
  i->y = y;
  i->sprite = type.sprite;
  i->depth = type.depth;
  i->visible = type.visible;
  byId_[i->id_] = i;
  list_.push_back(std::move(inst));
  return i;
}

Ref<Instance> World::create(ObjectId object, double x, double y) {
  const ObjectType* type = objects_.byIndex(object);
  if (!type) throw std::invalid_argument("unknown object index " + std::to_string(object));
  Instance* i = spawn(*type, x, y);
  // The handler may destroy its own instance; the handle returned below then gives nullptr.
  i->onCreate();
  return Ref<Instance>(this, i->id_);
}

Instance* World::find(int id) const {
  auto it = byId_.find(id);
  // Destroyed instances stay in the map until the end of the step, so the flag is tested as well.
  return it == byId_.end() || it->second->destroyed_ ? nullptr : it->second;
}

int World::count(ObjectId object) const {
  int n = 0;
  for (const auto& p : list_) n += p->object() == object && p->isActive();
  return n;
}

Instance* World::first(ObjectId object) const {
  for (const auto& p : list_)
    if (p->object() == object && p->isActive()) return p.get();
  return nullptr;
}

void World::each(ObjectId object, const std::function<void(Instance&)>& fn) {
  for (Instance* i : snapshot())
    if (i->object() == object && i->isActive()) fn(*i);
}

void World::eachInstance(const std::function<void(Instance&)>& fn) {
  for (Instance* i : snapshot())
    if (i->isActive()) fn(*i);
}

void World::destroyAll(ObjectId object) {
  for (const auto& p : list_)
    if (p->object() == object && p->isActive()) p->destroy();
}

void World::deactivateObject(ObjectId object) {
  for (const auto& p : list_)
    if (p->object() == object) p->active_ = false;
}

void World::activateObject(ObjectId object) {
  for (const auto& p : list_)
    if (p->object() == object && !p->active_) {
      p->active_ = true;
      // A reactivated instance counts as a newcomer and waits for the next step.
      p->joinedStep_ = step_;
    }
}

void World::deactivateAllExcept(const Instance& keep) {
  for (const auto& p : list_)
    if (p.get() != &keep) p->active_ = false;
}

void World::activateAll() {
  for (const auto& p : list_)
    if (!p->active_) {
      p->active_ = true;
      p->joinedStep_ = step_;
    }
}

std::vector<Instance*> World::instances() const { return snapshot(); }

// --- rooms ---------------------------------------------------------------------

void World::gotoRoom(const std::string& name) {
  if (pendingRoom_) return;  // the first request in a step wins
  const RoomDef* r = rooms_.find(name);
  if (!r) {
    // An unknown name leaves pendingRoom_ empty, so a later valid request in the same step can
    // still win.
    log("missing_room " + name);
    return;
  }
  pendingRoom_ = r;
}

void World::clearRoom() {
  // Inactive instances are told too, while the whole room still exists. Anything these handlers
  // create is dropped with the rest.
  for (Instance* i : snapshot())
    if (i->type().hasRoomEnd) i->onRoomEnd();
  list_.clear();
  byId_.clear();
  particles_.clear();
}

void World::enterRoom(const RoomDef& room) {
  room_ = &room;
  view_ = room.view;
  log("room " + room.name);
  std::vector<Instance*> made;
  for (const RoomInstance& ri : room.instances) {
    const ObjectType* type = objects_.byName(ri.object);
    if (!type)
      throw std::invalid_argument("room '" + room.name + "' holds unknown object '" + ri.object + "'");
    Instance* i = spawn(*type, ri.x, ri.y);
    // The room's own sprite and scale replace the type's defaults before onCreate() runs, so the
    // handler sees the final values.
    if (!ri.sprite.empty()) i->sprite = assets_.sprite(ri.sprite);
    i->xscale = ri.xscale;
    i->yscale = ri.yscale;
    made.push_back(i);
  }
  // Creation handlers start only once the whole room is placed, so each can find instances listed
  // after its own. One may destroy another that is still waiting, hence the test.
  for (Instance* i : made)
    if (!i->destroyed_) i->onCreate();
  if (room.creationCode) room.creationCode(*this);
  // Comes last, so the list includes sprites set or instances added by the creation code.
  canvas().beginRoom(shownSprites());
}

std::vector<SpriteId> World::shownSprites() const {
  std::vector<SpriteId> shown;
  if (room_ && !room_->backdropSprite.empty() && assets_.hasSprite(room_->backdropSprite))
    shown.push_back(assets_.sprite(room_->backdropSprite));
  for (Instance* i : snapshot())
    if (i->visible && i->sprite != kNoSprite) shown.push_back(i->sprite);
  return shown;
}

// --- view and HUD --------------------------------------------------------------

void World::setHudSize(int w, int h) {
  // At least 1, because pointerRoomX() and pointerRoomY() divide by these sizes.
  hudWidth_ = std::max(1, w);
  hudHeight_ = std::max(1, h);
}

double World::pointerRoomX() const {
  if (!view_.enabled) return input_.pointerX();
  // Scales HUD pixels to view pixels: with the view at left 100 and 640 wide on a 1280 HUD,
  // pointer 320 gives 100 + 320 * 640 / 1280 = 260.
  return view_.left + input_.pointerX() * drawnWidth(view_) / hudWidth_;
}

double World::pointerRoomY() const {
  if (!view_.enabled) return input_.pointerY();
  return view_.top + input_.pointerY() * drawnHeight(view_) / hudHeight_;
}

// --- services --------------------------------------------------------------------

void World::openUrl(const std::string& url) {
  if (!isWebAddress(url)) {
    // The event leaves out the refused address.
    log("refused_url");
    return;
  }
  log("open " + url);
  platform_.system->openUrl(url);
}

void World::debug(const std::string& line) {
  log("debug " + line);
  platform_.system->debug(line);
}

void World::adsInit(const std::string& appId) {
  log("ads_init");
  platform_.ads->init(appId);
}

void World::adsLoadInterstitial(const std::string& unitId) {
  log("ads_load_interstitial");
  platform_.ads->loadInterstitial(unitId);
}

void World::adsShowInterstitial() {
  log("ads_show_interstitial");
  platform_.ads->showInterstitial();
}

}  // namespace sky

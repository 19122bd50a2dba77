#include "game_harness.h"

#include <algorithm>

#include "engine/manifest.h"
#include "engine/object_type.h"
#include "engine/room.h"

namespace sky::testing {

const Assets& GameHarness::assets() {
  static const Assets loaded = [] {
    Assets a;
    loadManifest(SKYDUEL_MANIFEST, a);
    // The registry is resolved against these assets, so the manifest has to be loaded first. Both
    // happen once, on the first call.
    ObjectRegistry::global().resolve(a);
    return a;
  }();
  return loaded;
}

GameHarness::GameHarness(const std::string& room, std::uint64_t seed, OsType os) : system(os) {
  // The world is handed pointers to the harness's own members. They are declared before world_, so
  // they are destroyed after it.
  Platform p{&canvas, &audio, &system, &ads};
  world_ = std::make_unique<World>(assets(), ObjectRegistry::global(), RoomRegistry::global(), p, seed);
  world_->setSettings({{"app_id", "test-app-id"},
                       {"interstitial_id", "test-interstitial-id"},
                       {"url_donate", "https://example.org/donate"},
                       {"url_twitter", "https://example.org/twitter"},
                       {"url_twitch", "https://example.org/twitch"},
                       {"url_instagram", "https://example.org/instagram"},
                       {"url_site", "https://example.org/"}});
  world_->start(room);
  events_ = world_->events();
}

void GameHarness::step(int n) {
  for (int i = 0; i < n; ++i) {
    // The first step reports what happened before it (the room's creation,
    // a test's own set-up) again, ahead of its own events: those are not new.
    const std::size_t before = world_->stepNumber() < 0 ? world_->events().size() : 0;
    world_->step();
    const auto& stepEvents = world_->events();
    // With 3 events from the room's start and 5 reported by the first step, only the last 2 are
    // added. The min keeps the start of the range inside a shorter list.
    events_.insert(events_.end(), stepEvents.begin() + std::min(before, stepEvents.size()), stepEvents.end());
  }
}

// The release is queued after the step, so the key stays down until the test steps again.
void GameHarness::tap(int code) {
  down(code);
  step();
  up(code);
}

Instance* GameHarness::first(const std::string& object) const {
  return world_->first(objectIndex(object));
}

int GameHarness::count(const std::string& object) const { return world_->count(objectIndex(object)); }

ObjectId GameHarness::objectIndex(const std::string& object) const {
  const ObjectType* t = ObjectRegistry::global().byName(object);
  // An unregistered name gives kNoObject instead of failing, so a misspelt name in a test is not
  // reported here.
  return t ? t->index : kNoObject;
}

SpriteId GameHarness::sprite(const std::string& name) const { return assets().sprite(name); }

const std::string& GameHarness::spriteName(const Instance& i) const {
  return assets().spriteName(i.sprite);
}

bool GameHarness::sawEvent(const std::string& e) const { return countEvents(e) > 0; }

int GameHarness::countEvents(const std::string& e) const {
  return static_cast<int>(std::count(events_.begin(), events_.end(), e));
}

}  // namespace sky::testing

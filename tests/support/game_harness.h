#pragma once
// Runs the real game headless inside a test: the shipped manifest, every
// registered object and room, scripted input, and a log of every event.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/world.h"
#include "platform/headless/headless_system.h"

namespace sky::testing {

// Records every advert call so tests can count them.
class FakeAds : public Ads {
 public:
  void init(const std::string& id) override { calls.push_back("init " + id); }
  void loadInterstitial(const std::string& id) override {
    calls.push_back("load " + id);
    pending = true;
  }
  void showInterstitial() override { calls.push_back("show"); }
  void poll(const std::function<void(const AsyncMap&)>& post) override {
    if (deliver && pending) {
      pending = false;
      post(*deliver);
    }
  }
  std::vector<std::string> calls;
  bool pending = false;
  std::optional<AsyncMap> deliver;  // delivered on the step after a load when set
};

class GameHarness {
 public:
  explicit GameHarness(const std::string& room, std::uint64_t seed = 1,
                       OsType os = OsType::Linux);

  World& world() { return *world_; }
  // Runs n steps; events of every step are added to events().
  void step(int n = 1);
  // Input for the next step.
  void down(int code) { world_->input().push({RawKind::KeyDown, code}); }
  void up(int code) { world_->input().push({RawKind::KeyUp, code}); }
  void touchDown(int id, double x, double y) { world_->input().push({RawKind::TouchDown, 0, id, x, y}); }
  void touchMove(int id, double x, double y) { world_->input().push({RawKind::TouchMove, 0, id, x, y}); }
  void touchUp(int id) { world_->input().push({RawKind::TouchUp, 0, id}); }
  // The mouse moves with no button down.
  void pointerMove(double x, double y) { world_->input().push({RawKind::PointerMove, 0, 0, x, y}); }
  // Presses the key for one step and releases it in the next.
  void tap(int code);

  Instance* first(const std::string& object) const;
  template <class T>
  T* first(const std::string& object) const { return static_cast<T*>(first(object)); }
  int count(const std::string& object) const;
  ObjectId objectIndex(const std::string& object) const;
  SpriteId sprite(const std::string& name) const;
  const std::string& spriteName(const Instance& i) const;
  const std::vector<std::string>& events() const { return events_; }
  bool sawEvent(const std::string& e) const;
  int countEvents(const std::string& e) const;
  void clearEvents() { events_.clear(); }

  headless::HeadlessSystem system;
  FakeAds ads;
  NullCanvas canvas;
  NullAudioBackend audio;

  // The loaded manifest, shared by every harness of the test run.
  static const Assets& assets();

 private:
  std::unique_ptr<World> world_;
  std::vector<std::string> events_;
};

}  // namespace sky::testing

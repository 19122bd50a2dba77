// The advert loader obj_inter: created after the fights whose end armed the
// player form's timer, it starts the advertising service with the
// interstitial unit identifier and asks for one interstitial. Its load
// notification is only written to the debug output.
#include "core/core_objects.h"
#include "engine/world.h"

namespace sky::menus {

namespace {
// The unit identifier (global interId) is a setting, so it lives as long as the game.
constexpr const char* kInterIdSetting = "interstitial_id";
constexpr const char* kNotificationLine = "Social async event...";

class ObjInter : public Instance {
 public:
  void onCreate() override {
    interId_ = world().setting(kInterIdSetting);
    world().adsInit(interId_);
    world().adsLoadInterstitial(interId_);
  }
  void onAsync(const AsyncMap&) override {
    world().debug(kNotificationLine);
    // A "type" of "interstitial_load" ends the load request, but no show
    // request waits for it: whatever the type, or none, nothing else changes.
  }

 private:
  std::string interId_;
};
}  // namespace

SKY_OBJECT(ObjInter, {.name = "obj_inter", .index = core::kObjInter, .visible = false});

}  // namespace sky::menus

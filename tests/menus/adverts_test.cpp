// The advert hooks: the loader obj_inter, its notification, and the show
// requests of the fights built so far.
#include "core/core_objects.h"
#include "menu_support.h"

namespace skymenu {
namespace {

using Calls = std::vector<std::string>;
// The debug line expected for a notification. The event log holds the same text with "debug " in
// front, so the cases below check it in both places.
constexpr const char* kNotificationLine = "Social async event...";

TEST(MenuAdverts, TheLoaderStartsTheServiceWithTheUnitIdentifierAndLoadsOneInterstitial) {
  GameHarness h("Menu3");
  h.world().create(sky::core::kObjInter, 0, 0);
  EXPECT_EQ(h.ads.calls, (Calls{"init test-interstitial-id", "load test-interstitial-id"}));
  h.step(60);
  // 60 further steps add no call: the init and the load belong to the loader's creation, not to
  // its steps.
  EXPECT_EQ(h.ads.calls.size(), 2u);
}

TEST(MenuAdverts, TheLoaderIsTheOnlyOneToLoad) {
  GameHarness h("Menu");
  clickOn(h, "objBoton1");
  clickOn(h, "objBoton4");
  clickOn(h, "objBoton3");
  h.step(100);
  // rfind with position 0 can match only at the start of the string, so this is a prefix test:
  // "load test-interstitial-id" would give 0 and fail, while "init test-app-id" gives npos.
  for (const std::string& call : h.ads.calls) EXPECT_EQ(call.rfind("load", 0), std::string::npos) << call;
}

TEST(MenuAdverts, EveryNotificationWritesTheDebugLineAndChangesNothingElse) {
  const sky::AsyncMap notices[] = {{{"type", "interstitial_load"}},
                                   {{"type", "interstitial_closed"}, {"id", "secret-42"}},
                                   {{"status", "ok"}},
                                   {}};
  for (const auto& notice : notices) {
    // A new game for each notice, so debug lines and advert calls do not add up from one notice to
    // the next.
    GameHarness h("Menu3");
    h.world().create(sky::core::kObjInter, 0, 0);
    h.ads.deliver = notice;
    // Counted and cleared after the loader exists, so the checks below see only what the
    // delivering step does.
    int instances = static_cast<int>(h.world().instances().size());
    h.clearEvents();
    h.step();
    EXPECT_EQ(h.system.debugLines, std::vector<std::string>{kNotificationLine});
    EXPECT_EQ(h.events(), std::vector<std::string>{std::string("debug ") + kNotificationLine});
    EXPECT_EQ(static_cast<int>(h.world().instances().size()), instances);
    EXPECT_EQ(h.world().roomName(), "Menu3");
    EXPECT_EQ(h.ads.calls.size(), 2u);
  }
}

TEST(MenuAdverts, WithoutALoaderANotificationReachesNobody) {
  GameHarness h("Menu3");
  h.ads.pending = true;
  h.ads.deliver = sky::AsyncMap{{"type", "interstitial_load"}};
  h.step();
  EXPECT_TRUE(h.system.debugLines.empty());
}

TEST(MenuAdverts, StageOneResultBannerRequestsTheShowAndReturnsToMenu3) {
  GameHarness h("StageVesk1");
  h.world().create(h.objectIndex("objEnd1"), 640, 320);
  h.step(5 * 30);
  EXPECT_EQ(h.world().roomName(), "Menu3");
  EXPECT_EQ(h.ads.calls, Calls{"show"});
  EXPECT_EQ(h.countEvents("ads_show_interstitial"), 1);
}

TEST(MenuAdverts, StageOneExitKeyRequestsTheShowAndGoesToMenu) {
  GameHarness h("StageVesk1");
  h.down(sky::key::Escape);
  h.step();
  EXPECT_EQ(h.world().roomName(), "Menu");
  // Guards front(), which is undefined on an empty vector. Only the first entry is compared
  // because this way out adds a call after the show, "init test-app-id", as the next case lists.
  ASSERT_FALSE(h.ads.calls.empty());
  EXPECT_EQ(h.ads.calls.front(), "show");
  EXPECT_EQ(h.countEvents("ads_show_interstitial"), 1);
}

TEST(MenuAdverts, AnInterstitialLoadedAfterAFightIsShownByTheNextShowRequest) {
  GameHarness h("Menu3");
  h.world().create(sky::core::kObjInter, 0, 0);
  h.ads.deliver = sky::AsyncMap{{"type", "interstitial_load"}};
  h.step();
  h.world().gotoRoom("StageVesk1");
  h.step();
  h.down(sky::key::Escape);
  h.step();
  EXPECT_EQ(h.ads.calls, (Calls{"init test-interstitial-id", "load test-interstitial-id", "show",
                                "init test-app-id"}));
}

}  // namespace
}  // namespace skymenu

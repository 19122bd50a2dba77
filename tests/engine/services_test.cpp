// Web addresses, system services and the desktop advert stand-in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fixture.h"
#include "engine/services.h"

namespace skytest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Covers the web address check, the opening of addresses, advert load notices and debug lines. The
// address table goes straight to sky::isWebAddress. The other tests act through the world and read
// what reached the rig's system, the event log or the async handlers of instances. Advert delays
// are counted in steps, so those tests run a known number of steps and check when the notice
// arrives.
struct UrlCase {
  const char* url;
  bool web;
};
// GoogleTest finds this overload by the type of its argument and shows the address. Without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.url; }

class WebAddresses : public ::testing::TestWithParam<UrlCase> {};

TEST_P(WebAddresses, OnlyHttpAndHttpsAreWebAddresses) {
  const UrlCase c = GetParam();
  EXPECT_EQ(sky::isWebAddress(c.url), c.web) << '"' << c.url << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Urls, WebAddresses,
    ::testing::Values(UrlCase{"http://example.com", true}, UrlCase{"https://example.com/a?b=c#d", true},
                      UrlCase{"https://x.io", true}, UrlCase{"http://a", true}, UrlCase{"https://a", true},
                      UrlCase{"javascript:alert(1)", false}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"ftp://example.com", false}, UrlCase{"https://a b", false},
                      UrlCase{"", false}, UrlCase{"http://", false}, UrlCase{"https://", false},
                      UrlCase{"https:/example.com", false}, UrlCase{" https://example.com", false},
                      UrlCase{"https://exa\tmple.com", false}, UrlCase{"https://example.com\n", false},
                      UrlCase{"mailto:someone@example.com", false}, UrlCase{"httpx://example.com", false}));

using ServicesTest = WorldTest;

TEST_F(ServicesTest, OpenUrlOpensOnlyWebAddresses) {
  world.openUrl("https://example.com/skyduel");
  world.openUrl("javascript:alert(1)");
  world.openUrl("file:///tmp/x");
  world.openUrl("http://example.org");
  EXPECT_THAT(rig_.system.opened, ElementsAre("https://example.com/skyduel", "http://example.org"));
  // Contains asks for at least one such event, so the number of refusals is not checked here. The
  // exact list of opened addresses above shows that both were refused.
  EXPECT_THAT(world.events(), Contains("refused_url"));
  EXPECT_THAT(world.events(), Contains("open https://example.com/skyduel"));
}

TEST_F(ServicesTest, DesktopAdsDeliverTheLoadNoticeOneSecondAfterTheRequestAndOnce) {
  make<Actor>("listener");
  Actor::stepHook = [this](Actor&) {
    // Step numbers start at 0, so this is the third step. The notice is due in step 2 + 30 = 32.
    if (world.stepNumber() == 2) world.adsLoadInterstitial("unit");
  };
  std::vector<long> deliveries;
  Actor::asyncHook = [&](Actor&, const sky::AsyncMap& m) {
    EXPECT_EQ(m, (sky::AsyncMap{{"type", "interstitial_load"}}));
    deliveries.push_back(world.stepNumber());
  };
  // Runs far beyond step 32, so a notice that repeated every 30 steps would add entries for 62 and
  // 92.
  steps(100);
  EXPECT_THAT(deliveries, ElementsAre(32));  // requested in step 2, 30 steps at 30 steps a second
  EXPECT_THAT(rig_.system.debugLines, Contains("ads: load interstitial"));
}

TEST_F(ServicesTest, ALoadRequestedBetweenStepsArrivesThirtyStepsLater) {
  make<Actor>("listener");
  world.adsInit("app");
  world.adsLoadInterstitial("unit");
  // One step short of the delay nothing may have arrived. The thirtieth step brings the notice,
  // and the 60 after it bring no second one.
  steps(29);
  EXPECT_TRUE(journalWith("async").empty());
  world.step();
  EXPECT_THAT(journalWith("async"), ElementsAre("listener async interstitial_load"));
  steps(60);
  EXPECT_EQ(journalWith("async").size(), 1u);
}

TEST_F(ServicesTest, AsyncNoticesReachOnlyActiveInstances) {
  make<Actor>("listener");
  world.adsLoadInterstitial("unit");
  world.deactivateObject<Actor>();
  // Goes past the thirtieth step, when the notice falls due while the only listener is inactive.
  steps(40);
  EXPECT_TRUE(journalWith("async").empty());
}

TEST_F(ServicesTest, DebugLinesGoToTheSystemAndTheStepLog) {
  make<Actor>("a");
  Actor::stepHook = [this](Actor&) { world.debug("hello"); };
  world.step();
  EXPECT_THAT(rig_.system.debugLines, ElementsAre("hello"));
  EXPECT_THAT(world.events(), Contains("debug hello"));
}

}  // namespace
}  // namespace skytest

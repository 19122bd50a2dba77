// The link buttons: the donation page everywhere, the profiles and the site
// on Android only, each opened once per press.
#include "menu_support.h"

namespace skymenu {
namespace {

// The desktop test expects none of these and the Android test one of each. objSupport belongs here
// although it opens nothing, so the address table further down leaves it out.
const char* const kAndroidOnly[] = {"objTwitter", "objTwitch", "objInstagram", "objLogo", "objSupport"};

TEST(MenuLinks, OnTheDesktopOnlyTheDonationButtonRemains) {
  GameHarness h("Menu", 1, sky::OsType::Linux);
  EXPECT_EQ(h.count("objBotonDonate"), 1);
  for (const char* link : kAndroidOnly) EXPECT_EQ(h.count(link), 0) << link;
}

TEST(MenuLinks, OnAndroidEveryLinkIsThere) {
  GameHarness h("Menu", 1, sky::OsType::Android);
  EXPECT_EQ(h.count("objBotonDonate"), 1);
  for (const char* link : kAndroidOnly) EXPECT_EQ(h.count(link), 1) << link;
}

struct Link {
  const char* button;
  const char* address;  // the harness's settings
};

TEST(MenuLinks, EachLinkOpensItsAddressOncePerPress) {
  const Link links[] = {{"objBotonDonate", "https://example.org/donate"},
                        {"objTwitter", "https://example.org/twitter"},
                        {"objTwitch", "https://example.org/twitch"},
                        {"objInstagram", "https://example.org/instagram"},
                        {"objLogo", "https://example.org/"}};
  for (const Link& l : links) {
    // Each link gets its own game, so the opened list starts empty and an exact comparison shows
    // that no other address was opened.
    GameHarness h("Menu", 1, sky::OsType::Android);
    pressAt(h, spotOf(h, l.button));
    // Twenty more steps with the press still down must leave a single entry; a link that acted in
    // every held step would add more.
    h.step(20);
    EXPECT_EQ(h.system.opened, std::vector<std::string>{l.address}) << l.button;
    release(h);
    EXPECT_EQ(h.system.opened.size(), 1u) << l.button;
    // A second full click must open the page again, giving two entries: one press does not use the
    // button up.
    clickOn(h, l.button);
    EXPECT_EQ(h.system.opened, (std::vector<std::string>{l.address, l.address})) << l.button;
    EXPECT_EQ(h.countEvents(std::string("open ") + l.address), 2) << l.button;
    EXPECT_EQ(h.world().roomName(), "Menu");
  }
}

TEST(MenuLinks, APressThatSlidesOntoALinkOpensNothing) {
  GameHarness h("Menu", 1, sky::OsType::Android);
  pressAt(h, kEmptySpot);
  // The pointer is now down over the link, yet only a press that begins there may count.
  moveTo(h, spotOf(h, "objBotonDonate"));
  release(h);
  EXPECT_TRUE(h.system.opened.empty());
}

TEST(MenuLinks, TheFollowUsPictureOpensNothing) {
  GameHarness h("Menu", 1, sky::OsType::Android);
  clickOn(h, "objSupport");
  EXPECT_TRUE(h.system.opened.empty());
  EXPECT_EQ(h.world().roomName(), "Menu");
}

TEST(MenuLinks, AnAddressThatIsNotAWebPageIsNeverOpened) {
  GameHarness h("Menu");
  // The address goes straight to the world without passing through loadSettings, so the refusal
  // checked here is the game's own.
  h.world().setSettings({{"url_donate", "file:///etc/passwd"}});
  clickOn(h, "objBotonDonate");
  EXPECT_TRUE(h.system.opened.empty());
  EXPECT_TRUE(h.sawEvent("refused_url"));
}

}  // namespace
}  // namespace skymenu

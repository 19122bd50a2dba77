// The shipped settings: advert identifiers of the service's form and web
// addresses; a bad address is refused when the settings are read.
#include <filesystem>
#include <fstream>
#include <regex>

#include "app/settings.h"
#include "menu_support.h"

namespace skymenu {
namespace {

namespace fs = std::filesystem;

const char* const kAddressKeys[] = {"url_donate", "url_twitter", "url_twitch", "url_instagram", "url_site"};

// loadSettings fills the object it is given, so starting from an empty one yields just what the
// file holds.
sky::app::Settings shipped(const std::string& path) {
  sky::app::Settings s;
  sky::app::loadSettings(path, s);
  return s;
}

TEST(MenuSettings, TheShippedIdentifiersHaveTheServicesForm) {
  sky::app::Settings s = shipped(SKYDUEL_TEST_DIR "/../assets/settings.json");
  // regex_match must match the whole text, so extra characters before or after the identifier
  // fail. The two forms differ in their separator, a tilde here and a slash below.
  EXPECT_TRUE(std::regex_match(s["app_id"], std::regex(R"(ca-app-pub-\d{16}~\d{10})"))) << s["app_id"];
  EXPECT_TRUE(std::regex_match(s["interstitial_id"], std::regex(R"(ca-app-pub-\d{16}/\d{10})")))
      << s["interstitial_id"];
}

TEST(MenuSettings, TheShippedAddressesAreWebPages) {
  sky::app::Settings s = shipped(SKYDUEL_TEST_DIR "/../assets/settings.json");
  for (const char* key : kAddressKeys) {
    // Checked first, so a missing key is reported as missing and not as a bad address.
    ASSERT_TRUE(s.count(key)) << key;
    EXPECT_TRUE(sky::isWebAddress(s[key])) << key << ": " << s[key];
    // Stricter than loading, which also takes plain http, as the override test shows. Searching
    // backwards from position 0 finds the prefix only at the very start.
    EXPECT_EQ(s[key].rfind("https://", 0), 0u) << key;
  }
}

TEST(MenuSettings, TheBuildShipsTheSettingsBesideTheAssets) {
  EXPECT_EQ(shipped(SKYDUEL_BUILD_ASSETS "/settings.json"),
            shipped(SKYDUEL_TEST_DIR "/../assets/settings.json"));
}

TEST(MenuSettings, AnAddressThatIsNotAWebPageIsAnErrorNamingTheFileAndTheKey) {
  const std::string bad[] = {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", ""};
  fs::path file = fs::temp_directory_path() / "skyduel-menu-settings.json";
  for (const std::string& address : bad) {
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before it is read. Each round overwrites the last.
    std::ofstream(file) << "{\"url_twitch\": \"" << address << "\"}";
    sky::app::Settings s;
    try {
      sky::app::loadSettings(file.string(), s);
      // Reached only if nothing was thrown; it does not end the test, so the other addresses are
      // still tried.
      ADD_FAILURE() << address << " was accepted";
    } catch (const sky::app::SettingsError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find(file.string()), std::string::npos) << what;
      EXPECT_NE(what.find("url_twitch"), std::string::npos) << what;
    }
  }
  fs::remove(file);
}

TEST(MenuSettings, AnOverrideReplacesOnlyTheSettingsItNames) {
  fs::path file = fs::temp_directory_path() / "skyduel-menu-override.json";
  std::ofstream(file) << R"({"url_donate": "http://localhost:8080/give"})";
  sky::app::Settings s = shipped(SKYDUEL_TEST_DIR "/../assets/settings.json");
  // Loaded second into the same object: the key it names is replaced and url_site keeps its
  // shipped value.
  sky::app::loadSettings(file.string(), s);
  EXPECT_EQ(s["url_donate"], "http://localhost:8080/give");
  EXPECT_EQ(s["url_site"], "https://example.org/skyduel/");
  fs::remove(file);
}

}  // namespace
}  // namespace skymenu

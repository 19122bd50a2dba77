// The settings reader on bad text: one SettingsError naming the source, and
// the settings as they were before.
#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"

namespace skytest {
namespace {

// Every row goes through the same steps: copy the good settings, parse the bad text into the copy,
// then check the message and compare the copy with the original.
TEST(SettingsReader, BadTextIsRefusedNamingTheSourceAndChangesNothing) {
  struct Case {
    const char* what;
    // A std::string with a stated length, since a C string would end at the NUL. {"app_id": "a"}
    // is 15 bytes, so the NUL is byte 16 and the 9 bytes after it bring the text to 25.
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"not JSON", "{nope", "not valid JSON (byte 3)"},
      {"a number past a double", "1e309", "not valid JSON (a number out of range)"},
      {"a number past a double in a value", R"({"app_id": 1e309})", "not valid JSON"},
      {"a list", R"(["url_site"])", "expected a JSON object"},
      {"a number", R"({"app_id": 5})", "setting 'app_id' must be a string"},
      {"a bad address after a good value", R"({"app_id": "new", "url_site": "file:///"})",
       "setting 'url_site' must be an http or https address"},
      {"over the cap", std::string(sky::app::kMaxSettingsBytes + 1, ' '), "larger than 1 MiB"},
      // The JSON parser stops at a NUL byte: what follows one is never ignored.
      {"text after a NUL byte", std::string("{\"app_id\": \"a\"}\0garbage [", 25),
       "not valid JSON (a NUL byte at byte 16)"},
      {"a NUL byte at the end", std::string("{\"app_id\": \"a\"}\0", 16), "a NUL byte at byte 16"},
      {"a key of 5000 bytes", "{\"" + std::string(5000, 'k') + "\": 5}", "setting 'kkk"},
  };
  // The value "shipped" differs from the "new" in the row whose second value is bad, so storing
  // app_id before url_site is refused would show up in the comparison.
  const sky::app::Settings before{{"app_id", "shipped"}, {"url_site", "https://example.org/"}};
  for (const Case& c : cases) {
    sky::app::Settings s = before;
    try {
      sky::app::parseSettings(c.text, "override.json", s);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const sky::app::SettingsError& e) {
      const std::string what = e.what();
      EXPECT_EQ(what.rfind("override.json: ", 0), 0u) << c.what << ": " << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << c.what << ": " << what;
      // The row with a 5000-byte key passes only if the message shortens the key.
      EXPECT_LT(what.size(), 300u) << c.what;
    }
    EXPECT_EQ(s, before) << c.what;
  }
}

}  // namespace
}  // namespace skytest

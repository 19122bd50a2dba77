// Operating-system services of the SDL platform.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_system.h"

namespace skytest {
namespace {

using sky::OsType;

// Checks the services that need no real window: naming the operating system, remembering the
// full-screen setting and writing debug lines. Platform names are matched exactly, case included,
// so "linux" is Unknown just as the empty name is. The SdlSystem objects here are built on a null
// window.
TEST(SdlSystem, PlatformNames) {
  struct Case {
    const char* name;
    OsType os;
  } cases[] = {{"Linux", OsType::Linux},     {"Windows", OsType::Windows},
               {"Mac OS X", OsType::MacOs},  {"Android", OsType::Android},
               {"iOS", OsType::Ios},         {"FreeBSD", OsType::Unknown},
               {"linux", OsType::Unknown},   {"", OsType::Unknown}};
  for (const Case& c : cases) EXPECT_EQ(sky::sdl::osFromPlatformName(c.name), c.os) << c.name;
}

#ifdef __linux__
TEST(SdlSystem, ThisMachineIsLinux) {
  EXPECT_EQ(sky::sdl::SdlSystem(nullptr, true, false).os(), OsType::Linux);
}
#endif

// With no window to change, the setting is only stored and read back, in both directions.
TEST(SdlSystem, WindowedRunRecordsTheFullScreenWish) {
  sky::sdl::SdlSystem system(nullptr, true, false);
  EXPECT_FALSE(system.fullscreen());
  system.setFullscreen(true);
  EXPECT_TRUE(system.fullscreen());
  system.setFullscreen(false);
  EXPECT_FALSE(system.fullscreen());
}

TEST(SdlSystem, DebugLinesOnlyWhenVerbose) {
  sky::sdl::SdlSystem quiet(nullptr, true, false), verbose(nullptr, true, true);
  testing::internal::CaptureStderr();
  quiet.debug("not shown");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Each capture ends when its text is fetched, so the second system needs a new one. Its line
  // gets the program's prefix and a line end.
  testing::internal::CaptureStderr();
  verbose.debug("interstitial requested");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "skyduel: interstitial requested\n");
}

}  // namespace
}  // namespace skytest

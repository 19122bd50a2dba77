// The SDL_mixer backend, on SDL's dummy audio driver (and on a driver that
// does not exist, for the silent path).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "asset_fixtures.h"
#include "engine/assets.h"
#include "platform/sdl/sdl_audio.h"

namespace skytest {
namespace {

using sky::sdl::SdlAudio;

// Gives each test its own asset folder and manifest and a choice of audio driver. The order
// matters: useDriver first, since SDL reads the hint when its audio starts, then addSound, then
// the SdlAudio, whose constructor already throws for a sound file that is missing. TearDown shuts
// SDL audio down again so that the next test's driver takes effect.
class SdlAudioTest : public ::testing::Test {
 protected:
  void useDriver(const char* name) { SDL_SetHint(SDL_HINT_AUDIODRIVER, name); }
  // SDL counts the starts of a subsystem, and one quit undoes only one of them, hence the loop
  // until audio is really off. If it stayed on, a later hint would have no effect.
  void TearDown() override {
    while (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
  }
  sky::SoundId addSound(const std::string& name, bool music = false) {
    // The file and the manifest entry get the same name, which is how the backend finds the one
    // from the other.
    folder_.writeWav(name, 1);
    return assets_.addSound(sky::SoundInfo{name, 1, music});
  }

  AssetFolder folder_;
  sky::Assets assets_;
};

TEST_F(SdlAudioTest, VoicesGetChannelsAndGiveThemBack) {
  useDriver("dummy");
  sky::SoundId punch = addSound("soundPunch");
  sky::SoundId theme = addSound("musicTheme", true);
  SdlAudio audio(assets_, folder_.path());
  // An assertion that ends the test, because without a device no voice gets a channel and the
  // checks below would mean nothing.
  ASSERT_TRUE(audio.hasDevice());
  audio.play(1, punch, true, 0);
  audio.play(2, theme, true, 0);
  int a = audio.channelOf(1), b = audio.channelOf(2);
  EXPECT_GE(a, 0);
  EXPECT_GE(b, 0);
  EXPECT_NE(a, b);  // music is one more voice beside the effects
  // A paused voice keeps its channel, so after resuming it must be on the same one; only stop
  // gives the channel up.
  audio.pause(1);
  audio.resume(1);
  EXPECT_EQ(audio.channelOf(1), a);
  audio.stop(1);
  EXPECT_EQ(audio.channelOf(1), -1);
  EXPECT_EQ(audio.channelOf(2), b);
  // Calls for voices that are not playing must do nothing. They return nothing to check, so the
  // test is that they neither throw nor crash.
  audio.stop(1);   // twice
  audio.stop(77);  // never played
  audio.pause(77);
  audio.resume(77);
  audio.play(3, 99, false, 0);  // no such sound
  EXPECT_EQ(audio.channelOf(3), -1);
}

TEST_F(SdlAudioTest, FullMixerStealsTheLowestPriorityChannel) {
  useDriver("dummy");
  sky::SoundId hum = addSound("soundHum");
  SdlAudio audio(assets_, folder_.path());
  ASSERT_TRUE(audio.hasDevice());
  // Voice 10 alone gets priority 1 and the rest get 5. It stands in the middle, so taking the
  // first or last voice would be caught. The final check on voice kLow + 1 needs at least 12 mixer
  // channels.
  constexpr int kLow = 10;
  for (int v = 0; v < SdlAudio::kMixerChannels; ++v) audio.play(v, hum, true, v == kLow ? 1 : 5);
  std::set<int> channels;
  for (int v = 0; v < SdlAudio::kMixerChannels; ++v) channels.insert(audio.channelOf(v));
  // A set drops duplicates, so a full count means that no two voices share a channel. A single -1
  // could still make up the number, which the next check rules out.
  EXPECT_EQ(channels.size(), static_cast<std::size_t>(SdlAudio::kMixerChannels));
  EXPECT_EQ(channels.count(-1), 0u);
  int lowChannel = audio.channelOf(kLow);
  // Priority 3 beats the 1 of voice kLow but not the 5 of the others, so there is just one channel
  // it may take.
  audio.play(500, hum, true, 3);
  EXPECT_EQ(audio.channelOf(500), lowChannel);
  EXPECT_EQ(audio.channelOf(kLow), -1);
  EXPECT_GE(audio.channelOf(kLow + 1), 0);
}

TEST_F(SdlAudioTest, MissingSoundFileNamesTheFile) {
  // The second driver gives no device, and a missing file must be reported all the same, not
  // hidden by the silent mode.
  for (const char* driver : {"dummy", "no_such_driver"}) {
    useDriver(driver);
    sky::Assets assets;
    assets.addSound(sky::SoundInfo{"soundGone", 1});
    // Keeps the "no audio device" line out of the test output. The capture ends after the catch,
    // so it is closed whether or not the constructor throws; gtest allows only one at a time.
    testing::internal::CaptureStderr();
    try {
      SdlAudio audio(assets, folder_.path());
      ADD_FAILURE() << "no error for a missing sound with driver " << driver;
    } catch (const sky::AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(folder_.path() + "/sounds/soundGone.wav"),
                std::string::npos)
          << e.what();
    }
    testing::internal::GetCapturedStderr();
    // Called by hand so that the next round starts audio afresh with its own driver. The extra
    // call that gtest makes at the end finds nothing left to shut down.
    TearDown();
  }
}

TEST_F(SdlAudioTest, WithoutADeviceItRunsSilentAfterOneLine) {
  useDriver("no_such_driver");
  sky::SoundId punch = addSound("soundPunch");
  testing::internal::CaptureStderr();
  SdlAudio audio(assets_, folder_.path());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(audio.hasDevice());
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(err.rfind("skyduel: no audio device (", 0), 0u) << err;
  EXPECT_NE(err.find("); running silent\n"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // Even a valid sound gets no channel here, and the calls after it must be harmless, so a game
  // can run without asking whether there is a device.
  audio.play(1, punch, true, 0);
  EXPECT_EQ(audio.channelOf(1), -1);
  audio.pause(1);
  audio.resume(1);
  audio.stop(1);
}

TEST_F(SdlAudioTest, SoundsAreDecodedWhenFirstPlayedAndMusicLetGoWhenStopped) {
  useDriver("dummy");
  sky::SoundId punch = addSound("soundPunch");
  sky::SoundId theme = addSound("musicTheme", true);
  SdlAudio audio(assets_, folder_.path());
  ASSERT_TRUE(audio.hasDevice());
  // The constructor wants the files to be there but decodes none of them.
  EXPECT_FALSE(audio.loaded(punch));
  EXPECT_FALSE(audio.loaded(theme));
  audio.play(1, punch, false, 0);
  audio.play(2, theme, true, 0);
  audio.play(3, theme, true, 0);  // a second voice of the same track
  EXPECT_TRUE(audio.loaded(punch));
  EXPECT_TRUE(audio.loaded(theme));
  audio.stop(2);
  EXPECT_TRUE(audio.loaded(theme));  // still playing on voice 3
  audio.stop(3);
  EXPECT_FALSE(audio.loaded(theme));
  audio.stop(1);
  EXPECT_TRUE(audio.loaded(punch));  // effects stay: they come back often
  audio.play(4, theme, true, 0);     // and a track comes back when played again
  EXPECT_GE(audio.channelOf(4), 0);
}

TEST_F(SdlAudioTest, ASoundThatCannotBeDecodedIsNamedWhenPlayed) {
  useDriver("dummy");
  sky::SoundId hum = addSound("soundHum");
  // Replaces the good file after addSound and before the backend is made. The constructor stands
  // outside the try below, so it has to accept this file; the error is due only when play decodes
  // it.
  std::ofstream(folder_.path() + "/sounds/soundHum.wav") << "RIFF but not much else";
  SdlAudio audio(assets_, folder_.path());
  ASSERT_TRUE(audio.hasDevice());
  try {
    audio.play(1, hum, false, 0);
    ADD_FAILURE() << "no error";
  } catch (const sky::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("sounds/soundHum.wav"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace skytest

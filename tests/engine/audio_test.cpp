// Sound voices: playing, looping, stopping, pausing and running out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fixture.h"

namespace skytest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class AudioTest : public ::testing::Test {
 protected:
  // The audio object is declared last, so the backend and the event list it uses already exist
  // when it is built and outlive it at the end.
  AudioTest() : audio(fixtureAssets(), backend, sky::kRoomSpeed) {
    audio.onEvent = [this](const std::string& e) { events.push_back(e); };
  }
  sky::SoundId hit = fixtureAssets().sound("sndHit");      // 0.5 s
  sky::SoundId music = fixtureAssets().sound("sndMusic");  // 2 s
  sky::SoundId blip = fixtureAssets().sound("sndBlip");    // 0.1 s
  RecordingAudio backend;
  std::vector<std::string> events;
  sky::Audio audio;
};

// Every play makes a voice of its own with its own number, even for a sound already playing. The
// backend is told the voice and the sound by number, while the event log names the sound and tells
// loops from single plays.
TEST_F(AudioTest, SeveralVoicesOfOneSoundPlayAtOnce) {
  int v1 = audio.play(hit, 1, false);
  int v2 = audio.play(hit, 1, false);
  int v3 = audio.play(music, 5, true);
  EXPECT_NE(v1, v2);
  EXPECT_NE(v2, v3);
  EXPECT_EQ(audio.voiceCount(), 3);
  EXPECT_TRUE(audio.isPlaying(hit));
  EXPECT_TRUE(audio.isPlaying(music));
  EXPECT_FALSE(audio.isPlaying(blip));
  const std::string h = std::to_string(hit), m = std::to_string(music);
  EXPECT_THAT(backend.calls, ElementsAre("play " + std::to_string(v1) + " sound " + h,
                                         "play " + std::to_string(v2) + " sound " + h,
                                         "play " + std::to_string(v3) + " sound " + m + " loop"));
  EXPECT_THAT(events, ElementsAre("play sndHit", "play sndHit", "loop sndMusic"));
}

// Both the reserved id and a number that belongs to no sound give -1, and the backend never hears
// of them.
TEST_F(AudioTest, AMissingSoundPlaysNothing) {
  EXPECT_EQ(audio.play(sky::kNoSound, 1, false), -1);
  EXPECT_EQ(audio.play(99, 1, false), -1);
  EXPECT_EQ(audio.voiceCount(), 0);
  EXPECT_TRUE(backend.calls.empty());
}

TEST_F(AudioTest, StoppingASoundStopsAllItsVoicesOnly) {
  // One voice is a single play and the other a loop: stop goes by sound and ends both kinds, in
  // the order they were started.
  int v1 = audio.play(hit, 1, false);
  int v2 = audio.play(hit, 1, true);
  audio.play(music, 1, true);
  backend.calls.clear();
  audio.stop(hit);
  EXPECT_THAT(backend.calls, ElementsAre("stop " + std::to_string(v1), "stop " + std::to_string(v2)));
  EXPECT_FALSE(audio.isPlaying(hit));
  EXPECT_TRUE(audio.isPlaying(music));
  EXPECT_EQ(audio.voiceCount(), 1);
  events.clear();
  audio.stop(blip);  // not playing: nothing to stop
  EXPECT_TRUE(events.empty());
}

TEST_F(AudioTest, StopAllEndsEveryVoice) {
  audio.play(hit, 1, false);
  audio.play(music, 1, true);
  backend.calls.clear();
  audio.stopAll();
  // The backend is told to stop each voice separately, although the log gets a single entry for
  // them all.
  EXPECT_EQ(backend.calls.size(), 2u);
  EXPECT_EQ(audio.voiceCount(), 0);
  EXPECT_FALSE(audio.isPlaying(music));
  EXPECT_THAT(events, Contains("stop_all"));
}

// Pausing is a state of each voice, not of the whole audio. A sound started after pauseAll
// therefore runs, and it takes a second pauseAll to pause it.
TEST_F(AudioTest, ASoundPlayedAfterPauseAllIsNotPausedAndResumeAllResumesOnlyThePaused) {
  int m = audio.play(music, 1, true);
  int h = audio.play(hit, 1, false);
  backend.calls.clear();
  audio.pauseAll();
  EXPECT_THAT(backend.calls, ElementsAre("pause " + std::to_string(m), "pause " + std::to_string(h)));
  EXPECT_TRUE(audio.isPlaying(music));  // a paused voice counts
  int b = audio.play(blip, 1, false);
  backend.calls.clear();
  audio.pauseAll();  // again: only the new voice is paused now
  EXPECT_THAT(backend.calls, ElementsAre("pause " + std::to_string(b)));
  // By now all three voices are paused, the last by the second call, and they resume in the order
  // they were played. The second resumeAll must add no calls.
  audio.resumeAll();
  audio.resumeAll();  // nothing left paused
  EXPECT_THAT(backend.calls, ElementsAre("pause " + std::to_string(b), "resume " + std::to_string(m),
                                         "resume " + std::to_string(h), "resume " + std::to_string(b)));
}

TEST_F(AudioTest, ResumeAllLeavesAVoicePlayedAfterThePause) {
  int m = audio.play(music, 1, true);
  audio.pauseAll();
  audio.play(hit, 1, false);
  backend.calls.clear();
  // Unlike in the test above, the later voice was never paused, so only the music gets a resume
  // call.
  audio.resumeAll();
  EXPECT_THAT(backend.calls, ElementsAre("resume " + std::to_string(m)));
}

// Half a second at 30 steps a second is 15 steps. The voice must last through the 14th and be gone
// after the 15th.
TEST_F(AudioTest, AOneShotVoiceEndsWhenItsLengthRunsOut) {
  audio.play(hit, 1, false);  // 0.5 s at 30 steps a second
  for (int n = 1; n <= 14; ++n) {
    audio.step();
    ASSERT_TRUE(audio.isPlaying(hit)) << "after " << n << " steps";
  }
  audio.step();
  EXPECT_FALSE(audio.isPlaying(hit));
  EXPECT_EQ(audio.voiceCount(), 0);
}

// Of the 3 steps of the blip one runs before the pause, the 100 paused steps count for nothing,
// and the remaining two run after the resume. The music lasts 2 s, or 60 steps, so 1000 steps take
// it far past its end.
TEST_F(AudioTest, PausedVoicesDoNotRunDownAndLoopsNeverEnd) {
  audio.play(blip, 1, false);  // 0.1 s: 3 steps
  audio.play(music, 1, true);
  audio.step();
  audio.pauseAll();
  for (int n = 0; n < 100; ++n) audio.step();
  EXPECT_TRUE(audio.isPlaying(blip));
  audio.resumeAll();
  audio.step();
  EXPECT_TRUE(audio.isPlaying(blip));
  audio.step();
  EXPECT_FALSE(audio.isPlaying(blip));
  for (int n = 0; n < 1000; ++n) audio.step();
  EXPECT_TRUE(audio.isPlaying(music));
}

using WorldAudioTest = WorldTest;

// The same 15 steps as with the audio alone, which shows that a step of the world advances its
// audio exactly once.
TEST_F(WorldAudioTest, AOneShotVoiceOfHalfASecondEndsAfterFifteenSteps) {
  const sky::SoundId hit = soundId("sndHit");
  world.audio().play(hit, 1, false);
  steps(14);
  EXPECT_TRUE(world.audio().isPlaying(hit));
  world.step();
  EXPECT_FALSE(world.audio().isPlaying(hit));
}

TEST_F(WorldAudioTest, SoundsPlayedInAStepAreLoggedForThatStep) {
  make<Actor>("a");
  Actor::stepHook = [this](Actor&) {
    // The number is still 0 while the handlers of the first step run, so the sound is played in
    // the second step.
    if (world.stepNumber() == 1) world.audio().play(soundId("sndHit"), 1, false);
  };
  world.step();
  EXPECT_THAT(world.events(), ::testing::Not(Contains("play sndHit")));
  world.step();
  EXPECT_THAT(world.events(), Contains("play sndHit"));
  EXPECT_THAT(audio.calls, Contains("play 1 sound " + std::to_string(soundId("sndHit"))));
  world.step();
  // The events are kept for one step only: the sound, though still playing, is no longer listed in
  // the step after.
  EXPECT_THAT(world.events(), ::testing::Not(Contains("play sndHit")));
}

}  // namespace
}  // namespace skytest

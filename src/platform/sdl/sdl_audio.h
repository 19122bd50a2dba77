#pragma once
// Sound output through SDL2_mixer. The runtime decides which voices play; this
// backend gives each voice a mixer channel. Music tracks are played like any
// other sound, so several can sound at once. A sound is decoded when it is
// first played; a music track is let go again once it has stopped. Without an
// audio device it stays silent (after one line on stderr) but still checks
// that the files are there.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "sdl_handles.h"

namespace sky::sdl {

class SdlAudio : public sky::AudioBackend {
 public:
  // Throws sky::AssetError naming the file for a missing or unreadable sound
  // (an undecodable one when it is first played).
  SdlAudio(const sky::Assets& assets, const std::string& assetDir);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(int voice, sky::SoundId sound, bool loop, int priority) override;
  void stop(int voice) override;
  void pause(int voice) override;
  void resume(int voice) override;

  bool hasDevice() const { return open_; }
  // The mixer channel a voice plays on, -1 when it has none.
  int channelOf(int voice) const;
  // Whether the sound's samples are held now.
  bool loaded(sky::SoundId sound) const;

  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;
  static constexpr int kChunkBytes = 2048;
  static constexpr int kMixerChannels = 64;

 private:
  struct ChannelUse {
    int voice = -1;
    int priority = 0;
    sky::SoundId sound = sky::kNoSound;
  };
  void loadSounds(const sky::Assets& assets, const std::string& dir);
  Mix_Chunk* chunk(sky::SoundId sound);  // decoded on first use
  void releaseStoppedMusic(sky::SoundId sound);
  int freeChannel() const;
  int lowestPriorityChannel() const;

  const sky::Assets& assets_;
  std::string dir_;
  bool open_ = false;
  std::vector<ChunkHandle> chunks_;  // by sound id, null until played; empty when silent
  std::vector<ChannelUse> channels_;
  std::unordered_map<int, int> voiceChannels_;
};

}  // namespace sky::sdl

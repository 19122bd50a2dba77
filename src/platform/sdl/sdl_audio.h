#pragma once
// Sound output through SDL2_mixer. The runtime decides which voices play; this
// backend gives each voice a mixer channel. Music tracks are loaded and played
// like any other sound, so several can sound at once. Without an audio device
// it stays silent (after one line on stderr) but still checks the files.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "sdl_handles.h"

namespace sky::sdl {

class SdlAudio : public sky::AudioBackend {
 public:
  // Throws sky::AssetError naming the file for a missing or unreadable sound.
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

  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;
  static constexpr int kChunkBytes = 2048;
  static constexpr int kMixerChannels = 64;

 private:
  struct ChannelUse {
    int voice = -1;
    int priority = 0;
  };
  void loadSounds(const sky::Assets& assets, const std::string& dir);
  int freeChannel() const;
  int lowestPriorityChannel() const;

  bool open_ = false;
  std::vector<ChunkHandle> chunks_;  // by sound id; empty when silent
  std::vector<ChannelUse> channels_;
  std::unordered_map<int, int> voiceChannels_;
};

}  // namespace sky::sdl

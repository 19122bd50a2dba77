/*
 * Gives each playing voice a mixer channel and decodes sounds on demand. channels_ records the
 * voice, priority and sound a channel was last given, and voiceChannels_ leads back from voice to
 * channel; play() and stop() keep the two in step. A sound that ends by itself leaves its entries
 * behind until its voice is stopped or its channel reused, so freeChannel() asks the mixer as
 * well.
 */
#include "sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

#include "asset_files.h"
#include "engine/asset_paths.h"
#include "engine/message_text.h"

namespace sky::sdl {

namespace {

constexpr int kLoopForever = -1;

ChunkHandle loadChunk(const std::string& path) {
  ChunkHandle chunk(Mix_LoadWAV(path.c_str()));
  if (!chunk) throw sky::AssetError("cannot read sound " + sky::echoed(path) + ": " + Mix_GetError());
  return chunk;
}

}  // namespace

SdlAudio::SdlAudio(const sky::Assets& assets, const std::string& assetDir) : assets_(assets), dir_(assetDir) {
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkBytes) == 0) {
    open_ = true;
    channels_.resize(Mix_AllocateChannels(kMixerChannels));
  } else {
    std::cerr << "skyduel: no audio device (" << Mix_GetError() << "); running silent\n";
  }
  try {
    loadSounds(assets, assetDir);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the device is closed here. No
    // sound has been decoded yet.
    if (open_) Mix_CloseAudio();
    throw;
  }
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // The samples are freed after playback has halted and before the mixer closes; left to the
  // member's own destruction, they would go after it.
  chunks_.clear();
  Mix_CloseAudio();
}

void SdlAudio::loadSounds(const sky::Assets& assets, const std::string& dir) {
  for (int id = 0; id < assets.soundCount(); ++id) checkReadable(sky::soundPath(dir, assets.soundInfo(id).name), "sound");
  if (open_) chunks_.resize(assets.soundCount());
}

Mix_Chunk* SdlAudio::chunk(sky::SoundId sound) {
  ChunkHandle& c = chunks_[sound];
  if (!c) c = loadChunk(sky::soundPath(dir_, assets_.soundInfo(sound).name));
  return c.get();
}

bool SdlAudio::loaded(sky::SoundId sound) const {
  return sound >= 0 && sound < static_cast<int>(chunks_.size()) && chunks_[sound] != nullptr;
}

void SdlAudio::releaseStoppedMusic(sky::SoundId sound) {
  if (!loaded(sound) || !assets_.soundInfo(sound).music) return;
  // Another channel may still hold the same track. Callers clear their own channel's entry first,
  // or this loop would find it and keep the samples.
  for (const ChannelUse& c : channels_)
    if (c.sound == sound) return;
  chunks_[sound].reset();
}

int SdlAudio::channelOf(int voice) const {
  auto it = voiceChannels_.find(voice);
  if (it == voiceChannels_.end() || channels_[it->second].voice != voice) return -1;
  return it->second;
}

int SdlAudio::freeChannel() const {
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
    if (channels_[ch].voice < 0 || Mix_Playing(ch) == 0) return ch;
  return -1;
}

// Ties go to the lowest channel: priorities 5, 2, 2 give channel 1. There must be at least one
// channel, which play() checks.
int SdlAudio::lowestPriorityChannel() const {
  int best = 0;
  for (int ch = 1; ch < static_cast<int>(channels_.size()); ++ch)
    if (channels_[ch].priority < channels_[best].priority) best = ch;
  return best;
}

void SdlAudio::play(int voice, sky::SoundId sound, bool loop, int priority) {
  if (!open_ || channels_.empty() || sound < 0 || sound >= static_cast<int>(chunks_.size()))
    return;
  stop(voice);
  int ch = freeChannel();
  if (ch < 0) {
    ch = lowestPriorityChannel();
    Mix_HaltChannel(ch);
  }
  // The channel may still name a voice that has finished or was just halted; its way back must go
  // before the channel changes hands.
  voiceChannels_.erase(channels_[ch].voice);
  sky::SoundId before = channels_[ch].sound;
  channels_[ch] = ChannelUse{};
  releaseStoppedMusic(before);
  if (Mix_PlayChannel(ch, chunk(sound), loop ? kLoopForever : 0) < 0) return;
  // Recorded only once playback has started: if decoding throws or the mixer refuses, the channel
  // stays marked free.
  channels_[ch] = ChannelUse{voice, priority, sound};
  voiceChannels_[voice] = ch;
}

void SdlAudio::stop(int voice) {
  int ch = channelOf(voice);
  voiceChannels_.erase(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  sky::SoundId sound = channels_[ch].sound;
  channels_[ch] = ChannelUse{};
  releaseStoppedMusic(sound);
}

void SdlAudio::pause(int voice) {
  int ch = channelOf(voice);
  if (ch >= 0) Mix_Pause(ch);
}

void SdlAudio::resume(int voice) {
  int ch = channelOf(voice);
  if (ch >= 0) Mix_Resume(ch);
}

}  // namespace sky::sdl

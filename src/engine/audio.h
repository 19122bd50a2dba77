#pragma once
// Sound playback. Voices are simulated step by step from the known sound
// lengths on every platform, so "play if not playing" loops behave the same
// with or without an audio device; the backend only mirrors the commands.
#include <functional>
#include <string>
#include <vector>

#include "sprite.h"

namespace sky {

class Assets;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void play(int voice, SoundId sound, bool loop, int priority) = 0;
  virtual void stop(int voice) = 0;
  virtual void pause(int voice) = 0;
  virtual void resume(int voice) = 0;
};

class NullAudioBackend : public AudioBackend {
 public:
  void play(int, SoundId, bool, int) override {}
  void stop(int) override {}
  void pause(int) override {}
  void resume(int) override {}
};

class Audio {
 public:
  Audio(const Assets& assets, AudioBackend& backend, int stepsPerSecond);

  int play(SoundId sound, int priority, bool loop);  // returns the voice
  void stop(SoundId sound);                          // all its voices
  void stopAll();
  void pauseAll();   // only voices playing now
  void resumeAll();  // the voices pauseAll paused
  bool isPlaying(SoundId sound) const;  // a paused voice counts
  bool isPaused(SoundId sound) const;   // some voice of it is paused
  int voiceCount() const { return static_cast<int>(voices_.size()); }
  // Advance one step: one-shot voices whose length has run out end.
  void step();

  void setBackend(AudioBackend& backend) { backend_ = &backend; }
  // Receives "play NAME", "loop NAME", "stop NAME", "stop_all", "pause_all", "resume_all".
  std::function<void(const std::string&)> onEvent;

 private:
  struct Voice {
    int id;
    SoundId sound;
    bool loop;
    bool paused;
    long stepsLeft;
  };
  void emit(const std::string& what) const;

  const Assets& assets_;
  AudioBackend* backend_;
  int stepsPerSecond_;
  int nextVoice_ = 1;
  std::vector<Voice> voices_;
};

}  // namespace sky

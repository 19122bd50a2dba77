/*
 * Keeps a list of simulated voices and passes each command on to the backend. What counts as
 * playing is decided by this list alone: play adds a voice, step counts it down and the stop calls
 * remove it, while onEvent, if set, hears of the commands.
 */
#include "audio.h"

#include <algorithm>
#include <cmath>

#include "assets.h"

namespace sky {

Audio::Audio(const Assets& assets, AudioBackend& backend, int stepsPerSecond)
    : assets_(assets), backend_(&backend), stepsPerSecond_(stepsPerSecond) {}

void Audio::emit(const std::string& what) const {
  if (onEvent) onEvent(what);
}

int Audio::play(SoundId sound, int priority, bool loop) {
  if (sound < 0 || sound >= assets_.soundCount()) return -1;
  double seconds = assets_.soundInfo(sound).seconds;
  // Rounded up, and at least one step: at 60 steps a second, 0.51 s is 30.6 and becomes 31, and a
  // sound of length 0 still lasts one step.
  long steps = std::max(1L, static_cast<long>(std::ceil(seconds * stepsPerSecond_)));
  Voice v{nextVoice_++, sound, loop, false, steps};
  voices_.push_back(v);
  backend_->play(v.id, sound, loop, priority);
  emit((loop ? "loop " : "play ") + assets_.soundName(sound));
  return v.id;
}

void Audio::stop(SoundId sound) {
  bool any = false;
  for (const auto& v : voices_)
    if (v.sound == sound) {
      // The backend is told first, as the voice ids are gone once the voices are erased.
      backend_->stop(v.id);
      any = true;
    }
  std::erase_if(voices_, [sound](const Voice& v) { return v.sound == sound; });
  if (any) emit("stop " + assets_.soundName(sound));
}

void Audio::stopAll() {
  for (const auto& v : voices_) backend_->stop(v.id);
  voices_.clear();
  emit("stop_all");
}

void Audio::pauseAll() {
  for (auto& v : voices_)
    if (!v.paused) {
      v.paused = true;
      backend_->pause(v.id);
    }
  emit("pause_all");
}

void Audio::resumeAll() {
  for (auto& v : voices_)
    if (v.paused) {
      v.paused = false;
      backend_->resume(v.id);
    }
  emit("resume_all");
}

bool Audio::isPlaying(SoundId sound) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [sound](const Voice& v) { return v.sound == sound; });
}

bool Audio::isPaused(SoundId sound) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [sound](const Voice& v) { return v.sound == sound && v.paused; });
}

void Audio::step() {
  // Paused voices keep their remaining steps, and looping ones never count down. A voice that runs
  // out is dropped without a backend call or an event.
  for (auto& v : voices_)
    if (!v.paused && !v.loop) --v.stepsLeft;
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.stepsLeft <= 0; });
}

}  // namespace sky

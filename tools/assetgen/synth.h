#pragma once
// Sound effects and music, synthesised from a manifest sound entry.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace assetgen {

// Samples at kSampleRate, `seconds` long, peak at the entry's volume. Throws
// std::runtime_error naming the sound for an unknown kind or a bad field.
std::vector<float> renderSound(const nlohmann::json& entry);

// Effects and tunes, by synth kind (synth_effects.cpp, synth_music.cpp).
std::vector<float> renderEffect(const nlohmann::json& synth, size_t samples);
std::vector<float> renderTune(const nlohmann::json& synth, size_t samples);

}  // namespace assetgen

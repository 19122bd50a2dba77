/*
 * Turns one manifest sound entry into finished samples. The length becomes a sample count,
 * renderTune or renderEffect fills it, and the result is scaled to the wanted peak before one-shot
 * effects have their ends faded.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "wav_writer.h"

namespace assetgen {

namespace {

constexpr float kEdgeFade = 0.004f;  // s, against clicks at the ends

void normalise(std::vector<float>& s, float peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::abs(v));
  // Silence has no peak to scale by, and dividing by it would fail.
  if (top > 0)
    for (float& v : s) v *= peak / top;
}

void fadeEdges(std::vector<float>& s) {
  // Half the length is the most each fade may take, so the two never overlap.
  const size_t n = std::min(s.size() / 2, static_cast<size_t>(kEdgeFade * kSampleRate));
  for (size_t i = 0; i < n; ++i) {
    float k = float(i) / n;
    s[i] *= k;
    s[s.size() - 1 - i] *= k;
  }
}

}  // namespace

std::vector<float> renderSound(const nlohmann::json& entry) {
  const std::string name = entry.at("name").get<std::string>();
  try {
    const double seconds = entry.at("seconds").get<double>();
    const nlohmann::json& synth = entry.at("synth");
    const size_t samples = static_cast<size_t>(std::llround(seconds * kSampleRate));
    if (samples == 0) throw std::runtime_error("too short");
    const bool tune = synth.at("kind").get<std::string>() == "tune";
    std::vector<float> s = tune ? renderTune(synth, samples) : renderEffect(synth, samples);
    normalise(s, synth.value("volume", 0.6f));
    // A loop keeps its ends at full level, as fading them would make a dip at each repeat.
    if (!tune && !synth.value("loop", false)) fadeEdges(s);
    return s;
  } catch (const std::exception& e) {
    throw std::runtime_error("sound '" + name + "': " + e.what());
  }
}

}  // namespace assetgen

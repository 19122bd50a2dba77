// Looping tunes from simple note patterns: a lead melody played twice (the
// second time with a harmony), a bass line and a drum pattern. Notes that ring
// past the end wrap round to the start, so the loop has no seam.
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "scatter.h"
#include "synth.h"
#include "wav_writer.h"

namespace assetgen {

namespace {

constexpr float kTau = 6.2831853f;
constexpr float kAttack = 0.008f, kRelease = 0.09f, kSustain = 0.7f;  // s, s, level
constexpr int kPasses = 2;
constexpr int kBassOctaves = 2;

// Step and length count melody steps from the start of one pass. Degree 0 is the root and may go
// negative.
struct Note {
  int step, length, degree;
};

const std::map<std::string, std::vector<int>>& scales() {
  // Semitones above the root. Each row needs exactly seven entries, because frequency() wraps
  // degrees by 7.
  static const std::map<std::string, std::vector<int>> table = {
      {"major", {0, 2, 4, 5, 7, 9, 11}},
      {"minor", {0, 2, 3, 5, 7, 8, 10}},
      {"dorian", {0, 2, 3, 5, 7, 9, 10}},
      {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
  };
  return table;
}

// Splits on whitespace and drops "|", so bar lines take no time. Throwing on an empty pattern also
// keeps renderTune from dividing by zero.
std::vector<std::string> tokens(const std::string& pattern) {
  std::istringstream in(pattern);
  std::vector<std::string> out;
  for (std::string t; in >> t;)
    if (t != "|") out.push_back(t);
  if (out.empty()) throw std::runtime_error("empty pattern");
  return out;
}

// "-" holds the note before, "." is a rest, a number is a scale degree.
std::vector<Note> notes(const std::vector<std::string>& toks, int stepsPerToken) {
  std::vector<Note> out;
  bool sounding = false;
  for (size_t i = 0; i < toks.size(); ++i) {
    const int step = static_cast<int>(i) * stepsPerToken;
    if (toks[i] == "-") {
      // A hold after a rest, or at the very start, just stays silent. The flag also guarantees
      // that back() has a note to extend.
      if (sounding) out.back().length += stepsPerToken;
    } else if (toks[i] == ".") {
      sounding = false;
    } else {
      out.push_back({step, stepsPerToken, std::stoi(toks[i])});
      sounding = true;
    }
  }
  return out;
}

float frequency(int root, const std::vector<int>& scale, int degree) {
  // Rounds down rather than toward zero, so the index stays in 0..6: degree -1 gives octave -1,
  // index 6, and -7 gives octave -1, index 0.
  int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int index = degree - octave * 7;
  int midi = root + 12 * octave + scale[index];
  return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

// Phase is in cycles, not radians; only the fractional part matters.
float wave(const std::string& kind, float phase) {
  float p = phase - std::floor(phase);
  if (kind == "sine") return std::sin(kTau * p);
  if (kind == "triangle") return 4 * std::abs(p - 0.5f) - 1;
  if (kind == "square") return p < 0.5f ? 0.6f : -0.6f;
  if (kind == "saw") return 0.7f * (2 * p - 1);
  throw std::runtime_error("unknown wave '" + kind + "'");
}

class Mix {
 public:
  Mix(size_t n, float stepSamples) : buf_(n, 0), step_(stepSamples) {}

  void tone(const Note& note, float freq, const std::string& kind, float level) {
    // Computed from the step number each time, so a fractional step length doesn't add up to
    // drift.
    const size_t start = static_cast<size_t>(note.step * step_);
    const float held = note.length * step_ / kSampleRate;
    // The release comes after the held time, so a tail overlaps the next note.
    const size_t len = static_cast<size_t>((held + kRelease) * kSampleRate);
    for (size_t j = 0; j < len; ++j) {
      float t = float(j) / kSampleRate;
      // Linear rise to 1, exponential fall towards kSustain, then a linear fade to zero once the
      // held time is over.
      float env = t < kAttack ? t / kAttack : t < held ? kSustain + (1 - kSustain) * std::exp(-(t - kAttack) * 12)
                                                       : kSustain * std::max(0.0f, 1 - (t - held) / kRelease);
      add(start + j, level * env * wave(kind, freq * t));
    }
  }

  void drum(int step, char kind, Scatter& rnd) {
    const size_t start = static_cast<size_t>(step * step_);
    const size_t len = static_cast<size_t>(0.25f * kSampleRate);
    float phase = 0, low = 0;
    for (size_t j = 0; j < len; ++j) {
      float t = float(j) / kSampleRate, noise = rnd.uniform(-1, 1), v = 0;
      switch (kind) {
        case 'k':
          // The pitch slides from 125 Hz down towards 45 Hz, so phase is summed sample by sample;
          // multiplying the current frequency by t would bend the pitch wrongly.
          phase += kTau * (45 + 80 * std::exp(-t * 30)) / kSampleRate;
          v = 0.9f * std::sin(phase) * std::exp(-t * 14);
          break;
        case 's': v = (0.5f * noise + 0.3f * std::sin(kTau * 185 * t)) * std::exp(-t * 22); break;
        case 'h':
          // A running average follows the slow part of the noise; subtracting it leaves the hiss.
          low += (noise - low) * 0.3f;
          v = 0.3f * (noise - low) * std::exp(-t * 70);
          break;
        // Any other character is a rest and adds nothing.
        default: return;
      }
      add(start + j, v);
    }
  }

  // Gives the buffer away, so it must be the last call on a Mix.
  std::vector<float> take() { return std::move(buf_); }

 private:
  // The modulo makes the wrap-round and needs a non-empty buffer.
  void add(size_t at, float v) { buf_[at % buf_.size()] += v; }
  std::vector<float> buf_;
  float step_;
};

}  // namespace

std::vector<float> renderTune(const nlohmann::json& synth, size_t samples) {
  const auto melody = tokens(synth.at("melody").get<std::string>());
  const auto bass = tokens(synth.at("bass").get<std::string>());
  const std::string drums = synth.at("drums").get<std::string>();
  const std::string lead = synth.at("wave").get<std::string>();
  const int root = synth.at("root").get<int>();
  auto scaleIt = scales().find(synth.at("scale").get<std::string>());
  if (scaleIt == scales().end()) throw std::runtime_error("unknown scale");
  const std::vector<int>& scale = scaleIt->second;
  const int passSteps = static_cast<int>(melody.size());
  if (passSteps % bass.size() != 0) throw std::runtime_error("bass does not divide the melody");
  // With 16 melody tokens and 4 bass tokens, each bass token lasts 4 steps.
  const int bassSteps = passSteps / static_cast<int>(bass.size());

  // Both passes share the samples: 88200 samples and 16 tokens give 88200 / 32 = 2756.25 per step.
  Mix mix(samples, float(samples) / float(kPasses * passSteps));
  Scatter rnd(nameSeed(synth.at("melody").get<std::string>()));
  for (int pass = 0; pass < kPasses; ++pass) {
    const int offset = pass * passSteps;
    for (Note n : notes(melody, 1)) {
      n.step += offset;
      mix.tone(n, frequency(root, scale, n.degree), lead, 0.35f);
      // Two scale degrees below the lead; degree 0 becomes -2, which is index 5 an octave down.
      if (pass == 1) mix.tone(n, frequency(root, scale, n.degree - 2), "triangle", 0.16f);
    }
    for (Note n : notes(bass, bassSteps)) {
      n.step += offset;
      mix.tone(n, frequency(root - 12 * kBassOctaves, scale, n.degree), "triangle", 0.4f);
    }
  }
  // Drums are read by character, so spaces and "|" take up a step here. The pattern repeats across
  // both passes without restarting at the second.
  if (!drums.empty())
    for (int step = 0; step < kPasses * passSteps; ++step) mix.drum(step, drums[step % drums.size()], rnd);
  return mix.take();
}

}  // namespace assetgen

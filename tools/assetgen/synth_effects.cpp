// Short effects: each kind has its own character (a thud, a zap, a roar...).
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "scatter.h"
#include "synth.h"
#include "wav_writer.h"

namespace assetgen {

namespace {

constexpr float kTau = 6.2831853f;

// A sweep runs from `freq` to `to`, both in Hz, over `n` samples.
struct Effect {
  float freq, to;
  size_t n;
  float seconds() const { return float(n) / kSampleRate; }
};

// Falls to about 37% after 1 / rate seconds, so a rate of 22 gets there in some 45 ms.
float decay(float t, float rate) { return std::exp(-t * rate); }

// A one-pole low-pass filter.
class LowPass {
 public:
  // Moves the state a fraction k of the way to the input. The state carries over between calls, so
  // each signal needs its own filter, fed in sample order.
  float step(float in, float cutoff) {
    float k = 1 - std::exp(-kTau * cutoff / kSampleRate);
    state_ += (in - state_) * k;
    return state_;
  }

 private:
  float state_ = 0;
};

// For loops: a frequency the loop's length holds a whole number of cycles of.
float loopable(float freq, size_t n) {
  // Over one second, 100.3 Hz is rounded to 100 whole cycles and so becomes 100 Hz. The minimum of
  // one cycle keeps a very low frequency from rounding to 0.
  float cycles = std::max(1.0f, std::round(freq * n / kSampleRate));
  return cycles * kSampleRate / n;
}

// A falling sine makes the body and filtered noise that dies away faster makes the smack; tanh
// holds their sum within -1..1.
std::vector<float> thud(const Effect& e, Scatter& rnd) {
  std::vector<float> s(e.n);
  float phase = 0;
  LowPass lp;
  for (size_t i = 0; i < e.n; ++i) {
    float t = float(i) / kSampleRate;
    // Phase is summed step by step, so the pitch can change without a jump in the wave. The factor
    // slides from 1 to 0.5: 120 Hz falls towards 60.
    phase += kTau * e.freq * (0.5f + 0.5f * decay(t, 30)) / kSampleRate;
    float body = std::sin(phase) * decay(t, 22);
    float smack = lp.step(rnd.uniform(-1, 1), 1800) * decay(t, 80) * 2.5f;
    s[i] = std::tanh(1.8f * (body + smack));
  }
  return s;
}

std::vector<float> zap(const Effect& e, Scatter&) {
  std::vector<float> s(e.n);
  float phase = 0;
  for (size_t i = 0; i < e.n; ++i) {
    float u = float(i) / e.n, t = float(i) / kSampleRate;
    // Sweeps by equal ratios, not equal steps: from 800 to 200 Hz, the midpoint is 800 * 0.25^0.5
    // = 400. This needs a nonzero `freq`. A 40 Hz vibrato of 4% rides on top.
    float f = e.freq * std::pow(e.to / e.freq, u) * (1 + 0.04f * std::sin(kTau * 40 * t));
    phase += f / kSampleRate;
    // Phase counts cycles here, not radians, so its fraction is the position within the cycle.
    float square = std::fmod(phase, 1.0f) < 0.5f ? 1.0f : -1.0f;
    s[i] = (0.6f * square + 0.4f * std::sin(kTau * phase * 2)) * (1 - u) * (1 - u);
  }
  return s;
}

std::vector<float> explosion(const Effect& e, Scatter& rnd) {
  std::vector<float> s(e.n);
  LowPass lp, rumble;
  float phase = 0;
  // Tied to the length, so that whatever the duration the level has dropped to exp(-5), under 1%,
  // by the end.
  const float rate = 5.0f / e.seconds();
  for (size_t i = 0; i < e.n; ++i) {
    float t = float(i) / kSampleRate;
    float env = std::min(1.0f, t * 200) * decay(t, rate);
    // The cutoff falls from 1.3 times `freq` towards 0.3 times, so the noise grows duller as it
    // fades.
    float noise = lp.step(rnd.uniform(-1, 1), e.freq * (0.3f + decay(t, rate)));
    phase += kTau * 45 * (1 + decay(t, 6)) / kSampleRate;
    s[i] = std::tanh(2.2f * (noise * 1.6f + 0.5f * std::sin(phase) + 0.3f * rumble.step(rnd.uniform(-1, 1), 120)) * env);
  }
  return s;
}

// A steady, wobbling drone whose every component fits the loop exactly.
std::vector<float> hum(const Effect& e, Scatter&, float wobble) {
  std::vector<float> s(e.n);
  const float f = loopable(e.freq, e.n), lfo = loopable(wobble, e.n);
  for (size_t i = 0; i < e.n; ++i) {
    float t = float(i) / kSampleRate;
    float wob = 0.65f + 0.35f * std::sin(kTau * lfo * t);
    // The overtones are whole multiples of f, so they close at the loop point whenever f does.
    float tone = std::sin(kTau * f * t) + 0.5f * std::sin(kTau * 2 * f * t) + 0.3f * std::sin(kTau * 3 * f * t) +
                 0.15f * std::sin(kTau * 5 * f * t + 1);
    s[i] = std::tanh(tone * wob);
  }
  return s;
}

std::vector<float> rise(const Effect& e, Scatter&) {
  std::vector<float> s(e.n);
  float phase = 0;
  for (size_t i = 0; i < e.n; ++i) {
    float u = float(i) / e.n, t = float(i) / kSampleRate;
    float f = e.freq * std::pow(e.to / e.freq, u);
    phase += f / kSampleRate;
    float saw = 2 * std::fmod(phase, 1.0f) - 1;
    float tremolo = 0.7f + 0.3f * std::sin(kTau * (6 + 10 * u) * t);
    // Fades in over the first eighth and out over the last tenth.
    s[i] = (0.5f * saw + 0.5f * std::sin(kTau * phase)) * tremolo * std::min(1.0f, u * 8) * std::min(1.0f, (1 - u) * 10);
  }
  return s;
}

std::vector<float> roar(const Effect& e, Scatter& rnd) {
  std::vector<float> s(e.n);
  LowPass lp;
  float phase = 0;
  for (size_t i = 0; i < e.n; ++i) {
    float u = float(i) / e.n, t = float(i) / kSampleRate;
    phase += e.freq * (1 + 0.1f * std::sin(kTau * 3 * t)) / kSampleRate;
    float saw = 2 * std::fmod(phase, 1.0f) - 1;
    // The cutoff swings between 300 and 1500 Hz twice a second, which makes the noise growl.
    float noise = lp.step(rnd.uniform(-1, 1), 900 + 600 * std::sin(kTau * 2 * t));
    float env = std::min(1.0f, u * 15) * std::min(1.0f, (1 - u) * 4);
    // The envelope is applied after tanh, so the distortion stays equally strong while the level
    // fades.
    s[i] = std::tanh(2.5f * (0.6f * saw + 1.4f * noise)) * env;
  }
  return s;
}

// Electric crackle over a buzz; the sparks wrap round the end of the loop.
std::vector<float> crackle(const Effect& e, Scatter& rnd) {
  std::vector<float> s(e.n, 0);
  const float f = loopable(e.freq, e.n);
  for (size_t i = 0; i < e.n; ++i) {
    float t = float(i) / kSampleRate, saw = 2 * std::fmod(f * t, 1.0f) - 1;
    s[i] = 0.25f * saw * (0.7f + 0.3f * std::sin(kTau * loopable(7, e.n) * t));
  }
  // Forty sparks a second: half a second gets 20, and anything under 1/40 s gets none.
  const int sparks = static_cast<int>(e.seconds() * 40);
  for (int k = 0; k < sparks; ++k) {
    size_t at = static_cast<size_t>(rnd.uniform(0, float(e.n)));
    float size = rnd.uniform(0.3f, 1.0f);
    size_t len = static_cast<size_t>(rnd.uniform(0.003f, 0.012f) * kSampleRate);
    // Each spark is a burst of noise, 3 to 12 ms long, that fades in a straight line. Sparks are
    // added to the buzz and may overlap; the tanh below bounds the total.
    for (size_t j = 0; j < len; ++j) s[(at + j) % e.n] += size * rnd.uniform(-1, 1) * (1 - float(j) / len);
  }
  for (float& v : s) v = std::tanh(1.5f * v);
  return s;
}

// Band-passed noise sweeping from `freq` to `to`: a rush of air.
std::vector<float> whoosh(const Effect& e, Scatter& rnd) {
  std::vector<float> s(e.n);
  float low = 0, band = 0;
  for (size_t i = 0; i < e.n; ++i) {
    float u = float(i) / e.n;
    float f = e.freq * std::pow(e.to / e.freq, u);
    // The cap at a sixth of the sample rate holds k to about 2 * sin(pi / 6) = 1; a much larger k
    // would make the feedback below unstable.
    float k = 2 * std::sin(3.14159f * std::min(f, kSampleRate / 6.0f) / kSampleRate), q = 0.35f;
    float in = rnd.uniform(-1, 1);
    // The order matters: `low` uses the previous sample's `band`, then `high` uses the new `low`,
    // and `band` the new `high`.
    low += k * band;
    float high = in - low - q * band;
    band += k * high;
    // Half a sine as envelope: silent at the start, loudest in the middle and almost silent at the
    // end.
    s[i] = band * std::sin(3.14159f * u);
  }
  return s;
}

}  // namespace

std::vector<float> renderEffect(const nlohmann::json& synth, size_t samples) {
  const std::string kind = synth.at("kind").get<std::string>();
  // Without a `to`, the sweep ends where it starts, so the pitch formulas hold `freq` steady.
  Effect e{synth.at("freq").get<float>(), synth.value("to", synth.at("freq").get<float>()), samples};
  // The seed comes from the kind and the frequency in thousandths of a hertz, so entries sharing
  // both draw the same random numbers, whatever their names.
  Scatter rnd(nameSeed(kind) ^ static_cast<uint64_t>(e.freq * 1000));
  if (kind == "thud") return thud(e, rnd);
  if (kind == "zap") return zap(e, rnd);
  if (kind == "explosion") return explosion(e, rnd);
  if (kind == "hum") return hum(e, rnd, synth.value("wobble", 5.0f));
  if (kind == "rise") return rise(e, rnd);
  if (kind == "roar") return roar(e, rnd);
  if (kind == "crackle") return crackle(e, rnd);
  if (kind == "whoosh") return whoosh(e, rnd);
  throw std::runtime_error("unknown synth kind '" + kind + "'");
}

}  // namespace assetgen

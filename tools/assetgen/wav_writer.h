#pragma once
// 16-bit mono PCM WAV files.
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

// Samples in -1..1; values outside are clipped.
void writeWav(const std::string& path, const std::vector<float>& samples);

}  // namespace assetgen

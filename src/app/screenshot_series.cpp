/*
 * Maps a step to its picture's name and a name back to its step. Both directions use the same stem
 * and step text, so a name read back counts only if writing that step would give it again.
 */
#include "screenshot_series.h"

#include <cstdio>
#include <filesystem>

#include "engine/decimal.h"

namespace sky::app {

namespace {
constexpr const char* kPicture = ".png";
constexpr std::size_t kPictureLength = 4;

// Pads to six digits and grows beyond them: 10 gives "-000010", 1234567 gives "-1234567".
std::string stepText(long step) {
  char number[32];
  std::snprintf(number, sizeof number, "-%06ld", step);
  return number;
}

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

// Any folder in the screenshot's name stays, so name() lands beside it; stepOf() takes the folder
// off for itself.
std::string ScreenshotSeries::stem() const {
  std::string s = file_;
  if (s.size() > kPictureLength && endsWith(s, kPicture)) s.resize(s.size() - kPictureLength);
  return s;
}

std::string ScreenshotSeries::name(long step) const { return stem() + stepText(step) + kPicture; }

std::optional<long> ScreenshotSeries::stepOf(const std::string& fileName) const {
  const std::string head = std::filesystem::path(stem()).filename().string() + "-";
  // The length test demands at least one character between head and ".png", which also keeps the
  // subtraction below from wrapping: "shot-.png" is refused here.
  if (empty() || fileName.size() <= head.size() + kPictureLength || fileName.compare(0, head.size(), head) != 0 ||
      !endsWith(fileName, kPicture))
    return std::nullopt;
  const std::string digits = fileName.substr(head.size(), fileName.size() - head.size() - kPictureLength);
  auto step = readDecimal<long>(digits, 0L, steps_ - 1);
  // Only the name the series itself would write: "-000010", not "-10" or "-0000010".
  if (!step || stepText(*step) != "-" + digits || !saves(*step)) return std::nullopt;
  return step;
}

}  // namespace sky::app

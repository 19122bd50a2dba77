#pragma once
// The pictures of --screenshot-every N: one at every step that is a multiple
// of N, named after the screenshot with the step in six digits or more
// ("shot.png" every 10 steps: shot-000000.png, shot-000010.png, ...).
#include <optional>
#include <string>

namespace sky::app {

class ScreenshotSeries {
 public:
  // `every` 0: no series.
  ScreenshotSeries(std::string screenshotFile, long every, long steps)
      : file_(std::move(screenshotFile)), every_(every), steps_(steps) {}

  bool empty() const { return every_ <= 0 || steps_ <= 0; }
  bool saves(long step) const { return !empty() && step % every_ == 0 && step < steps_; }
  // The picture's name for `step`, in the screenshot's own folder.
  std::string name(long step) const;
  // The series' last step, whose name is the longest one.
  long lastStep() const { return (steps_ - 1) / every_ * every_; }
  // The step whose picture `fileName` (a name without its folder) is, if it
  // is one of the series.
  std::optional<long> stepOf(const std::string& fileName) const;

 private:
  std::string stem() const;  // the screenshot's name without its folder and ".png"

  std::string file_;
  long every_;
  long steps_;
};

}  // namespace sky::app

#pragma once
// The files a run writes (trace, recording, screenshots). Each is written to
// NAME.part beside NAME and renamed over NAME when the run has ended well, so
// a run that fails leaves every file as it was (and removes its .part files),
// and one that is killed leaves NAME as it was and what it wrote in NAME.part.
// A write that fails stops the run with one line naming the file, exit status
// 2, never a silent success.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input_script.h"
#include "options.h"
#include "part_file.h"

struct SDL_Surface;

namespace sky {
class World;
}

namespace sky::app {

// The --trace file, if one was asked for: one JSON line per step, each
// written with its newline at once.
class TraceOutput {
 public:
  explicit TraceOutput(const Options& o);
  // Writes the step's line; throws OutputError when the file cannot take it.
  void write(const World& world, long step);
  // Puts the trace in place; throws OutputError when that fails.
  void finish();

 private:
  std::optional<PartFile> file_;
  std::set<std::string> only_;
};

// The --record file, if one was asked for: its head lines at once, then each
// event as it comes, a whole line at a time.
class RecordingOutput {
 public:
  RecordingOutput(const std::string& path, const std::string& room, std::uint64_t seed);
  // Throws OutputError when the file cannot take the line.
  void record(long step, const RawEvent& e);
  // Puts the recording in place; throws OutputError when that fails.
  void finish();

 private:
  std::optional<PartFile> file_;
};

// The pictures of a headless run: each encoded whole, written to its .part,
// and all of them renamed into place when the run has ended well.
class ScreenshotOutput {
 public:
  // Throws OutputError naming `path` when the picture cannot be written.
  void save(SDL_Surface* picture, const std::string& path);
  void finish();

 private:
  std::vector<PartFile> pictures_;
};

}  // namespace sky::app

#pragma once
// The files a run writes (trace, recording, screenshots): each is checked
// before the first step, and a write that fails stops the run with one line
// naming the file, exit status 2, never a silent success.
#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/input_script.h"
#include "engine/trace.h"
#include "options.h"

namespace sky {
class World;
}

namespace sky::app {

class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws OutputError "PATH: ..." unless a `what` ("trace") can be written at
// `path`: its folder is there and writable, and the path is no folder itself.
// Creates nothing.
void checkOutputFile(const std::string& path, const std::string& what);

// Every output the options name, before anything is written.
void checkOutputs(const Options& options);

// The --trace file, if one was asked for.
class TraceOutput {
 public:
  explicit TraceOutput(const Options& o);
  // Writes the step's line; throws OutputError when the file cannot take it.
  void write(const World& world, long step);
  // Flushes what is left; throws OutputError when that fails.
  void finish();

 private:
  std::string path_;
  std::ofstream file_;
  std::unique_ptr<TraceWriter> writer_;
};

// The --record file, if one was asked for: its head lines at once, then each
// event as it comes, flushed, so a crash or a kill keeps the input up to then.
class RecordingOutput {
 public:
  RecordingOutput(const std::string& path, const std::string& room, std::uint64_t seed);
  // Throws OutputError when the file cannot take the line.
  void record(long step, const RawEvent& e);

 private:
  void check();

  std::string path_;
  std::ofstream file_;
  std::unique_ptr<InputRecorder> recorder_;
};

}  // namespace sky::app

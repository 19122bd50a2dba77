#include "output_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/message_text.h"

namespace sky::app {

namespace fs = std::filesystem;

namespace {
std::string reason() { return errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : ""; }

[[noreturn]] void cannotWrite(const std::string& path, const std::string& what) {
  throw OutputError(echoed(path) + ": cannot write the " + what + reason());
}
}  // namespace

void checkOutputFile(const std::string& path, const std::string& what) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) throw OutputError(echoed(path) + ": is a folder, not a file for the " + what);
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  if (!fs::is_directory(folder, ec))
    throw OutputError(echoed(path) + ": its folder is not there to write the " + what + " in");
  errno = 0;
  const bool writable = fs::exists(path, ec) ? access(path.c_str(), W_OK) == 0
                                             : access(folder.c_str(), W_OK | X_OK) == 0;
  if (!writable) cannotWrite(path, what);
}

void checkOutputs(const Options& o) {
  struct Named {
    const std::string& path;
    const char* what;
  };
  // The series of --screenshot-every goes into the screenshot's folder.
  const Named outputs[] = {{o.traceFile, "trace"}, {o.recordFile, "recording"}, {o.screenshotFile, "screenshot"}};
  const Named inputs[] = {{o.inputFile, "input script"}, {o.settingsFile, "settings file"}};
  for (const Named& out : outputs) {
    if (out.path.empty()) continue;
    checkOutputFile(out.path, out.what);
    // A run never writes over what it reads, nor two outputs into one file.
    std::error_code ec;
    for (const Named& other : inputs)
      if (!other.path.empty() && fs::equivalent(out.path, other.path, ec))
        throw OutputError(echoed(out.path) + ": the " + out.what + " would overwrite the " + other.what);
    for (const Named& other : outputs)
      if (&other.path != &out.path && other.path == out.path)
        throw OutputError(echoed(out.path) + ": named for both the " + out.what + " and the " + other.what);
  }
}

TraceOutput::TraceOutput(const Options& o) : path_(o.traceFile) {
  if (path_.empty()) return;
  errno = 0;
  file_.open(path_);
  if (!file_) cannotWrite(path_, "trace");
  writer_ = std::make_unique<TraceWriter>(file_);
  writer_->limitTo(std::set<std::string>(o.traceObjects.begin(), o.traceObjects.end()));
}

void TraceOutput::write(const World& world, long step) {
  if (!writer_) return;
  errno = 0;
  writer_->write(world, step);
  if (!file_) cannotWrite(path_, "trace");
}

void TraceOutput::finish() {
  if (!writer_) return;
  errno = 0;
  file_.flush();
  if (!file_) cannotWrite(path_, "trace");
}

RecordingOutput::RecordingOutput(const std::string& path, const std::string& room, std::uint64_t seed)
    : path_(path) {
  if (path_.empty()) return;
  errno = 0;
  file_.open(path_);
  if (!file_) cannotWrite(path_, "recording");
  recorder_ = std::make_unique<InputRecorder>(file_);
  recorder_->head(room, seed);
  check();
}

void RecordingOutput::record(long step, const RawEvent& e) {
  if (!recorder_) return;
  errno = 0;
  recorder_->record(step, e);
  check();
}

void RecordingOutput::check() {
  if (!recorder_->good()) cannotWrite(path_, "recording");
}

}  // namespace sky::app

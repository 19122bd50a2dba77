#include "output_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

namespace sky::app {

namespace fs = std::filesystem;

namespace {
std::string reason() { return errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : ""; }

[[noreturn]] void cannotWrite(const std::string& path, const std::string& what) {
  throw OutputError(path + ": cannot write the " + what + reason());
}
}  // namespace

void checkOutputFile(const std::string& path, const std::string& what) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) throw OutputError(path + ": is a folder, not a file for the " + what);
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  if (!fs::is_directory(folder, ec))
    throw OutputError(path + ": no folder '" + folder.string() + "' to write the " + what + " in");
  errno = 0;
  const bool writable = fs::exists(path, ec) ? access(path.c_str(), W_OK) == 0
                                             : access(folder.c_str(), W_OK | X_OK) == 0;
  if (!writable) cannotWrite(path, what);
}

void checkOutputs(const Options& o) {
  if (!o.traceFile.empty()) checkOutputFile(o.traceFile, "trace");
  if (!o.recordFile.empty()) checkOutputFile(o.recordFile, "recording");
  // The series of --screenshot-every goes into the same folder.
  if (!o.screenshotFile.empty()) checkOutputFile(o.screenshotFile, "screenshot");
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

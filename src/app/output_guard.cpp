#include "output_guard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/message_text.h"
#include "asset_folder.h"
#include "output_files.h"
#include "part_file.h"
#include "screenshot_series.h"

namespace sky::app {

namespace fs = std::filesystem;

namespace {
constexpr long kFallbackNameMax = 255;

constexpr const char* kAssetFile = "asset file";

using FileId = std::pair<dev_t, ino_t>;

// The device and inode of the file at `path` (links followed), for a regular
// file or a folder: a device or a pipe holds nothing to lose.
std::optional<FileId> fileId(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) return std::nullopt;
  return FileId{st.st_dev, st.st_ino};
}

// The real path of the folder `path` names a file in.
fs::path realFolder(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  fs::path real = fs::canonical(folder.empty() ? fs::path(".") : folder, ec);
  return ec ? folder : real;
}

// Where `path` is, links followed: its real path, or for a file not there
// yet its folder's real path and its own name.
std::string location(const std::string& path) {
  std::error_code ec;
  fs::path real = fs::canonical(path, ec);
  return ec ? (realFolder(path) / fs::path(path).filename()).string() : real.string();
}

std::string reason() { return errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : ""; }

struct ReadFile {
  std::string path;
  std::string what;
};

// "the trace would overwrite the input script", naming the file read when
// the output is named otherwise (a link to it).
[[noreturn]] void wouldOverwrite(const std::string& out, const std::string& what, const ReadFile& read) {
  throw OutputError(echoed(out) + ": the " + what + " would overwrite the " + read.what +
                    (read.path == out ? "" : " " + echoed(read.path)));
}

// The files a run reads, by where they are and by what they are.
class ReadFiles {
 public:
  void add(const std::string& path, const std::string& what) { addAt(location(path), path, what); }
  // Every file under `dir`, through links to folders, each folder once.
  void addFolder(const fs::path& dir, std::set<FileId>& seen) {
    auto id = fileId(dir.string());
    std::error_code ec;
    const fs::path real = fs::canonical(dir, ec);
    if (ec || !id || !seen.insert(*id).second || !fs::is_directory(real, ec)) return;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, fs::directory_options::skip_permission_denied, ec)) {
      if (e.is_directory(ec))
        addFolder(e.path(), seen);
      else if (e.is_symlink(ec))
        add(e.path().string(), kAssetFile);
      else  // found in a folder whose real path is known: no link to follow
        addAt((real / e.path().filename()).string(), e.path().string(), kAssetFile);
    }
  }
  // What `path` would overwrite, if it is or leads to a file read.
  const ReadFile* overwritten(const std::string& path) const {
    if (auto it = byPlace_.find(location(path)); it != byPlace_.end()) return &it->second;
    if (auto id = fileId(path))
      if (auto it = byId_.find(*id); it != byId_.end()) return &it->second;
    return nullptr;
  }
  const std::map<std::string, ReadFile>& places() const { return byPlace_; }

 private:
  void addAt(const std::string& place, const std::string& path, const std::string& what) {
    byPlace_.emplace(place, ReadFile{path, what});
    if (auto id = fileId(path)) byId_.emplace(*id, ReadFile{path, what});
  }

  std::map<std::string, ReadFile> byPlace_;
  std::map<FileId, ReadFile> byId_;
};

ReadFiles filesRead(const Options& o, const std::string& assetDir) {
  ReadFiles reads;
  if (!o.inputFile.empty()) reads.add(o.inputFile, "input script");
  if (!o.settingsFile.empty()) reads.add(o.settingsFile, "settings file");
  // The two files every start reads from the asset folder, even when not there yet.
  reads.add(assetDir + "/" + kManifestFile, kAssetFile);
  reads.add(assetDir + "/" + kDefaultSettingsFile, kAssetFile);
  std::set<FileId> seen;
  reads.addFolder(assetDir, seen);
  return reads;
}

struct Output {
  std::string path;
  std::string what;
};

// The name and path of the output's .part within the file system's lengths.
void checkLength(const std::string& path, const std::string& what) {
  const fs::path p(partName(path));
  fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
  long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (nameMax <= 0) nameMax = kFallbackNameMax;
  if (static_cast<long>(p.filename().string().size()) > nameMax)
    throw OutputError(echoed(path) + ": the name is too long for the " + what + " (written first as NAME" + kPartSuffix +
                      ", at most " + std::to_string(nameMax) + " bytes)");
  if (p.string().size() >= PATH_MAX)
    throw OutputError(echoed(path) + ": the path is too long for the " + what + " (at most " + std::to_string(PATH_MAX - 1) +
                      " bytes)");
}

void checkPartFree(const std::string& path, const std::string& what) {
  std::error_code ec;
  const std::string part = partName(path);
  if (fs::exists(fs::symlink_status(part, ec)))
    throw OutputError(echoed(part) + ": left by a run that did not end; the " + what +
                      " is written there first, so move it away or remove it");
}

// A file the run writes: writable, and no file it reads.
void checkOne(const Output& out, const ReadFiles& reads) {
  checkOutputFile(out.path, out.what);
  if (const ReadFile* read = reads.overwritten(out.path)) wouldOverwrite(out.path, out.what, *read);
  if (isStream(out.path)) return;
  checkLength(out.path, out.what);
  checkPartFree(out.path, out.what);
}

// The places an output takes while it is written and once it is done.
std::vector<std::string> placesOf(const std::string& path) {
  const std::string at = location(path);
  return {at, at + kPartSuffix};
}

void checkApart(const Output& a, const Output& b) {
  bool same = a.path == b.path;
  for (const std::string& x : placesOf(a.path))
    for (const std::string& y : placesOf(b.path)) same = same || x == y;
  auto ida = fileId(a.path);
  same = same || (ida && ida == fileId(b.path));
  if (same)
    throw OutputError(echoed(a.path) + ": named for both the " + a.what + " and the " + b.what +
                      (a.path == b.path ? "" : " " + echoed(b.path)));
}

// The name without its ".part", and whether it had one.
std::pair<std::string, bool> withoutPart(const std::string& name) {
  const std::string suffix = kPartSuffix;
  if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    return {name.substr(0, name.size() - suffix.size()), true};
  return {name, false};
}

class SeriesCheck {
 public:
  SeriesCheck(const ScreenshotSeries& series, const std::string& screenshot)
      : series_(series), folder_(realFolder(screenshot)) {}

  // The step whose picture `place` (a location, maybe of a .part) is, if any.
  std::optional<long> stepAt(const std::string& place) const {
    const fs::path p(place);
    if (p.parent_path() != folder_) return std::nullopt;
    return series_.stepOf(withoutPart(p.filename().string()).first);
  }

  void checkNames(const ReadFiles& reads, const std::vector<Output>& outputs) const {
    checkLength(series_.name(series_.lastStep()), kWhat);
    for (const auto& [place, read] : reads.places())
      if (auto step = stepAt(place)) wouldOverwrite(series_.name(*step), kWhat, read);
    for (const Output& out : outputs)
      for (const std::string& place : placesOf(out.path))
        if (stepAt(place)) throw OutputError(echoed(out.path) + ": named for both the " + out.what + " and the " + kWhat);
  }

  // The pictures already there under the series' names (or their .part names).
  void checkExisting(const ReadFiles& reads, const std::vector<Output>& outputs) const {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder_, ec)) {
      const auto [name, part] = withoutPart(e.path().filename().string());
      const std::optional<long> step = series_.stepOf(name);
      if (!step) continue;
      const std::string path = series_.name(*step);
      if (part) checkPartFree(path, kWhat);
      checkOutputFile(path, kWhat);
      if (const ReadFile* read = reads.overwritten(path)) wouldOverwrite(path, kWhat, *read);
      for (const Output& out : outputs) checkApart({path, kWhat}, out);
    }
  }

 private:
  static constexpr const char* kWhat = "screenshot series";
  const ScreenshotSeries& series_;
  fs::path folder_;
};
}  // namespace

void checkOutputFile(const std::string& path, const std::string& what) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) throw OutputError(echoed(path) + ": is a folder, not a file for the " + what);
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  if (!fs::is_directory(folder, ec))
    throw OutputError(echoed(path) + ": its folder is not there to write the " + what + " in");
  errno = 0;
  const bool there = fs::exists(path, ec);
  if (there && access(path.c_str(), W_OK) != 0) throw OutputError(echoed(path) + ": cannot write the " + what + reason());
  // The .part beside it, and the rename over it, need a folder to write in.
  errno = 0;
  if (!(there && isStream(path)) && access(realFolder(partName(path)).c_str(), W_OK | X_OK) != 0)
    throw OutputError(echoed(path) + ": cannot write the " + what + reason());
}

void checkOutputs(const Options& o, const std::string& assetDir) {
  std::vector<Output> outputs;
  for (const Output& out : {Output{o.traceFile, "trace"}, Output{o.recordFile, "recording"},
                            Output{o.screenshotFile, "screenshot"}})
    if (!out.path.empty()) outputs.push_back(out);
  const ReadFiles reads = filesRead(o, assetDir);
  for (const Output& out : outputs) checkOne(out, reads);
  for (std::size_t i = 0; i < outputs.size(); ++i)
    for (std::size_t j = i + 1; j < outputs.size(); ++j) checkApart(outputs[i], outputs[j]);
  const ScreenshotSeries series(o.screenshotFile, o.screenshotEvery, o.steps);
  if (o.screenshotFile.empty() || series.empty()) return;
  SeriesCheck check(series, o.screenshotFile);
  check.checkNames(reads, outputs);
  check.checkExisting(reads, outputs);
}

}  // namespace sky::app

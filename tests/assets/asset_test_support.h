/*
 * Gives asset tests private folders, whole-file reads and writes in binary, and a way to run the
 * generator through the shell. A test typically writes a manifest into one ScratchDir, runs the
 * generator with another as its output, and reads the results back. Each folder lives as long as
 * its ScratchDir object, so paths taken from it must not be used later.
 */
#pragma once
// Helpers for the asset tests: a scratch folder, running the generator, and
// reading whole files.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace skytest {

class ScratchDir {
 public:
  ScratchDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, and the counter separates folders
    // within one.
    path_ = std::filesystem::temp_directory_path() /
            ("skyduel_assets_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    // The error_code form reports failure without throwing; an exception leaving a destructor
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string path() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened gives "", the same as an empty one.
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Runs assetgen on `manifest`, writing into `out`; returns its exit status.
inline int runAssetgen(const std::string& manifest, const std::string& out, const std::string& extra = "") {
  std::string cmd = quoted(SKYDUEL_ASSETGEN) + " --manifest " + quoted(manifest) + " --out " + quoted(out) +
                    " --font-dir " + quoted(SKYDUEL_FONT_DIR) + " " + extra + " 2>/dev/null";
  int status = std::system(cmd.c_str());
  // Exit codes run from 0 to 255, so -1 cannot be mistaken for one.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace skytest

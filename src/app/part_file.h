#pragma once
// An output written beside its place and put there only when complete: the
// bytes go to a new file NAME.part in the same folder, and NAME is replaced by
// it in one rename once the run has ended well. Until then NAME is left as it
// was; a run that fails removes its .part, one that is killed leaves it.
// NAME may be a link: the file it leads to is the one replaced.
#include <stdexcept>
#include <string>
#include <string_view>

namespace sky::app {

// An output that cannot be written: one line naming it, exit status 2.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr const char* kPartSuffix = ".part";

// The name an output is written under until it is complete.
std::string partName(const std::string& path);

// True for a device or a pipe (/dev/stdout): no file to keep, written straight.
bool isStream(const std::string& path);

class PartFile {
 public:
  // Creates PATH.part, never over a file already there. `what` names the
  // output in messages ("trace"). Throws OutputError naming PATH.
  PartFile(std::string path, std::string what);
  PartFile(PartFile&& other) noexcept;
  PartFile& operator=(PartFile&&) = delete;
  PartFile(const PartFile&) = delete;
  ~PartFile();

  // Writes all of `bytes` at once (a line and its newline together), so that
  // whatever the file holds at any moment ends with a whole record.
  void write(std::string_view bytes);
  // Puts what was written on the disk and closes the file; the .part stays.
  void close();
  // Closes the file if it is open and renames it over PATH.
  void commit();

 private:
  [[noreturn]] void fail() const;

  std::string path_;    // where the output goes in the end
  std::string target_;  // the file replaced: PATH, or the file a link PATH leads to
  std::string part_;
  std::string what_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace sky::app

#include "part_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/message_text.h"

namespace sky::app {

namespace fs = std::filesystem;

namespace {
constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr mode_t kPermissionBits = 07777;

// The file a write to `path` replaces: `path` itself, or where its links lead.
std::string replacedFile(const std::string& path) {
  std::error_code ec;
  fs::path real = fs::canonical(path, ec);
  return ec ? path : real.string();
}
}  // namespace

std::string partName(const std::string& path) { return replacedFile(path) + kPartSuffix; }

bool isStream(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

PartFile::PartFile(std::string path, std::string what)
    : path_(std::move(path)), target_(replacedFile(path_)), part_(target_ + kPartSuffix), what_(std::move(what)) {
  errno = 0;
  if (isStream(path_)) {
    // A device or a pipe (/dev/stdout) holds no file to keep: written straight.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    committed_ = true;
    if (fd_ < 0) fail();
    return;
  }
  fd_ = ::open(part_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  if (fd_ < 0) {
    const int why = errno;
    throw OutputError(echoed(path_) + ": cannot write the " + what_ + " beside it as its " + kPartSuffix + " (" + std::strerror(why) + ")");
  }
  // A file replaced keeps its permissions.
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0) (void)::fchmod(fd_, old.st_mode & kPermissionBits);
}

PartFile::PartFile(PartFile&& other) noexcept
    : path_(std::move(other.path_)),
      target_(std::move(other.target_)),
      part_(std::move(other.part_)),
      what_(std::move(other.what_)),
      fd_(other.fd_),
      committed_(other.committed_) {
  other.fd_ = -1;
  other.committed_ = true;  // the moved-from object owns no file
}

PartFile::~PartFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(part_.c_str());
}

void PartFile::fail() const {
  const int why = errno;
  throw OutputError(echoed(path_) + ": cannot write the " + what_ + (why ? std::string(" (") + std::strerror(why) + ")" : ""));
}

void PartFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    errno = 0;
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail();
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void PartFile::close() {
  if (fd_ < 0) return;
  errno = 0;
  const bool synced = ::fsync(fd_) == 0 || errno == EINVAL;  // a file that cannot be synced (a pipe) is done
  const int why = errno;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!synced) errno = why;
  if (!synced || !closed) fail();
}

void PartFile::commit() {
  close();
  if (committed_) return;  // written straight
  errno = 0;
  if (::rename(part_.c_str(), target_.c_str()) != 0) fail();
  committed_ = true;
}

}  // namespace sky::app

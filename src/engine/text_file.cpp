/*
 * Loads a file into a string chunk by chunk, and turns a failure to read it into a TextFileError
 * whose text starts with the echoed path. The two smaller functions word sizes and NUL positions
 * for messages; nothing is shared between calls.
 */
#include "text_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "message_text.h"

namespace sky {

namespace {
constexpr std::size_t kKiB = 1024;
constexpr std::size_t kChunk = 64 * kKiB;

std::string reason(int error) { return error != 0 ? std::string(" (") + std::strerror(error) + ")" : ""; }
}  // namespace

std::string byteSize(std::size_t bytes) {
  if (bytes >= kKiB * kKiB && bytes % (kKiB * kKiB) == 0) return std::to_string(bytes / (kKiB * kKiB)) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

std::string readTextFile(const std::string& path, std::size_t maxBytes, const std::string& what) {
  const std::string name = echoed(path);
  std::error_code ec;
  // The error_code overload does not throw; a missing path gives false and fails at the open
  // below.
  if (std::filesystem::is_directory(path, ec)) throw TextFileError(name + ": the " + what + " is a folder, not a file");
  // Cleared so that reason() cannot report an error left by an earlier call.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TextFileError(name + ": cannot read the " + what + reason(errno));
  std::string text;
  char chunk[kChunk];
  // One byte past the cap tells a file of exactly the cap from a larger one.
  while (text.size() <= maxBytes) {
    in.read(chunk, static_cast<std::streamsize>(std::min(kChunk, maxBytes + 1 - text.size())));
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    // A short read at the end of the file also fails the stream, so the partial chunk is appended
    // before this test.
    if (!in) break;
  }
  if (in.bad()) throw TextFileError(name + ": cannot read the " + what + reason(errno));
  if (text.size() > maxBytes)
    throw TextFileError(name + ": the " + what + " is larger than " + byteSize(maxBytes));
  return text;
}

std::string nulByteProblem(const std::string& text) {
  const std::size_t at = text.find('\0');
  return at == std::string::npos ? "" : "a NUL byte at byte " + std::to_string(at + 1);
}

}  // namespace sky

#pragma once
// Reading a text file the game is given (input script, manifest, settings):
// a folder, an unreadable file or one larger than its cap is refused with one
// line naming the path, and no more than the cap is ever held in memory.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace sky {

class TextFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole of the file at `path`, at most `maxBytes` of it. `what` names the
// kind of file in messages ("input script"). Throws TextFileError
// "PATH: what is wrong".
std::string readTextFile(const std::string& path, std::size_t maxBytes, const std::string& what);

// The same, reporting a problem as the reader's own error type.
template <class Error>
std::string readTextFileAs(const std::string& path, std::size_t maxBytes, const std::string& what) {
  try {
    return readTextFile(path, maxBytes, what);
  } catch (const TextFileError& e) {
    throw Error(e.what());
  }
}

// "" for text without a NUL byte, else "a NUL byte at byte N" (counted from
// 1). The JSON parser takes a NUL byte for the end of its input, so a reader
// of JSON refuses such a file whole rather than read the part before it.
std::string nulByteProblem(const std::string& text);

// "16 MiB", "64 KiB" or "300 bytes", for messages about a size cap.
std::string byteSize(std::size_t bytes);

}  // namespace sky

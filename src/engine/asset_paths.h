#pragma once
// Where the files of each asset live under an asset folder.
//   sprites/NAME.png   a horizontal strip of `frames` frames, each width x height
//   sounds/NAME.wav    sound effects and music alike
//   fonts/NAME.ttf
#include <string>

namespace sky {

inline std::string spritePath(const std::string& dir, const std::string& name) {
  return dir + "/sprites/" + name + ".png";
}
inline std::string soundPath(const std::string& dir, const std::string& name) {
  return dir + "/sounds/" + name + ".wav";
}
inline std::string fontPath(const std::string& dir, const std::string& name) {
  return dir + "/fonts/" + name + ".ttf";
}

}  // namespace sky

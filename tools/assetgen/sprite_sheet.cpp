// Lays the frames of one sprite side by side.
#include <map>
#include <stdexcept>

#include "art.h"

namespace assetgen {

namespace {

using Routine = void (*)(FrameCanvas&);

// The table is built on the first call. Initialising a function-local static is thread-safe, which
// matters because sprites are rendered on several threads at once.
const std::map<std::string, Routine>& routines() {
  static const std::map<std::string, Routine> table = {
      {"fighter", drawFighter},   {"ball", drawBall},
      {"beamHead", drawBeamHead}, {"beamBody", drawBeamBody},
      {"columnLead", drawColumnLead}, {"columnSegment", drawColumnSegment},
      {"box", drawBox},           {"wall", drawWall},
      {"banner", drawBanner},     {"touch", drawTouch},
      {"button", drawButton},     {"arrow", drawArrow},
      {"icon", drawIcon},         {"label", drawLabel},
      {"comet", drawComet},       {"sparkle", drawSparkle},
      {"cloud", drawCloud},       {"menuBackdrop", drawMenuBackdrop},
      {"card", drawCard},         {"backdrop", drawBackdrop},
      {"sign", drawSign},         {"callBand", drawCallBand},
  };
  return table;
}

constexpr int kSmoothing = 3;                    // frames are drawn this many times larger
constexpr long kLargeFramePixels = 400L * 400;  // past this, drawn at size

}  // namespace

// Takes two lookups: `key` picks a field of the look, and the string found there names an entry in
// the palettes.
Palette FrameCanvas::palette(const char* key) const {
  std::string name = look.at(key).get<std::string>();
  if (!palettes.contains(name)) throw std::runtime_error("unknown palette '" + name + "'");
  return paletteFrom(palettes.at(name));
}
Color FrameCanvas::color(const char* key) const { return parseColor(look.at(key).get<std::string>()); }
std::string FrameCanvas::text(const char* key) const { return look.at(key).get<std::string>(); }

// Draws each frame on a canvas of its own, shrinks it if it was enlarged and pastes it at i *
// width, so frame 2 of a 64 px sprite starts at x = 128 and cannot spill into its neighbours.
// Errors are rethrown with the sprite's name in front, which is why the name is read before the
// try.
Image renderSprite(const nlohmann::json& entry, const nlohmann::json& palettes) {
  const std::string name = entry.at("name").get<std::string>();
  try {
    const int frames = entry.at("frames").get<int>(), width = entry.at("width").get<int>(),
              height = entry.at("height").get<int>();
    const nlohmann::json& look = entry.at("look");
    auto it = routines().find(look.at("kind").get<std::string>());
    if (it == routines().end()) throw std::runtime_error("unknown look kind '" + look.at("kind").get<std::string>() + "'");
    // A 400 x 400 frame is not past the limit, so it is drawn at 1200 x 1200 and averaged down;
    // 401 x 400 is drawn at size.
    const int k = long(width) * height > kLargeFramePixels ? 1 : kSmoothing;
    Image strip(width * frames, height);
    for (int i = 0; i < frames; ++i) {
      Image big(width * k, height * k);
      // The seed depends on the name alone, so all frames of a sprite receive the same one, and
      // renaming a sprite changes it.
      FrameCanvas canvas{big, float(k), i, frames, look, palettes, nameSeed(name)};
      it->second(canvas);
      strip.drawImage(k > 1 ? big.downsample(k) : big, i * width, 0);
    }
    return strip;
  } catch (const std::exception& e) {
    throw std::runtime_error("sprite '" + name + "': " + e.what());
  }
}

}  // namespace assetgen

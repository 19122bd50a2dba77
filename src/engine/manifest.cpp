/*
 * Reads the JSON asset manifest into Assets, refusing the first thing that is wrong with an
 * AssetError naming the source. parseManifest() checks the text as a whole, then walks the
 * sprites, sounds and fonts lists in that order. An EntryReader wraps one entry, checks its name
 * and hands out typed, range-checked fields, from which readSprite(), readSound() and readFont()
 * build the records. One set of names is shared by the three lists.
 */
#include "manifest.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "message_text.h"
#include "text_file.h"

namespace sky {

namespace {

using nlohmann::json;

// The shortest text of a bound, for messages ("1e+06", "3600").
std::string decimal(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Everything that goes wrong in one entry is reported against its name.
class EntryReader {
 public:
  // Keeps a reference to the entry, so the parsed document must outlive the reader. Until name_ is
  // set, errors go through fail(), as failField() would quote an empty name.
  EntryReader(const json& entry, const std::string& kind, const std::string& source)
      : entry_(entry), kind_(kind), source_(echoed(source)) {
    if (!entry_.is_object()) fail(kind_ + " entry is not an object");
    // contains() has to come first: operator[] on a const json object must not be given a key that
    // is not there.
    if (!entry_.contains("name") || !entry_["name"].is_string() || entry_["name"].get<std::string>().empty())
      fail(kind_ + " entry without a name");
    name_ = entry_["name"].get<std::string>();
    if (!isIdentifier(name_)) fail(kind_ + " " + inQuotes(name_) + ": name is not an identifier");
  }

  const std::string& name() const { return name_; }

  [[noreturn]] void fail(const std::string& what) const { throw AssetError(source_ + ": " + what); }
  [[noreturn]] void failField(const std::string& field, const std::string& what) const {
    fail(kind_ + " " + inQuotes(name_) + ": " + field + " " + what);
  }

  // `key` is looked up in `from`, while `label` is what the message shows, such as "mask.left" for
  // the key "left". The result points into the document and is valid as long as that is.
  const json& field(const json& from, const std::string& key, const std::string& label) const {
    if (!from.contains(key)) failField(label, "is missing");
    return from[key];
  }

  int integer(const std::string& key, int least, int most) const {
    return integerIn(entry_, key, key, least, most);
  }
  int integerIn(const json& from, const std::string& key, const std::string& label, int least,
                int most) const {
    const json& v = field(from, key, label);
    // A number written as 3.0 is stored as floating point and refused here, even though its value
    // is whole.
    if (!v.is_number_integer()) failField(label, "is not a whole number");
    // A huge unsigned value is never read as a signed one (it would wrap).
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(most))
      failField(label, v.dump() + " is over " + std::to_string(most));
    const std::int64_t n = v.get<std::int64_t>();
    if (n > most) failField(label, std::to_string(n) + " is over " + std::to_string(most));
    if (n < least) failField(label, std::to_string(n) + " is under " + std::to_string(least));
    // Both bounds are ints and have been checked in 64 bits, so the narrowing cannot change the
    // value.
    return static_cast<int>(n);
  }
  // The fallback is returned without a range check. A key that is present but null is not treated
  // as absent: it fails as not a whole number.
  int optionalInteger(const std::string& key, int fallback, int least, int most) const {
    return entry_.contains(key) ? integer(key, least, most) : fallback;
  }

  // A finite decimal number within [least, most].
  double number(const std::string& key, double least, double most) const {
    return numberIn(entry_, key, key, least, most);
  }
  double numberIn(const json& from, const std::string& key, const std::string& label, double least,
                  double most) const {
    const json& v = field(from, key, label);
    if (!v.is_number()) failField(label, "is not a number");
    const double d = v.get<double>();
    // Both bounds are inclusive, so a caller that needs a strict limit adds its own test, as
    // readSound() does.
    if (!std::isfinite(d) || d < least || d > most)
      failField(label, v.dump() + " is not a number from " + decimal(least) + " to " + decimal(most));
    return d;
  }

  bool boolean(const std::string& key) const {
    const json& v = field(entry_, key, key);
    if (!v.is_boolean()) failField(key, "is not true or false");
    return v.get<bool>();
  }

  std::string string(const std::string& key) const {
    const json& v = field(entry_, key, key);
    if (!v.is_string() || v.get<std::string>().empty()) failField(key, "is not a non-empty string");
    return v.get<std::string>();
  }

  const json& object(const std::string& key) const {
    const json& v = field(entry_, key, key);
    if (!v.is_object()) failField(key, "is not an object");
    return v;
  }

 private:
  // Accepts letters, digits and underscores with no leading digit: "hit_2" passes, "2hit" does
  // not. The casts matter because the character functions are undefined for negative char values.
  static bool isIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
  }

  const json& entry_;
  std::string kind_;
  std::string source_;
  std::string name_;
};

// Only bounds the four edges; whether they make sense for the frame is left to checkMask().
Box readMask(const EntryReader& r, const json& mask) {
  auto edge = [&](const char* key, const char* label) {
    return r.numberIn(mask, key, label, -kMaxManifestCoordinate, kMaxManifestCoordinate);
  };
  Box b;
  b.left = edge("left", "mask.left");
  b.top = edge("top", "mask.top");
  b.right = edge("right", "mask.right");
  b.bottom = edge("bottom", "mask.bottom");
  return b;
}

// Needs the width and height already read. Edges may touch the frame's border: in a frame 32 wide,
// a right edge of 32 passes and 33 is refused.
void checkMask(const EntryReader& r, const SpriteInfo& s) {
  const Box& m = s.mask;
  if (m.empty()) r.failField("mask", "is empty");
  if (m.left < 0 || m.top < 0 || m.right > s.width || m.bottom > s.height) {
    std::ostringstream what;
    what << "lies outside the " << s.width << "x" << s.height << " frame";
    r.failField("mask", what.str());
  }
}

SpriteInfo readSprite(const EntryReader& r) {
  SpriteInfo s;
  s.name = r.name();
  s.frames = r.integer("frames", 1, kMaxFrames);
  s.width = r.integer("width", 1, kMaxFrameSide);
  s.height = r.integer("height", 1, kMaxFrameSide);
  // The whole strip, in 64 bits: frames x width x height stays far inside an int.
  const std::int64_t stripPixels = std::int64_t{s.frames} * s.width * s.height;
  // The limit itself is allowed: one frame of 8192x8192 makes 67108864 pixels and passes, two such
  // frames are refused.
  if (stripPixels > kMaxStripPixels)
    r.failField("frames", std::to_string(s.frames) + " of " + std::to_string(s.width) + "x" +
                              std::to_string(s.height) + " make " + std::to_string(stripPixels) +
                              " pixels, over " + std::to_string(kMaxStripPixels));
  s.originX = r.number("originX", -kMaxManifestCoordinate, kMaxManifestCoordinate);
  s.originY = r.number("originY", -kMaxManifestCoordinate, kMaxManifestCoordinate);
  s.mask = readMask(r, r.object("mask"));
  // Without the field the least is 1, which the range of "frames" already ensures, so the next
  // test matters only when a sprite states a higher minimum.
  s.minFrames = r.optionalInteger("minFrames", 1, 1, kMaxFrames);
  if (s.frames < s.minFrames)
    r.failField("frames", std::to_string(s.frames) + " is under the least " + std::to_string(s.minFrames) +
                              " this sprite needs");
  checkMask(r, s);
  return s;
}

SoundInfo readSound(const EntryReader& r) {
  SoundInfo s;
  s.name = r.name();
  s.seconds = r.number("seconds", 0, kMaxSoundSeconds);
  // number() lets its lower bound through, so a length of exactly 0 has to be refused here.
  if (!(s.seconds > 0)) r.failField("seconds", "must be above 0");
  s.music = r.boolean("music");
  return s;
}

FontInfo readFont(const EntryReader& r) {
  FontInfo f;
  f.name = r.name();
  f.size = r.integer("size", 1, kMaxFontSize);
  // Called for its check alone: the entry must have a non-empty source, but the value is not kept.
  r.string("source");
  return f;
}

// The list must be there even when it has no entries; an empty one is accepted. The returned
// reference points into `doc`.
const json& group(const json& doc, const std::string& key, const std::string& source) {
  if (!doc.contains(key)) throw AssetError(echoed(source) + ": no \"" + key + "\" list");
  if (!doc[key].is_array()) throw AssetError(echoed(source) + ": \"" + key + "\" is not a list");
  return doc[key];
}

// Names share one namespace: the generated identifiers must not clash.
void claimName(std::set<std::string>& names, const EntryReader& r, const std::string& kind) {
  // A sprite and a sound both called "hit" clash as well, and the message gives the kind of the
  // later one.
  if (!names.insert(r.name()).second) r.fail(kind + " " + inQuotes(r.name()) + ": name listed twice");
}

}  // namespace

// Entries are added as soon as they pass, so when a later one throws, `out` already holds those
// before it.
void parseManifest(const std::string& text, const std::string& source, Assets& out) {
  const std::string shown = echoed(source);
  if (text.size() > kMaxManifestBytes)
    throw AssetError(shown + ": the manifest is larger than " + byteSize(kMaxManifestBytes));
  if (const std::string nul = nulByteProblem(text); !nul.empty())
    throw AssetError(shown + ": not valid JSON (" + nul + ")");
  // The last argument turns off the library's exceptions; bad JSON comes back as a discarded
  // value, which lets the next line report it as an AssetError.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) throw AssetError(shown + ": not valid JSON");
  if (!doc.is_object()) throw AssetError(shown + ": not a JSON object");
  std::set<std::string> names;
  for (const json& e : group(doc, "sprites", source)) {
    EntryReader r(e, "sprite", source);
    // Claimed before the fields are read, so a repeated name is reported ahead of a bad field in
    // the same entry.
    claimName(names, r, "sprite");
    out.addSprite(readSprite(r));
  }
  for (const json& e : group(doc, "sounds", source)) {
    EntryReader r(e, "sound", source);
    claimName(names, r, "sound");
    out.addSound(readSound(r));
  }
  for (const json& e : group(doc, "fonts", source)) {
    EntryReader r(e, "font", source);
    claimName(names, r, "font");
    out.addFont(readFont(r));
  }
}

void loadManifest(const std::string& path, Assets& out) {
  // The path doubles as the source name, so messages start with it.
  parseManifest(readTextFileAs<AssetError>(path, kMaxManifestBytes, "manifest"), path, out);
}

}  // namespace sky

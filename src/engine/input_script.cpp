/*
 * Turns the text of an input script into raw events filed by step number, and writes played events
 * back as text in the same line format. parse() cuts the text into lines, splits them into words
 * and hands these to a LineParser, which checks them and stores events, room or seed in the
 * InputScript, or throws a ScriptError with file and line. feed() then pushes the events of one
 * step into an Input. InputRecorder goes the other way; its head lines must be written before its
 * first event, or parse() refuses the result.
 */
#include "input_script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>

#include "decimal.h"
#include "message_text.h"
#include "text_file.h"

namespace sky {

namespace {

// The shortest text that reads back as the same number.
std::string coordText(double v) {
  // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308, so
  // 32 bytes are enough.
  char buf[32];
  auto [end, err] = std::to_chars(buf, buf + sizeof buf, v);
  return err == std::errc() ? std::string(buf, end) : std::string("0");
}

std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  // Without a '#', find() gives npos and substr() keeps the whole line. Reading with >> splits on
  // runs of white space, so tabs and a carriage return at the end of the line drop out too.
  std::istringstream in(std::string(line.substr(0, line.find('#'))));
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// As a long it prints as 1000000 in messages; std::to_string of the double would give
// 1000000.000000.
constexpr long kCoordinateBound = static_cast<long>(InputScript::kMaxCoordinate);

// Reads the words of one line. There must be at least one word, as isEvent() looks at the first
// without a check, and the file name is held by reference, so it has to outlive the parser.
class LineParser {
 public:
  LineParser(const std::string& file, int line, std::vector<std::string> w)
      : file_(file), line_(line), w_(std::move(w)) {}

  // False for a head line (room, seed), which may only come before the first event.
  bool isEvent() const { return w_[0] != "room" && w_[0] != "seed"; }

  void parseHead(InputScript& script, bool afterEvents) {
    const std::string& what = w_[0];
    if (afterEvents) fail(inQuotes(what) + " belongs at the head of the script, before the first event");
    if (w_.size() != 2) fail(inQuotes(what) + " takes 1 argument, got " + std::to_string(w_.size() - 1));
    if (what == "room") {
      if (script.room()) fail("a second 'room' line");
      script.setRoom(w_[1]);
      return;
    }
    // Tests whether a seed is present, not its value, so an earlier 'seed 0' counts too.
    if (script.seed()) fail("a second 'seed' line");
    constexpr auto kMostSeed = std::numeric_limits<std::uint64_t>::max();
    auto seed = readDecimal<std::uint64_t>(w_[1], 0, kMostSeed);
    if (!seed) fail("bad seed " + inQuotes(w_[1]) + " (" + wholeNumberRange<std::uint64_t>(0, kMostSeed) + ")");
    script.setSeed(*seed);
  }

  // A misspelt head word such as 'rooms' also lands here, and is reported as a bad step number.
  void parseEvent(InputScript& script) {
    auto step = readDecimal<long>(w_[0], 0, InputScript::kMaxStep);
    if (!step)
      fail("bad step number " + inQuotes(w_[0]) + " (" + wholeNumberRange(0L, InputScript::kMaxStep) + ")");
    if (w_.size() < 2) fail("missing event after the step number");
    const std::string& verb = w_[1];
    // A tap or a click lets go one step later, still within the bound.
    if ((verb == "tap" || verb == "click") && *step == InputScript::kMaxStep)
      fail(inQuotes(verb) + " at step " + w_[0] + " would let go past the last step " +
           std::to_string(InputScript::kMaxStep));
    if (verb == "down" || verb == "up" || verb == "tap") {
      arity(3);
      int code = keyCode(w_[2]);
      if (verb == "tap") {
        script.add(*step, {RawKind::KeyDown, code});
        // The release joins the next step's list now: after '5 tap A', a later line '6 down A' is
        // queued behind that release.
        script.add(*step + 1, {RawKind::KeyUp, code});
      } else {
        script.add(*step, {verb == "down" ? RawKind::KeyDown : RawKind::KeyUp, code});
      }
    } else if (verb == "touch") {
      parseTouch(script, *step);
    } else if (verb == "pointer") {
      arity(4);
      script.add(*step, {RawKind::PointerMove, 0, 0, coord(w_[2]), coord(w_[3])});
    } else if (verb == "click") {
      arity(4);
      double x = coord(w_[2]), y = coord(w_[3]);
      // A click is a touch with id 0, put down and lifted at the same point.
      script.add(*step, {RawKind::TouchDown, 0, 0, x, y});
      script.add(*step + 1, {RawKind::TouchUp, 0, 0, x, y});
    } else {
      fail("unknown event " + inQuotes(verb) + " (expected down, up, tap, touch, click or pointer)");
    }
  }

 private:
  void parseTouch(InputScript& script, long step) {
    // The right word count depends on the action, so w_[2] and w_[3] are read before arity() can
    // run and need this check first.
    if (w_.size() < 4) fail("touch needs an id and down, move or up");
    auto id = readDecimal(w_[2], 0, InputScript::kMaxTouchId);
    if (!id) fail("bad touch id " + inQuotes(w_[2]) + " (" + wholeNumberRange(0, InputScript::kMaxTouchId) + ")");
    const std::string& what = w_[3];
    if (what == "up") {
      arity(4);
      script.add(step, {RawKind::TouchUp, 0, *id});
    } else if (what == "down" || what == "move") {
      arity(6);
      script.add(step, {what == "down" ? RawKind::TouchDown : RawKind::TouchMove, 0, *id,
                        coord(w_[4]), coord(w_[5])});
    } else {
      fail("unknown touch action " + inQuotes(what) + " (expected down, move or up)");
    }
  }
  int keyCode(const std::string& name) {
    auto code = key::fromName(name);
    if (!code) fail("unknown key " + inQuotes(name));
    return *code;
  }
  double coord(const std::string& s) {
    double v = 0;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so '12px' is caught by comparing the
    // end. It does read 'inf' and 'nan', hence isfinite(): a NaN would slip past the bound, since
    // comparisons with it are false.
    if (err != std::errc() || end != s.data() + s.size() || !std::isfinite(v) ||
        std::abs(v) > InputScript::kMaxCoordinate)
      fail("bad coordinate " + inQuotes(s) + " (a decimal number from -" + std::to_string(kCoordinateBound) +
           " to " + std::to_string(kCoordinateBound) + ")");
    return v;
  }
  // `n` counts the step and the verb as well, which the message leaves out: arity(4) for 'pointer'
  // asks for 2 arguments. For the key, pointer and click verbs this call is what keeps w_[2] and
  // w_[3] inside the vector.
  void arity(size_t n) {
    if (w_.size() != n)
      fail(inQuotes(w_[1]) + " takes " + std::to_string(n - 2) + " argument(s), got " +
           std::to_string(w_.size() - 2));
  }
  [[noreturn]] void fail(const std::string& what) {
    throw ScriptError(echoed(file_) + ":" + std::to_string(line_) + ": " + what);
  }

  const std::string& file_;
  int line_;
  std::vector<std::string> w_;
};

}  // namespace

InputScript InputScript::parse(const std::string& text, const std::string& file) {
  if (text.size() > kMaxBytes)
    throw ScriptError(echoed(file) + ": the input script is larger than " + byteSize(kMaxBytes));
  InputScript script;
  bool afterEvents = false;
  int lineNo = 0;
  for (std::size_t at = 0; at < text.size();) {
    // With no further newline find() gives npos, which min() turns into the end of the text, so a
    // last line without a newline is still read.
    std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line(text.data() + at, end - at);
    at = end + 1;
    ++lineNo;
    // Measured before the comment is cut off, so a long comment counts too.
    if (line.size() > kMaxLineBytes)
      throw ScriptError(echoed(file) + ":" + std::to_string(lineNo) + ": line longer than " +
                        std::to_string(kMaxLineBytes) + " bytes");
    auto w = words(line);
    if (w.empty()) continue;
    LineParser parser(file, lineNo, std::move(w));
    if (parser.isEvent()) {
      parser.parseEvent(script);
      afterEvents = true;
    } else {
      parser.parseHead(script, afterEvents);
    }
  }
  return script;
}

InputScript InputScript::load(const std::string& path) {
  return parse(readTextFileAs<ScriptError>(path, kMaxBytes, "input script"), path);
}

void InputScript::feed(long step, Input& input) const {
  // Lines may name steps in any order, as the map sorts them; events of one step keep the order
  // they were added in. Nothing is removed, so feeding a step twice queues its events twice.
  auto it = events_.find(step);
  if (it == events_.end()) return;
  for (const RawEvent& e : it->second) input.push(e);
}

size_t InputScript::size() const {
  size_t n = 0;
  for (const auto& [s, v] : events_) n += v.size();
  return n;
}

std::string InputRecorder::headLines(const std::string& room, std::uint64_t seed) {
  return "# recorded by skyduel\nroom " + room + "\nseed " + std::to_string(seed) + "\n";
}

void InputRecorder::head(const std::string& room, std::uint64_t seed) { out_ << headLines(room, seed) << std::flush; }

void InputRecorder::record(long step, const RawEvent& e) { out_ << line(step, e) << std::flush; }

// Taps and clicks come out as separate down and up lines, since they are stored as two events. A
// touch release is written without its position, because the script's 'up' form takes none.
std::string InputRecorder::line(long step, const RawEvent& e) {
  std::ostringstream line;
  line << step << ' ';
  switch (e.kind) {
    case RawKind::KeyDown:
      line << "down " << key::name(e.code);
      break;
    case RawKind::KeyUp:
      line << "up " << key::name(e.code);
      break;
    case RawKind::TouchDown:
      line << "touch " << e.touch << " down " << coordText(e.x) << ' ' << coordText(e.y);
      break;
    case RawKind::TouchMove:
      line << "touch " << e.touch << " move " << coordText(e.x) << ' ' << coordText(e.y);
      break;
    case RawKind::TouchUp:
      line << "touch " << e.touch << " up";
      break;
    case RawKind::PointerMove:
      line << "pointer " << coordText(e.x) << ' ' << coordText(e.y);
      break;
  }
  line << '\n';
  return line.str();
}

}  // namespace sky

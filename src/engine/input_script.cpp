#include "input_script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sky {

namespace {

// The shortest text that reads back as the same number.
std::string coordText(double v) {
  char buf[32];
  auto [end, err] = std::to_chars(buf, buf + sizeof buf, v);
  return err == std::errc() ? std::string(buf, end) : std::string("0");
}

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line.substr(0, line.find('#')));
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

template <class T>
bool number(const std::string& s, T& out) {
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), out);
  return err == std::errc() && end == s.data() + s.size();
}

class LineParser {
 public:
  LineParser(const std::string& file, int line, std::vector<std::string> w)
      : file_(file), line_(line), w_(std::move(w)) {}

  void parseInto(InputScript& script) {
    long step = 0;
    if (!number(w_[0], step) || step < 0) fail("bad step number '" + w_[0] + "'");
    if (w_.size() < 2) fail("missing event after the step number");
    const std::string& verb = w_[1];
    if (verb == "down" || verb == "up" || verb == "tap") {
      arity(3);
      int code = keyCode(w_[2]);
      if (verb == "tap") {
        script.add(step, {RawKind::KeyDown, code});
        script.add(step + 1, {RawKind::KeyUp, code});
      } else {
        script.add(step, {verb == "down" ? RawKind::KeyDown : RawKind::KeyUp, code});
      }
    } else if (verb == "touch") {
      parseTouch(script, step);
    } else if (verb == "pointer") {
      arity(4);
      script.add(step, {RawKind::PointerMove, 0, 0, coord(w_[2]), coord(w_[3])});
    } else if (verb == "click") {
      arity(4);
      double x = coord(w_[2]), y = coord(w_[3]);
      script.add(step, {RawKind::TouchDown, 0, 0, x, y});
      script.add(step + 1, {RawKind::TouchUp, 0, 0, x, y});
    } else {
      fail("unknown event '" + verb + "' (expected down, up, tap, touch, click or pointer)");
    }
  }

 private:
  void parseTouch(InputScript& script, long step) {
    if (w_.size() < 4) fail("touch needs an id and down, move or up");
    int id = 0;
    if (!number(w_[2], id) || id < 0) fail("bad touch id '" + w_[2] + "'");
    const std::string& what = w_[3];
    if (what == "up") {
      arity(4);
      script.add(step, {RawKind::TouchUp, 0, id});
    } else if (what == "down" || what == "move") {
      arity(6);
      script.add(step, {what == "down" ? RawKind::TouchDown : RawKind::TouchMove, 0, id,
                        coord(w_[4]), coord(w_[5])});
    } else {
      fail("unknown touch action '" + what + "' (expected down, move or up)");
    }
  }
  int keyCode(const std::string& name) {
    auto code = key::fromName(name);
    if (!code) fail("unknown key '" + name + "'");
    return *code;
  }
  double coord(const std::string& s) {
    double v = 0;
    if (!number(s, v) || !std::isfinite(v)) fail("bad coordinate '" + s + "'");
    return v;
  }
  void arity(size_t n) {
    if (w_.size() != n)
      fail("'" + w_[1] + "' takes " + std::to_string(n - 2) + " argument(s), got " +
           std::to_string(w_.size() - 2));
  }
  [[noreturn]] void fail(const std::string& what) {
    throw ScriptError(file_ + ":" + std::to_string(line_) + ": " + what);
  }

  const std::string& file_;
  int line_;
  std::vector<std::string> w_;
};

}  // namespace

InputScript InputScript::parse(const std::string& text, const std::string& file) {
  InputScript script;
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    auto w = words(line);
    if (w.empty()) continue;
    LineParser(file, lineNo, std::move(w)).parseInto(script);
  }
  return script;
}

InputScript InputScript::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(path + ": cannot read the input script");
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), path);
}

void InputScript::feed(long step, Input& input) const {
  auto it = events_.find(step);
  if (it == events_.end()) return;
  for (const RawEvent& e : it->second) input.push(e);
}

size_t InputScript::size() const {
  size_t n = 0;
  for (const auto& [s, v] : events_) n += v.size();
  return n;
}

void InputRecorder::record(long step, const RawEvent& e) {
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
  text_ += line.str() + "\n";
}

}  // namespace sky

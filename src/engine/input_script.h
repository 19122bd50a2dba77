#pragma once
// Input scripts: one event per line, "#" starts a comment.
//   STEP down KEY | STEP up KEY | STEP tap KEY        (tap: down at STEP, up at STEP+1)
//   STEP touch ID down X Y | STEP touch ID move X Y | STEP touch ID up
//   STEP click X Y                                    (press at STEP, release at STEP+1)
//   STEP pointer X Y                                  (the mouse moved, no button down)
// KEY is a key name (A D W S F G H J X C V Enter Pause Escape) or a number;
// X Y are HUD pixels. A windowed game can record its input in the same form.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "input.h"

namespace sky {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InputScript {
 public:
  // Throws ScriptError "FILE:LINE: what is wrong".
  static InputScript parse(const std::string& text, const std::string& file);
  static InputScript load(const std::string& path);  // also throws for an unreadable file

  // Queues the events of `step` into the input.
  void feed(long step, Input& input) const;
  long lastStep() const { return events_.empty() ? -1 : events_.rbegin()->first; }
  size_t size() const;

  void add(long step, const RawEvent& e) { events_[step].push_back(e); }
  // Every event by step, in the order of the script.
  const std::map<long, std::vector<RawEvent>>& events() const { return events_; }

 private:
  std::map<long, std::vector<RawEvent>> events_;
};

// Writes raw events of a played game as an input script.
class InputRecorder {
 public:
  void record(long step, const RawEvent& e);
  std::string text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace sky

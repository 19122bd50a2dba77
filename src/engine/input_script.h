#pragma once
// Input scripts: one event per line, "#" starts a comment.
//   STEP down KEY | STEP up KEY | STEP tap KEY        (tap: down at STEP, up at STEP+1)
//   STEP touch ID down X Y | STEP touch ID move X Y | STEP touch ID up
//   STEP click X Y                                    (press at STEP, release at STEP+1)
//   STEP pointer X Y                                  (the mouse moved, no button down)
// KEY is a key name (A D W S F G H J X C V Enter Pause Escape) or a number;
// X Y are HUD pixels. Head lines, before the first event, say where a
// recorded game was played, so that a replay starts it the same way:
//   room NAME                                         (the room it started in)
//   seed N                                            (the seed of its random numbers)
// A windowed game can record its input in the same form.
//
// Every number is bounded (see the limits below) and read in decimal only;
// a script over its size cap or a line over its length cap is refused.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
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
  static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;
  static constexpr std::size_t kMaxLineBytes = 1024;
  static constexpr long kMaxStep = 1'000'000'000;  // over nine years at 30 steps a second
  static constexpr int kMaxTouchId = 1'000'000;
  static constexpr double kMaxCoordinate = 1e6;    // HUD pixels, either sign

  // Throws ScriptError "FILE:LINE: what is wrong" (or "FILE: ..." for the size).
  static InputScript parse(const std::string& text, const std::string& file);
  static InputScript load(const std::string& path);  // also throws for an unreadable file

  // Queues the events of `step` into the input.
  void feed(long step, Input& input) const;
  long lastStep() const { return events_.empty() ? -1 : events_.rbegin()->first; }
  size_t size() const;

  void add(long step, const RawEvent& e) { events_[step].push_back(e); }
  // Every event by step, in the order of the script.
  const std::map<long, std::vector<RawEvent>>& events() const { return events_; }

  // What the head lines say, if the script has them.
  const std::optional<std::string>& room() const { return room_; }
  const std::optional<std::uint64_t>& seed() const { return seed_; }
  void setRoom(std::string room) { room_ = std::move(room); }
  void setSeed(std::uint64_t seed) { seed_ = seed; }

 private:
  std::map<long, std::vector<RawEvent>> events_;
  std::optional<std::string> room_;
  std::optional<std::uint64_t> seed_;
};

// Writes the raw events of a played game as an input script, each line as it
// comes and flushed at once, so that a crash or a kill keeps the input up to then.
class InputRecorder {
 public:
  explicit InputRecorder(std::ostream& out) : out_(out) {}
  // The head lines: the room and seed the game starts with.
  void head(const std::string& room, std::uint64_t seed);
  void record(long step, const RawEvent& e);
  // False once a write has failed.
  bool good() const { return static_cast<bool>(out_); }

  static std::string line(long step, const RawEvent& e);
  static std::string headLines(const std::string& room, std::uint64_t seed);

 private:
  std::ostream& out_;
};

}  // namespace sky

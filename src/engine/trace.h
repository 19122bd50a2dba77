#pragma once
// One JSON line per step: the room, view 1, the instances (optionally only
// some objects) with their built-in fields, timers and game variables, and
// the events of the step.
#include <ostream>
#include <set>
#include <string>

namespace sky {

class World;

class TraceWriter {
 public:
  explicit TraceWriter(std::ostream& out) : out_(out) {}
  // Limit the instances listed to these object names (empty: all).
  void limitTo(std::set<std::string> objects) { only_ = std::move(objects); }
  void write(const World& world, long step);
  static std::string line(const World& world, long step, const std::set<std::string>& only);

 private:
  std::ostream& out_;
  std::set<std::string> only_;
};

}  // namespace sky

#pragma once
// Damage tables: what a fighter's collision handlers do when it touches a
// hitbox, an energy blast, a special or a beam, one row per case, applied in
// one place. Rows are data; a hook carries what a row does beyond the
// common fields.
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/color.h"
#include "engine/object_type.h"

namespace sky {
class Instance;
}

namespace sky::core {

class Fighter;

struct HitContext {
  Fighter& victim;
  Instance& hitter;   // what touched the victim
  Fighter* attacker;  // the fighter on the other side (may be missing)
};

using HitTest = bool (*)(HitContext&);
using HitHook = void (*)(HitContext&);

// What a lethal loss of health does in a row.
enum class Lethal {
  None,
  Banner,  // the result banner is created at once; the row goes on
  Dead,    // the result banner and the dead state instead of the row's state and timers
};

enum class Destroys { Nothing, That, Every };

struct Burst {
  double size = 0;  // 0: none
  Color color = 0;
};

struct TimerSet {
  int index = -1;
  double count = 0;
};

constexpr int kKeepState = -1000;

struct HitRow {
  ObjectId touched = kNoObject;
  HitTest when = nullptr;  // nullptr: always
  HitHook before = nullptr;  // odd rows: runs first, before the health changes
  double health = 0, energy = 0;
  Lethal lethal = Lethal::None;
  HitHook sets = nullptr;         // flags the row sets (thrown, special, clash, ...)
  TimerSet timers[2] = {};
  int state = kKeepState;
  int unlessState = kKeepState;   // the state and timers are skipped while in this state
  const char* sprite = nullptr;
  double frameSpeed = -1;         // -1: unchanged
  double pushAway = 0;            // px away from the attacker
  double shift = 0;               // px along x, whatever side the attacker is on
  std::vector<const char*> stops;
  Burst explosion;
  std::vector<const char*> plays;  // a name twice plays it twice
  Destroys destroys = Destroys::Nothing;
  std::vector<ObjectId> destroyEvery;  // with Destroys::Every; empty means the touched object
  HitHook after = nullptr;         // odd rows: runs last
};

// Changes every row for `touched`: how a stage's own file makes some rows a
// shared builder gives it its own.
void changeRows(std::vector<HitRow>& rows, ObjectId touched, const std::function<void(HitRow&)>& change);

class DamageTable {
 public:
  DamageTable(std::initializer_list<HitRow> rows) : rows_(rows) {}
  explicit DamageTable(std::vector<HitRow> rows) : rows_(std::move(rows)) {}
  // Applies the first row for the touched object whose condition holds.
  // Returns false when no row matches.
  bool apply(HitContext& ctx) const;
  const std::vector<HitRow>& rows() const { return rows_; }
  // The objects its rows are for, each once, in the order of the rows: the
  // collision partners of the fighter it belongs to.
  std::vector<ObjectId> touched() const;

 private:
  std::vector<HitRow> rows_;
};

}  // namespace sky::core

#pragma once
// Charge columns: a charging fighter shown with a column instead of a cloud.
// The leader rises 30 px per step and leaves a follower at its position
// every step; leader and followers keep the fighter's x and remove
// themselves in the first step they find the charge ended. The stage whose
// fighters steer columns registers them with their definitions.
#include "engine/world.h"

namespace sky::core {

class Fighter;

struct ChargeColumnDef {
  ObjectId fighter = kNoObject;
  bool (*charging)(const Fighter&) = nullptr;  // false once the charge has ended
  ObjectId follower = kNoObject;               // the leader's trail
};

// A fighter charges while it says so (a player form: while its `charge` is set).
bool formCharging(const Fighter& f);

class ColumnPart : public Instance {
 public:
  explicit ColumnPart(const ChargeColumnDef& def) : def_(def) {}
  void onStep() override;
  const ChargeColumnDef& def() const { return def_; }

  static constexpr int kDepth = 1;  // behind the fighters

 protected:
  // Removes the part when the charge has ended, else keeps it on the fighter's x.
  void followFighter();
  const ChargeColumnDef& def_;
};

class ColumnLeader : public ColumnPart {
 public:
  using ColumnPart::ColumnPart;
  static constexpr double kRise = 30;
  void onCreate() override { vspeed = -kRise; }
  void onStep() override;
};

}  // namespace sky::core

#pragma once
// Charge columns: stage 11 shows a charging fighter with a column instead of
// a cloud. The leader rises 30 px per step and leaves a follower at its
// position every step; leader and followers keep the fighter's x and remove
// themselves in the first step they find the charge ended.
#include "core_objects.h"
#include "engine/world.h"

namespace sky::core {

class Fighter;

// Stage 11's fighters, which steer the columns; their registrations must use
// these indices.
constexpr ObjectId kObjDakroQE = 210;  // the player form
constexpr ObjectId kObjTyrra = 1101;   // the opponent
constexpr int kTyrraChargeState = 10;

struct ChargeColumnDef {
  ObjectId fighter = kNoObject;
  bool (*charging)(const Fighter&) = nullptr;  // false once the charge has ended
  ObjectId follower = kNoObject;               // the leader's trail
};

// A player form charges while its `charge` is set.
bool formCharging(const Fighter& f);
// Stage 11's opponent charges while it stays in its Charge state.
bool tyrraCharging(const Fighter& f);

extern const ChargeColumnDef kDakroQEColumn;
extern const ChargeColumnDef kTyrraColumn;

class ColumnPart : public Instance {
 public:
  explicit ColumnPart(const ChargeColumnDef& def) : def_(def) {}
  void onStep() override;
  const ChargeColumnDef& def() const { return def_; }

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

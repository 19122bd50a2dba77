// objTyrra2: a second object of stage 11's opponent that no object creates
// or names and no room holds. Placed in a room, it plays objTyrra's entrance
// while in state 0 and runs no script in any other state: the start banner
// leaves it alone, and nothing ever puts it into a fighting state. Its hits
// are objTyrra's, but for the player's blow, which only shows its first hurt
// pose on the form's first punch and stuns it, and for the form's specials
// and beams, which fly on through it (hitting it each step they touch) and
// end its owner's beam flying the other way. Its health is read by no one.
#include "asset_names.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage11_cast.h"

namespace sky::stage11 {

using namespace core;
namespace a = sky::asset;

namespace {

constexpr double kBlastDamage = 1;
constexpr double kBlowStun = 5.3;

// objTyrra's definition under its own object (kTyrra is constant-initialised,
// so this copy may read it at start-up).
const OpponentDef kTyrra2 = [] {
  OpponentDef d = kTyrra;
  d.self = kObjTyrra2;
  return d;
}();
constexpr Cast kTyrra2Cast{kDakroQE, kTyrra2};

void showsFirstPunchHurt(HitContext& c) {
  if (c.attacker && c.attacker->shows(a::DakroQeCombo1Attack1)) c.victim.show(a::sTyrraDamage1);
}

std::vector<HitRow> tyrra2Rows() {
  std::vector<HitRow> rows = opponentRows({.cast = kTyrra2Cast, .blastDamage = kBlastDamage});
  changeRows(rows, kObjHitbox, [](HitRow& r) {
    r = HitRow{.touched = kObjHitbox, .timers = {{opponent_timer::kRecover, kBlowStun}},
               .state = kTyrra2.states.damage1, .plays = {a::sPunch}, .after = showsFirstPunchHurt};
  });
  return rows;
}

const DamageTable kTyrra2Hits(tyrra2Rows());

class Tyrra2 : public Opponent {
 public:
  Tyrra2() : Opponent(kTyrra2Cast, kTyrra2Hits) {}

 protected:
  void runState() override {
    if (state == def().states.entrance) entranceState();
  }
};

}  // namespace

SKY_OBJECT(Tyrra2, {.name = "objTyrra2", .index = kObjTyrra2, .sprite = a::sTyrraEntrance, .mask = a::sTyrraMove});

}  // namespace sky::stage11

// Stage 16's opponent, objObrax2: stage 12's opponent again, now with one
// target and the first stage's state numbers (no state 1), against
// objDakroVaun. It fires stage 12's energy blast and a beam of its own that
// starts 170 px ahead of it and 4 px above its centre, which stage 17's
// opponent fires again. Its entrance loops from frame 9 at a sixth of a
// frame a step; it chases at 15 px a step, strikes within 25 px, volleys
// only up to 1200 px and teleports beyond, keeps its sprite and frame speed
// as it teleports, is thrown back 40 px a step (probing 15 px behind it when
// thrown left, 5 px when thrown right) and shows one pose for the whole beam
// charge. A clash creeps 1.2 px a step. A blow of the form stuns it for 64
// steps (the third kick throws it back for 30), and every blow also sends it
// back to Move 40 steps after the last one. Its hurt states never end the
// fight by themselves (the form's step sends it to Week), and it falls
// keeping its sideways speed.
//
// Its strike is armed anywhere under 25 px, but its blows only go on within
// the chain's 7 px, and a first blow whose sprite already shows (a chain
// that broke off after it) makes no hitbox: struck where it stood, a form
// 7 to 25 px away was never hit again, and the two stood there for good.
// So a strike that begins beyond the chain's reach flies in first, and its
// first blow is thrown once the form is within reach.
#include "asset_names.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage16_cast.h"
#include "stages/stage12/stage12_objects.h"

namespace sky::stage16 {

using namespace core;
namespace a = sky::asset;

constexpr int kNoIdleState = -1;
constexpr int kEntranceLoopFrame = 9;
constexpr double kEntrancePace = 1.0 / 6;
constexpr double kChaseSpeed = 15;  // on its row and toward the form alike
constexpr double kBlowRange = 25;
constexpr double kTeleportRange = 1200;  // beyond it the teleport wins over the volley
constexpr double kBeamFull = 100;        // its one charge pose lasts until the beam fires
constexpr double kBeamAhead = 170, kBeamY = -4;
constexpr double kClashCreep = 1.2;
constexpr double kKnockback = 40;
constexpr double kKnockbackProbe = 15, kRightwardProbe = 5;
constexpr double kBlowStun = 64, kThrowStun = 30;

constexpr OpponentDef kObrax2 = {
    .self = kObjObrax2,
    .states = {.idle = kNoIdleState},
    .sprites = {.right = a::sprObraxMove,
                .combo = {a::sprObraxCombo1, a::sprObraxCombo2, a::sprObraxCombo3, a::sprObraxCombo4},
                .damage = {a::sprObraxDamage1, a::sprObraxDamage2, a::sprObraxDamage3, a::sprObraxDamage3,
                           a::sprObraxDamage5},
                .ki = a::sprObraxKi1,
                .charge = a::sprObraxCharge,
                .special = a::sprObraxSpecial1,
                .special1 = a::sprObraxSpecial1,
                .fire = a::sprObraxSpecial2,
                .teleport = nullptr},
    .blast = stage12::kObjObraxBullet,
    .beam = {kObjObrax2Special1, kObjObrax2Special2},
    .entrance = Entrance::loopsBackTo(kEntranceLoopFrame).at(kEntrancePace),
    .chaseSpeed = kChaseSpeed,
    .homingSpeed = kChaseSpeed,
    .blowRange = kBlowRange,
    .teleportRange = kTeleportRange,
    .beamLowSprite = kBeamFull,
    .beamFull = kBeamFull,
    .beamRightX = kBeamAhead,
    .beamLeftX = -kBeamAhead,
    .beamY = kBeamY,
    .clashCreep = kClashCreep,
    .knockback = kKnockback,
    .knockbackProbe = kKnockbackProbe,
    .rightwardProbe = kRightwardProbe,
    .blowStun = kBlowStun,
    .throwStun = kThrowStun,
    .lethalStun = LethalStun::Waits,
    .lethalThrow = LethalStun::Waits,
    .teleportPace = TeleportPace::KeepsFrameSpeed,
};

namespace {

constexpr double kBlastDamage = 1;
constexpr int kMoveAgainTimer = 8;
constexpr double kMoveAgainSteps = 40;  // after a blow of the form

// A blast flying either way shows stage 12's hurt poses, and a blow of the
// form arms countdown timer 8 beside the blow table's own timer.
std::vector<HitRow> obrax2Rows() {
  std::vector<HitRow> rows = opponentRows({.cast = kCast,
                                           .beamTrails = {kObjObraxAura1, kObjObraxAura2},
                                           .blastDamage = kBlastDamage,
                                           .leftBlastSprite = a::sObraxDamage4});
  changeRows(rows, kDakroVaun.blasts.right, [](HitRow& r) { r.sprite = a::sObraxDamage3; });
  changeRows(rows, kObjHitbox, [](HitRow& r) { r.timers[0] = {kMoveAgainTimer, kMoveAgainSteps}; });
  return rows;
}

const DamageTable kObrax2Hits(obrax2Rows());

class Obrax2 : public Opponent {
 public:
  Obrax2() : Opponent(kCast, kObrax2Hits) {}

  // Countdown timer 8 puts it back in Move, whatever it does by then. A
  // strike that begins out of reach shows its flight, not its first blow.
  void onTimer(int index) override {
    if (index == kMoveAgainTimer) {
      state = def().states.move;
      return;
    }
    Opponent::onTimer(index);
    if (index == opponent_timer::kFirstBlow && outOfReach()) show(def().sprites.right);
  }

 protected:
  // Until its first blow is thrown it flies at a form beyond the chain's
  // reach, and goes back to Move should the form get out of the strike's band.
  void comboState(int blow) override {
    Fighter* t = target();
    if (blow > 0 || !t || shows(def().sprites.combo[0]) || !outOfReach()) {
      Opponent::comboState(blow);
      return;
    }
    if (!lt(gapTo(*t), def().blowRange)) {
      state = def().states.move;
      return;
    }
    chase(*t);
    faceTowards(*t);
  }

 private:
  bool outOfReach() const { return gt(gapToTarget(), def().comboRange); }
};

}  // namespace

SKY_OBJECT(Obrax2, {.name = "objObrax2", .index = kObjObrax2, .sprite = a::sprObrax2Entrance,
                    .mask = a::sprObraxMove});

}  // namespace sky::stage16

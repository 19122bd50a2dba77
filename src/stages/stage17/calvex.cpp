// Stage 17's ally, objCalvex: stage 12's ally beside objDakroBase. Its
// entrance holds its last frame at a sixth of a frame per step. While the
// form's special is 1 it stands 45 px behind the form on the form's row,
// still. Its punches run at 4/15 of a frame per step, show its combo at any
// distance and give way to Move as soon as the form's special is 1; they
// land as the combo passes frames 2 and 6, two a pass from any frame. The
// opponent's beam flies through it, hitting it in every step of overlap,
// and each such hit ends the form's special flying against that beam (with
// its trail). A special locked with that beam in a clash ends the clash and
// the hold with it, as a beam hit on the form does, so the form is free
// again; one still flying free leaves the form in its fire pose, rooted
// until its next release.
#include "asset_names.h"
#include "core/ally.h"
#include "core/ally_hits.h"
#include "core/fight_rules.h"
#include "core/player_form.h"
#include "engine/object_type.h"
#include "stage17_cast.h"

namespace sky::stage17 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 491;
constexpr double kEntranceFrameSpeed = 1.0 / 6;
constexpr double kEscortGap = 45;
constexpr double kAttackFrameSpeed = 4.0 / 15;
// Its punches land as the combo passes frames 2 and 6: two a pass, whatever
// frame the pass starts from. (At 4/15 of a frame per step a frame summed
// from 0 is whole only every fourth frame, on 4 and 8 of the hit frames
// 2, 4, 6 and 8, and from most other starts on odd frames or none.) A fight
// never starts the combo from 0 but from what the chase (two frames) or a
// hit leaves, and the opponent seldom stays in reach for long: on frame 2
// the first punch comes at most 7.5 steps in.
constexpr int kHitFrames[] = {2, 6};

constexpr AllyDef kCalvex = {
    .self = kObjCalvex,
    .states = {kEntranceState},
    .sprites = {.chase = a::sprCalvexRight,
                .guard = a::sprCalvexSpecial,
                .combo = a::sprCalvexCombo,
                .damage = {a::sprCalvexDamage1, a::sprCalvexDamage2, a::sprCalvexDamage3, a::sprCalvexDamage4}},
    .entrance = Entrance::holds().at(kEntranceFrameSpeed),
    .hitFrames = kHitFrames,
    .escortGap = kEscortGap,
};

namespace {

// An opponent beam striking the ally ends the form's `Special` flying
// against it; when that special is locked with the beam, the form's clash
// and hold end with it.
template <ObjectId Special>
void endFormSpecial(HitContext& c) {
  World& w = c.victim.world();
  auto* form = static_cast<PlayerForm*>(w.first(kCast.form.self));
  if (form && form->clash && w.exists(Special)) form->struckByBeam();
}

DamageTable calvexHits() {
  std::vector<HitRow> rows = allyRows({.cast = kCast});
  const ObjectPair& theirs = kCast.opponent.beam;
  changeRows(rows, theirs.left, [](HitRow& r) {
    r.before = endFormSpecial<kObjDakroBaseSpecial1>;
    r.destroys = Destroys::Every;
    r.destroyEvery = {kObjDakroBaseSpecial1, kObjDakroBaseSpecialAura1};
  });
  changeRows(rows, theirs.right, [](HitRow& r) {
    r.before = endFormSpecial<kObjDakroBaseSpecial2>;
    r.destroys = Destroys::Every;
    r.destroyEvery = {kObjDakroBaseSpecial2, kObjDakroBaseSpecialAura2};
  });
  return DamageTable(std::move(rows));
}

const DamageTable kCalvexHits = calvexHits();

class Calvex : public Ally {
 public:
  Calvex() : Ally(kCast, kCalvexHits) {}

 protected:
  // It also takes the form's y and stops, each time it moves to its spot.
  void escort(const PlayerForm& form) override {
    const double before = x;
    Ally::escort(form);
    if (eq(x, before)) return;
    y = form.y;
    hspeed = vspeed = 0;
  }

  // Its combo shows whatever the distance; it punches while in reach and
  // leaves for Move out of reach or once the form's special is 1.
  void attackState() override {
    hspeed = vspeed = 0;
    frameSpeed = kAttackFrameSpeed;
    show(def().sprites.combo);
    Fighter* o = opponent();
    if (o) {
      faceTowards(*o);
      if (lt(gapBetween(*this, *o), def().blowRange)) punchOnHitFrames();
      else enter(AllyState::Move);
    }
    PlayerForm* p = player();
    if (p && p->special) enter(AllyState::Move);
  }
};

}  // namespace

SKY_OBJECT(Calvex, {.name = "objCalvex", .index = kObjCalvex, .sprite = a::sprCalvexEntrance,
                    .mask = a::sprCalvexRight});

}  // namespace sky::stage17

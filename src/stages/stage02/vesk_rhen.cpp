// Stage 2's opponent, objVeskRhen: the first stage's opponent with an
// entrance that repeats whole, a slower chase, a thrown-back wall probe
// measured from the player form, a stun that never ends the fight by itself,
// a teleport that keeps its sprite and frame speed, lighter blast hits, and
// the HUD bars of its own.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage02_cast.h"

namespace sky::stage02 {

using namespace core;
namespace a = sky::asset;

constexpr double kChaseSpeed = 15;
constexpr double kBlastDamage = 1;

constexpr OpponentDef kVeskRhen = {
    .self = kObjVeskRhen,
    .sprites = {.right = a::sveskMove,
                .combo = {a::sVeskRhenCombo1, a::sVeskRhenCombo2, a::sVeskRhenCombo3, a::sVeskRhenCombo4},
                .damage = {a::sveskDamage1, a::veskDamage2, a::veskDamage3, a::veskDamage4, a::veskDamage5},
                .ki = a::sveskKi,
                .charge = a::sveskCharge,
                .special = a::veskSpecial4,
                .special1 = a::veskSpecial7,
                .fire = a::veskSpecial5,
                .teleport = nullptr},
    .blast = kObjVeskBullet,
    .beam = {kObjVeskRhenQoru, kObjVeskRhenQoru2},
    .entrance = Entrance::repeats(),
    .chaseSpeed = kChaseSpeed,
    .lethalStun = LethalStun::Waits,
    .teleportPace = TeleportPace::KeepsFrameSpeed,
};

namespace {

const DamageTable kVeskRhenHits = opponentHits({.cast = kCast,
                                                .beamTrails = {kObjVeskRhenAura1, kObjVeskRhenAura2},
                                                .blastDamage = kBlastDamage});

class VeskRhen : public Opponent {
 public:
  VeskRhen() : Opponent(kCast, kVeskRhenHits) {}
  void onDrawHud() override { drawBars(hud_bars::kOpponentLeft, hud_bars::kOpponentRight); }

 protected:
  double knockbackProbeOrigin(const Fighter& from) const override { return from.x; }
};

}  // namespace

SKY_OBJECT(VeskRhen, {.name = "objVeskRhen", .index = kObjVeskRhen, .sprite = a::veskRhenEntrance,
                      .mask = a::sveskMove});

}  // namespace sky::stage02

// Stage 3's opponent, objMordu: the first stage's opponent with an entrance
// that only turns to face the player form, a slower chase, a short wall
// probe when thrown back, one beam pose throughout, a teleport that keeps
// its sprite and the arena clamp taken before its state script.
#include "asset_names.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "dakro_dov_sprites.h"
#include "stage03_objects.h"

namespace sky::stage03 {

using namespace core;
namespace a = sky::asset;

namespace {

constexpr OpponentStates kMorduStates = {.entrance = 1};
constexpr double kChaseSpeed = 15;
constexpr double kKnockbackProbe = 5;
constexpr double kBlastDamage = 1;
// The sprite it stands with until the start banner ends, and its speed then.
constexpr double kStandFrameSpeed = 0.2;

constexpr OpponentSprites kMorduSprites = {
    .right = a::morduRight,
    .combo = {a::sMorduCombo1, a::sMorduCombo2, a::sMorduCombo3, a::sMorduCombo4},
    .damage = {a::sMorduDamage1, a::sMorduDamage2, a::sMorduDamage3, a::sMorduDamage3, a::sMorduDamage4},
    .ki = a::sMorduKi,
    .charge = a::smorduCharge,
    .special = a::sMorduSpecial,
    .special1 = a::sMorduSpecial,
    .fire = a::sMorduSpecial,
    .teleport = nullptr,
};

const OpponentDef kMordu = {
    .self = kObjMordu,
    .player = {.object = kObjDakroDov,
               .specials = {kObjDakroDovSpecial1, kObjDakroDovSpecial2},
               .beams = {kObjDakroDovQoru1, kObjDakroDovQoru2}},
    .states = kMorduStates,
    .sprites = kMorduSprites,
    .blast = kObjMorduBullet,
    .beam = {kObjMorduSpecial1, kObjMorduSpecial2},
    .blows = patternBlows(kDakroDovSprites, kMorduSprites, kMorduStates),
    .entranceAnimates = false,
    .clampBeforeScript = true,
    .chaseSpeed = kChaseSpeed,
    .knockbackProbe = kKnockbackProbe,
};

const DamageTable kMorduHits = opponentHits(
    {.opponent = kMordu,
     .playerBlasts = {kObjDakroDovBullet1, kObjDakroDovBullet2},
     .blastDamage = kBlastDamage});

class Mordu : public Opponent {
 public:
  Mordu() : Opponent(kMordu, kMorduHits) {}
  void onCreate() override {
    Opponent::onCreate();
    frameSpeed = kStandFrameSpeed;
  }
};

}  // namespace

SKY_OBJECT(Mordu, {.name = "objMordu", .index = kObjMordu, .sprite = a::smorduCharge,
                   .mask = a::morduRight,
                   .collides = {"objDakroDovQoru1", "objDakroDovQoru2", "objDakroDovSpecial1",
                                "objDakroDovSpecial2", "objDakroDovBullet1", "objDakroDovBullet2",
                                "objHitbox", "objPared"}});

}  // namespace sky::stage03

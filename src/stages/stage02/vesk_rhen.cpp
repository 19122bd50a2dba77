// Stage 2's opponent, objVeskRhen.
#include "asset_names.h"
#include "core/defined.h"
#include "core/hit_rules.h"
#include "core/opponent.h"
#include "stage02_objects.h"

namespace sky::stage02 {

using namespace core;
namespace a = sky::asset;

namespace {

constexpr double kChaseSpeed = 15;
constexpr int kNoEntranceJump = -1;  // the whole entrance animation repeats
constexpr int kThrownBack = 7, kStunned = 8, kBeamFire = 13, kMove = 2;
constexpr double kBeamDamage = -25, kSpecialDamage = -18, kBlastDamage = -1;
constexpr double kBlastShift = 1.5;
constexpr int kBeamStun = 30;
constexpr double kBlastStun = 5.3;

const OpponentDef kVeskRhen = {
    .self = kObjVeskRhen,
    .player = {.object = kObjImrelLyr,
               .specials = {kObjBang, kObjBang2},
               .beams = {kObjImrelGun1, kObjImrelGun2}},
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
    .blows = {{a::imrelLyrCombo1Ataque1, a::sveskDamage1, kStunned, 32},
              {a::imrelLyrCombo2Ataque1, a::sveskDamage1, kStunned, 32},
              {a::imrelLyrCombo1Ataque2, a::veskDamage2, kStunned, 32},
              {a::imrelLyrCombo2Ataque2, a::veskDamage2, kStunned, 32},
              {a::imrelLyrCombo1Ataque3, a::veskDamage3, kStunned, 32},
              {a::imrelLyrCombo1Ataque4, nullptr, kStunned, 32},
              {a::imrelLyrCombo2Ataque3, nullptr, kThrownBack, 15},
              {nullptr, nullptr, kStunned, 32}},
    .entranceLoopFrame = kNoEntranceJump,
    .chaseSpeed = kChaseSpeed,
    .knockbackProbeFromPlayer = true,
    .stunArmsAdvert = 0,
    .stunFalls = false,
    .teleportAnimates = false,
    .drawsOwnBars = true,
};

const std::vector<const char*> kHitStops = {a::soundClash, a::soundVeskAura, a::soundVeskQoru,
                                            a::soundVeskQoruCharge};
const core::Burst kBeamBurst{15, kCyan};
const core::Burst kSpark{0.6, kYellow};

// A special or beam throws it back and takes away its own beam that flies
// toward the one that struck, trail and all.
const DamageTable kVeskRhenHits = {
    HitRow{.touched = kObjImrelGun1, .health = kBeamDamage, .timers = {{2, kBeamStun}}, .state = kThrownBack,
     .stops = kHitStops, .explosion = kBeamBurst, .plays = {a::soundQoruExplotion},
     .destroys = Destroys::Every, .destroyEvery = {kObjVeskRhenAura2, kObjVeskRhenQoru2}},
    HitRow{.touched = kObjImrelGun2, .health = kBeamDamage, .timers = {{2, kBeamStun}}, .state = kThrownBack,
     .stops = kHitStops, .explosion = kBeamBurst, .plays = {a::soundQoruExplotion},
     .destroys = Destroys::Every, .destroyEvery = {kObjVeskRhenAura1, kObjVeskRhenQoru}},
    HitRow{.touched = kObjBang, .health = kSpecialDamage, .timers = {{2, kBeamStun}}, .state = kThrownBack,
     .stops = kHitStops, .explosion = kBeamBurst, .plays = {a::soundQoruExplotion},
     .destroys = Destroys::Every, .destroyEvery = {kObjVeskRhenAura2, kObjVeskRhenQoru2}},
    HitRow{.touched = kObjBang2, .health = kSpecialDamage, .timers = {{2, kBeamStun}}, .state = kThrownBack,
     .stops = kHitStops, .explosion = kBeamBurst, .plays = {a::soundQoruExplotion},
     .destroys = Destroys::Every, .destroyEvery = {kObjVeskRhenAura1, kObjVeskRhenQoru}},
    HitRow{.touched = kObjImrelBullet1, .health = kBlastDamage, .timers = {{2, kBlastStun}}, .state = kStunned,
     .unlessState = kBeamFire, .sprite = a::veskDamage3, .shift = kBlastShift, .stops = kHitStops,
     .explosion = kSpark, .plays = {a::soundKiExplotion}, .destroys = Destroys::That},
    HitRow{.touched = kObjImrelBullet2, .health = kBlastDamage, .timers = {{2, kBlastStun}}, .state = kStunned,
     .unlessState = kBeamFire, .sprite = a::veskDamage3, .shift = -kBlastShift, .stops = kHitStops,
     .explosion = kSpark, .plays = {a::soundKiExplotion}, .destroys = Destroys::That},
    HitRow{.touched = kObjHitbox, .health = -0.2, .energy = 0.1,
     .stops = {a::soundVeskAura, a::soundVeskQoru, a::soundVeskQoruCharge}, .plays = {a::sPunch},
     .destroys = Destroys::Every, .after = landBlow},
    HitRow{.touched = kObjPared, .state = kMove},
};

using VeskRhen = Defined<Opponent, kVeskRhen, kVeskRhenHits>;

}  // namespace

SKY_OBJECT(VeskRhen, {.name = "objVeskRhen", .index = kObjVeskRhen, .sprite = a::veskRhenEntrance,
                      .mask = a::sveskMove,
                      .collides = {"objImrelGun1", "objImrelGun2", "objBang", "objBang2", "objImrelBullet1",
                                   "objImrelBullet2", "objHitbox", "objPared"}});

}  // namespace sky::stage02

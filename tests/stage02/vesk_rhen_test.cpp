// objVeskRhen: where it differs from stage 1's opponent, and its hit handlers.
#include <cmath>

#include "stage02_support.h"

namespace stage02test {
namespace {

using VeskRhenOpponent = StageTwo;

// The 300 energy is what the volley test below counts down from.
TEST_F(VeskRhenOpponent, IsCreatedInItsEntranceWith300Energy) {
  sky::core::Opponent& o = opponent();
  EXPECT_EQ(o.state, op::kEntrance);
  EXPECT_DOUBLE_EQ(o.vida, 100);
  EXPECT_DOUBLE_EQ(o.maxPower, 300);
  EXPECT_DOUBLE_EQ(o.specialPower, 0);
  EXPECT_EQ(o.b, 1);
  EXPECT_EQ(sprite(o), "veskRhenEntrance");
}

TEST_F(VeskRhenOpponent, TheWholeEntranceAnimationRepeatsFacingThePlayerForm) {
  sky::core::Opponent& o = opponent();
  bool wrapped = false;
  // Stops after 98 steps, one short of the step in which the banner ends the entrance. At 0.4
  // frames a step that is 39.2 frames of advance, enough to pass the end of the animation at least
  // once.
  for (int i = 0; i < kBannerSteps - 1; ++i) {
    double before = o.frame;
    h.step();
    // A frame lower than the one before means the animation wrapped. The overshoot is less than
    // one step's 0.4, so a wrap to the first frame lands below 1.
    if (o.frame < before) {
      wrapped = true;
      EXPECT_LT(o.frame, 1) << "step " << i + 1;  // back to its first frame, not to frame 22
    }
    EXPECT_DOUBLE_EQ(o.frameSpeed, 0.4);
    EXPECT_DOUBLE_EQ(o.xscale, -1);  // the player form stands to its left
  }
  EXPECT_TRUE(wrapped);
}

TEST_F(VeskRhenOpponent, OnThePlayersRowItClosesIn15PxPerStep) {
  standOff(300);
  // Set after standOff, which leaves the opponent in Idle, so the single step below is the first
  // of Move.
  opponent().state = op::kMove;
  h.step();
  EXPECT_DOUBLE_EQ(opponent().hspeed, -15);
  EXPECT_DOUBLE_EQ(opponent().vspeed, 0);
  EXPECT_EQ(sprite(opponent()), "sveskMove");
}

// A single pixel of height difference is enough to leave the straight approach at 15 and take the
// slower one. The speed is now split over both axes, so its length is compared, with a tolerance
// for rounding.
TEST_F(VeskRhenOpponent, OnePxOffTheRowItHomesIn14PxPerStep) {
  for (double dy : {-1.0, 1.0}) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    o.x = p.x + 300;
    o.y = p.y + dy;
    o.state = op::kMove;
    g.step();
    EXPECT_NEAR(std::hypot(o.hspeed, o.vspeed), 14, 1e-9) << dy;
    EXPECT_LT(o.hspeed, 0) << dy;
  }
}

// One placement of the two fighters and the move it should give; a dx of 0 means the wall stopped
// the throw.
struct ThrowCase {
  double playerX, opponentX;
  double dx;  // the opponent's move in one step of state 7
  const char* label;
};

// The wall is probed 20 px from the player form's x, not from the opponent's.
TEST_F(VeskRhenOpponent, TheThrowBackIsSkippedWhenAWallCoversThePoint20PxFromThePlayerForm) {
  // The probe lies on the side of the form that faces the opponent. With the form at 3970 and the
  // opponent at 3000 it is at 3950, in the wall, so nothing moves. In the last row it is at 2980,
  // which is free, so the opponent goes from 100 to 80 although it is near a wall itself.
  const ThrowCase cases[] = {
      {3970, 3000, 0, "player right, wall at its x - 20"},
      {30, 1000, 0, "player left, wall at its x + 20"},
      {2000, 1000, -20, "player right, no wall near it"},
      {1000, 2000, 20, "player left, no wall near it"},
      {3000, 100, -20, "opponent near a wall, the player far from one"},
  };
  for (const ThrowCase& c : cases) {
    // A new game for each row, so no state, timer or position carries over from the row before.
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    p.x = c.playerX;
    o.x = c.opponentX;
    o.y = p.y;
    o.state = op::kDamage;
    g.step();
    EXPECT_DOUBLE_EQ(o.x - c.opponentX, c.dx) << c.label;
    EXPECT_EQ(g.spriteName(o), "veskDamage4") << c.label;
    EXPECT_DOUBLE_EQ(o.xscale, c.playerX > c.opponentX ? 1 : -1) << c.label;
  }
}

TEST_F(VeskRhenOpponent, TheThrowBackEntersWeekWhenItsHealthHasRunOut) {
  standOff(400);
  h.first("objImrelLyr")->destroy();  // so only its own test can end it
  // One step with the opponent idle separates the removal of the form from the state under test.
  h.step();
  opponent().state = op::kDamage;
  opponent().vida = 0;
  h.step();
  EXPECT_EQ(opponent().state, op::kWeek);
}

// Same set-up as the throw-back test above, but state 8 leaves zero health alone even over five
// steps. Ending the fight from here is up to the player form, as the next test shows.
TEST_F(VeskRhenOpponent, TheStunHasNoDeathTestOfItsOwn) {
  standOff(400);
  h.first("objImrelLyr")->destroy();
  h.step();
  opponent().state = op::kDamage1;
  opponent().vida = 0;
  h.step(5);
  EXPECT_EQ(opponent().state, op::kDamage1);
}

TEST_F(VeskRhenOpponent, AStunnedOpponentAtZeroHealthFallsThroughThePlayerFormAndArmsNoAdvertTimer) {
  standOff(400);
  opponent().state = op::kDamage1;
  opponent().vida = 0;
  // With the form present one step is enough to go from the stun to Week. The banner's y of 320 is
  // that of a win; a loss uses 310.
  h.step();
  EXPECT_EQ(opponent().state, op::kWeek);
  EXPECT_EQ(player().timer(0), -1);
  sky::Instance* end = h.first("objEnd2");
  ASSERT_NE(end, nullptr);
  EXPECT_DOUBLE_EQ(end->x, 640);
  EXPECT_DOUBLE_EQ(end->y, 320);
  EXPECT_EQ(sprite(*end), "sWin");
}

TEST_F(VeskRhenOpponent, TheStunDrifts02PxAwayFromThePlayerForm) {
  standOff(400);
  double x = opponent().x;
  opponent().state = op::kDamage1;
  h.step();
  // The form stands to the left, so away from it means a growing x, while xscale -1 keeps the
  // opponent facing it.
  EXPECT_NEAR(opponent().x - x, 0.2, 1e-9);
  EXPECT_DOUBLE_EQ(opponent().xscale, -1);
}

TEST_F(VeskRhenOpponent, TheTeleportKeepsItsSpriteAndFrameSpeed) {
  // The gap of 2000 px is far more than the 50 px at the end, so the jump cannot be mistaken for
  // ordinary movement.
  standOff(2000);
  sky::core::Opponent& o = opponent();
  o.show("veskDamage3");
  // A frame speed set only here, and exact in binary, so any write by the teleport would show up
  // in the comparison.
  o.frameSpeed = 0.125;
  o.state = op::kTeleport;
  h.clearEvents();
  h.step();
  EXPECT_EQ(sprite(o), "veskDamage3");
  EXPECT_DOUBLE_EQ(o.frameSpeed, 0.125);
  EXPECT_EQ(o.state, op::kMove);
  EXPECT_DOUBLE_EQ(o.y, player().y);
  // The distance is compared without its sign because the opponent may land on either side of the
  // form.
  EXPECT_DOUBLE_EQ(std::abs(o.x - player().x), 50);
  EXPECT_TRUE(h.sawEvent("play soundTeleport2"));
}

TEST_F(VeskRhenOpponent, TheBeamChargeShowsSpecial4ThenSpecial7AndFollowsThePlayersHeight) {
  standOff(600);
  sky::core::Opponent& o = opponent();
  o.state = op::kSpecial;
  h.step();
  EXPECT_EQ(sprite(o), "veskSpecial4");
  // Moved between two steps of the charge, so matching heights afterwards prove that the opponent
  // follows during the charge and not just at its start.
  player().y += 40;
  o.specialPower = 30;  // 32 after this step
  h.step();
  EXPECT_EQ(sprite(o), "veskSpecial7");
  EXPECT_DOUBLE_EQ(o.y, player().y);
  // The charge grows by 2 a step, so 98 becomes 100 here and the opponent goes on to fire.
  o.specialPower = 98;
  h.step();
  EXPECT_EQ(o.state, op::kSpecial1);
}

TEST_F(VeskRhenOpponent, TheBeamFireSendsVeskRhenQoru2LeftMirroredFromXPlus10) {
  standOff(600);
  sky::core::Opponent& o = opponent();
  o.state = op::kSpecial1;
  o.specialPower = 80;
  // Read before the step, since the beam's place is measured from where the opponent stood when it
  // fired.
  double x = o.x;
  h.step();
  sky::Instance* beam = h.first("objVeskRhenQoru2");
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(h.count("objVeskRhenQoru"), 0);
  EXPECT_DOUBLE_EQ(beam->hspeed, -35);
  EXPECT_DOUBLE_EQ(beam->xscale, -1);
  // The beam is created 10 px to the right and already moves 35 px left in the same step, so it
  // ends 25 px left of x.
  EXPECT_DOUBLE_EQ(beam->x, x + 10 - 35);
  EXPECT_EQ(sprite(o), "veskSpecial5");
  EXPECT_DOUBLE_EQ(o.specialPower, 0);
}

TEST_F(VeskRhenOpponent, TheBeamFireSendsVeskRhenQoruRightFromXMinus10) {
  standOff(-600);
  sky::core::Opponent& o = opponent();
  o.state = op::kSpecial1;
  o.specialPower = 80;
  double x = o.x;
  h.step();
  sky::Instance* beam = h.first("objVeskRhenQoru");
  ASSERT_NE(beam, nullptr);
  EXPECT_DOUBLE_EQ(beam->hspeed, 35);
  // The mirror image of the shot to the left: 10 px back, then 35 px forward, for a net 25 px to
  // the right.
  EXPECT_DOUBLE_EQ(beam->x, x - 10 + 35);
}

TEST_F(VeskRhenOpponent, TheVolleyFiresVeskBulletsFor30EnergyEach) {
  standOff(1000);
  sky::core::Opponent& o = opponent();
  o.state = op::kKi;
  // The gap of 1000 px matters: in three steps a bullet covers at most 135 px, so none has reached
  // the form and the count below includes each one fired.
  h.step(3);
  EXPECT_EQ(sprite(o), "sveskKi");
  ASSERT_GE(h.count("objVeskBullet"), 1);
  sky::Instance* blast = h.first("objVeskBullet");
  EXPECT_DOUBLE_EQ(blast->hspeed, -45);
  EXPECT_DOUBLE_EQ(blast->xscale, -1);
  // Scaled by the count, so the test does not depend on the rate of fire: one bullet leaves 270,
  // two leave 240.
  EXPECT_DOUBLE_EQ(o.maxPower, 300 - 30 * h.count("objVeskBullet"));
}

// Names the player's projectile that should be pushed back in the clash and one that should stay
// where it is.
struct ClashCase {
  const char* special;  // nullptr: none
  const char* moved;
  const char* still;
};

TEST_F(VeskRhenOpponent, InItsClashItCreepsItsBeamAndThePlayersOncomingProjectile1Px) {
  // Without a special in the room objImrelGun1 is the one moved. Once objBang exists it takes that
  // place, and the same objImrelGun1 now stays still.
  const ClashCase cases[] = {{nullptr, "objImrelGun1", "objImrelGun2"},
                             {"objBang", "objBang", "objImrelGun1"}};
  for (const ClashCase& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    o.x = p.x + 600;
    o.y = p.y;
    o.show("veskSpecial5");
    o.state = op::kClash;
    // The form must hold its special, or its projectiles would end before the clash could move
    // them.
    p.special = 1;
    p.specialPower = 40;
    auto make = [&](const char* name, double dx) {
      // Placed 300 px above the fighters, so no projectile touches one of them and starts a hit
      // handler.
      return g.world().create(g.objectIndex(name), p.x + dx, p.y - 300).get();
    };
    sky::Instance* beam = make("objVeskRhenQoru2", 400);
    sky::Instance* moved = make(c.moved, 100);
    sky::Instance* still = make(c.still, 250);
    if (c.special && std::string(c.special) != c.moved) make(c.special, 200);
    double bx = beam->x, mx = moved->x, sx = still->x;
    g.step();
    // The opponent's beam and the player's projectile both go 1 px left, so the meeting point
    // creeps toward the player form.
    EXPECT_DOUBLE_EQ(beam->x - bx, -1) << c.moved;
    EXPECT_DOUBLE_EQ(moved->x - mx, -1) << c.moved;
    EXPECT_DOUBLE_EQ(still->x - sx, 0) << c.still;
    EXPECT_DOUBLE_EQ(p.specialPower, 0);
  }
}

// --- hit handlers -------------------------------------------------------------------------

struct ProjectileHit {
  const char* touching;
  double health;
  const char* gone[2];  // its own beam flying toward the projectile, and that beam's trail
  const char* stays[2];
};

// Beams take 25 health and specials 18, leaving 75 and 82. The projectile's direction picks the
// loser: objImrelGun1 flies right and so removes objVeskRhenQoru2, which flies left, while the
// beam flying the other way stays.
TEST_F(VeskRhenOpponent, ASpecialOrBeamThrowsItBackAndTakesItsOncomingBeamAndTrail) {
  const ProjectileHit cases[] = {
      {"objImrelGun1", 75, {"objVeskRhenQoru2", "objVeskRhenAura2"}, {"objVeskRhenQoru", "objVeskRhenAura1"}},
      {"objImrelGun2", 75, {"objVeskRhenQoru", "objVeskRhenAura1"}, {"objVeskRhenQoru2", "objVeskRhenAura2"}},
      {"objBang", 82, {"objVeskRhenQoru2", "objVeskRhenAura2"}, {"objVeskRhenQoru", "objVeskRhenAura1"}},
      {"objBang2", 82, {"objVeskRhenQoru", "objVeskRhenAura1"}, {"objVeskRhenQoru2", "objVeskRhenAura2"}},
  };
  for (const ProjectileHit& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    o.state = op::kSpecial1;  // firing, so its beams live on
    o.specialPower = 0;
    o.x = p.x + 600;
    o.y = p.y;
    p.special = 1;
    auto make = [&](const char* name, double x, double y) {
      g.world().create(g.objectIndex(name), x, y);
    };
    // Parked between the fighters and 400 px above them, so only the projectile made next touches
    // the opponent.
    for (const char* n : {"objVeskRhenQoru", "objVeskRhenQoru2", "objVeskRhenAura1", "objVeskRhenAura2"})
      make(n, o.x - 300, o.y - 400);
    make(c.touching, o.x, o.y);
    g.clearEvents();
    g.step();
    EXPECT_DOUBLE_EQ(o.vida, c.health) << c.touching;
    EXPECT_EQ(o.state, op::kDamage) << c.touching;
    EXPECT_EQ(o.timer(2), 30) << c.touching;
    for (const char* n : c.gone) EXPECT_EQ(g.count(n), 0) << c.touching << " " << n;
    // Only a minimum is asked of the survivors, so trail pieces added during the step do no harm.
    for (const char* n : c.stays) EXPECT_GE(g.count(n), 1) << c.touching << " " << n;
    EXPECT_EQ(g.count(c.touching), 0) << c.touching;  // its own handler ends it
    EXPECT_EQ(p.special, 0) << c.touching;
    EXPECT_TRUE(g.sawEvent("play soundQoruExplotion")) << c.touching;
  }
}

struct BlastHit {
  const char* blast;
  double dx;
};

TEST_F(VeskRhenOpponent, APlayerBlastCosts1HealthAndStunsItFor5Steps) {
  // The form stands to the left in both rows, yet the push changes sign, so its direction follows
  // the kind of blast and not the side the form is on.
  const BlastHit cases[] = {{"objImrelBullet1", 1.5}, {"objImrelBullet2", -1.5}};
  for (const BlastHit& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    // Idle runs nothing in this stage, so the shift in x comes from the hit alone.
    o.state = op::kIdle;
    o.x = p.x + 600;
    o.y = p.y;
    double x = o.x;
    g.world().create(g.objectIndex(c.blast), o.x, o.y);
    g.step();
    EXPECT_DOUBLE_EQ(o.vida, 99) << c.blast;
    EXPECT_EQ(o.state, op::kDamage1) << c.blast;
    EXPECT_EQ(g.spriteName(o), "veskDamage3") << c.blast;
    EXPECT_NEAR(o.x - x, c.dx, 1e-9) << c.blast;
    EXPECT_EQ(g.count(c.blast), 0) << c.blast;
    EXPECT_TRUE(g.sawEvent("play soundKiExplotion")) << c.blast;
    EXPECT_EQ(o.timer(2), 5) << c.blast;  // 5.3 runs out after 5 steps
  }
}

// The hit still costs health and changes the sprite, but it does not replace state 13. The firing
// state sets its own sprite again one step later, so the hurt pose lasts a single step.
TEST_F(VeskRhenOpponent, APlayerBlastDuringTheBeamFireLeavesItFiring) {
  standOff(600);
  opponent().state = op::kSpecial1;
  opponent().specialPower = 0;
  spawn("objImrelBullet1", opponent().x, opponent().y);
  h.step();
  EXPECT_DOUBLE_EQ(opponent().vida, 99);
  EXPECT_EQ(opponent().state, op::kSpecial1);
  EXPECT_EQ(sprite(opponent()), "veskDamage3");
  h.step();
  EXPECT_EQ(sprite(opponent()), "veskSpecial5");
}

TEST_F(VeskRhenOpponent, TouchingAWallPutsItIntoMove) {
  standOff(600);
  opponent().state = op::kCharge;
  // Moved by hand after standOff, close enough to the right wall to touch it in the next step.
  opponent().x = 3950;
  h.step();
  EXPECT_EQ(opponent().state, op::kMove);
}

// The form's sprite at the moment of the blow, with the sprite, state and timer 2 value the
// opponent should have after it.
struct BlowCase {
  const char* playerShows;
  const char* opponentShows;  // nullptr: unchanged
  int state;
  int stun;
};

TEST_F(VeskRhenOpponent, APlayerBlowActsByTheSpriteThePlayerFormShows) {
  // Only imrelLyrCombo2Ataque3 throws the opponent back, with 15 on the timer. The other rows stun
  // it for 32, even the idle sprite, which is no blow at all.
  const BlowCase cases[] = {
      {"imrelLyrCombo1Ataque1", "sveskDamage1", op::kDamage1, 32},
      {"imrelLyrCombo2Ataque1", "sveskDamage1", op::kDamage1, 32},
      {"imrelLyrCombo1Ataque2", "veskDamage2", op::kDamage1, 32},
      {"imrelLyrCombo2Ataque2", "veskDamage2", op::kDamage1, 32},
      {"imrelLyrCombo1Ataque3", "veskDamage3", op::kDamage1, 32},
      {"imrelLyrCombo1Ataque4", nullptr, op::kDamage1, 32},
      {"imrelLyrCombo2Ataque3", nullptr, op::kDamage, 15},
      {"imrelLyrIDLE", nullptr, op::kDamage1, 32},
  };
  for (const BlowCase& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    p.state = 0;  // no script of this form: its sprite stays as set
    p.show(c.playerShows);
    o.state = op::kIdle;
    o.x = p.x + 600;
    o.y = p.y;
    // A known starting sprite, so rows with nullptr can check that the hit left it alone.
    o.show("sveskMove");
    double energy = o.maxPower;
    // The hitbox is put straight on the opponent while the form stays 600 px away, so the contact
    // does not depend on an attack's reach.
    g.world().create(g.objectIndex("objHitbox"), o.x, o.y);
    g.clearEvents();
    g.step();
    EXPECT_EQ(g.spriteName(o), c.opponentShows ? c.opponentShows : "sveskMove") << c.playerShows;
    EXPECT_EQ(o.state, c.state) << c.playerShows;
    EXPECT_EQ(o.timer(2), c.stun) << c.playerShows;
    // Health and energy change by the same amounts in each row: minus 0.2 and plus 0.1, whatever
    // the form shows.
    EXPECT_NEAR(o.vida, 99.8, 1e-9) << c.playerShows;
    EXPECT_NEAR(o.maxPower, energy + 0.1, 1e-9) << c.playerShows;
    EXPECT_EQ(g.count("objHitbox"), 0) << c.playerShows;
    EXPECT_TRUE(g.sawEvent("play sPunch")) << c.playerShows;
  }
}

}  // namespace
}  // namespace stage02test

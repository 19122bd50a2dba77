// The damage tables of the stage-1 fighters: what each handler does when a
// fighter touches a beam, a special, an energy blast, a hitbox or a wall, and
// the blows, stuns and throw-backs they lead to.
#include "stage1_fixture.h"

namespace skyduel_fighters {
namespace {

// Puts the two fighters and something that hits them in one place, runs a step and compares
// health, energy, state, sprite, timers, sounds and bursts with the expected row. In the table
// tests both fighters are frozen first, so that what changes comes from the hit and not from their
// own moves. What a hit does depends on what both fighters show and on the opponent's state, so
// all of that must be set before the step. Later tests leave the fighters live and let their own
// attacks make the hitboxes and blasts, to check how long a stun lasts and how far a throw
// carries.
constexpr std::uint32_t kPurple = 8388736, kYellow = 65535, kCyan = 16776960;
// What a timer reads when the hit has not started it.
constexpr int kUnarmed = -1;

class HitsTest : public Stage1 {
 protected:
  // The form runs no script, so only the handlers act on it.
  void freezePlayer(double x, double y, const char* sprite) {
    place(player(), x, y);
    player().state = ps::kNoScript;
    show(player(), sprite);
  }
  // The state is a parameter because some hits depend on it: a blow from a stunned opponent does
  // not stun the form, and a blast does not interrupt kSpecial1.
  void freezeOpponent(double x, double y, const char* sprite, int state = os::kIdle) {
    place(opponent(), x, y);
    opponent().state = state;
    show(opponent(), sprite);
  }
  // Finds the first burst of a colour, or null. Colours keep red in the low byte: 65535 is
  // 0x00ffff, full red and green, hence yellow. The pointer aims at the list's own element, so
  // read it before stepping again.
  const sky::Explosion* explosion(std::uint32_t color) {
    for (const auto& e : world().particles().explosions())
      if (e.color == color) return &e;
    return nullptr;
  }
  // Starts a sound beforehand, so that a test can then look for the event that stops it.
  void playing(const char* sound) { world().audio().play(world().assets().sound(sound), 1, true); }
};

// --- the player form's table ---------------------------------------------------------

struct PlayerHitCase {
  const char* name;
  const char* touched;
  // Also decides whether the form guards: the guarded rows differ from the others by this sprite.
  const char* formShows;
  const char* opponentShows;
  int opponentState;
  double vida;
  // Where the opponent stands relative to the form; negative is to its left. A blast pushes the
  // form away from that side.
  double opponentDx;
  // expected
  double health, energy;
  int state;           // ps::kNoScript: unchanged
  const char* sprite;  // nullptr: unchanged
  double dx;
  int recoverTimer;    // timer 6 after the step
  int punches;         // "play sPunch" events
  std::uint32_t burst; // 0: none
  int banners;
};
// GoogleTest finds this by argument type, so it must stay in the struct's namespace; failures then
// print the row's name instead of its bytes.
void PrintTo(const PlayerHitCase& c, std::ostream* os) { *os << c.name; }

class HitsPlayerTableTest : public HitsTest, public ::testing::WithParamInterface<PlayerHitCase> {};

TEST_P(HitsPlayerTableTest, HandlerAppliesItsRow) {
  const PlayerHitCase& c = GetParam();
  bool banner = registered("objEnd1");
  // Rows that expect no banner still run without it; the banner count at the end is then left out.
  if (c.banners && !banner) GTEST_SKIP() << "the result banner is not in the game yet";
  freezePlayer(1500, 1000, c.formShows);
  player().vida = c.vida;
  freezeOpponent(1500 + c.opponentDx, 1000, c.opponentShows, c.opponentState);
  Instance* hit = make(c.touched, 1500, 1000);
  // Taken before the step, because the hit destroys the instance and its pointer must not be used
  // afterwards.
  int hitId = hit->id();
  h.step();
  const PlayerForm& p = player();
  EXPECT_NEAR(p.vida, c.vida + c.health, 1e-9);
  EXPECT_NEAR(p.maxPower, 100 + c.energy, 1e-9);
  EXPECT_EQ(p.state, c.state);
  EXPECT_EQ(spriteOf(p), c.sprite ? c.sprite : c.formShows);
  EXPECT_NEAR(p.x, 1500 + c.dx, 1e-9);
  EXPECT_EQ(p.timer(6), c.recoverTimer);
  EXPECT_EQ(h.countEvents("play sPunch"), c.punches);
  EXPECT_EQ(world().find(hitId), nullptr) << "what hit the form is gone";
  const sky::Explosion* e = c.burst ? explosion(c.burst) : nullptr;
  if (c.burst) {
    ASSERT_NE(e, nullptr);
    // This is the place after the push: in BlastGuarded the form ends at 1500 - 1.5 = 1498.5, and
    // the burst is there too, not at 1500 where the blast was put.
    EXPECT_NEAR(e->x, p.x, 1e-9);  // drawn at the hit fighter
    EXPECT_NEAR(e->y, p.y, 1e-9);
  } else {
    EXPECT_TRUE(world().particles().explosions().empty());
  }
  if (banner) {
    EXPECT_EQ(count("objEnd1"), c.banners);
  }
}

// Sprite names, not states; the opponent's idle state is os::kIdle.
const char* const kIdle = "sPersonajeIDLE";
const char* const kGuard = "sPersonajeGuard";

// Guarding cuts a blast from 1 to 0.3 but leaves a beam at 20 and a blow at 0.5; against a blow it
// prevents the stun and earns 0.1 energy. A blow kills at exactly zero, as 0.5 - 0.5 in
// LethalBlow, and health is not clamped: 0.4 - 0.5 leaves -0.1. The generator at the end turns
// each name into part of a test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    HitsRows, HitsPlayerTableTest,
    ::testing::Values(
        PlayerHitCase{"LeftwardBeam", "objVeskQoru2", kIdle, "sEnemigoSpecial2", os::kIdle, 100, 600,
                      -20, 0, ps::kDamage1, "sPersonajeDamage5", 0, 20, 0, kPurple, 0},
        PlayerHitCase{"RightwardBeam", "objVeskQoru", kGuard, "sEnemigoSpecial2", os::kIdle, 100, -600,
                      -20, 0, ps::kDamage1, "sPersonajeDamage5", 0, 20, 0, kPurple, 0},
        // The rightward beam makes the result banner at once and still sets Damage1.
        PlayerHitCase{"RightwardBeamLethal", "objVeskQoru", kIdle, "sEnemigoSpecial2", os::kIdle, 15,
                      -600, -20, 0, ps::kDamage1, "sPersonajeDamage5", 0, 20, 0, kPurple, 1},
        PlayerHitCase{"LeftwardBeamLethalWaitsForTheStep", "objVeskQoru2", kIdle, "sEnemigoSpecial2",
                      os::kIdle, 15, 600, -20, 0, ps::kDamage1, "sPersonajeDamage5", 0, 20, 0, kPurple,
                      0},
        PlayerHitCase{"BlastGuarded", "objBullet2", kGuard, "sEnemigoKi", os::kIdle, 100, 600,
                      -0.3, 0, ps::kNoScript, nullptr, -1.5, kUnarmed, 0, kYellow, 0},
        PlayerHitCase{"BlastUnguarded", "objBullet2", kIdle, "sEnemigoKi", os::kIdle, 100, 600,
                      -1, 0, ps::kNoScript, "sPersonajeDamage4", -1.5, kUnarmed, 0, kYellow, 0},
        PlayerHitCase{"BlastFromTheLeft", "objBullet2", kIdle, "sEnemigoKi", os::kIdle, 100, -600,
                      -1, 0, ps::kNoScript, "sPersonajeDamage4", 1.5, kUnarmed, 0, kYellow, 0},
        PlayerHitCase{"BlastNeverChangesTheState", "objBullet2", kIdle, "sEnemigoKi", os::kIdle, 0.5,
                      600, -1, 0, ps::kNoScript, "sPersonajeDamage4", -1.5, kUnarmed, 0, kYellow, 0},
        PlayerHitCase{"FourthBlowKnocksBack", "objHitbox2", kIdle, "sEnemigoCombo1Attack4", os::kIdle,
                      100, 20, -0.5, 0, ps::kDamage1, nullptr, 0, 8, 2, 0, 0},
        PlayerHitCase{"OtherBlowStuns", "objHitbox2", kIdle, "sEnemigoCombo1Attack2", os::kIdle, 100,
                      20, -0.5, 0, ps::kDamage, nullptr, 0, 8, 2, 0, 0},
        PlayerHitCase{"BlowGuarded", "objHitbox2", kGuard, "sEnemigoCombo1Attack4", os::kIdle, 100,
                      20, -0.5, 0.1, ps::kNoScript, nullptr, 0, kUnarmed, 1, 0, 0},
        PlayerHitCase{"BlowWhileOpponentStunned", "objHitbox2", kIdle, "sEnemigoCombo1Attack4",
                      os::kDamage1, 100, 20, -0.5, 0.1, ps::kNoScript, nullptr, 0, kUnarmed, 0, 0, 0},
        PlayerHitCase{"GuardedWhileOpponentStunned", "objHitbox2", kGuard, "sEnemigoDamage1",
                      os::kDamage1, 100, 20, -0.5, 0.1, ps::kNoScript, nullptr, 0, kUnarmed, 0, 0, 0},
        PlayerHitCase{"LethalBlow", "objHitbox2", kIdle, "sEnemigoCombo1Attack1", os::kIdle, 0.5, 20,
                      -0.5, 0, ps::kDead, nullptr, 0, kUnarmed, 2, 0, 1},
        PlayerHitCase{"LethalFourthBlow", "objHitbox2", kIdle, "sEnemigoCombo1Attack4", os::kIdle, 0.4,
                      20, -0.5, 0, ps::kDead, nullptr, 0, kUnarmed, 2, 0, 1},
        PlayerHitCase{"LethalBlowGuarded", "objHitbox2", kGuard, "sEnemigoCombo1Attack1", os::kIdle,
                      0.5, 20, -0.5, 0.1, ps::kDead, nullptr, 0, kUnarmed, 1, 0, 1},
        PlayerHitCase{"LethalBlowWhileStunned", "objHitbox2", kIdle, "sEnemigoDamage1", os::kDamage1,
                      0.2, 20, -0.5, 0.1, ps::kDead, nullptr, 0, kUnarmed, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitsTest, BeamHitThrowsTheFormAndEndsItsOwnRightwardBeam) {
  freezePlayer(1500, 1000, kIdle);
  freezeOpponent(2100, 1000, "sEnemigoSpecial2");
  player().special = 1;
  player().clash = 1;
  player().specialPower = 60;
  // Both beams lie away from the fighters and touch neither, so the loss of one comes from the hit
  // on the form.
  make("objQoru", 500, 500);
  make("objQoru2", 500, 1500);
  playing("soundAura");
  playing("soundQoruCharge");
  make("objVeskQoru2", 1500, 1000);
  h.step();
  EXPECT_EQ(player().thrown, 1);
  EXPECT_EQ(player().special, 0);
  EXPECT_EQ(player().clash, 0);
  EXPECT_EQ(player().timer(2), 10);
  EXPECT_EQ(count("objQoru"), 0);
  EXPECT_EQ(count("objAura"), 0);
  EXPECT_EQ(count("objQoru2"), 1);  // only its own beam that flies at the opponent's
  EXPECT_TRUE(h.sawEvent("stop soundAura"));
  EXPECT_TRUE(h.sawEvent("stop soundQoruCharge"));
  EXPECT_TRUE(h.sawEvent("play soundQoruExplotion"));
  EXPECT_EQ(opponent().state, os::kMove);  // its beam reached the form
  // Timer 2 was set to 10 by the hit: after nine more steps the throw still lasts, and the tenth
  // ends it.
  h.step(9);
  EXPECT_EQ(player().thrown, 1);
  h.step();
  EXPECT_EQ(player().thrown, 0);
}

// The mirror of the test above: the opponent is on the left, its beam flies right, and the form
// loses its leftward beam while the rightward one stays.
TEST_F(HitsTest, RightwardBeamEndsTheLeftwardOne) {
  freezePlayer(1500, 1000, kIdle);
  freezeOpponent(900, 1000, "sEnemigoSpecial2");
  player().special = 1;
  make("objQoru", 500, 500);
  make("objQoru2", 500, 1500);
  make("objVeskQoru", 1500, 1000);
  h.step();
  EXPECT_EQ(count("objQoru2"), 0);
  EXPECT_EQ(count("objAura1"), 0);
  EXPECT_EQ(count("objQoru"), 1);
}

TEST_F(HitsTest, RightwardBeamBurstIsTheBiggerOne) {
  std::vector<double> radius;
  for (const char* beam : {"objVeskQoru2", "objVeskQoru"}) {
    // A new game for each beam, so that the list holds one burst and neither hit affects the
    // other.
    sky::testing::GameHarness g("StageVesk1");
    auto& p = *g.first<PlayerForm>("sPersonaje");
    auto& o = *g.first<Opponent>("sPrueba");
    // Without this the banner's fade could set both fighters' states over the ones given below.
    if (registered("objStart1")) g.world().destroyAll(g.objectIndex("objStart1"));
    p.state = ps::kNoScript;
    o.state = os::kIdle;
    o.sprite = g.sprite("sEnemigoSpecial2");
    g.world().create(g.objectIndex(beam), p.x, p.y);
    g.step();
    // Guards the index in the next line, and by leaving the test on failure also the two reads of
    // radius after the loop.
    ASSERT_EQ(g.world().particles().explosions().size(), 1u);
    radius.push_back(g.world().particles().explosions()[0].radius);
  }
  EXPECT_GT(radius[1], radius[0]);
}

TEST_F(HitsTest, LethalRightwardBeamLeavesDamage1ThenTheStepSetsDead) {
  if (!registered("objEnd1")) GTEST_SKIP() << "the result banner is not in the game yet";
  // The form stays live here: a frozen one has no script to turn Damage1 into Dead in the second
  // step.
  placeBoth(1500, 1000, -600);
  player().vida = 15;
  show(opponent(), "sEnemigoSpecial2");
  make("objVeskQoru", 1500, 1000);
  h.step();
  EXPECT_DOUBLE_EQ(player().vida, -5);
  EXPECT_EQ(player().state, ps::kDamage1);
  EXPECT_EQ(count("objEnd1"), 1);
  EXPECT_DOUBLE_EQ(h.first("objEnd1")->y, 310);
  h.step();
  EXPECT_EQ(player().state, ps::kDead);
  // Still one: the step that sets Dead finds health at -5 but must not add a second banner.
  EXPECT_EQ(count("objEnd1"), 1);
}

TEST_F(HitsTest, OneHitboxTouchEndsEveryOpponentHitbox) {
  freezePlayer(1500, 1000, kIdle);
  freezeOpponent(1520, 1000, "sEnemigoCombo1Attack1");
  make("objHitbox2", 1500, 1000);
  make("objHitbox2", 1510, 1000);
  make("objHitbox2", 3000, 300);  // one the form never touched
  h.step();
  EXPECT_NEAR(player().vida, 99.5, 1e-9);  // one blow for two touching boxes
  // One unguarded blow on the form plays the sound twice, so two blows would give 4 here and a
  // health of 99.
  EXPECT_EQ(h.countEvents("play sPunch"), 2);
  EXPECT_EQ(count("objHitbox2"), 0);
}

TEST_F(HitsTest, AnUntouchedOpponentHitboxWaitsForTheForm) {
  freezeOpponent(3000, 1000, "sEnemigoKi");
  make("objHitbox2", 1200, 1000);
  placeBoth(1000, 1000, 2000);
  player().state = ps::kNormal;
  // Sixty steps without a touch must leave the hitbox in place; it does not run out by itself in
  // that time.
  h.step(60);
  ASSERT_EQ(count("objHitbox2"), 1);
  hold({key::D});
  h.step(8);  // flies into it
  EXPECT_EQ(count("objHitbox2"), 0);
  EXPECT_NEAR(player().vida, 99.5, 1e-9);
}

// --- the opponent's table ----------------------------------------------------------------

struct OpponentHitCase {
  const char* name;
  const char* touched;
  // The state before the hit. BlastWhileFiringTheBeam expects it to survive, while the push and
  // the damage sprite still apply.
  int state0;
  const char* shows;
  // expected
  double health, energy;
  int state;
  // Timer 2 on the opponent; the form counts its recovery on timer 6.
  int recoverTimer;
  const char* sprite;  // nullptr: unchanged
  double dx;
  std::uint32_t burst;
  const char* sound;
};
void PrintTo(const OpponentHitCase& c, std::ostream* os) { *os << c.name; }

class HitsOpponentTableTest : public HitsTest, public ::testing::WithParamInterface<OpponentHitCase> {};

// Health starts at 100 and energy at 300, and the rows hold the changes. The form stands on the
// left in all of them, so a different push direction comes from the object that hits and not from
// the form's side.
TEST_P(HitsOpponentTableTest, HandlerAppliesItsRow) {
  const OpponentHitCase& c = GetParam();
  freezePlayer(900, 1000, "sPersonajeQoru");
  player().special = 1;  // keeps the form's own beam or special alive through its step
  freezeOpponent(1500, 1000, c.shows, c.state0);
  Instance* hit = make(c.touched, 1500, 1000);
  int hitId = hit->id();
  h.step();
  const Opponent& o = opponent();
  EXPECT_NEAR(o.vida, 100 + c.health, 1e-9);
  EXPECT_NEAR(o.maxPower, 300 + c.energy, 1e-9);
  EXPECT_EQ(o.state, c.state);
  EXPECT_EQ(o.timer(2), c.recoverTimer);
  EXPECT_EQ(spriteOf(o), c.sprite ? c.sprite : c.shows);
  EXPECT_NEAR(o.x, 1500 + c.dx, 1e-9);
  EXPECT_EQ(world().find(hitId), nullptr);
  EXPECT_TRUE(h.sawEvent(std::string("play ") + c.sound));
  if (c.burst) {
    const sky::Explosion* e = explosion(c.burst);
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->x, o.x, 1e-9);
  } else {
    EXPECT_TRUE(world().particles().explosions().empty());
  }
}

// A beam takes 25 and a special 18, both with a recovery of 30. A blast pushes along its flight,
// 1.5 to the right for objBullet and to the left for objBullet1, whereas the form is pushed by the
// side the opponent stands on.
INSTANTIATE_TEST_SUITE_P(
    HitsRows, HitsOpponentTableTest,
    ::testing::Values(
        OpponentHitCase{"RightwardBeam", "objQoru", os::kIdle, "sEnemigoKi", -25, 0, os::kDamage, 30,
                        nullptr, 0, kCyan, "soundQoruExplotion"},
        OpponentHitCase{"LeftwardBeam", "objQoru2", os::kIdle, "sEnemigoKi", -25, 0, os::kDamage, 30,
                        nullptr, 0, kCyan, "soundQoruExplotion"},
        OpponentHitCase{"RightwardSpecial", "objSpecial1", os::kIdle, "sEnemigoKi", -18, 0, os::kDamage,
                        30, nullptr, 0, kCyan, "soundQoruExplotion"},
        OpponentHitCase{"LeftwardSpecial", "objSpecial2", os::kIdle, "sEnemigoKi", -18, 0, os::kDamage,
                        30, nullptr, 0, kCyan, "soundQoruExplotion"},
        OpponentHitCase{"RightwardBlast", "objBullet", os::kIdle, "sEnemigoKi", -1.3, 0, os::kDamage1, 5,
                        "sEnemigoDamage3", 1.5, kYellow, "soundKiExplotion"},
        OpponentHitCase{"LeftwardBlast", "objBullet1", os::kIdle, "sEnemigoKi", -1.3, 0, os::kDamage1, 5,
                        "sEnemigoDamage3", -1.5, kYellow, "soundKiExplotion"},
        OpponentHitCase{"BlastWhileFiringTheBeam", "objBullet", os::kSpecial1, "sEnemigoSpecial2", -1.3,
                        0, os::kSpecial1, kUnarmed, "sEnemigoDamage3", 1.5, kYellow,
                        "soundKiExplotion"},
        OpponentHitCase{"Blow", "objHitbox", os::kIdle, "sEnemigoKi", -0.2, 0.1, os::kDamage1, 32,
                        nullptr, 0, 0, "sPunch"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BeamEndCase {
  const char* touched;
  const char* ends;
  const char* keeps;
};
void PrintTo(const BeamEndCase& c, std::ostream* os) { *os << c.touched << " ends " << c.ends; }

class HitsOpponentBeamEndTest : public HitsTest, public ::testing::WithParamInterface<BeamEndCase> {};

// A hit flying right ends the opponent's leftward beam and the other way round; the beam that
// flies the same way as the hit stays. Both beams are put at x 3000, away from the fighters, so
// that nothing but the hit can tell them apart.
TEST_P(HitsOpponentBeamEndTest, HitEndsTheOpponentsBeamFacingIt) {
  const BeamEndCase& c = GetParam();
  freezePlayer(900, 1000, "sPersonajeQoru");
  player().special = 1;
  freezeOpponent(1500, 1000, "sEnemigoSpecial2");
  make("objVeskQoru", 3000, 300);
  make("objVeskQoru2", 3000, 1700);
  playing("soundVeskQoru");
  make(c.touched, 1500, 1000);
  h.step();
  EXPECT_EQ(count(c.ends), 0);
  // Each beam has its own aura, the one ending in 2 for objVeskQoru2. The std::string makes this
  // compare text; two const char* would compare addresses.
  EXPECT_EQ(count(std::string(c.ends) == "objVeskQoru" ? "objVeskAura" : "objVeskAura2"), 0);
  EXPECT_EQ(count(c.keeps), 1);
  EXPECT_TRUE(h.sawEvent("stop soundVeskQoru"));
}

INSTANTIATE_TEST_SUITE_P(HitsBeams, HitsOpponentBeamEndTest,
                         ::testing::Values(BeamEndCase{"objQoru", "objVeskQoru2", "objVeskQoru"},
                                           BeamEndCase{"objQoru2", "objVeskQoru", "objVeskQoru2"},
                                           BeamEndCase{"objSpecial1", "objVeskQoru2", "objVeskQoru"},
                                           BeamEndCase{"objSpecial2", "objVeskQoru", "objVeskQoru2"}));

TEST_F(HitsTest, TouchingAWallSendsTheOpponentBackToMove) {
  freezePlayer(1500, 1000, kIdle);
  freezeOpponent(10, 1000, "sEnemigoSpecial", os::kSpecial);  // overlaps the left wall
  h.step();
  EXPECT_EQ(opponent().state, os::kMove);
  // The wall breaks off the special but costs no health.
  EXPECT_DOUBLE_EQ(opponent().vida, 100);
}

// --- blows on the opponent --------------------------------------------------------------------

struct BlowCase {
  const char* formShows;
  const char* opponentShows;
  // Written as numbers in the rows: 8 is os::kDamage1, the stun, and 7 is os::kDamage, the
  // throw-back.
  int state;
  int stun;
};
void PrintTo(const BlowCase& c, std::ostream* os) { *os << c.formShows << " against " << c.opponentShows; }

class HitsBlowTest : public HitsTest, public ::testing::WithParamInterface<BlowCase> {};

// The hitbox is the same in every row; the handler tells the blows apart by the form's sprite at
// the moment of the touch, so the sprite must be set before the step.
TEST_P(HitsBlowTest, BlowActsByWhatTheFormShows) {
  const BlowCase& c = GetParam();
  freezePlayer(1480, 1000, c.formShows);
  freezeOpponent(1500, 1000, "sEnemigoKi");
  make("objHitbox", 1500, 1000);
  h.step();
  EXPECT_EQ(spriteOf(opponent()), c.opponentShows);
  EXPECT_EQ(opponent().state, c.state);
  EXPECT_EQ(opponent().timer(2), c.stun);
}

class HitsBlowStateTest : public HitsTest, public ::testing::WithParamInterface<int> {};

// The form shows a plain stunning punch, and the opponent starts with a sprite that differs from
// the expected one, so an ignored blow would show in each check.
TEST_P(HitsBlowStateTest, BlowActsInEveryOpponentState) {
  freezePlayer(1480, 1000, "sCombo1Attack2");
  freezeOpponent(1500, 1000, "sEnemigoSpecial2", GetParam());
  make("objHitbox", 1500, 1000);
  h.step();
  EXPECT_EQ(opponent().state, os::kDamage1);
  EXPECT_EQ(spriteOf(opponent()), "sEnemigoDamage2");
  EXPECT_EQ(opponent().timer(2), 32);
}

INSTANTIATE_TEST_SUITE_P(HitsStates, HitsBlowStateTest,
                         ::testing::Values(os::kMove, os::kAttack4, os::kDamage, os::kKi, os::kCharge,
                                           os::kSpecial, os::kSpecial1, os::kTeleport));

// An expected sEnemigoKi means the blow left the sprite alone, since that is what the opponent
// showed before. sCombo2Attack3 is the one row that throws back; a sprite that is no attack, like
// sPersonajeIDLE, still stuns for 32.
INSTANTIATE_TEST_SUITE_P(
    HitsBlows, HitsBlowTest,
    ::testing::Values(BlowCase{"sCombo1Attack1", "sEnemigoDamage1", 8, 32},
                      BlowCase{"sCombo2Attack1", "sEnemigoDamage1", 8, 32},
                      BlowCase{"sCombo1Attack2", "sEnemigoDamage2", 8, 32},
                      BlowCase{"sCombo2Attack2", "sEnemigoDamage2", 8, 32},
                      BlowCase{"sCombo1Attack3", "sEnemigoDamage3", 8, 32},
                      BlowCase{"sCombo1Attack4", "sEnemigoKi", 8, 32},
                      BlowCase{"sCombo2Attack3", "sEnemigoKi", 7, 15},
                      BlowCase{"sPersonajeIDLE", "sEnemigoKi", 8, 32}));

TEST_F(HitsTest, TwoHitboxesInOneStepGiveOneBlow) {
  freezePlayer(1480, 1000, "sCombo1Attack1");
  freezeOpponent(1500, 1000, "sEnemigoKi");
  make("objHitbox", 1500, 1000);
  make("objHitbox", 1495, 1000);
  h.step();
  EXPECT_NEAR(opponent().vida, 99.8, 1e-9);
  EXPECT_NEAR(opponent().maxPower, 300.1, 1e-9);
  EXPECT_EQ(h.countEvents("play sPunch"), 1);
  EXPECT_EQ(count("objHitbox"), 0);
}

// The first stun would end at step 1 + 32 = 33 and the renewed one at 11 + 32 = 43, so a look at
// step 42 tells them apart.
TEST_F(HitsTest, EachBlowRenewsTheStun) {
  freezePlayer(1000, 1000, "sCombo1Attack1");
  freezeOpponent(1500, 1000, "sEnemigoKi");
  make("objHitbox", 1500, 1000);
  h.step();  // step 1: stunned for 32 steps
  h.step(9);
  EXPECT_EQ(opponent().state, os::kDamage1);
  // Placed where the opponent is now, in case it has moved while stunned.
  make("objHitbox", opponent().x, opponent().y);
  h.step();  // step 11: 32 steps again
  h.step(31);
  EXPECT_EQ(opponent().state, os::kDamage1);  // step 42: the first stun alone would be over
  h.step();
  EXPECT_EQ(opponent().state, os::kMove);  // step 43
}

struct StunCase {
  const char* name;
  const char* touched;
  const char* formShows;
  int state;
  int steps;
};
void PrintTo(const StunCase& c, std::ostream* os) { *os << c.name; }

class HitsStunTest : public HitsTest, public ::testing::WithParamInterface<StunCase> {};

TEST_P(HitsStunTest, ReelLastsItsSteps) {
  const StunCase& c = GetParam();
  freezePlayer(1000, 1000, c.formShows);
  freezeOpponent(1500, 1000, "sEnemigoKi");
  make(c.touched, 1500, 1000);
  h.step();
  // The hit's own step does not count: with 5 steps the state holds for four more and the fifth
  // brings Move.
  for (int i = 1; i < c.steps; ++i) {
    h.step();
    ASSERT_EQ(opponent().state, c.state) << "step " << i;
  }
  h.step();
  EXPECT_EQ(opponent().state, os::kMove);
}

INSTANTIATE_TEST_SUITE_P(
    HitsReels, HitsStunTest,
    ::testing::Values(StunCase{"Kick3ThrowsBack", "objHitbox", "sCombo2Attack3", os::kDamage, 15},
                      StunCase{"PunchStuns", "objHitbox", "sCombo1Attack2", os::kDamage1, 32},
                      StunCase{"BlastStunsFiveSteps", "objBullet", "sPersonajeKi", os::kDamage1, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// --- end to end: blows between the two fighters ------------------------------------------------

TEST_F(HitsTest, Kick3ThrowsTheOpponentBack) {
  placeBoth(1500, 1000, 30);
  player().attack = 3;
  press(key::G);
  ASSERT_EQ(player().state, ps::kKick3);
  h.step();  // the first hitbox lands
  EXPECT_EQ(opponent().state, os::kDamage);
  std::vector<double> xs;
  // The throw carries it 20 a step from 1500 + 30 = 1530, so the first value is 1550. The sprite
  // checked below comes from the throw state, because the blow itself leaves the sprite as it was.
  for (int i = 0; i < 4; ++i) {
    h.step();
    xs.push_back(opponent().x);
  }
  EXPECT_EQ(xs, (std::vector<double>{1550, 1570, 1590, 1610}));
  EXPECT_EQ(spriteOf(opponent()), "sEnemigoDamage4");
}

TEST_F(HitsTest, PunchComboKeepsTheOpponentStunned) {
  placeBoth(1500, 1000, 30);
  press(key::F);
  // Read after the key press but before the first blow lands, so that all twelve blows count
  // against it.
  double before = opponent().vida;
  int blows = 0;
  for (int i = 0; i < 12; ++i) {
    h.step();
    EXPECT_EQ(opponent().state, os::kDamage1);
    blows += h.countEvents("play sPunch");
    // Events add up over steps; without clearing them the sum would count earlier blows again.
    h.clearEvents();
  }
  // A fresh hitbox touches it every step: a blow every step.
  EXPECT_EQ(blows, 12);
  EXPECT_NEAR(opponent().vida, before - 12 * 0.2, 1e-9);
  EXPECT_EQ(spriteOf(opponent()), "sEnemigoDamage1");
  // Still the full 32 after twelve steps, because the last step's blow set it again.
  EXPECT_EQ(opponent().timer(2), 32);
}

struct OpponentBlowCase {
  const char* name;
  int opponentState;
  int formState;
  const char* formShows;
  // Signed: negative is to the left, away from the opponent, who stands 10 to the right.
  double pushPerStep;
};
void PrintTo(const OpponentBlowCase& c, std::ostream* os) { *os << c.name; }

class HitsOpponentBlowTest : public HitsTest, public ::testing::WithParamInterface<OpponentBlowCase> {};

// The opponent's own attack makes the hitbox, and the form is already stunned after the first
// step. Timer 6 then reads 8: the state holds for seven more steps and the eighth returns to
// kNormal. The push is measured from step to step, so it must be the same in each of the seven.
TEST_P(HitsOpponentBlowTest, BlowStunsTheFormForEightSteps) {
  const OpponentBlowCase& c = GetParam();
  placeBoth(1500, 1000, 10);
  player().xscale = 1;
  opponent().state = c.opponentState;
  h.step();
  ASSERT_EQ(player().state, c.formState);
  EXPECT_EQ(player().timer(6), 8);
  for (int i = 1; i < 8; ++i) {
    double x = player().x;
    h.step();
    ASSERT_EQ(player().state, c.formState) << "step " << i;
    EXPECT_NEAR(player().x, x + c.pushPerStep, 1e-9);
    EXPECT_EQ(spriteOf(player()), c.formShows);
  }
  h.step();
  EXPECT_EQ(player().state, ps::kNormal);
}

INSTANTIATE_TEST_SUITE_P(
    HitsFromTheOpponent, HitsOpponentBlowTest,
    ::testing::Values(OpponentBlowCase{"FirstBlowLightStun", os::kAttack, ps::kDamage,
                                       "sPersonajeDamage1", -0.9},
                      OpponentBlowCase{"FourthBlowKnockBack", os::kAttack4, ps::kDamage1,
                                       "sPersonajeDamage4", -10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitsTest, PlayerBlastStunsTheOpponentFromAfar) {
  placeBoth(1500, 1000, 400);
  press(key::X);
  h.step();  // the blast leaves
  int steps = 0;
  // The limit of 20 steps ends the loop if the blast never arrives; the state check after it then
  // fails instead of the test hanging.
  while (opponent().state != os::kDamage1 && steps < 20) {
    h.step();
    ++steps;
  }
  EXPECT_EQ(opponent().state, os::kDamage1);
  EXPECT_NEAR(opponent().vida, 98.7, 1e-9);
  EXPECT_EQ(count("objBullet"), 0);
}

// --- blasts against beams ----------------------------------------------------------------------

struct BlastMeetsCase {
  const char* blast;
  double speed;
  const char* projectile;
  bool blastEnds;
};
void PrintTo(const BlastMeetsCase& c, std::ostream* os) { *os << c.blast << " meets " << c.projectile; }

class HitsBlastMeetsTest : public HitsTest, public ::testing::WithParamInterface<BlastMeetsCase> {};

TEST_P(HitsBlastMeetsTest, BlastEndsOnlyOnTheBeamsItNames) {
  const BlastMeetsCase& c = GetParam();
  freezePlayer(1000, 1000, "sPersonajeQoru");
  player().special = 1;
  freezeOpponent(1500, 1000, "sEnemigoSpecial2");
  Instance* p = make(c.projectile, 3000, 300);
  int projectileId = p->id();
  // Started one step's flight back: 3000 - 45 = 2955 for a blast going right, 3000 + 45 = 3045 for
  // one going left, and both reach 3000 in the step.
  make(c.blast, 3000 - c.speed, 300)->hspeed = c.speed;  // over the projectile after its flight
  h.step();
  EXPECT_EQ(count(c.blast), c.blastEnds ? 0 : 1);
  EXPECT_NE(world().find(projectileId), nullptr) << "the blast does not hurt what it meets";
}

// The opponent's blast ends on each of the form's beams and specials, whichever way it flies. The
// form's blasts are choosier: objBullet, flying right, ends on the leftward objVeskQoru2 and
// passes through objVeskQoru, and objBullet1 does the reverse.
INSTANTIATE_TEST_SUITE_P(
    HitsBlasts, HitsBlastMeetsTest,
    ::testing::Values(BlastMeetsCase{"objBullet2", 45, "objQoru", true},
                      BlastMeetsCase{"objBullet2", -45, "objQoru", true},
                      BlastMeetsCase{"objBullet2", 45, "objQoru2", true},
                      BlastMeetsCase{"objBullet2", -45, "objSpecial1", true},
                      BlastMeetsCase{"objBullet2", 45, "objSpecial2", true},
                      BlastMeetsCase{"objBullet", 45, "objVeskQoru2", true},
                      BlastMeetsCase{"objBullet", 45, "objVeskQoru", false},
                      BlastMeetsCase{"objBullet1", -45, "objVeskQoru", true},
                      BlastMeetsCase{"objBullet1", -45, "objVeskQoru2", false}));

}  // namespace
}  // namespace skyduel_fighters

#pragma once
// Stage 1's arena run headless with the fighters put straight into their
// fight states: the player form in Normal, the opponent in Idle (a state that
// runs nothing), so a test places them and drives the specials, beams and
// clashes itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/opponent.h"
#include "core/player_form.h"
#include "engine/keys.h"
#include "support/game_harness.h"

namespace skybeams {

using sky::testing::GameHarness;

// Stage 1's numbers as the tests use them.
constexpr int kPlayerNormal = 18;
constexpr int kPlayerDamage1 = 29;
constexpr int kOpponentIdle = 1;  // runs nothing: the opponent keeps still
constexpr int kOpponentMove = 2;
constexpr int kOpponentDamage = 7;
constexpr int kOpponentBeamFire = 13;
constexpr int kOpponentClash = 14;
constexpr double kFightY = 1000;
constexpr double kPlayerX = 1700;
constexpr double kOpponentX = 2300;
constexpr double kOutOfLineY = 1400;  // off the line of a beam fired at y 1000

// Steps of a hold that reach the least level to fire (2 per step).
constexpr int kSpecialHoldSteps = 25;
constexpr int kBeamHoldSteps = 50;

class BeamFight : public ::testing::Test {
 protected:
  BeamFight() : h("StageVesk1") {
    if (sky::Instance* banner = h.first("objStart1")) h.world().destroyAll(banner->object());
    player().state = kPlayerNormal;
    opponent().state = kOpponentIdle;
    place(kPlayerX, kFightY, kOpponentX, kFightY);
  }

  sky::core::PlayerForm& player() { return *h.first<sky::core::PlayerForm>("sPersonaje"); }
  sky::core::Opponent& opponent() { return *h.first<sky::core::Opponent>("sPrueba"); }
  sky::Instance* find(const std::string& object) { return h.first(object); }
  int count(const std::string& object) { return h.count(object); }

  void place(double px, double py, double ox, double oy) {
    player().x = px;
    player().y = py;
    opponent().x = ox;
    opponent().y = oy;
  }

  // Presses the key, holds it and releases it `steps` steps after the press
  // (the release step is run too).
  void holdAndRelease(int code, int steps) {
    h.down(code);
    h.step(steps);
    h.up(code);
    h.step();
  }
  // A press in one step, the release in the next.
  void tap(int code) {
    h.tap(code);
    h.step();
  }
  // The opponent fires its beam in the next step.
  void opponentFiresNext() {
    opponent().state = kOpponentBeamFire;
    opponent().specialPower = 98;
  }
  // Steps until the condition holds; false when it has not after `limit` steps.
  bool stepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      h.step();
    }
    return done();
  }
  // Fires the player's special (C) or beam (V) and the opponent's beam in
  // the same step and runs until they lock.
  bool lockClash(int code) {
    int steps = code == sky::key::C ? kSpecialHoldSteps : kBeamHoldSteps;
    h.down(code);
    h.step(steps);
    h.up(code);
    opponentFiresNext();
    h.step();
    return stepUntil([&] { return player().clash == 1; }, 30);
  }
  std::string spriteOf(const sky::Instance& i) { return h.spriteName(i); }

  GameHarness h;
};

}  // namespace skybeams

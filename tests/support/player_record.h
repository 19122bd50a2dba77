#pragma once
// Every player form is created with the first form's record, in its own
// entrance state.
#include <gtest/gtest.h>

#include "core/player_form.h"

namespace sky::testing {

inline void expectFreshRecord(const core::PlayerForm& f, int entranceState) {
  EXPECT_EQ(f.state, entranceState);
  EXPECT_DOUBLE_EQ(f.vida, 100);
  EXPECT_DOUBLE_EQ(f.maxPower, 100);
  EXPECT_DOUBLE_EQ(f.specialPower, 0);
  EXPECT_EQ(f.special, 0);
  EXPECT_EQ(f.clash, 0);
  EXPECT_EQ(f.thrown, 0);
  EXPECT_EQ(f.death, 0);
  EXPECT_EQ(f.charge, 0);
  EXPECT_EQ(f.canAttack, 0);
  EXPECT_EQ(f.waitAttack, 0);
  EXPECT_EQ(f.canShoot, 1);
  EXPECT_EQ(f.attack, 1);
  EXPECT_EQ(f.b, 1);
  EXPECT_DOUBLE_EQ(f.shake, 0);
}

}  // namespace sky::testing

#pragma once
// A stage's cast: the fighters of one arena room, declared once. Every
// fighter, banner, projectile and hit row of the stage reads the other
// side's facts here (its object, states, sprites and projectiles) instead of
// writing them again.
//
//   // stage01_cast.h
//   extern const core::PlayerFormDef kDakro;
//   extern const core::OpponentDef kVesk;
//   inline constexpr core::Cast kCast{kDakro, kVesk};
//
// The definitions are constant data (constexpr), so tables built from a
// cast at start-up may read any of them, whatever file defines it.
#include "ally_def.h"
#include "opponent_def.h"
#include "player_form_def.h"

namespace sky::core {

struct Cast {
  const PlayerFormDef& form;
  const OpponentDef& opponent;
  const AllyDef* ally = nullptr;  // stages with an ally only
};

}  // namespace sky::core

#pragma once
// The arena's size and the box a player form's step keeps it in: the room
// places its walls by these, and the form's definition clamps by them.
namespace sky::core {

constexpr double kArenaWidth = 4000;
constexpr double kArenaHeight = 2000;

// Where a player form's clamp keeps its x and y (PlayerFormDef::minX and the
// rest), 20 px inside the arena's edges.
constexpr double kFormClampMargin = 20;
constexpr double kFormMinX = kFormClampMargin, kFormMaxX = kArenaWidth - kFormClampMargin;
constexpr double kFormMinY = kFormClampMargin, kFormMaxY = kArenaHeight - kFormClampMargin;

// Half the width of a fighter's body: every fighter's mask is 32 px wide
// about its x.
constexpr double kBodyHalfWidth = 16;

}  // namespace sky::core

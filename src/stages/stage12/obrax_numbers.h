#pragma once
// Obrax as the eight-attack opponent: the numbers stage 12's objObrax and
// stage 17's objObrax3 share. Its entrance holds its last frame at 0.2 frames
// a step; it chases at 15 along the row and 25 otherwise; its thrown-back wall
// probe is short; it charges faster and fires a slower beam than the pattern;
// its energy blast costs the form 1.
namespace sky::stage12 {

inline constexpr double kObraxEntranceFrameSpeed = 0.2;
inline constexpr double kObraxRowSpeed = 15, kObraxHomingSpeed = 25;
inline constexpr double kObraxKnockbackProbe = 15;
inline constexpr double kObraxChargeFrameSpeed = 0.5;
inline constexpr double kObraxBeamSpeed = 30;
inline constexpr double kObraxBlastDamage = 1;

}  // namespace sky::stage12

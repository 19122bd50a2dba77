#pragma once
// The credits text and the height it takes on screen.
#include <string>

namespace sky::menus {

constexpr int kCreditsLines = 28;
// font0 (DejaVu Sans at 24 px) advances 28 px per line.
constexpr double kFont0LineHeight = 28;

// The credits: 28 lines, each ended by the line break "#".
const std::string& creditsText();
// The height of the whole text in font0.
constexpr double creditsHeight() { return kCreditsLines * kFont0LineHeight; }

// The roll is centred on this x (its shadow 3 px to the right), and its
// longest line in font0 reaches this far to either side of it: the credits
// room keeps its pictures and buttons out of that column.
constexpr double kCreditsCentreX = 640;
constexpr double kCreditsShadowOffset = 3;
constexpr double kCreditsHalfWidth = 428;

}  // namespace sky::menus

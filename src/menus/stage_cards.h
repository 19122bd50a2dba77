#pragma once
// The stage cards of the stage select, in carousel order, and the arena room
// each one starts. A card starts its room only once that stage is built.
#include <array>
#include <string>

#include "asset_names.h"

namespace sky::menus {

struct StageCard {
  const char* card;  // sprite
  const char* room;  // arena room, "" for a card that starts no stage
};

inline constexpr std::array<StageCard, 18> kStageCards = {{
    {sky::asset::sRender1, "StageMordu3"},   {sky::asset::sRender2, "StageCalvex"},
    {sky::asset::sRender3, "StageSivo"},     {sky::asset::sRender4, "StageVesk1"},
    {sky::asset::sRender5, "StageVesk2"},    {sky::asset::sRender6, "StageQuellar"},
    {sky::asset::sRender7, "StageQuellar2"}, {sky::asset::sRender8, "StageOrvi"},
    {sky::asset::sRender9, "StageBrakka"},   {sky::asset::sRender10, "StageYaska"},
    {sky::asset::sRender11, "StageTyrra"},   {sky::asset::sRender13, "StageObrax"},
    {sky::asset::sRender15, "StageHugrak"},  {sky::asset::sRender16, "StageZorvan"},
    {sky::asset::sRender17, "StagePellan"},  {sky::asset::sRender18, "StageVaun"},
    {sky::asset::sRender19, "StageObrax2"},  {sky::asset::sRender20, ""},
}};

// Position of the card in the order, -1 for a sprite that is no stage card.
int cardPosition(const std::string& card);
// The card `by` places after (negative: before) `card`, held at the ends of
// the order; a sprite that is no stage card is returned unchanged.
std::string cardAfter(const std::string& card, int by);
// The arena room the card starts, "" for none.
std::string cardRoom(const std::string& card);

}  // namespace sky::menus

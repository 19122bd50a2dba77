/*
 * Looks cards up by sprite name in kStageCards, whose order is the carousel's order.
 */
#include "stage_cards.h"

#include <algorithm>

namespace sky::menus {

int cardPosition(const std::string& card) {
  for (std::size_t i = 0; i < kStageCards.size(); ++i)
    if (card == kStageCards[i].card) return static_cast<int>(i);
  return -1;
}

std::string cardAfter(const std::string& card, int by) {
  int at = cardPosition(card);
  if (at < 0) return card;
  int last = static_cast<int>(kStageCards.size()) - 1;
  // With 18 cards last is 17: from 17 a step of +1 gives 18, held at 17; from 0 a step of -1 stays
  // at 0.
  return kStageCards[std::clamp(at + by, 0, last)].card;
}

std::string cardRoom(const std::string& card) {
  int at = cardPosition(card);
  return at < 0 ? std::string() : std::string(kStageCards[at].room);
}

}  // namespace sky::menus

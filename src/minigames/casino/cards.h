// Playing cards as data: the shoe, and what cards are worth in the casino's two games.
#pragma once

#include <string>
#include <vector>

namespace Orvia {

struct PlayingCardValues {
  // 0 to 3; the odd ones are red.
  int suit = 0;
  // "2" to "10", "J", "Q", "K" or "A".
  std::string value;
};

}  // namespace Orvia

using Cards = std::vector<Orvia::PlayingCardValues>;

inline constexpr int kBlackjack = 21;

class CasinoMethods {
 public:
  static Cards ShuffleDeck(const Cards& cards, int numberOfDecks);
};

// A blackjack hand's low total counts each ace as 1. The high one counts one of them as 11.
int TotalCards(const Cards& hand, bool high);
// The high total, unless that is bust.
int BestTotal(const Cards& hand);
// Card war ranks the ace above the king.
int GetCardValueCW(const Orvia::PlayingCardValues& card);

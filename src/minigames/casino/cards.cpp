/*
 * Builds the shoe and puts a value on cards. Both games start from the rank that GetCardValueCW
 * finds by a card's place in `kValuesByRank`; card war compares it directly, while TotalCards
 * turns it into blackjack points.
 */
#include "minigames/casino/cards.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/engine/random.h"

namespace {

constexpr std::array<std::string_view, 13> kValuesByRank{"2", "3",  "4", "5", "6", "7", "8",
                                                         "9", "10", "J", "Q", "K", "A"};
constexpr int kLowestRank = 2;
constexpr int kKingRank = 13;
constexpr int kCourtCardPoints = 10;
constexpr int kHighAceBonus = 10;

}  // namespace

// Draws at random until each card has been taken once per deck, drawing again when a pick is used
// up. Fifty-two cards and four decks give 208. An empty deck gives an empty shoe without a draw.
Cards CasinoMethods::ShuffleDeck(const Cards& cards, int numberOfDecks) {
  const int deckSize = static_cast<int>(cards.size());
  std::vector<int> timesTaken(cards.size());
  Cards shoe;
  while (std::ssize(shoe) < std::ssize(cards) * numberOfDecks) {
    const int pick = Random::Range(0, deckSize);
    if (timesTaken.at(pick) == numberOfDecks) continue;
    ++timesTaken.at(pick);
    shoe.push_back(cards.at(pick));
  }
  return shoe;
}

int GetCardValueCW(const Orvia::PlayingCardValues& card) {
  const auto* const found = std::ranges::find(kValuesByRank, card.value);
  // "2" is at index 0 and ranks 2, "A" is at index 12 and ranks 14; an unknown value ranks 0.
  return found == kValuesByRank.end() ? 0 : kLowestRank + static_cast<int>(found - kValuesByRank.begin());
}

int TotalCards(const Cards& hand, bool high) {
  int total = 0;
  bool hasAce = false;
  for (const Orvia::PlayingCardValues& card : hand) {
    const int rank = GetCardValueCW(card);
    const bool ace = rank < kLowestRank || rank > kKingRank;
    hasAce = hasAce || ace;
    total += ace ? 1 : std::min(rank, kCourtCardPoints);
  }
  // Only one ace is raised, as two would make 22: two aces and a nine are 11 low and 21 high.
  return high && hasAce ? total + kHighAceBonus : total;
}

int BestTotal(const Cards& hand) {
  const int high = TotalCards(hand, true);
  return high <= kBlackjack ? high : TotalCards(hand, false);
}

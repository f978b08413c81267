// A hand of blackjack, from the stake to the cleared table.
#include <map>

#include "core/localization.h"
#include "minigames/casino/casino.h"
#include "services/game_services_handler.h"

namespace {

constexpr int kOpeningCards = 2;
constexpr int kDealerStandsOn = 17;
constexpr float kSecondsPerDealerDraw = 1;
constexpr float kSecondsToShowResult = 3;

std::string TotalText(const std::string& total) {
  return LocalizationUtils::Get("STOCK_MENU_CURRENT_ALONE") + " " + total;
}

// An ace and a five read "6/16"; a hand without an ace has equal totals and shows one number.
std::string TotalText(const Cards& hand) {
  const int low = TotalCards(hand, false);
  const int high = TotalCards(hand, true);
  return TotalText(low == high ? std::to_string(high) : std::to_string(low) + "/" + std::to_string(high));
}

// Expects a player's hand that is not bust, since BlackJackHit has already ended such a hand. When
// the dealer is bust, a player on 21 gets PlayerWin and a lower hand DealerBust. Both pay two
// stakes and differ in the toast.
Casino::BlackjackEnd Showdown(const Cards& playerHand, const Cards& dealerHand) {
  using End = Casino::BlackjackEnd;
  const int player = BestTotal(playerHand);
  const int dealer = BestTotal(dealerHand);
  if (dealer > kBlackjack) return player == kBlackjack ? End::PlayerWin : End::DealerBust;
  if (player == dealer) return End::Draw;
  return player > dealer ? End::PlayerWin : End::DealerWin;
}

}  // namespace

std::string Casino::HandTotalString() const { return TotalText(currentHandBJ); }

std::string Casino::DealerHandTotalString() const { return TotalText(currentDealerHandBJ); }

// Meant for the opening two cards, where 21 can only be an ace with a ten or a court card. Later
// in the hand, a 21 of three cards would pass as a natural too.
Casino::Natural Casino::CheckBlackJack() const {
  const bool player = BestTotal(currentHandBJ) == kBlackjack;
  const bool dealer = BestTotal(currentDealerHandBJ) == kBlackjack;
  if (dealer) return player ? Natural::NatDraw : Natural::DealerBJ;
  return player ? Natural::PlayerBJ : Natural::None;
}

// TakeStake leaves the turn with the dealer, so a second tap during the deal is refused and
// charges nothing.
void Casino::DealBlackJackHand() {
  if (TakeStake(*BJBetAmount, kBlackjackGame)) StartSequence(DealBlackJack());
}

// Each hand gets a new shoe. The turn stays with the dealer while the cards come out, so Hit and
// Stand do nothing until the hand proves to hold no natural on either side.
Sequence Casino::DealBlackJack() {
  OpenTable(*BJButtons, *BJBetPanel);
  NewShoe();
  currentHandBJ.clear();
  currentDealerHandBJ.clear();
  currentHandTotalBJ->SetText(HandTotalString());
  currentHandTotalDealerBJ->SetText(TotalText("?"));

  for (int i = 0; i < kOpeningCards; ++i) {
    co_await Seconds(kSecondsPerCard);
    DealPlayerCard();
  }
  for (int i = 0; i < kOpeningCards; ++i) {
    co_await Seconds(kSecondsPerCard);
    currentDealerHandBJ.push_back(DealTo(*opponentTable));
  }
  dealerDownCardBJ = opponentTable->GetMostRecentCard();
  // Flip toggles, so the dealer's second card now lies face down and exactly one more Flip reveals
  // it. If only the player has a natural, it stays face down.
  dealerDownCardBJ->Flip();

  switch (CheckBlackJack()) {
    case Natural::DealerBJ:
      dealerDownCardBJ->Flip();
      RefreshDealerTotal();
      StartSequence(EndGameBJ(BlackjackEnd::DealerBJ));
      break;
    case Natural::PlayerBJ:
      StartSequence(EndGameBJ(BlackjackEnd::NaturalBJ));
      break;
    case Natural::NatDraw:
      dealerDownCardBJ->Flip();
      StartSequence(EndGameBJ(BlackjackEnd::Draw));
      break;
    case Natural::None:
      SetTurn(Turn::HitOrStand);
      break;
  }
}

void Casino::DealPlayerCard() {
  currentHandBJ.push_back(DealTo(*playerTable));
  currentHandTotalBJ->SetText(HandTotalString());
}

void Casino::RefreshDealerTotal() { currentHandTotalDealerBJ->SetText(DealerHandTotalString()); }

void Casino::BlackJackHit() {
  if (turn_ != Turn::HitOrStand) return;
  DealPlayerCard();
  // Bust is judged by the low total, so an ace, a six and a nine count 16 and play on. Reaching 21
  // does not end the turn; the player still has to stand.
  if (TotalCards(currentHandBJ, false) > kBlackjack) StartSequence(EndGameBJ(BlackjackEnd::Bust));
}

void Casino::BJStand() {
  if (turn_ != Turn::HitOrStand) return;
  // The turn passes before the sequence starts, so a second tap on Stand cannot start another
  // dealer's turn.
  SetTurn(Turn::Dealer);
  StartSequence(BlackJackStand());
}

Sequence Casino::BlackJackStand() {
  dealerDownCardBJ->Flip();
  RefreshDealerTotal();
  // Only after a draw does an ace counted high make the dealer stand.
  while (TotalCards(currentDealerHandBJ, false) < kDealerStandsOn) {
    co_await Seconds(kSecondsPerDealerDraw);
    currentDealerHandBJ.push_back(DealTo(*opponentTable));
    RefreshDealerTotal();
    // An ace and a six open at a low 7, so the dealer draws. A two then makes 9 low but 19 at
    // best, which ends the drawing.
    if (BestTotal(currentDealerHandBJ) >= kDealerStandsOn) break;
  }
  StartSequence(EndGameBJ(Showdown(currentHandBJ, currentDealerHandBJ)));
}

// Settle keeps the turn with the dealer, so no new stake is taken while the result shows.
// CloseTable opens the table again after the three seconds.
Sequence Casino::EndGameBJ(BlackjackEnd condition) {
  static const std::map<BlackjackEnd, Settlement> kSettlements{
      {BlackjackEnd::NaturalBJ, {2.5, "CASINO_BJ_MESSAGE_1", "win"}},
      {BlackjackEnd::DealerBJ, {0, "CASINO_BJ_MESSAGE_7", "lose"}},
      {BlackjackEnd::Bust, {0, "CASINO_BJ_MESSAGE_2", "lose"}},
      {BlackjackEnd::PlayerWin, {2, "CASINO_BJ_MESSAGE_3", "win"}},
      {BlackjackEnd::DealerWin, {0, "CASINO_BJ_MESSAGE_4", "lose"}},
      {BlackjackEnd::DealerBust, {2, "CASINO_BJ_MESSAGE_8", "win"}},
      {BlackjackEnd::Draw, {1, "CASINO_CW_MESSAGE_5", "draw"}},
  };
  const bool natural = condition == BlackjackEnd::NaturalBJ;
  const int hits = natural ? 0 : static_cast<int>(currentHandBJ.size());
  // The low total of an ace and a king is 11, so a natural reports its 21 outright.
  const int score = natural ? kBlackjack : TotalCards(currentHandBJ, false);
  Settle(kBlackjackGame, kSettlements.at(condition), hits, score);

  co_await Seconds(kSecondsToShowResult);
  // The next hand shuffles its own shoe, so nothing depends on these cards any more.
  currentDeck.clear();
  CloseTable(*BJButtons, *BJBetPanel);
  GameServicesHandler::SubmitAchievement(AchievementNames::GamblersFallacy);
}

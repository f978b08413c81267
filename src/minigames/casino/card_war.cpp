// Card war: the higher card wins, and a tie is given up or fought out for a second stake.
#include <map>

#include "core/localization.h"
#include "core/master.h"
#include "minigames/casino/casino.h"
#include "services/game_services_handler.h"
#include "ui/ui_handler.h"

namespace {

constexpr int kCardsBeforeReshuffle = 100;
constexpr int kCardsBurnedForWar = 3;
constexpr float kSecondsToShowResult = 1;

}  // namespace

Casino::HigherCard Casino::CheckCWHand() const {
  const int player = GetCardValueCW(currentPlayerCardCW);
  const int dealer = GetCardValueCW(currentDealerCardCW);
  if (player == dealer) return HigherCard::Tie;
  return player > dealer ? HigherCard::Player : HigherCard::Dealer;
}

// Starts from the stake panel with a new shoe. Further hands go through NewCWHand, which keeps the
// stake and, while it lasts, the shoe.
void Casino::DealCWHand() {
  if (!TakeStake(*CWBetAmount, kWarGame)) return;
  OpenTable(*CWButtons, *CWBetPanel);
  NewShoe();
  StartSequence(DealCW(/*atWar=*/false));
}

void Casino::NewCWHand() {
  if (turn_ != Turn::NewOrBack) return;
  // PlaceBet does not check the cash, so it happens here. A refusal leaves the turn as it is, and
  // the player can still go back.
  if (currentBet > master->cash) {
    master->ui->Message("MESSAGE_NOT_ENOUGH_CASH", 1);
    return;
  }
  PlaceBet(kWarGame);
  NewCW();
}

void Casino::NewCW() {
  ClearCardTable();
  RenewUsedShoe();
  StartSequence(DealCW(/*atWar=*/false));
}

// The second stake is charged and reported directly, since PlaceBet would also log the start of
// another hand. `currentBet` stays a single stake: with 10 staked, the war costs 20 in all, and
// winning it pays three stakes, 30.
void Casino::CWWar() {
  if (turn_ != Turn::WarOrSurrender) return;
  if (currentBet > master->cash) {
    master->ui->Message(LocalizationUtils::Get("MESSAGE_NOT_ENOUGH_CASH") + "\n" +
                            LocalizationUtils::Get("MESSAGE_DOUBLE_BET"),
                        2);
    return;
  }
  SetTurn(Turn::Dealer);
  master->AddCash(-currentBet);
  ReportStake(kWarGame);
  WarDealCW();
}

// The shoe is renewed before the burn, so that the three skipped cards come from the shoe being
// dealt. The tied cards stay on the table and the new ones join their rows.
void Casino::WarDealCW() {
  RenewUsedShoe();
  currentDeckProgress += kCardsBurnedForWar;
  StartSequence(DealCW(/*atWar=*/true));
}

void Casino::CWSurrender() {
  if (turn_ == Turn::WarOrSurrender) StartSequence(EndGameWar(WarEnd::Surrender));
}

void Casino::CWBack() {
  if (turn_ == Turn::NewOrBack) CloseTable(*CWButtons, *CWBetPanel);
}

// An index of exactly 100 keeps the shoe. A war from there burns three cards and deals two, ending
// at 105, so the shoe must hold at least that many.
void Casino::RenewUsedShoe() {
  if (currentDeckProgress > kCardsBeforeReshuffle) NewShoe();
}

Sequence Casino::DealCW(bool atWar) {
  co_await Seconds(kSecondsPerCard);
  currentPlayerCardCW = DealTo(*playerTable);
  co_await Seconds(kSecondsPerCard);
  currentDealerCardCW = DealTo(*opponentTable);

  const HigherCard higher = CheckCWHand();
  if (atWar) {
    // A second tie counts as a win for the player, so a war cannot lead to another.
    StartSequence(EndGameWar(higher == HigherCard::Dealer ? WarEnd::LoseWar : WarEnd::WinWar));
  } else if (higher == HigherCard::Tie) {
    SetTurn(Turn::WarOrSurrender);
  } else {
    StartSequence(EndGameWar(higher == HigherCard::Dealer ? WarEnd::Dealer : WarEnd::Player));
  }
}

Sequence Casino::EndGameWar(WarEnd condition) {
  static const std::map<WarEnd, Settlement> kSettlements{
      {WarEnd::Player, {2, "CASINO_BJ_MESSAGE_3", "win"}},
      {WarEnd::WinWar, {3, "CASINO_CW_MESSAGE_1", "win"}},
      {WarEnd::Dealer, {0, "CASINO_CW_MESSAGE_2", "lose"}},
      {WarEnd::Surrender, {0, "CASINO_CW_MESSAGE_3", "lose"}},
      {WarEnd::LoseWar, {0, "CASINO_CW_MESSAGE_4", "lose"}},
  };
  const Settlement& settlement = kSettlements.at(condition);
  Settle(kWarGame, settlement, 0, 0);
  // The sign on the table is optional; the toast from Settle appears either way.
  if (CWResultObject) {
    CWResultText->SetText(LocalizationUtils::Get(settlement.toastKey));
    CWResultObject->Show();
  }

  co_await Seconds(kSecondsToShowResult);
  // The cards and the sign stay until NewCW or CloseTable clears them.
  SetTurn(Turn::NewOrBack);
  GameServicesHandler::SubmitAchievement(AchievementNames::GamblersFallacy);
}

/*
 * Runs what blackjack and card war have in common: checking and charging the stake, showing the
 * table, dealing from the shoe and paying out. A hand passes from TakeStake through DealTo to
 * Settle, and `turn_` decides which operation may act in between. `currentBet` links the two ends,
 * as the payout is reckoned from it. Settle does not free the table; each game does that once its
 * result has been shown.
 */
#include "minigames/casino/casino.h"

#include <optional>
#include <utility>

#include "core/formatting.h"
#include "core/localization.h"
#include "core/master.h"
#include "core/text_tools.h"
#include "progression/avatar_system.h"
#include "services/delta_dna_handler.h"
#include "ui/ui_handler.h"

namespace {

constexpr double kLeastStake = 5;
constexpr int kDecksInShoe = 4;
constexpr float kShownWinRate = 0.5f;
constexpr const char* kDealerAvatar = "man_1";

// An avatar that is not found gives an empty sprite, so the panels can still be set up.
Sprite PictureOf(const Orvia::OrviaAvatar* avatar) {
  return avatar != nullptr ? avatar->avatarSprite : Sprite();
}

// The key of the toast that refuses the stake, or none.
const char* StakeRefusal(std::optional<double> stake, double cash) {
  if (!stake) return "INVALID_INPUT";
  if (*stake < kLeastStake) return "CASINO_BET_MORE_MSG";
  // A stake equal to the cash is accepted, so the player can bet everything.
  if (*stake > cash) return "MESSAGE_NOT_ENOUGH_CASH";
  return nullptr;
}

}  // namespace

void Casino::UpdatePlayersUI() {
  if (!Master::instance) return;
  const Handle<AvatarSystem> avatars = AvatarSystem::instance;
  const Sprite player = PictureOf(avatars ? avatars->GetSelectedAvatar() : nullptr);
  const Sprite dealer = PictureOf(avatars ? avatars->GetAvatar(kDealerAvatar) : nullptr);
  for (const auto& panel : {leftPlayerBJ, leftPlayerCW})
    panel->SetUp(OnOneLine(master->characterName), kShownWinRate, player);
  for (const auto& panel : {rightPlayerBJ, rightPlayerCW}) {
    panel->SetUp(LocalizationUtils::Get("CASINO_DEALER"), kShownWinRate, dealer);
  }
}

void Casino::ClearCardTable() {
  playerTable->ClearTable();
  opponentTable->ClearTable();
  if (CWResultObject) CWResultObject->Hide();
}

// Change the turn through here, so that the buttons agree with `turn_`. While the table waits for
// a stake or the dealer, all six are off.
void Casino::SetTurn(Turn turn) {
  turn_ = turn;
  BJHitButton->SetInteractable(turn == Turn::HitOrStand);
  BJStandButton->SetInteractable(turn == Turn::HitOrStand);
  CWWarButton->SetInteractable(turn == Turn::WarOrSurrender);
  CWSurrenderButton->SetInteractable(turn == Turn::WarOrSurrender);
  CWNewButton->SetInteractable(turn == Turn::NewOrBack);
  CWBackButton->SetInteractable(turn == Turn::NewOrBack);
}

// Charges what was typed, or says why not.
bool Casino::TakeStake(InputField& input, const Game& game) {
  if (turn_ != Turn::Stake) return false;
  const std::optional<double> stake = DoubleExtensions::TryExtendedParse(input.text());
  // A refusal comes before anything is changed, so the typed text stays for the player to correct.
  if (const char* refusal = StakeRefusal(stake, master->cash)) {
    master->ui->Message(refusal, 1);
    return false;
  }
  currentBet = stake.value();
  input.SetText("");
  PlaceBet(game);
  return true;
}

// Expects `currentBet` to be set and covered by the cash. The turn moves to the dealer first,
// which shuts out further taps before the money goes.
void Casino::PlaceBet(const Game& game) {
  SetTurn(Turn::Dealer);
  Master::LogEvent(game.playEvent, {{"bet", currentBet}});
  ReportStake(game);
  master->AddCash(-currentBet);
}

// Only reports and moves no cash, so that card war can use it for the second stake as well.
void Casino::ReportStake(const Game& game) const {
  Master::FireDDNAEconomyEvent("cash", DeltaDNAHandler::ConvertToInt(currentBet),
                               Master::EconomyEventSourceType::consumed, "casino_place_bet", game.name);
}

void Casino::OpenTable(Node& buttons, Node& betPanel) {
  buttons.Show();
  casinoBlock->Show();
  betPanel.Hide();
  gameBackground->Show();
}

// The turn goes back to Stake last, when the cards are cleared and the stake panel is shown again;
// from then on TakeStake accepts a bet.
void Casino::CloseTable(Node& buttons, Node& betPanel) {
  ClearCardTable();
  buttons.Hide();
  casinoBlock->Hide();
  betPanel.Show();
  gameBackground->Hide();
  SetTurn(Turn::Stake);
}

void Casino::NewShoe() {
  // The index belongs to the shoe, so the two are renewed together; an old index would skip the
  // first cards of the new shoe.
  currentDeckProgress = 0;
  currentDeck = CasinoMethods::ShuffleDeck(cardDeck, kDecksInShoe);
}

Orvia::PlayingCardValues Casino::DealTo(CasinoCardTableRect& side) {
  // Dealing past the end of the shoe throws, so callers must renew it in time.
  Orvia::PlayingCardValues card = currentDeck.at(currentDeckProgress++);
  side.AddCard(card);
  return card;
}

// The stake was taken when the bet was placed, so the payout includes it. With 10 staked, a payout
// of 2.5 adds 10 + 15 = 25, a gain of 15; 1 only returns the stake, and 0 leaves the cash alone.
void Casino::Settle(const Game& game, const Settlement& settlement, int hits, int score) {
  SetTurn(Turn::Dealer);
  if (settlement.payout > 0) {
    // The stake and then the winnings: one product would round some half cents the other way.
    const double payout = currentBet + currentBet * (settlement.payout - 1);
    // Winnings stay at hand for the next stake.
    const bool directDeposit = std::exchange(master->directDepost, false);
    master->AddCash(payout);
    // Put back after the payout, so the change touches this one deposit and not the player's
    // setting.
    master->directDepost = directDeposit;
    Master::FireDDNAEconomyEvent("cash", DeltaDNAHandler::ConvertToInt(payout),
                                 Master::EconomyEventSourceType::earned, "casino_won_cash", game.name);
  }
  master->ui->Message(settlement.toastKey, 1);
  DeltaDNAHandler::LogEvent(GameEvent{"gamble",
                                      {{"action_type", game.name},
                                       {"cost_amt", DeltaDNAHandler::ConvertToInt(currentBet)},
                                       {"total_hits", hits},
                                       {"total_score", score},
                                       {"gamble_outcome", settlement.outcome}}});
  // Comes after the payout and before the caller's wait on the result, so the save already holds
  // the new cash.
  Master::ForceSave();
}

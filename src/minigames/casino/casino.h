// Blackjack and card war, played for cash against a dealer. Each section names the file that defines it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/casino/card_table.h"
#include "minigames/casino/cards.h"
#include "platform/engine/engine.h"

class Master;

// A button's operation does nothing out of its turn, so that no order of taps charges or pays twice.
class Casino : public Component {
 public:
  // --- What the games share: casino.cpp ---
  void UpdatePlayersUI();
  void ClearCardTable();

  Handle<Master> master;
  Cards cardDeck;
  // The shoe, and the index of its next card.
  Cards currentDeck;
  int currentDeckProgress = 0;
  double currentBet = 0;
  Handle<CasinoCardTableRect> playerTable, opponentTable;
  // Both are shown while a game runs.
  Handle<Node> casinoBlock, gameBackground;
  Handle<CasinoPlayerOrganizer> leftPlayerBJ, rightPlayerBJ, leftPlayerCW, rightPlayerCW;

  // --- Blackjack: blackjack.cpp ---
  enum class Natural { None, NatDraw, DealerBJ, PlayerBJ };
  enum class BlackjackEnd { NaturalBJ, DealerBJ, Bust, PlayerWin, DealerWin, DealerBust, Draw };

  void DealBlackJackHand();
  void BlackJackHit();
  void BJStand();
  Natural CheckBlackJack() const;
  std::string HandTotalString() const;
  std::string DealerHandTotalString() const;

  // The dealer's first card is the one that lies face up.
  Cards currentHandBJ, currentDealerHandBJ;
  Handle<PlayingCard> dealerDownCardBJ;
  Handle<InputField> BJBetAmount;
  Handle<Text> currentHandTotalBJ, currentHandTotalDealerBJ;
  Handle<Node> BJButtons, BJBetPanel;
  Handle<Button> BJHitButton, BJStandButton;

  // --- Card war: card_war.cpp ---
  enum class HigherCard { Player, Dealer, Tie };
  enum class WarEnd { Player, WinWar, Dealer, Surrender, LoseWar };

  void DealCWHand();
  void NewCWHand();
  void CWWar();
  void CWSurrender();
  void CWBack();
  HigherCard CheckCWHand() const;

  Orvia::PlayingCardValues currentPlayerCardCW, currentDealerCardCW;
  Handle<InputField> CWBetAmount;
  Handle<Node> CWButtons, CWBetPanel;
  Handle<Button> CWNewButton, CWSurrenderButton, CWWarButton, CWBackButton;
  // Says on the table how the game ended, until the cards are cleared away.
  Handle<Node> CWResultObject;
  Handle<Text> CWResultText;

  // --- The ticker of other people's made-up wins: casino_ticker.cpp ---
  void ShowTicker(std::int64_t secondsAgo, const std::string& message);
  void FadeTicker();

  std::vector<std::string> fakeNames;
  Handle<OpacityGroup> tickerGroup;
  Handle<Text> tickerTimeText, tickerMsgText;
  // The ticker runs only while this is shown.
  Handle<Node> casinoMenuObject;

 private:
  // What the table waits for.
  enum class Turn { Stake, Dealer, HitOrStand, WarOrSurrender, NewOrBack };
  // A game's names in the analytics events.
  struct Game {
    const char* name;
    const char* playEvent;
  };
  struct Settlement {
    // What is paid back, in stakes.
    double payout;
    const char* toastKey;
    const char* outcome;
  };

  static constexpr Game kBlackjackGame{"blackjack", "casino_play_blackjack"};
  static constexpr Game kWarGame{"casino_war", "casino_play_war"};
  static constexpr float kSecondsPerCard = 0.7f;

  void OnFrame() override;

  void SetTurn(Turn turn);
  bool TakeStake(InputField& input, const Game& game);
  void PlaceBet(const Game& game);
  void ReportStake(const Game& game) const;
  void OpenTable(Node& buttons, Node& betPanel);
  void CloseTable(Node& buttons, Node& betPanel);
  void NewShoe();
  Orvia::PlayingCardValues DealTo(CasinoCardTableRect& side);
  void Settle(const Game& game, const Settlement& settlement, int hits, int score);

  Sequence DealBlackJack();
  Sequence BlackJackStand();
  Sequence EndGameBJ(BlackjackEnd condition);
  void DealPlayerCard();
  void RefreshDealerTotal();

  void NewCW();
  void WarDealCW();
  Sequence DealCW(bool atWar);
  Sequence EndGameWar(WarEnd condition);
  void RenewUsedShoe();

  Turn turn_ = Turn::Stake;
  float timeSinceLastTicker_ = 0;
  float curTickerTime_ = 5;
};

/*
 * Plays blackjack and card war through the casino's own buttons, with stacked shoes that fix how
 * each hand ends. The fixture opens the casino with a known amount of cash; its helpers place the
 * stake, swap the shoe, wait out the deal and check toast, cash and the reported event. Other
 * tests cover refused stakes, random button presses, the renewal of the shoe and the ticker.
 */
#include "minigames/casino/casino.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "support/test_game.h"

namespace {

constexpr double kCash = 1000;
constexpr double kBlackjackDealSeconds = 2.9;
constexpr double kWarDealSeconds = 1.5;

// From values between blanks: "A 10 K".
Cards Hand(const std::string& values) {
  // Every card gets suit 0, as the tests that use these hands look at values only.
  Cards cards;
  std::istringstream words(values);
  for (std::string value; words >> value;) cards.push_back({0, value});
  return cards;
}

class CasinoTest : public testing::Test {
 protected:
  CasinoTest() {
    // Far enough from the next level that no win announces one.
    master.lifetimeCash = 5e8;
    master.cash = kCash;
    // No life event may cover the table or pay anything.
    Master::RandomEventsUpdate = false;
    game.Do("UIHandler.OpenMenu", "Casino");
  }

  // The player's two cards come first, then the dealer's.
  void DealBlackjack(const std::string& shoe) {
    game.Type("BJBetAmount", "100");
    game.Tap("DealBlackJackHand");
    // The shoe is swapped between the tap and the wait, because the cards are drawn while the deal
    // runs.
    casino.currentDeck = Hand(shoe);
    game.Wait(kBlackjackDealSeconds);
  }

  void DealWar(const std::string& shoe, const char* stake = "100") {
    // This button has to be within reach, so a test that plays several rounds must go back from
    // the war table after each.
    game.Tap("OpenCardWar");
    game.Type("CWBetAmount", stake);
    game.Tap("DealCWHand");
    casino.currentDeck = Hand(shoe);
    game.Wait(kWarDealSeconds);
  }

  void WaitUntilTappable(const char* button) {
    // Gives up silently after 20 seconds; the checks that follow have to notice.
    for (int i = 0; i < 40 && !game.CanTap(button); ++i) game.Wait(0.5);
  }

  void ExpectSettled(const char* toast, double payout, const char* outcome) {
    EXPECT_EQ(game.ui().msgText->text(), game.Text(toast));
    // The payout includes the returned stake: a natural leaves 1000 - 100 + 250 = 1150. Cash and
    // events are reset below, so that the next hand starts from the same state.
    EXPECT_EQ(master.cash, kCash - 100 + payout);
    const auto events = game.Events("analytics", "gamble");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].Get("gamble_outcome"), outcome);
    master.cash = kCash;
    game.ClearEvents();
  }

  // The order matters: the two references below are taken from the game, which must exist first.
  TestGame game;
  Master& master = game.master();
  Casino& casino = *master.node().parent()->GetInChildren<Casino>();
};

TEST(Cards, OnlyOneAceCountsHigh) {
  EXPECT_EQ(TotalCards(Hand("A A"), false), 2);
  EXPECT_EQ(TotalCards(Hand("A A"), true), 12);
  EXPECT_EQ(BestTotal(Hand("A A 9")), 21);
  // An ace counted high would make 41, so it stays at 1, and the three pictures add 30.
  EXPECT_EQ(BestTotal(Hand("A K Q J")), 31);
}

TEST_F(CasinoTest, AShoeHoldsEveryCardOncePerDeck) {
  std::map<std::pair<int, std::string>, int> counts;
  for (const auto& card : CasinoMethods::ShuffleDeck(casino.cardDeck, 4)) ++counts[{card.suit, card.value}];
  EXPECT_EQ(counts.size(), 52);
  for (const auto& [card, count] : counts) EXPECT_EQ(count, 4);
}

TEST_F(CasinoTest, BlackjackPaysEveryEnding) {
  struct Case {
    const char* shoe;
    // H hits and S stands.
    std::string moves;
    const char* toast;
    double payout;
    const char* outcome;
  };
  // In the last three hands the dealer draws as well or stops by rule: 10 and 2 stand against 16,
  // which breaks with the king; 7 7 7 wins against the same 16 with the toast for a better hand;
  // and against A 6, a soft 17, the dealer draws the 4 and reaches 21 too. The hard 17 of 10 7
  // draws nothing.
  for (const Case& c : {
           Case{"A K 9 9", "", "CASINO_BJ_MESSAGE_1", 250, "win"},
           Case{"9 9 A K", "", "CASINO_BJ_MESSAGE_7", 0, "lose"},
           Case{"A K 10 A", "", "CASINO_CW_MESSAGE_5", 100, "draw"},
           Case{"K Q 2 2 2", "H", "CASINO_BJ_MESSAGE_2", 0, "lose"},
           Case{"A A 10 7 9", "HS", "CASINO_BJ_MESSAGE_3", 200, "win"},
           Case{"10 7 5 2 A", "S", "CASINO_BJ_MESSAGE_4", 0, "lose"},
           Case{"10 2 10 6 K", "S", "CASINO_BJ_MESSAGE_8", 200, "win"},
           Case{"7 7 10 6 7 K", "HS", "CASINO_BJ_MESSAGE_3", 200, "win"},
           Case{"7 7 A 6 7 4", "HS", "CASINO_CW_MESSAGE_5", 100, "draw"},
       }) {
    SCOPED_TRACE(c.shoe);
    DealBlackjack(c.shoe);
    for (const char move : c.moves) game.Tap(move == 'H' ? "BJHitButton" : "BJStandButton");
    WaitUntilTappable("DealBlackJackHand");
    // Every shoe holds just the cards its hand needs, so a draw too many or too few shows here.
    EXPECT_EQ(casino.currentDeckProgress, Hand(c.shoe).size());
    ExpectSettled(c.toast, c.payout, c.outcome);
  }
}

TEST_F(CasinoTest, TheDealerHidesACardAndThePlayerCannotLeave) {
  DealBlackjack("A A 10 9");
  EXPECT_EQ(game.TextOf("currentHandTotalBJ"), "Current: 2/12");
  EXPECT_EQ(game.TextOf("currentHandTotalDealerBJ"), "Current: ?");
  EXPECT_TRUE(game.IsShown("opponentTable/mainRect/card1/cardBack"));
  EXPECT_FALSE(game.CanTap("OpenCardWar"));
  EXPECT_FALSE(game.CanTap("OpenBank"));

  // As an offer might.
  game.Do("UIHandler.OpenMenu", "Bank");
  // The tap works only if the bank did not open over the running hand.
  game.Tap("BJStandButton");
  EXPECT_EQ(game.TextOf("currentHandTotalDealerBJ"), "Current: 19");
  EXPECT_FALSE(game.IsShown("cardBack"));
}

TEST_F(CasinoTest, CardWarPaysEveryEndingInCash) {
  struct Case {
    const char* shoe;
    const char* onTie;
    const char* toast;
    // Less a war's second stake.
    double payout;
    const char* outcome;
  };
  master.directDepost = true;
  // In a war three cards are burned before each side gets a new one: after 5 5, the cards 2 3 4 go
  // and K meets Q. A second tie wins for the player. A lost war costs both stakes, 1000 - 100 -
  // 100 = 800, hence the payout of -100.
  for (const Case& c : {
           Case{"A K", nullptr, "CASINO_BJ_MESSAGE_3", 200, "win"},
           Case{"10 J", nullptr, "CASINO_CW_MESSAGE_2", 0, "lose"},
           Case{"5 5", "CWSurrenderButton", "CASINO_CW_MESSAGE_3", 0, "lose"},
           Case{"5 5 2 3 4 K Q", "CWWarButton", "CASINO_CW_MESSAGE_1", 200, "win"},
           Case{"5 5 2 3 4 8 8", "CWWarButton", "CASINO_CW_MESSAGE_1", 200, "win"},
           Case{"5 5 A K Q 2 3", "CWWarButton", "CASINO_CW_MESSAGE_4", -100, "lose"},
       }) {
    SCOPED_TRACE(c.shoe);
    DealWar(c.shoe);
    if (c.onTie != nullptr) game.Tap(c.onTie);
    WaitUntilTappable("CWBackButton");
    // The toast fades; the table keeps saying how the game ended.
    game.Wait(3);
    EXPECT_EQ(game.TextOf("CWResultText"), game.Text(c.toast));
    game.Tap("CWBackButton");
    EXPECT_FALSE(game.IsShown("CWResultText"));
    ExpectSettled(c.toast, c.payout, c.outcome);
  }
  EXPECT_TRUE(master.directDepost);
}

TEST_F(CasinoTest, TheWarTableClearsItsVerdictForTheNextHand) {
  // The second hand goes on in the same shoe, so 2 loses to 3.
  DealWar("A K 2 3");
  WaitUntilTappable("CWNewButton");
  EXPECT_TRUE(game.IsShown("CWResultText"));
  game.Tap("CWNewButton");
  EXPECT_FALSE(game.IsShown("CWResultText"));
  game.Wait(kWarDealSeconds);
  WaitUntilTappable("CWNewButton");
  EXPECT_EQ(game.TextOf("CWResultText"), game.Text("CASINO_CW_MESSAGE_2"));
}

TEST_F(CasinoTest, AnEmptyPurseAffordsNeitherWarNorANewHand) {
  DealWar("5 5", "1000");
  game.Tap("CWWarButton");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_NOT_ENOUGH_CASH") + "\n" + game.Text("MESSAGE_DOUBLE_BET"));
  game.Tap("CWSurrenderButton");
  WaitUntilTappable("CWNewButton");
  game.Tap("CWNewButton");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_NOT_ENOUGH_CASH"));
  EXPECT_EQ(master.cash, 0);
  EXPECT_TRUE(game.CanTap("CWBackButton"));
}

TEST_F(CasinoTest, RefusesBadStakes) {
  // 1e999 is too large for a double, and 1000.01 is one cent more than the player has.
  const std::vector<std::pair<const char*, const char*>> refusals{
      {"", "INVALID_INPUT"},      {"4.99", "CASINO_BET_MORE_MSG"},
      {"nan", "INVALID_INPUT"},   {"-50", "CASINO_BET_MORE_MSG"},
      {"1e999", "INVALID_INPUT"}, {"1000.01", "MESSAGE_NOT_ENOUGH_CASH"}};
  for (const auto& [typed, toast] : refusals) {
    SCOPED_TRACE(typed);
    game.Type("BJBetAmount", typed);
    game.Tap("DealBlackJackHand");
    EXPECT_EQ(game.Toast(), game.Text(toast));
    EXPECT_EQ(master.cash, kCash);
  }
}

TEST_F(CasinoTest, HammeringEveryButtonMovesOnlyStakesAndPayouts) {
  const std::vector<std::string> operations{"DealBlackJackHand", "BlackJackHit", "BJStand",     "DealCWHand",
                                            "NewCWHand",         "CWWar",        "CWSurrender", "CWBack"};
  // Even 150 lost wars at 20 each cost only 3000, so no stake is refused for lack of cash.
  master.cash = 1e6;
  game.Wait(3);
  game.ClearEvents();
  const auto hammer = [&] {
    const std::string& operation = Random::Pick(operations);
    // Each operation runs twice in a row, like a double tap, and is called directly, even where
    // its button could not be tapped.
    for (int tap = 0; tap < 2; ++tap) {
      casino.BJBetAmount->SetText("10");
      casino.CWBetAmount->SetText("10");
      game.Do("Casino." + operation);
    }
    game.Wait(0.2);
  };
  // What each result's toast promises, the stakes taken off.
  const std::map<std::string, double> gains{
      {game.Text("CASINO_BJ_MESSAGE_1"), 15}, {game.Text("CASINO_BJ_MESSAGE_3"), 10},
      {game.Text("CASINO_BJ_MESSAGE_8"), 10}, {game.Text("CASINO_CW_MESSAGE_1"), 10},
      {game.Text("CASINO_CW_MESSAGE_5"), 0},  {game.Text("CASINO_CW_MESSAGE_4"), -20}};
  double expected = master.cash;
  for (int hand = 0; hand < 150; ++hand) {
    for (int i = 0; i < 500 && game.Events("analytics", "gamble").empty(); ++i) hammer();
    ASSERT_EQ(game.Events("analytics", "gamble").size(), 1);
    const auto gain = gains.find(game.Toast());
    // A toast missing from the table means a plain loss of the stake of 10.
    expected += gain == gains.end() ? -10 : gain->second;
    ASSERT_EQ(master.cash, expected) << "hand " << hand;
    game.ClearEvents();
  }
}

TEST_F(CasinoTest, TheWarShoeIsRenewedAfterAHundredAndOneCards) {
  DealWar("A K");
  for (const auto& [dealt, afterNextHand] : {std::pair{100, 102}, std::pair{101, 2}}) {
    WaitUntilTappable("CWNewButton");
    casino.currentDeck = Cards(208, {0, "2"});
    // With 100 cards dealt, the player's next card is this ace and the dealer's a 2. Two equal
    // cards would end in a tie, and the button for a new hand would not come back for the second
    // pass.
    casino.currentDeck[100].value = "A";
    casino.currentDeckProgress = dealt;
    game.Tap("CWNewButton");
    game.Wait(kWarDealSeconds);
    EXPECT_EQ(casino.currentDeckProgress, afterNextHand);
  }
}

TEST_F(CasinoTest, AWarRenewsAWornShoeBeforeBurningItsCards) {
  // A war takes five cards, three burned and two dealt: 100 becomes 105, while 101 calls for a new
  // shoe and ends at 5.
  for (const auto& [dealt, afterWar] : {std::pair{100, 105}, std::pair{101, 5}}) {
    DealWar("5 5");
    casino.currentDeck = Cards(208, {0, "2"});
    casino.currentDeckProgress = dealt;
    game.Tap("CWWarButton");
    game.Wait(kWarDealSeconds);
    EXPECT_EQ(casino.currentDeckProgress, afterWar);
    WaitUntilTappable("CWBackButton");
    game.Tap("CWBackButton");
  }
}

TEST_F(CasinoTest, TheTickerCountsOnlyTimeInTheCasino) {
  game.Wait(4);
  game.Tap("OpenBank");
  game.Wait(10);
  game.Do("UIHandler.OpenMenu", "Casino");
  EXPECT_EQ(casino.tickerGroup->alpha(), 0);
  // The 4 seconds before the bank and these 1.1 bring the ticker up; the 10 seconds in the bank
  // did not, as it was still hidden on return.
  game.Wait(1.1);
  EXPECT_EQ(casino.tickerGroup->alpha(), 1);
  EXPECT_NE(game.TextOf("tickerMsgText").find(" won $"), std::string::npos);
  game.Tap("OpenBank");
  game.Wait(4.2);
  EXPECT_EQ(casino.tickerGroup->alpha(), 0);
}

}  // namespace

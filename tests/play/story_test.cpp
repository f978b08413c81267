// One player's way through the whole game, from a fresh install to a second life, by taps and typing alone.
#include <gmock/gmock.h>

#include "minigames/cooking/cook.h"
#include "minigames/stocks/stock_market.h"
#include "play/sensible_player.h"
#include "progression/daily_rewards_system.h"

namespace {

constexpr double kHour = 3600;
// Closing a rewarded ad sooner forfeits its reward.
constexpr double kAdSeconds = 4;

// The steps share one game and build on each other: each takes up the job, money and progress that
// the one before left, so they cannot be reordered freely.
class Story : public testing::Test {
 protected:
  Master& master() const { return game.master(); }

  // What a life has come to, apart from the money that time away brings.
  auto Standing() const {
    const Master& me = master();
    // The tuple holds copies, so it stays valid when a restart replaces the game's objects.
    return std::tuple(me.characterName, me.currentJob, me.totalExp, me.intelligence, me.business.level,
                      me.GetMajor(SensiblePlayer::kMajor)->credits, me.GetFurniture("Bed")->level,
                      me.multiplier, me.deathCount, me.gems);
  }

  // Compares right after the restart, before Settle taps anything away, so that a difference can
  // only come from saving, loading or the time away. Wealth may grow, but not shrink.
  void ComeBackAfter(double seconds) {
    const auto standing = Standing();
    const double wealth = master().cash + master().bankBalance;
    game.Restart(seconds);
    EXPECT_EQ(Standing(), standing);
    EXPECT_GE(master().cash + master().bankBalance, wealth);
    bot.Wait(2);
    bot.Settle();
  }

  void LearnTheRopes() {
    bot.Wait(2);
    ASSERT_TRUE(game.CanTap("consentAccept"));
    // Experience above zero means that a first shift was worked, which has to happen within two
    // minutes of play.
    player.PlayUntil([&] { return master().totalExp > 0; }, 2);
    EXPECT_EQ(master().characterName, Bot::kName);
    EXPECT_EQ(master().currentJob, "Dishwasher");
    EXPECT_TRUE(DailyRewardsSystem::GotReward());
  }

  void ClimbToTheJobLock() {
    player.PlayUntil([&] { return master().currentJob == "Cashier"; }, 5);
    ComeBackAfter(60);
    player.PlayUntil([&] { return master().jobChanges == 5; }, 20);
    EXPECT_TRUE(master().jobGate && master().jobGate->active);
  }

  void SaveOvernight() {
    routines.Transfer("Deposit", 500);
    const double balance = master().bankBalance;
    // Fatal, because the growth checked below would say little without a deposit.
    ASSERT_GE(balance, 500);
    // The day away has two effects to check: interest on the balance, and the end of the wait that
    // locked the jobs.
    ComeBackAfter(24 * kHour);
    EXPECT_GT(master().bankBalance, balance);
    EXPECT_FALSE(master().jobGate && master().jobGate->active);
    routines.Transfer("Withdraw", master().bankBalance);
    EXPECT_LT(master().bankBalance, 2);
  }

  void TradeStocks() {
    // A reference, so the same stock is read after both trades. This holds because nothing
    // restarts the game in between.
    const Orvia::Stock& stock = master().stockMarket->stocks.at(master().stockMarket->currentStock);
    const auto shares = stock.sharesOwned;
    routines.TradeOneShare("BuyStock");
    EXPECT_EQ(stock.sharesOwned, shares + 1);
    bot.Wait(30);
    routines.TradeOneShare("SellStock");
    EXPECT_EQ(stock.sharesOwned, shares);
  }

  void PlayBlackjack() {
    bot.Type({"OpenTown", "OpenCasino", "BJBetAmount"}, "10");
    bot.Settle();
    // Read after the table has settled and before the deal, so that the bet of 10 is the only
    // change.
    const double cash = master().cash;
    bot.Press("DealBlackJackHand");
    EXPECT_EQ(master().cash, cash - 10);
    // A natural ends the hand by itself.
    for (int waits = 0; waits < 30 && !game.CanTap("DealBlackJackHand"); ++waits) {
      bot.Settle();
      // The deal button comes back when the hand is over. Until then this stands if it can, and
      // otherwise lets a second pass, for at most 30 rounds.
      game.CanTap("BJStandButton") ? bot.Press("BJStandButton") : bot.Wait(1);
    }
    EXPECT_TRUE(game.CanTap("OpenWork"));
  }

  void CookLunch() {
    bot.Tap({"OpenHome", "OpenCooking"});
    bot.Settle();
    while (!game.IsShown("serviceFinishedPopup")) ServeCustomer(game);
    EXPECT_GT(Cooking().currentCurrency(), 0);
    bot.Tap({"hud/close"});
  }

  void BuyCashInTheShop() {
    bot.Tap({"OpenCashShop", "ov2.cashtier4"});
    // Read with the store's sheet already open, so that the difference is the purchase.
    const double cash = master().cash;
    bot.Press("storeConfirm");
    EXPECT_GE(master().cash, cash + Master::tier4BaseCash);
  }

  void RunABusiness() {
    player.PlayUntil([&] { return master().business.level >= 3; }, 10);
    // The business's own earnings are compared rather than the cash, which bank interest raises
    // too.
    const double earned = master().business.totalEarned;
    ComeBackAfter(2 * kHour);
    EXPECT_GT(master().business.totalEarned, earned + 100);
  }

  void Graduate() {
    player.PlayUntil([&] { return master().GetMajorLevel(SensiblePlayer::kMajor) == "Associate"; }, 20);
    // Promotions may have locked the next change of jobs again.
    ComeBackAfter(kHour);
    routines.Apply(*master().GetJob("Help Desk Agent"));
    routines.Work();
    EXPECT_EQ(master().GetJob("Help Desk Agent")->experience, 1);
  }

  // Works without eating until health runs out. It taps the work button itself, since
  // Routines::Work would eat first, and sleeps only when the energy does not cover a shift.
  void StarveAndComeBack() {
    double cash = 0;
    for (int acts = 0; master().deathCount == 0; ++acts) {
      ASSERT_LT(acts, 100);
      // Read anew before each act, so at the end it holds the cash from just before the fatal one.
      // The check after the ad then shows that the revival cost nothing.
      cash = master().cash;
      const bool tired = master().energy.currentValue < master().GetJob(master().currentJob)->energyRate;
      tired ? routines.Sleep() : bot.Tap({"OpenWork", "Work/Work"});
    }
    ASSERT_EQ(game.DialogTitle(), game.Text("DEATH_POPUP_TITLE"));
    bot.Press("leftButton");
    bot.Wait(kAdSeconds);
    bot.Press("adClose");
    EXPECT_GE(master().cash, cash);
    EXPECT_EQ(master().hp.currentValue, master().hp.maxValue);
  }

  void StartASecondLife() {
    bot.Tap({"OpenTown", "OpenPrestige", "ResetLife"});
    bot.Press("leftButton");
    bot.Press("rightButton");
    EXPECT_GE(master().multiplier, 1);
    EXPECT_EQ(master().currentJob, "");
    bot.Settle();
    ComeBackAfter(kHour);
    player.PlayUntil([&] { return master().currentJob == "Cashier"; }, 5);
    // A multiplier of at least 1 comes on top of the normal pay: a base rate of 10 must now give
    // 20 or more.
    EXPECT_GE(master().GetJob("Cashier")->hourlyRate, 2 * master().GetJob("Cashier")->data.baseRate);
  }

  // A random_seed flag of 0 gives the game seed 1, and 41 gives 42, so a run can be repeated by
  // its flag. The game must be declared before the player, and the player before the references
  // into it, as members are built in this order.
  TestGame game{{.freshInstall = true, .seed = 1u + GTEST_FLAG_GET(random_seed)}};
  SensiblePlayer player{game};
  Bot& bot = player.bot;
  Routines& routines = player.routines;
};

// An ASSERT leaves only the helper it stands in, so the steps that contain one are wrapped to end
// the whole story when they fail.
TEST_F(Story, FromAFreshInstallToASecondLife) {
  ASSERT_NO_FATAL_FAILURE(LearnTheRopes());
  ClimbToTheJobLock();
  ASSERT_NO_FATAL_FAILURE(SaveOvernight());
  TradeStocks();
  PlayBlackjack();
  CookLunch();
  BuyCashInTheShop();
  RunABusiness();
  Graduate();
  ASSERT_NO_FATAL_FAILURE(StarveAndComeBack());
  StartASecondLife();
}

}  // namespace

/*
 * Tests the prices, the trading and the chart of the stock market. Price steps run on a Stock
 * alone, with scripted random draws where exact numbers matter. Trades go through the input field
 * and buttons of the opened menu and are read back from cash, shares and toasts. The market
 * belongs to the game's master, so tests set prices and history there directly before they use the
 * menu.
 */
#include "minigames/stocks/stock_market.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/test_game.h"
#include "ui/widgets/simple_ui_line.h"

using Orvia::Stock;

namespace {

Stock& FirstStock(const TestGame& game) { return game.master().stockMarket->stocks.at(0); }

TestGame GameAtTheMarket(double cash, float price) {
  TestGame game;
  game.master().cash = cash;
  FirstStock(game).price = price;
  game.Do("UIHandler.OpenMenu", "Stocks");
  return game;
}

void Trade(TestGame& game, const char* button, const std::string& typed) {
  game.Type("stockInput", typed);
  game.Tap(button);
}

// With no trend, a first draw below 0.5 starts a rise and one of 0.5 a fall: 300 moves to 303 or
// 297, and the last draw, 0.7, becomes the weight. In a trend the first draw is held against the
// weight of 0.5. At 0.49 a rise goes on to 301 and the weight drops to 0.4; at 0.5 the trend ends
// and the price stays.
TEST(StockPrices, StartFollowAndEndTrends) {
  struct Case {
    int trend;
    std::deque<float> draws;
    float price, weight;
    int nextTrend;
  };
  const TestGame game;
  for (const Case& c : {Case{0, {0.49f, 1, 0, 0.7f}, 303, 0.7f, 1},
                        Case{0, {0.5f, 1, 0, 0.7f}, 297, 0.7f, -1}, Case{1, {0.49f, 1, 0, 1}, 301, 0.4f, 1},
                        Case{-1, {0, 0.5f, 0, 1}, 299.5f, 0.4f, -1}, Case{1, {0.5f}, 300, 0.5f, 0}}) {
    Stock s;
    s.price = 300;
    s.trendWeight = 0.5f;
    s.upTrend = c.trend > 0;
    s.downTrend = c.trend < 0;
    Random::Script(c.draws);
    s = GetNext(s);
    EXPECT_FLOAT_EQ(s.price, c.price);
    EXPECT_FLOAT_EQ(s.trendWeight, c.weight);
    EXPECT_EQ(int{s.upTrend} - int{s.downTrend}, c.nextTrend);
  }
}

TEST(StockPrices, RollIntoTheMonthOnceADay) {
  const TestGame game;
  Stock s = FirstStock(game);
  ASSERT_EQ(s.dayPrices.size(), 30);
  ASSERT_EQ(s.hourPrices.size(), 1);
  const float secondDay = s.dayPrices[1];
  // After a day of steps the hours shrink to the newest price. It also joins the 30 days and the
  // oldest one drops out, which moves the former second day to the front.
  for (int hour = 0; hour < 24; ++hour) s = GetNext(s);
  EXPECT_EQ(s.hourPrices, std::vector{s.price});
  EXPECT_EQ(s.dayPrices.size(), 30);
  EXPECT_EQ(s.dayPrices.front(), secondDay);
  EXPECT_EQ(s.dayPrices.back(), s.price);
}

TEST(StockMarket, NeverRepeatsATickerOrUsesABannedOne) {
  const TestGame game;
  StockMarket& market = *game.master().stockMarket;
  // The same seed leads to the same first choice, so another ticker on the second call shows that
  // one already listed is passed over.
  const auto tickerFromSeed = [&market] {
    Random::Seed(7);
    market.GenerateNewStocks(1);
    return market.stocks.back().ticker;
  };
  const std::string first = tickerFromSeed();
  EXPECT_NE(tickerFromSeed(), first);

  // This market lists no stocks yet, so only the ban can turn the ticker down.
  StockMarket other;
  other.bannedTickers = {first};
  Random::Seed(7);
  other.GenerateNewStocks(1);
  EXPECT_NE(other.stocks.at(0).ticker, first);
}

TEST(StockMarket, OnlyProfitOverTheLastPurchaseCountsAsEarnings) {
  TestGame game = GameAtTheMarket(200, 12.5f);
  const double earned = game.master().lifetimeCash;
  Trade(game, "BuyStock", "10");
  EXPECT_EQ(game.master().cash, 75);
  FirstStock(game).price = 20;
  Trade(game, "BuyStock", "1");
  FirstStock(game).price = 21;
  // Ten shares at 12.5 and one at 20 leave 55 of the 200. Eight sold at 21 bring 168, but profit
  // is counted from the latest purchase price, so each share earns 1 and the total is 8.
  Trade(game, "SellStock", "8");
  EXPECT_EQ(game.master().cash, 55 + 168);
  EXPECT_EQ(game.master().lifetimeCash, earned + 8);
  EXPECT_EQ(game.TextOf("currentPrice"), "Current:\n21.00\n\nOwned:\n3");
}

TEST(StockMarket, RefusesBadOrdersAndEmptiesTheInput) {
  struct Case {
    const char *button, *typed, *toast;
  };
  TestGame game = GameAtTheMarket(100, 10);
  FirstStock(game).sharesOwned = 2;
  // With 100 in cash, a price of 10 and two shares, eleven bought or three sold is one too many.
  // The 19-digit amount fits in 64 bits, but together with the two shares owned it would pass the
  // limit by one.
  for (const Case& c :
       {Case{"BuyStock", "", "MESSAGE_INPUT_VALUE"}, Case{"BuyStock", "0", "MESSAGE_INPUT_GREATER_0"},
        Case{"BuyStock", "1.5", "INVALID_INPUT"}, Case{"SellStock", "-3", "MESSAGE_INPUT_GREATER_0"},
        Case{"SellStock", "99999999999999999999", "INVALID_INPUT"},
        Case{"BuyStock", "11", "MESSAGE_NOT_ENOUGH_MONEY"},
        Case{"BuyStock", "9223372036854775806", "INVALID_INPUT"},
        Case{"SellStock", "3", "MESSAGE_NOT_ENOUGH_SHARES"}}) {
    SCOPED_TRACE(c.typed);
    Trade(game, c.button, c.typed);
    EXPECT_EQ(game.Toast(), game.Text(c.toast));
    EXPECT_EQ(game.TextOf("stockInput"), "");
    EXPECT_EQ(game.master().cash, 100);
    EXPECT_EQ(FirstStock(game).sharesOwned, 2);
  }
}

TEST(StockMarket, GiftsFindTheirStockByItsTicker) {
  const TestGame game;
  StockMarket& market = *game.master().stockMarket;
  market.GiveStock(Stock{}, 3);
  market.GiveStock(market.stocks.at(2), 3);
  EXPECT_EQ(market.stocks.at(0).sharesOwned, 0);
  EXPECT_EQ(market.stocks.at(2).sharesOwned, 3);
  EXPECT_EQ(market.stocks.at(2).purchasePrice, market.stocks.at(2).price);

  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  // Three shares are owned already, so the sum would overflow; it stops at the largest value
  // instead.
  market.GiveStock(market.stocks.at(2), kMost);
  EXPECT_EQ(market.stocks.at(2).sharesOwned, kMost);
}

TEST(StockMarket, SurvivesARestartButNotANewLife) {
  TestGame game = GameAtTheMarket(100, 10);
  Trade(game, "BuyStock", "4");
  game.Wait(21);
  // This is a copy, as the restart replaces the market that FirstStock refers to.
  const Stock before = FirstStock(game);
  ASSERT_EQ(before.hourPrices.size(), 3);
  // With the same seed, a launch would make up the same stocks again.
  ++game.host().seed;
  game.Restart();
  EXPECT_EQ(FirstStock(game).sharesOwned, 4);
  EXPECT_EQ(FirstStock(game).hourPrices, before.hourPrices);
  EXPECT_EQ(FirstStock(game).dayPrices, before.dayPrices);

  game.master().ClearAllProgressBesidesMultiplier();
  game.Do("UIHandler.OpenMenu", "Stocks");
  EXPECT_EQ(game.master().stockMarket->stocks.size(), 5);
  EXPECT_EQ(FirstStock(game).sharesOwned, 0);
  EXPECT_NE(FirstStock(game).dayPrices, before.dayPrices);
  EXPECT_EQ(game.TextOf("tickerText"), FirstStock(game).ticker);
}

TEST(StockChart, LabelsStandAtTheHeightOfTheirPrices) {
  TestGame game = GameAtTheMarket(0, 101);
  const StockMarket& market = *game.master().stockMarket;
  FirstStock(game).hourPrices = {100};
  game.Tap("0/ShowStock");
  // The labels rise in fifths from 5% under the lowest price towards 5% over the highest. For 100
  // that is 95 to 105 in steps of 2, so label 4 reads 103. Further down, 95 to 210 gives steps of
  // 23, so label 1 reads 118.
  EXPECT_EQ(game.TextOf("grid0/price"), "95.00");
  EXPECT_EQ(game.TextOf("grid4/price"), "103.00");

  // From 95 to 210, so that the second label is the newest price.
  FirstStock(game).hourPrices = {100, 200, 118};
  game.Tap("0/ShowStock");
  EXPECT_EQ(game.TextOf("grid1/price"), "118.00");
  const float height = game.Find("grid1/price").WorldBounds().Center().y;
  EXPECT_NEAR(market.lastPoint->WorldPosition().y, height, 0.1);
  EXPECT_NEAR(market.graphLine->images().front()->node().WorldPosition().x,
              market.stockGraph->WorldBounds().min.x, 0.1);
}

TEST(StockChart, CyclesThroughRangesAndStocks) {
  TestGame game = GameAtTheMarket(0, 10);
  StockMarket& market = *game.master().stockMarket;
  for (const std::size_t points : {7, 30, 1}) {
    game.Tap("ToggleTime");
    EXPECT_EQ(market.graphLine->points().size(), points);
  }
  // Going back from the first stock wraps round to the last, and going on from there returns to
  // the first.
  game.Tap("previous/CycleStocks");
  EXPECT_EQ(game.TextOf("tickerText"), market.stocks.back().ticker);
  EXPECT_TRUE(game.IsShown("4/ShowStock/highlight"));

  // A save may hold a stock without any history.
  FirstStock(game).hourPrices.clear();
  game.Tap("next/CycleStocks");
  EXPECT_EQ(game.TextOf("tickerText"), FirstStock(game).ticker);
}

}  // namespace

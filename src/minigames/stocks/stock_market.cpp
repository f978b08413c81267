/*
 * Creates the stocks and walks their prices forward. GetNext starts, follows or ends a trend and
 * then records the price. MoveAllStocks applies it once to each stock and redraws, while
 * GetRandomStock applies it 721 times, so that a new stock already has a full chart.
 */
#include "minigames/stocks/stock_market.h"

#include <algorithm>
#include <string_view>

using Orvia::Stock;

namespace {

// X twice and no Z.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYX";
constexpr int kTickerLength = 3;
constexpr float kLowestFirstPrice = 5;
constexpr float kHighestFirstPrice = 500;
// A full month, and the first hour of the next day.
constexpr std::size_t kStepsOfHistory = StockMarket::kDaysPerMonth * StockMarket::kHoursPerDay + 1;

// A step moves the price by at most one part in this many.
constexpr float kTrendStartParts = 100;
constexpr float kTrendStepParts = 300;
// A step takes at most one part in this many off the chance that the trend goes on.
constexpr float kTrendWearParts = 10;

void StartTrend(Stock& s, bool rising) {
  const float size = Random::Value();
  const float damping = Random::Value();
  const float change = size / (damping + kTrendStartParts) * s.price;
  // The chance that the next step follows this trend, drawn afresh for each one.
  s.trendWeight = Random::Value();
  s.price += rising ? change : -change;
  s.upTrend = rising;
  s.downTrend = !rising;
}

void FollowTrend(Stock& s) {
  const float size = Random::Value();
  const float damping = Random::Value();
  const float change = s.price * size / (2 * damping + kTrendStepParts);
  // The weight only falls while a trend lasts, which makes its end more likely with every step.
  s.trendWeight -= Random::Value() / kTrendWearParts;
  s.price += s.upTrend ? change : -change;
}

// The 25th price closes the day: it goes into dayPrices and also becomes the first of the new
// hours. After 721 steps there are therefore 30 days and 1 hour.
void RecordPrice(Stock& s) {
  if (s.hourPrices.size() >= StockMarket::kHoursPerDay) {
    if (s.dayPrices.size() >= StockMarket::kDaysPerMonth) s.dayPrices.erase(s.dayPrices.begin());
    s.dayPrices.push_back(s.price);
    s.hourPrices.clear();
  }
  s.hourPrices.push_back(s.price);
}

std::string GetRandomTicker() {
  std::string ticker;
  for (int i = 0; i < kTickerLength; ++i) ticker += Random::Pick(kAlphabet);
  return ticker;
}

}  // namespace

Stock GetNext(Stock s) {
  const float luck = Random::Value();
  if (!s.upTrend && !s.downTrend) {
    StartTrend(s, luck < 0.5f);
  } else if (luck < s.trendWeight) {
    FollowTrend(s);
  } else {
    // The step that ends a trend leaves the price alone but still records it; the next step starts
    // a new trend.
    s.upTrend = false;
    s.downTrend = false;
  }
  RecordPrice(s);
  return s;
}

Stock StockMarket::GetRandomStock() {
  Stock s;
  s.price = Random::Range(kLowestFirstPrice, kHighestFirstPrice);
  do {
    s.ticker = GetRandomTicker();
  } while (usedTickers_.contains(s.ticker) || bannedTickers.contains(s.ticker));
  // Never emptied by ResetStocks, so a dropped stock's ticker is not drawn again by this market.
  usedTickers_.insert(s.ticker);
  for (std::size_t step = 0; step < kStepsOfHistory; ++step) s = GetNext(std::move(s));
  return s;
}

void StockMarket::GenerateNewStocks(int amt) {
  for (int i = 0; i < amt; ++i) stocks.push_back(GetRandomStock());
}

void StockMarket::ResetStocks() {
  stocks.clear();
  GenerateNewStocks(kStockCount);
}

void StockMarket::MoveAllStocks() {
  for (Stock& s : stocks) s = GetNext(std::move(s));
  DrawInvoke();
}

Stock StockMarket::GetRandomExistingStock() const { return stocks.empty() ? Stock{} : Random::Pick(stocks); }

int StockMarket::GetIndexOfStock(const Stock& s) const {
  // A record without a ticker, such as GetRandomExistingStock gives for an empty list, matches
  // nothing.
  if (s.ticker.empty()) return -1;
  const auto found = std::ranges::find(stocks, s.ticker, &Stock::ticker);
  return found == stocks.end() ? -1 : static_cast<int>(found - stocks.begin());
}

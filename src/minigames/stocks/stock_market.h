// Five made-up stocks: their prices, the screen that charts one of them, and the player's trades.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/engine/engine.h"

class Master;
class SimpleUILine;

// One step of a stock's random walk, entered in its history.
Orvia::Stock GetNext(Orvia::Stock s);

class StockMarket : public Component {
 public:
  static constexpr int kStockCount = 5;
  // A step of the prices is an hour of the chart.
  static constexpr std::size_t kHoursPerDay = 24;
  static constexpr std::size_t kDaysPerWeek = 7;
  static constexpr std::size_t kDaysPerMonth = 30;

  enum class Range { Day, Week, Month };

  // --- The stocks: stock_market.cpp ---
  void Initialize(std::vector<Orvia::Stock> stockList) { stocks = std::move(stockList); }
  const std::vector<Orvia::Stock>& GetCurrentStockList() const { return stocks; }
  void GenerateNewStocks(int amt);
  void ResetStocks();
  void MoveAllStocks();
  // A record without a ticker when there are no stocks.
  Orvia::Stock GetRandomExistingStock() const;
  // By ticker; -1 when there is none.
  int GetIndexOfStock(const Orvia::Stock& s) const;

  // --- Trades: stock_trading.cpp ---
  void BuyStock();
  void SellStock();
  void GiveStock(Orvia::Stock s, std::int64_t amt);

  // --- The screen: stock_chart.cpp ---
  void InitialDraw();
  // The shown stock's name, chart and price.
  void DrawInvoke();
  void ShowStock(int index);
  void CycleStocks(int move);
  void ToggleTime();
  void UpdateButtons();

  Handle<Master> master;
  std::vector<Orvia::Stock> stocks;
  std::set<std::string> bannedTickers;
  int currentStock = 0;
  Range timeState = Range::Day;

  std::vector<Handle<Text>> tickerButtonTexts;
  std::vector<Handle<Node>> tickerButtonHighlights;
  Handle<SimpleUILine> graphLine;
  Handle<Node> stockGraph;
  // Marks the newest point, which may be the only one.
  Handle<Node> lastPoint;
  // From the lowest price up.
  std::vector<Handle<Text>> priceTexts;
  Handle<Text> timeToggleText, tickerText, currentPrice;
  Handle<InputField> stockInput;

 private:
  bool IsStock(int index) const { return index >= 0 && index < std::ssize(stocks); }
  Orvia::Stock GetRandomStock();
  std::optional<std::int64_t> TakeShareCount();
  void DrawLine(const Orvia::Stock& s, Range state);
  void SetChartPrices(float lo, float hi);
  void UpdateCurrentPrice(const Orvia::Stock& s);
  void HighlightCurrentStock();

  std::set<std::string> usedTickers_;
};

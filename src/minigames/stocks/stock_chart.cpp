// The stock screen: which stock it shows, and that stock's chart and price.
#include <algorithm>
#include <array>

#include "core/localized_text.h"
#include "minigames/stocks/stock_market.h"
#include "ui/widgets/simple_ui_line.h"

using Orvia::Stock;

namespace {

constexpr float kFirstDrawDelay = 0.5f;
// The axis reaches one part in this many beyond the lowest and the highest price.
constexpr float kHeadroomParts = 20;

struct RangeView {
  const char* key;
  // A pointer to the member that holds the prices, so that one drawing routine serves both the
  // hourly and the daily history.
  std::vector<float> Stock::*history;
  // So many points span the chart.
  std::size_t points;
};

// Must keep the order of StockMarket::Range, whose value is the index into this table. ToggleTime
// also uses the table's size to wrap from Month back to Day.
constexpr std::array kRanges{
    RangeView{"STOCK_MENU_DAY", &Stock::hourPrices, StockMarket::kHoursPerDay},
    RangeView{"STOCK_MENU_WEEK", &Stock::dayPrices, StockMarket::kDaysPerWeek},
    RangeView{"STOCK_MENU_MONTH", &Stock::dayPrices, StockMarket::kDaysPerMonth},
};

const RangeView& ViewOf(StockMarket::Range range) { return kRanges.at(static_cast<std::size_t>(range)); }

// Never empty: without a history there is still the price of now.
std::vector<float> ChartedPrices(const Stock& s, const RangeView& view) {
  const std::vector<float>& history = s.*view.history;
  if (history.empty()) return {s.price};
  // Takes the newest prices: of 30 recorded days the week view gets the last 7, and of 4 it gets
  // all 4.
  const auto count = static_cast<std::ptrdiff_t>(std::min(history.size(), view.points));
  return {history.end() - count, history.end()};
}

float FindPriceMin(const std::vector<float>& prices) { return std::ranges::min(prices); }
float FindPriceMax(const std::vector<float>& prices) { return std::ranges::max(prices); }

std::string PriceText(float price) { return Culture::Current().Grouped(price, price > 0.1f ? 2 : 3); }

}  // namespace

void StockMarket::InitialDraw() {
  Invoke("DrawInvoke", kFirstDrawDelay, [this] { DrawInvoke(); });
}

void StockMarket::DrawInvoke() {
  // An index that names no stock, as with an empty list, leaves the screen as it was.
  if (!IsStock(currentStock)) return;
  const Stock& s = stocks.at(currentStock);
  tickerText->SetText(s.ticker);
  DrawLine(s, timeState);
}

void StockMarket::ShowStock(int index) {
  if (!IsStock(index)) return;
  currentStock = index;
  DrawInvoke();
  HighlightCurrentStock();
}

void StockMarket::CycleStocks(int move) {
  if (stocks.empty()) return;
  // Stepping past one end lands on the other: with five stocks, 4 plus 1 gives 0 and 0 minus 1
  // gives 4. Longer moves do not count on round, so 3 plus 4 also gives 0. The sum is taken in 64
  // bits so that it cannot overflow.
  const std::int64_t last = std::ssize(stocks) - 1;
  const std::int64_t next = std::int64_t{currentStock} + move;
  currentStock = static_cast<int>(next < 0 ? last : next > last ? 0 : next);
  DrawInvoke();
}

void StockMarket::ToggleTime() {
  timeState = static_cast<Range>((static_cast<std::size_t>(timeState) + 1) % kRanges.size());
  TextExtensions::SetLocalizedKeyword(timeToggleText, ViewOf(timeState).key);
  DrawInvoke();
}

void StockMarket::UpdateButtons() {
  if (stocks.empty()) return;
  for (std::size_t i = 0; i < std::min(stocks.size(), tickerButtonTexts.size()); ++i) {
    tickerButtonTexts[i]->SetText(stocks[i].ticker);
  }
  HighlightCurrentStock();
}

void StockMarket::HighlightCurrentStock() {
  for (int i = 0; i < std::ssize(tickerButtonHighlights); ++i) {
    tickerButtonHighlights.at(i)->SetActive(i == currentStock);
  }
}

// Points start at the left edge with a spacing fixed by the range, so a short history leaves the
// right of the chart empty. Prices of 100 and 120 give an axis from 95 to 126, on which 120 sits
// at 25/31 of the height.
void StockMarket::DrawLine(const Stock& s, Range state) {
  const RangeView& view = ViewOf(state);
  const std::vector<float> prices = ChartedPrices(s, view);
  const float min = FindPriceMin(prices);
  const float max = FindPriceMax(prices);
  // The headroom also keeps lo and hi apart when all prices are equal: a single price of 100 gives
  // 95 and 105, so InverseLerp has a span to divide by.
  const float lo = min - min / kHeadroomParts;
  const float hi = max + max / kHeadroomParts;
  SetChartPrices(lo, hi);
  UpdateCurrentPrice(s);

  // Measured each time, since the banner comes and goes.
  const Rect area = stockGraph->LocalRect();
  // One gap fewer than points: a full day has 24 points and 23 steps, which puts the newest on the
  // right edge.
  const float step = area.Width() / static_cast<float>(view.points - 1);
  std::vector<Vec2> points;
  for (const float price : prices) {
    const auto column = static_cast<float>(points.size());
    points.push_back(area.min + Vec2{column * step, area.Height() * InverseLerp(lo, hi, price)});
  }
  // back() is there to take, since ChartedPrices returns at least one price.
  lastPoint->SetAnchoredPosition(points.back());
  graphLine->SetPoints(points);
}

void StockMarket::SetChartPrices(float lo, float hi) {
  const auto labels = static_cast<float>(priceTexts.size());
  for (std::size_t i = 0; i < priceTexts.size(); ++i) {
    // The span is divided by the number of labels, so the last one stays a step below hi: five
    // labels from 95 to 126 rise by 6.2 and end at 119.8.
    priceTexts[i]->SetText(PriceText(lo + static_cast<float>(i) * (hi - lo) / labels));
  }
}

void StockMarket::UpdateCurrentPrice(const Stock& s) {
  currentPrice->SetText(Strings::Get("STOCK_MENU_CURRENT_ALONE") + "\n" + PriceText(s.price) + "\n\n" +
                        Strings::Get("STOCK_MENU_OWNED_ALONE") + "\n" + std::to_string(s.sharesOwned));
}

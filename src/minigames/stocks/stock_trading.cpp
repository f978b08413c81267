// Shares changing hands: bought, sold or given.
#include <charconv>
#include <limits>
#include <string_view>

#include "core/master.h"
#include "minigames/stocks/stock_market.h"
#include "progression/mission_system.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "ui/ui_handler.h"

using Orvia::Stock;

namespace {

constexpr std::int64_t kMostShares = std::numeric_limits<std::int64_t>::max();

bool HasRoomFor(const Stock& s, std::int64_t amount) {
  // Subtracts from the limit because adding first could itself overflow. Amounts of 0 or less are
  // let through beforehand, as subtracting a negative one would overflow too.
  return amount <= 0 || s.sharesOwned <= kMostShares - amount;
}

// In single precision, like the price.
double ValueOf(std::int64_t amount, float price) { return price * static_cast<float>(amount); }

// Accepts digits with an optional minus sign and spaces around them: " 12 " gives 12, while "+3",
// "1.5", "12a" and numbers beyond 64 bits give nothing.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  std::int64_t number = 0;
  const char* const end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, number);
  // from_chars stops without an error at the first character that does not fit, so the end has to
  // be checked as well.
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return number;
}

void ReportHolding(const Stock& s) {
  const int shares = DeltaDNAHandler::ConvertToInt(static_cast<double>(s.sharesOwned));
  DeltaDNAHandler::LogEvent(
      GameEvent{"stock_owned", {{"stock_ticker", s.ticker}, {"stock_shares_owned", shares}}});
}

void ReportTrade(const Stock& s, const std::string& action, double value) {
  ReportHolding(s);
  DeltaDNAHandler::LogEvent(GameEvent{"stock",
                                      {{"action_type", action},
                                       {"cost_amt", DeltaDNAHandler::ConvertToInt(value)},
                                       {"stock_ticker", s.ticker}}});
}

// Call it after the shares are added, since total_owned and the holding event read sharesOwned as
// it stands.
void ReportPurchase(const Stock& s, std::int64_t amount, double cost) {
  Master::LogEvent(
      "buy_stock",
      {{"ticker", s.ticker}, {"price", s.price}, {"amount", amount}, {"total_owned", s.sharesOwned}});
  Master::FireDDNAEconomyEvent("cash", cost, Master::EconomyEventSourceType::consumed, "stocks", "stock_buy");
  ReportTrade(s, "buy", cost);
  MissionSystem::LogAction("buy_stock");
  GameServicesHandler::SubmitAchievement(AchievementNames::Stonks);
}

void ReportSale(const Stock& s, std::int64_t amount, double proceeds) {
  // profit_per is measured against the latest purchase price, and total_owned is what remains
  // after the sale.
  Master::LogEvent("sell_stock", {{"ticker", s.ticker},
                                  {"price", s.price},
                                  {"profit_per", s.price - s.purchasePrice},
                                  {"amount", amount},
                                  {"total_owned", s.sharesOwned}});
  Master::FireDDNAEconomyEvent("cash", proceeds, Master::EconomyEventSourceType::earned, "stocks",
                               "stock_sale");
  ReportTrade(s, "sell", proceeds);
  MissionSystem::LogAction("sell_stock");
  GameServicesHandler::SubmitAchievement(AchievementNames::MoreStonks);
}

}  // namespace

// Empties the input. None, after a toast, unless it held a whole number above 0.
std::optional<std::int64_t> StockMarket::TakeShareCount() {
  const std::string typed = stockInput->text();
  stockInput->SetText("");
  const std::optional<std::int64_t> count = ParseWholeNumber(typed);
  if (!count) {
    // Only a truly empty field asks for a value; one that holds nothing but spaces counts as
    // invalid input.
    master->ui->Message(typed.empty() ? "MESSAGE_INPUT_VALUE" : "INVALID_INPUT", 1);
    return std::nullopt;
  }
  if (*count <= 0) {
    master->ui->Message("MESSAGE_INPUT_GREATER_0", 1);
    return std::nullopt;
  }
  return count;
}

void StockMarket::BuyStock() {
  const std::optional<std::int64_t> amount = TakeShareCount();
  if (!amount) return;
  // A reference, so that the changes below reach the market's own record and not a copy.
  Stock& s = stocks.at(currentStock);
  // Room and money are both checked before anything changes, so a refused purchase leaves cash and
  // shares untouched. The input is already empty by then, and the player has to type the number
  // again.
  if (!HasRoomFor(s, *amount)) {
    master->ui->Message("INVALID_INPUT", 1);
    return;
  }
  const double cost = ValueOf(*amount, s.price);
  // Spending the last of the cash is allowed: a cost of 37.5, as for 3 shares at 12.5, passes with
  // exactly 37.5 in hand.
  if (cost > master->cash) {
    master->ui->Message("MESSAGE_NOT_ENOUGH_MONEY", 1);
    return;
  }
  master->AddCash(-cost);
  s.sharesOwned += *amount;
  // The last price paid stands for the whole holding: after 10 shares at 5 and 10 more at 8, all
  // 20 count as bought at 8.
  s.purchasePrice = s.price;
  UpdateCurrentPrice(s);
  ReportPurchase(s, *amount, cost);
}

void StockMarket::SellStock() {
  const std::optional<std::int64_t> amount = TakeShareCount();
  if (!amount) return;
  Stock& s = stocks.at(currentStock);
  // TakeShareCount only returns counts above 0, so together with this check the holding cannot
  // fall below 0.
  if (*amount > s.sharesOwned) {
    master->ui->Message("MESSAGE_NOT_ENOUGH_SHARES", 1);
    return;
  }
  // The shares go first: the proceeds can raise the level, which may save the game.
  s.sharesOwned -= *amount;
  const double proceeds = ValueOf(*amount, s.price);
  // Ten shares bought at 5 and sold at 8 pass 80 as the proceeds and 50 as their value at the
  // purchase price.
  master->AddCashFromStockSale(proceeds, ValueOf(*amount, s.purchasePrice));
  UpdateCurrentPrice(s);
  ReportSale(s, *amount, proceeds);
}

// The ticker only finds the entry; the record passed in then replaces it whole, with its price,
// history and share count, so it has to be a current copy. An unknown ticker changes nothing.
void StockMarket::GiveStock(Stock s, std::int64_t amt) {
  const int index = GetIndexOfStock(s);
  if (index < 0) return;
  // A gift too large for the counter fills it to the limit, where BuyStock would refuse.
  s.sharesOwned = HasRoomFor(s, amt) ? s.sharesOwned + amt : kMostShares;
  s.purchasePrice = s.price;
  stocks.at(index) = s;
  // The price text belongs to the stock on screen, so a gift of another stock must not overwrite
  // it.
  if (index == currentStock) UpdateCurrentPrice(s);
  ReportHolding(s);
}

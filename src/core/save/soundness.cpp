/*
 * Guards a life on both sides of the save file. A decoded life is first checked and refused by an
 * exception if it cannot be used; only then are its numbers clamped in place. That order matters,
 * because every comparison with NaN is false and std::clamp could not bring one into range. Before
 * writing, infinities become the largest finite values and NaN is refused, so the numbers written
 * pass the finite check when they are read back.
 */
#include "core/save/soundness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/save/numbers.h"

namespace SaveManager {
namespace {

// Without one of these the authored rows stand.
constexpr std::array<std::string_view, 8> kOptionalLists{
    "jobs", "majors", "furniture", "IAPDatas", "missions", "avatars", "cashStimuli", "grantedTransactions"};

constexpr double kMostHouseExpansions = 1000;
constexpr int kMostTimeReductionPercent = 99;
constexpr int kMostStimulusDays = 3650;
// Three such factors multiplied give 1e300, still below the largest double of about 1.8e308; a
// fourth would overflow.
constexpr double kLargestFactor = 1e100;
constexpr float kHighestStockPrice = 1e18f;

[[noreturn]] void Refuse(std::string_view member, const char* fault) {
  throw std::runtime_error("The life is unusable: \"" + std::string(member) + "\" " + fault + ".");
}

void RequireUsable(PlayerData& data) {
  for (const std::string& gap : data.gaps) {
    // The match is exact: "jobs" passes, but "jobs[]", a list that lacks a row, is refused even
    // though the list itself is optional.
    if (std::ranges::count(kOptionalLists, gap) == 0) Refuse(gap, "is absent");
  }
  ForEachNumber(data, [](std::string_view name, auto number) {
    if (!std::isfinite(number)) Refuse(name, "is not a finite number");
  });
  for (const Orvia::Stock& stock : data.currentStocks) {
    if (stock.hourPrices.empty() || stock.dayPrices.empty()) Refuse(stock.ticker, "has no history");
  }
}

// Only the first argument decides Number. std::type_identity_t keeps the bounds out of deduction,
// so a plain 0 can limit a double.
template <class Number>
void Limit(Number& number, std::type_identity_t<Number> least,
           std::type_identity_t<Number> most = std::numeric_limits<Number>::max()) {
  number = std::clamp(number, least, most);
}

// Half of a counter's range is left, so that counting on cannot overflow.
template <class Count>
void LeaveRoom(Count& count, std::type_identity_t<Count> least = 0) {
  // For a 32-bit int the top is 2147483647 / 2 = 1073741823.
  Limit(count, least, std::numeric_limits<Count>::max() / 2);
}

void LimitCounters(PlayerData& data) {
  for (int* count : {&data.currentBoostTime, &data.jobChanges, &data.deathCount}) LeaveRoom(*count);
  for (auto* count : {&data.totalSeconds, &data.timesPrestiged, &data.randomEventsCompleted})
    LeaveRoom(*count);
  LeaveRoom(data.karma, std::numeric_limits<std::int64_t>::min() / 2);
  for (auto& [book, readings] : data.bookProgress) LeaveRoom(readings);
  for (Orvia::IAPData& product : data.IAPDatas) LeaveRoom(product.purchaseCount);
  for (Orvia::Furniture& piece : data.furniture) {
    LeaveRoom(piece.level, -1);
    LeaveRoom(piece.currentProgress);
  }
}

// These set how often something runs, or how much is built.
void LimitEffort(PlayerData& data) {
  Limit(data.house.level, 0, kMostHouseExpansions);
  Limit(data.workTimeReduction, 0, kMostTimeReductionPercent);
  for (Orvia::CashStimulus& stimulus : data.cashStimuli) Limit(stimulus.daysLeft, 0, kMostStimulusDays);
}

// Multiplied with one another these stay finite; infinity divided by itself would be no number.
void LimitFactors(PlayerData& data) {
  Limit(data.multiplier, 0, kLargestFactor);
  Limit(data.business.level, 0, kLargestFactor);
  for (Orvia::Employee& employee : data.business.employees) Limit(employee.effectiveness, 0, kLargestFactor);
}

void LimitHoldings(PlayerData& data) {
  Limit(data.bankBalance, 0);
  for (Orvia::Job& job : data.jobs) Limit(job.experience, 0);
  for (Orvia::Stock& stock : data.currentStocks) {
    Limit(stock.sharesOwned, 0);
    Limit(stock.price, 0, kHighestStockPrice);
  }
  for (auto& [type, items] : data.inventory) {
    for (auto& [name, count] : items) Limit(count, 0);
  }
}

}  // namespace

void PrepareForPlay(PlayerData& data) {
  RequireUsable(data);
  LimitCounters(data);
  LimitEffort(data);
  LimitFactors(data);
  LimitHoldings(data);
  // The number came from the file by a plain cast, so it may lie outside the enumeration.
  data.characterGender = std::clamp(data.characterGender, Master::Gender::Man, Master::Gender::Other);
}

void PrepareForSaving(PlayerData& data) {
  ForEachNumber(data, []<class Number>(std::string_view name, Number& number) {
    if (std::isnan(number)) Refuse(name, "is not a number");
    // lowest() is the most negative value; min() would be the smallest positive one for a floating
    // type and would wipe out every negative number.
    Limit(number, std::numeric_limits<Number>::lowest());
  });
}

}  // namespace SaveManager

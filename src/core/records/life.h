// The values that a life carries whole into the save file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvia {

struct Stat {
  double currentValue = 0;
  double maxValue = 0;
};

struct House {
  // Expansions bought.
  double level = 0;
  // The price grows by this factor with each expansion.
  double multiplier = 0;
  double baseCost = 0;
};

struct Employee {
  std::string employeeName;
  double cost = 0;
  double severance = 0;
  double effectiveness = 0;
};

struct BusinessStruct {
  // 0 while no business is owned.
  double level = 0;
  double BPLevel = 0;
  std::vector<Employee> employees;
  double totalEarned = 0;
  // Business points that can be spent.
  double exp = 0;
  double totalBP = 0;
  double totalSpent = 0;
  double multiplier = 0;
};

struct Stock {
  std::string ticker;
  float price = 0;
  std::int64_t sharesOwned = 0;
  // Of the last purchase.
  float purchasePrice = 0;
  // The chance that the running trend goes on.
  float trendWeight = 0;
  bool upTrend = false;
  bool downTrend = false;
  std::vector<float> hourPrices;
  std::vector<float> dayPrices;
};

}  // namespace Orvia

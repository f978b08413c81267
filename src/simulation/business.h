// The player's business: its income, upgrades and staff. It also drives the game's one-second clock, whether
// or not a business is owned.
#pragma once

#include <string>
#include <vector>

#include "core/records.h"
#include "platform/engine/engine.h"

class Master;

class Business : public Component {
 public:
  static constexpr double kOpeningPrice = 10000;
  static constexpr std::size_t kMaxEmployees = 10;
  static constexpr std::size_t kMaxApplicants = 10;

  // Sets up the panel and starts the one-second clock, or starts it anew.
  void Initialize();
  void ResetInitialize();
  void SecondClock();

  double GetCashPerSec() const;
  double GetCombinedEffectiveness() const;
  // The next level's price: in business points unless `points` is 0, then in cash.
  double GetCostOfBusinessUp(int points) const;
  double GetCostBPUp() const;
  double GetBPEarned() const;

  void BuyBusiness();
  void BusinessUpgrade();
  void BPUpgrade();
  void WorkBusiness();
  void ProgressBusiness();

  // An index outside its list does nothing.
  void HireEmployee(int index);
  void RejectEmployee(int index);
  void FireEmployee(int index);

  // Also brings `cashPerSec` up to date: call it after anything that moves the income.
  void RefreshBusinessInfo();
  void RefreshBusinessButton();
  void RefreshBPButton();
  void RefreshAllButtons();
  std::string GetStatsString() const;

  Handle<Master> master;
  // Shown while no business is owned.
  Handle<Node> businessBlocker;
  Handle<Button> businessStatsButton;
  Handle<Image> progressBar;
  Handle<Text> businessPointsText, businessRateText, businessStatsText;
  Handle<Text> businessDescText, businessUpgradeText, BPDescText, BPUpgradeText;
  double businessBaseCost = 0;

  double combinedEmployeeEffectiveness = 0;
  // What the clock pays, as of the last RefreshBusinessInfo.
  double cashPerSec = 0;
  int secondsSinceEmployee = 0;
  // Not saved.
  std::vector<Orvia::Employee> applicants;

 private:
  void OpenDoors();
  void PayIncome();
  void AwaitApplicant();
  void Spend(double price);
  void Hire(int index);
  void Fire(int index);
  void RecountStaff();
};

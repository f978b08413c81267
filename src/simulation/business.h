// The player's business: its income, upgrades and staff. It also drives the game's one-second clock, whether
// or not a business is owned.
#pragma once

#include <string>
#include <vector>

#include "core/records.h"
#include "platform/engine/engine.h"

class Master;

// Makes up the people who apply.
class BusinessMethods {
 public:
  // Filled from the content. A surname is an opening and an ending.
  inline static PerLaunch<std::vector<std::string>> firstNames, lastNamesFirst, lastNamesSecond;

  static Orvia::Employee RandomEmployee(double level);
  static std::string GetRandomName();
};

class Business : public Component {
 public:
  static constexpr double kOpeningPrice = 10000;
  static constexpr std::size_t kMaxEmployees = 10;
  static constexpr std::size_t kMaxApplicants = 10;

  // --- The clock, the upgrades and the work: business.cpp ---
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

  // --- Staff: business_staff.cpp ---
  // An index outside its list does nothing.
  void HireEmployee(int index);
  void RejectEmployee(int index);
  void FireEmployee(int index);

  // --- The panel: business_panel.cpp ---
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
  Handle<Text> businessInfo, businessStatsText;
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
  void Hire(const Orvia::Employee& person);
  void SendHome(const Orvia::Employee& person);
  void RecountStaff();
  static void ReportSpending(double price, const std::string& detail);
  static void ReportAction(const std::string& type, const std::string& subType, double cost);
  void ReportUpgrade(const std::string& event, const std::string& detail, double price) const;
  void ReportStaffChange(const std::string& event, const Orvia::Employee& person, double price) const;
};

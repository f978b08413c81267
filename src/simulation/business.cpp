/*
 * Pays the business's income every second and carries out its purchases and its work. Initialize
 * starts a repeating clock whose ticks pay the stored cashPerSec, so whatever moves the income
 * must be followed by RefreshBusinessInfo. A purchase checks what the player has, spends, raises a
 * level, refreshes the panel and reports. Work runs on a second repeating timer that fills a bar
 * and gives business points at the end. Levels, points and totals live in master->business.
 */
#include "simulation/business.h"

#include <algorithm>
#include <cmath>

#include "core/master.h"
#include "progression/mission_system.h"
#include "services/adjust_handler.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "ui/action_bar.h"
#include "ui/ui_handler.h"

namespace {

constexpr double kIncomePerLevel = 0.5;
// Half of the income is certain. Intelligence and charisma add a quarter each, in full at twice the level.
constexpr double kUnskilledShare = 0.5;
constexpr double kSharePerSkill = 0.25;
constexpr double kSkillPerLevel = 2;
// Without staff the business runs at this share; this much effectiveness for each level adds a whole one.
constexpr double kUnstaffedShare = 0.8;
constexpr double kEffectivenessPerLevel = 10;
constexpr double kBoostBonus = 0.5;

constexpr double kUpgradePricePerLevel = 100;
constexpr double kBPPricePerLevel = 5000;
constexpr double kWorkEnergy = 1;

}  // namespace

void Business::Initialize() {
  if (master->business.level > 0) {
    // Has to come before OpenDoors, which works out cashPerSec from this figure.
    combinedEmployeeEffectiveness = GetCombinedEffectiveness();
    OpenDoors();
  }
  // Without this, a second Initialize could leave two clocks running, and each second would be
  // paid twice.
  CancelInvoke("SecondClock");
  InvokeRepeating("SecondClock", 1, 1, [this] { SecondClock(); });
}

void Business::SecondClock() {
  if (master->business.level > 0) {
    PayIncome();
    AwaitApplicant();
    // The report carries whole units only: 3.7 a second is sent as 3, and an income below 1 would
    // be sent as 0, so it is left out.
    if (cashPerSec >= 1) {
      Master::FireDDNAEconomyEvent("cash", std::trunc(cashPerSec), Master::EconomyEventSourceType::earned,
                                   "business", "business_passive_income");
    }
  }
  master->AddSecond();
}

void Business::PayIncome() {
  master->AddCash(cashPerSec);
  businessStatsText->SetText(GetStatsString());
  master->business.totalEarned += cashPerSec;
}

double Business::GetCashPerSec() const {
  const double level = master->business.level;
  // Also keeps the divisions below from dividing by zero.
  if (level <= 0) return 0;
  const double skillCap = kSkillPerLevel * level;
  const auto share = [skillCap](double skill) {
    return std::min(skill, skillCap) / skillCap * kSharePerSkill;
  };
  // Take level 10, intelligence 20, charisma 5 and staff effectiveness 50. The skill cap is 20, so
  // the skills come to 0.5 + 0.25 + 0.0625 = 0.8125, and the staff to 50 / 100 + 0.8 = 1.3. The
  // income is 10 * 0.5 * 0.8125 * 1.3, about 5.28, before Multiply and the boost.
  const double skills = kUnskilledShare + share(master->intelligence) + share(master->charisma);
  const double staff = combinedEmployeeEffectiveness / (kEffectivenessPerLevel * level) + kUnstaffedShare;
  const double income = master->Multiply(level * kIncomePerLevel * skills * staff);
  return master->boosting ? income + income * kBoostBonus : income;
}

double Business::GetCostOfBusinessUp(int points) const {
  const double level = master->business.level;
  // At level 4 the next level costs 4 points, and in cash the base cost plus 400.
  return points != 0 ? level : businessBaseCost + kUpgradePricePerLevel * level;
}

double Business::GetCostBPUp() const {
  return kBPPricePerLevel + kBPPricePerLevel * master->business.BPLevel;
}

double Business::GetBPEarned() const { return master->business.BPLevel + 1; }

void Business::BuyBusiness() {
  if (master->cash < kOpeningPrice) {
    master->ui->Message("MESSAGE_NOT_ENOUGH_CASH", 1);
    return;
  }
  Spend(kOpeningPrice);
  // The level must rise before OpenDoors, or the income would be worked out for level 0 and come
  // to nothing.
  ++master->business.level;
  master->OpenBusiness();
  OpenDoors();
  Master::LogEvent("business_bought");
  ReportSpending(kOpeningPrice, "business_bought");
  ReportAction("open_business", "buy_business", kOpeningPrice);
  MissionSystem::LogAction("open_business");
  GameServicesHandler::SubmitAchievement(AchievementNames::PassiveAggressive);
  AdjustHandler::SendEvent(AdjustHandler::business_open_1);
}

void Business::BusinessUpgrade() {
  // Both prices depend on the current level, so they are read before it rises. Both are also
  // checked before either is taken, so a refusal costs the player nothing.
  const double price = GetCostOfBusinessUp(0);
  const double points = GetCostOfBusinessUp(1);
  if (master->cash < price) {
    master->ui->Message("MESSAGE_NOT_ENOUGH_CASH", 1);
    return;
  }
  if (master->business.exp < points) {
    master->ui->Message("MESSAGE_NOT_ENOUGH_BP", 1);
    return;
  }
  master->business.exp -= points;
  Spend(price);
  ++master->business.level;
  RefreshBusinessButton();
  RefreshBusinessInfo();
  ReportUpgrade("business_upgrade", "upgrade_business_level", price);
}

void Business::BPUpgrade() {
  const double price = GetCostBPUp();
  if (master->cash < price) {
    master->ui->Message("MESSAGE_NOT_ENOUGH_CASH", 1);
    return;
  }
  Spend(price);
  ++master->business.BPLevel;
  // The income does not depend on BPLevel, so cashPerSec needs no refresh here.
  RefreshBPButton();
  ReportUpgrade("bp_upgrade", "upgrade_bp_level", price);
}

void Business::WorkBusiness() {
  if (master->energy.currentValue < kWorkEnergy) {
    master->ui->Message("MESSAGE_TOO_TIRED!", 1);
    return;
  }
  // Input stays blocked until ProgressBusiness sees the bar finished. Energy is only checked at
  // the start; it is taken together with the reward at the end.
  master->ui->BlockInput();
  InvokeRepeating("ProgressBusiness", kActionTickSeconds, kActionTickSeconds, [this] { ProgressBusiness(); });
}

void Business::ProgressBusiness() {
  if (!TickActionBar(*progressBar)) return;
  // Stops the timer before the reward is given, so that one piece of work pays once.
  CancelInvoke("ProgressBusiness");
  master->ui->UnblockInput();
  const double points = GetBPEarned();
  // exp is the balance that BusinessUpgrade spends from, while totalBP keeps the sum of points
  // earned for the statistics.
  master->business.exp += points;
  master->business.totalBP += points;
  master->Exert(kWorkEnergy);
  RefreshBusinessInfo();
  Master::LogEvent("business_work", {{"business_level", master->business.level}});
  ReportAction("business", "work", 0);
  master->ShowInterstitial("work_business");
}

// Does not check that the cash is there; each purchase does so before it calls this.
void Business::Spend(double price) {
  master->AddCash(-price);
  master->business.totalSpent += price;
}

void Business::ReportUpgrade(const std::string& event, const std::string& detail, double price) const {
  Master::LogEvent(event, {{"business_level", master->business.level}});
  ReportSpending(price, detail);
  ReportAction("business", detail, price);
}

void Business::ReportSpending(double price, const std::string& detail) {
  Master::FireDDNAEconomyEvent("cash", std::trunc(price), Master::EconomyEventSourceType::consumed,
                               "business", detail);
}

void Business::ReportAction(const std::string& type, const std::string& subType, double cost) {
  DeltaDNAHandler::LogEvent(
      EventInfo{"business", {{"action_type", type}, {"action_sub_type", subType}, {"cost_amt", cost}}});
}

// Master: earning and spending cash and gems.
#include <algorithm>
#include <cmath>

#include "core/master.h"
#include "core/rounding.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "ui/ui_handler.h"

namespace {

// Reads the level before and after the cash is added, so a sum that crosses several levels at once
// gives one LevelUpFeedback, for the level finally reached.
void CountAsEarnings(Master& master, double amount) {
  const double levelBefore = Master::GetCurrentLevel();
  AddMoney(master.lifetimeCash, amount);
  AddMoney(master.piggyBank, amount);
  master.ui->UpdatePiggyBankHouseText();
  master.ui->UpdateButtonGates();
  const double level = Master::GetCurrentLevel();
  if (level > levelBefore) master.LevelUpFeedback(level);
}

// The tests don't exclude each other: 2e6 earned submits both Thousandaire and Millionaire, and
// submits them again on the next call.
void SubmitWealthAchievements() {
  const double earned = Master::GetAdjustedLifetimeCash();
  if (earned >= 1e3) GameServicesHandler::SubmitAchievement(AchievementNames::Thousandaire);
  if (earned >= 1e6) GameServicesHandler::SubmitAchievement(AchievementNames::Millionaire);
  if (earned >= 1e9) GameServicesHandler::SubmitAchievement(AchievementNames::Billionaire);
}

Master::EconomyEventSourceType GemSource(double amount, bool fromPurchase) {
  using Source = Master::EconomyEventSourceType;
  if (fromPurchase) return Source::purchase;
  return amount > 0 ? Source::earned : Source::consumed;
}

}  // namespace

void Master::AddCash(double amt) {
  // Drops a cost before anything changes; income still counts while EverythingFree is on.
  if (amt < 0 && EverythingFree) return;
  amt = RoundToCents(amt);
  if (amt > 0) {
    // Must come before CountAsEarnings, which raises lifetimeCash itself. With 100 earned so far
    // and 20 added, the candidate is 120; computed afterwards it would be 140.
    highestLifeTimeCash = std::max(highestLifeTimeCash, Saturated(lifetimeCash + amt));
    CountAsEarnings(*this, amt);
  }
  // A negative amount goes to cash even with direct deposit on, so spending doesn't draw on the
  // bank here.
  if (amt < 0 || !directDepost) {
    AddMoney(cash, amt);
    ui->UpdateCashText();
  } else {
    // This counts the amount as lifetime cash a second time, a perk of direct deposit.
    AddBankLoad(amt);
  }
  if (ui->cashShopOpen) ui->UpdateIAPCashTexts();
  if (ui->statsPanelOpen) ui->UpdateProfile();
  SubmitWealthAchievements();
}

void Master::AddCashFromStockSale(double amt, double boughtAmt) {
  const double proceeds = RoundToCents(amt);
  // Only the gain counts as earnings. Shares bought for 100 and sold for 150 pay out 150 but count
  // 50; a sale at a loss leaves lifetimeCash as it was.
  const double profit = proceeds - RoundToCents(boughtAmt);
  if (proceeds < 0 || !directDepost) {
    AddMoney(cash, proceeds);
    ui->UpdateCashText();
  } else {
    // Not AddBankLoad: it would count the stake as earnings, and trading at one price would raise the level.
    AddMoney(bankBalance, proceeds);
    ui->UpdateBankNoClear();
  }
  if (profit > 0) CountAsEarnings(*this, profit);
  if (ui->cashShopOpen) ui->UpdateIAPCashTexts();
}

bool Master::AddGems(double amount, bool fromLoad, bool fromPurchase, const std::string& context,
                     const std::string& detail) {
  if (amount > 0 && !fromPurchase && !GemsUpdate) return false;
  const double balance = gems + amount;
  // NaN needs its own test because it compares false with everything, including balance < 0.
  // Spending 5 gems out of 3 gives -2, so the call returns false with gems and settings unchanged.
  if (std::isnan(balance) || balance < 0) {
    if (!fromLoad) OutOfGemsPopup();
    return false;
  }
  gems = balance;
  ui->UpdateGemsText();
  Settings::SetFloat(GemsPrefsKey, DeltaDNAHandler::ConvertToFloat(gems));
  ForceSave();
  // The event carries the size without its sign; GemSource supplies the direction.
  FireDDNAEconomyEvent("gem", std::abs(amount), GemSource(amount, fromPurchase), context, detail);
  return true;
}

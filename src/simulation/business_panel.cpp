// What the business shows of itself: its income, its two upgrades and its books.
#include "core/formatting.h"
#include "core/localization.h"
#include "core/master.h"
#include "simulation/business.h"
#include "ui/ui_handler.h"

namespace {

std::string LevelText(double level) {
  return LocalizationUtils::GetWithParams("BIZ_MENU_LEVEL", {{"level", Culture::Current().General(level)}});
}

std::string UpgradeText(const std::string& price) {
  return price + "\n" + LocalizationUtils::Get("BIZ_MENU_UPGRADE_BUTTON");
}

std::string CountText(const std::string& key, double count) {
  return LocalizationUtils::GetWithNumber(key, Culture::Current().General(count));
}

}  // namespace

// Switches the panel to an owned business. The level and the staff effectiveness must be set
// beforehand, because the refresh derives from them the income that the clock will pay.
void Business::OpenDoors() {
  businessBlocker->Hide();
  businessStatsButton->SetInteractable(true);
  RefreshBusinessInfo();
  RefreshAllButtons();
  businessStatsText->SetText(GetStatsString());
}

// Returns the panel to the state without a business. It does not itself cancel the clock: at level
// 0 SecondClock pays nothing but still calls AddSecond.
void Business::ResetInitialize() {
  businessBlocker->Show();
  businessStatsButton->SetInteractable(false);
  applicants.clear();
  master->ui->RefreshApplicants(applicants);
  RecountStaff();
  RefreshAllButtons();
}

void Business::RefreshBusinessInfo() {
  // The clock pays this stored figure, so a change of level, skill, staff or boost reaches the
  // player's cash only after this call.
  cashPerSec = GetCashPerSec();
  const std::string points = DoubleExtensions::MakeString(master->business.exp);
  businessInfo->SetText(LocalizationUtils::GetWithNumber("BIZ_MENU_BIZ_PANEL_BP", points) + "\n" +
                        LocalizationUtils::GetWithMoney("BIZ_MENU_BIZ_PANEL_RATE", cashPerSec));
}

void Business::RefreshBusinessButton() {
  businessDescText->SetText(LevelText(master->business.level));
  // The argument 0 asks for the cash price and 1 for the price in points; an upgrade takes both.
  businessUpgradeText->SetText(UpgradeText(MoneyText(GetCostOfBusinessUp(0)) + " & " +
                                           DoubleExtensions::MakeString(GetCostOfBusinessUp(1)) + " BP"));
}

void Business::RefreshBPButton() {
  // BPLevel counts from 0 but is shown from 1. The number shown is also what one piece of work
  // earns, as GetBPEarned adds the same 1.
  BPDescText->SetText(LevelText(master->business.BPLevel + 1));
  BPUpgradeText->SetText(UpgradeText(MoneyText(GetCostBPUp())));
}

void Business::RefreshAllButtons() {
  RefreshBusinessButton();
  RefreshBPButton();
}

std::string Business::GetStatsString() const {
  const Orvia::BusinessStruct& books = master->business;
  // The rate is worked out afresh here instead of being read from cashPerSec, so it can differ
  // from what the clock pays until RefreshBusinessInfo next runs.
  return CountText("BIZ_MENU_STATS_MENU_SIZE", books.level) + "\n" +
         LocalizationUtils::GetWithMoney("BIZ_MENU_STATS_MENU_RATE", GetCashPerSec()) + "\n\n" +
         LocalizationUtils::GetWithMoney("BIZ_MENU_STATS_MENU_EARNED", books.totalEarned) + "\n" +
         LocalizationUtils::GetWithMoney("BIZ_MENU_STATS_MENU_SPENT", books.totalSpent) + "\n\n" +
         CountText("BIZ_MENU_STATS_MENU_BP_EARNED", books.totalBP);
}

// The bank account: interest, deposits, withdrawals, and the two caps on what time away can earn.
#include <algorithm>

#include "core/formatting.h"
#include "core/master.h"
#include "core/rounding.h"
#include "progression/mission_system.h"
#include "services/delta_dna_handler.h"
#include "services/notification_manager.h"
#include "ui/bank_upgrade_popup.h"
#include "ui/ui_handler.h"
#include "ui/vibration_handler.h"

namespace {

constexpr double kBaseInterestRate = 0.000375;
// This is 2.5 times the base rate, the same as 1 + kMaxRateBonus. Change these constants together,
// or GetInterestRateMultiplier will no longer agree with GetInterestRate.
constexpr double kMaxInterestRate = 0.0009375;
// The share of the prestige multiplier by which the rate grows, and the most that it adds.
constexpr double kRateBonusShare = 0.5;
constexpr double kMaxRateBonus = 1.5;

// What differs between the two caps, so that UpgradeCap can serve both. The level is a pointer to
// a member of Master, and the price function takes the current level, not the one being bought.
struct Cap {
  BankUpgradePopup::Type type;
  std::int64_t Master::*level;
  int maxLevel;
  std::int64_t (*price)(std::int64_t level);
  const char* context;
  const char* settingsKey;
};

constexpr Cap kTimeCap{
    BankUpgradePopup::Type::BankTimeCap,   &Master::bankTimeCapLevel, Master::BankTimeLevelMax,
    &Master::GetGemCostForBankTimeUpgrade, "upgrade_bank_time_cap",   Master::BankTimePrefsKey};
constexpr Cap kInterestCap{
    BankUpgradePopup::Type::BankInterestCap,   &Master::bankInterestCapLevel, Master::BankInterestLevelMax,
    &Master::GetGemCostForBankInterestUpgrade, "upgrade_bank_interest_cap",   Master::BankInterestPrefsKey};

void UpgradeCap(Master& master, const Cap& cap) {
  // A reference into Master, so the increment below changes the real level, and the popup set up
  // afterwards works from the new value.
  std::int64_t& level = master.*cap.level;
  if (level >= cap.maxLevel) return;
  const auto price = static_cast<double>(cap.price(level));
  const std::string nextLevel = Culture::Current().Grouped(static_cast<double>(level + 1));
  // The level rises only when AddGems reports success. The save comes after both the member and
  // its settings key have changed.
  if (master.AddGems(-price, false, false, cap.context, nextLevel)) {
    ++level;
    Settings::SetInt(cap.settingsKey, static_cast<int>(level));
    Master::ForceSave();
    VibrationHandler::TriggerHaptic(HapticKind::Success);
  }
  // Refreshed after a failed purchase as well; only a cap already at its maximum skips this.
  master.ui->bankUpgradePopup->SetUp(cap.type);
  master.ui->UpdateBankCapTexts();
}

// 0 for a text that is no amount.
double TypedAmount(const UIHandler& ui) {
  return DoubleExtensions::TryExtendedParse(ui.GetBankInputAmount()).value_or(0);
}

// Call it after the transfer, since it reports the balance as it then stands. The interest rate is
// sent as a percentage: 0.000375 goes out as 0.0375.
void ReportTransfer(const Master& master, const std::string& action, double amount) {
  DeltaDNAHandler::LogEvent(
      EventInfo{"bank",
                {{"amount_cash_input", DeltaDNAHandler::ConvertToInt(amount)},
                 {"action_type", action},
                 {"direct_deposit", master.directDepost ? "On" : "Off"},
                 {"balance_bank_amt", DeltaDNAHandler::ConvertToInt(master.bankBalance)},
                 {"bank_interest", DeltaDNAHandler::ConvertToFloat(master.GetInterestRate() * 100)}}});
  MissionSystem::LogAction(action);
}

}  // namespace

void Master::AddInterest() {
  // The interest is rounded down to cents, so a small balance earns nothing. At the base rate
  // 26.66 yields 0.0099975, which becomes 0, while 26.67 yields just over 0.01 and gains a cent.
  bankBalance = RoundToCents(Saturated(bankBalance + FloorToCents(GetInterestRate() * bankBalance)));
  ui->UpdateBankNoClear();
}

void Master::Deposit() {
  const double typed = TypedAmount(*ui);
  const double amount = FloorToCents(typed);
  // Checked after rounding down, so an entry below one cent, such as 0.005, is refused like a text
  // that is no amount.
  if (amount <= 0) {
    ui->Message("INVALID_INPUT", 1);
  } else if (amount > cash) {
    ui->Message("MESSAGE_NOT_ENOUGH_CASH", 1);
  } else {
    AddToBankBalance(amount);
    LogEvent("bank_deposit", {{"amount", typed}});
    ReportTransfer(*this, "deposit", amount);
    ForceSave();
  }
  // Reached after a refused deposit too. The ad depends on the notification permission having been
  // requested, a condition that Withdraw does not have.
  if (NotificationManager::instance() && NotificationManager::instance()->hasRequestedPermission) {
    ShowInterstitial("deposit");
  }
}

void Master::Withdraw() {
  const double amount = FloorToCents(TypedAmount(*ui));
  if (amount <= 0) {
    ui->Message("INVALID_INPUT", 1);
  } else if (amount > bankBalance && !UnlimitedWithdrawal) {
    ui->Message("MESSAGE_NOT_ENOUGH_ACCOUNT", 1);
  } else {
    AddCashFromBankWithdraw(amount);
    LogEvent("bank_withdraw", {{"amount", amount}});
    ReportTransfer(*this, "withdraw", amount);
    ForceSave();
  }
  ShowInterstitial("withdraw");
}

// Moves cash into the bank. It does not compare the amount with the cash at hand; Deposit does
// that first.
void Master::AddToBankBalance(double amt) {
  bankBalance = RoundToCents(Saturated(bankBalance + amt));
  AddCash(-amt);
  ui->UpdateBank();
}

void Master::AddCashFromBankWithdraw(double amt) {
  const double amount = RoundToCents(amt);
  cash = RoundToCents(Saturated(cash + amount));
  // With unlimited withdrawal the balance stays as it is, so the cash is new money and counts
  // towards lifetimeCash. Otherwise it only changes place, and the balance falls by the same
  // amount.
  if (UnlimitedWithdrawal) {
    AddMoney(lifetimeCash, amount);
  } else {
    bankBalance = RoundToCents(bankBalance - amount);
  }
  ui->UpdateBank();
  ui->UpdateCashText();
}

// Adds new money straight to the bank: lifetimeCash grows with the balance, and cash is left
// alone.
void Master::AddBankLoad(double amt) {
  const double amount = FloorToCents(amt);
  bankBalance = RoundToCents(Saturated(bankBalance + amount));
  AddMoney(lifetimeCash, amount);
  ui->UpdateBankNoClear();
}

void Master::UpgradeBankTimeCapLevel() { UpgradeCap(*this, kTimeCap); }

void Master::UpgradeBankInterestCapLevel() { UpgradeCap(*this, kInterestCap); }

std::int64_t Master::GetBankTimeCap() const {
  return DeltaDNAHandler::ConvertToLong(static_cast<double>(bankTimeCapLevel) + 1);
}

std::int64_t Master::GetBankInterestCap() const { return GetBankInterestCapForLevel(bankInterestCapLevel); }

std::int64_t Master::GetBankInterestCapForLevel(std::int64_t level) {
  const auto l = static_cast<float>(level);
  // Grows by triangular numbers: levels 0, 1 and 2 give 1, 3 and 6 times BankInterestBaseCap.
  return DeltaDNAHandler::ConvertToLong((l + 1) * (BankInterestBaseCap / 2.0f) * (l + 2));
}

std::int64_t Master::GetGemCostForBankTimeUpgrade(std::int64_t level) {
  const auto l = static_cast<float>(level);
  // Also triangular, but one step behind the interest cap: levels 0, 1 and 2 cost 0, 1 and 3 times
  // BankTimeBaseGemsCost.
  return DeltaDNAHandler::ConvertToLong(l * (BankTimeBaseGemsCost / 2.0f) * (l + 1));
}

std::int64_t Master::GetGemCostForBankInterestUpgrade(std::int64_t level) {
  return DeltaDNAHandler::ConvertToLong(BankInterestBaseGemsCost * static_cast<double>(level));
}

double Master::GetInterestRate() const {
  if (!PrestigeUpdate) return kBaseInterestRate;
  // A multiplier of 1 gives 0.0005625; from 3 upwards the maximum of 0.0009375 holds.
  return std::min(kBaseInterestRate + multiplier * kBaseInterestRate * kRateBonusShare, kMaxInterestRate);
}

// The same growth expressed as a factor of the base rate, as it applies while PrestigeUpdate is
// on: a multiplier of 1 gives 1.5, and 3 or more gives 2.5.
double Master::GetInterestRateMultiplier() const {
  return 1 + std::min(kMaxRateBonus, kRateBonusShare * multiplier);
}

/*
 * Turns the time since the game was closed into business income and bank interest. The time is
 * capped first, both amounts are worked out from the capped time, and they are paid before any
 * dialog opens, so declining the offer to double them costs nothing already earned. The popup
 * appears only if an amount is worth mentioning. The gates and the refill timer then advance by
 * the full time away, not the capped one.
 */
#include "core/save/time_away.h"

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/localization.h"
#include "core/rounding.h"
#include "core/save/loading.h"
#include "monetization/ads_front.h"
#include "services/delta_dna_handler.h"
#include "simulation/business.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"

namespace {

// Ten hours.
constexpr double kMostCountedSeconds = 36'000;
constexpr double kSecondsPerHour = 3600;
constexpr float kInterestStepSeconds = 30;
// Of what the business earns while the game runs. Without the gems feature it holds for interest too.
constexpr double kAwayShare = 0.15;
// An amount must be above this to be mentioned.
constexpr double kTrifle = 0.05;
constexpr int kPackOfferSession = 2;

struct Earnings {
  double income = 0;
  double interest = 0;
};

double InterestFor(const Master& master, double seconds) {
  // Only whole steps count: 95 seconds make 3 steps, and the last 5 seconds bear no interest.
  const float steps = std::floor(static_cast<float>(seconds) / kInterestStepSeconds);
  // Interest compounds at each step. With a balance of 1000 and a rate of 0.01, 3 steps give
  // 1030.301, so 30.301 of interest, or about 4.55 at the away share. The bank's cap applies after
  // that share.
  const double grown = master.bankBalance * std::pow(1 + master.GetInterestRate(), double{steps});
  const double interest = (grown - master.bankBalance) * (Master::GemsUpdate ? 1 : kAwayShare);
  return std::min(interest, static_cast<double>(master.GetBankInterestCap()));
}

void Pay(Master& master, const Earnings& earned) {
  master.AddCash(earned.income);
  master.business.totalEarned += earned.income;
  master.AddBankLoad(earned.interest);
  // Interest for time away counts towards the level twice.
  AddMoney(master.lifetimeCash, earned.interest);
  master.lastBusinessGone = earned.income;
  master.lastBankGone = earned.interest;
}

// Empty when nothing is worth a popup.
std::string Summary(const Master& master, const Earnings& earned) {
  const bool hasIncome = earned.income > kTrifle;
  const bool hasInterest = earned.interest > kTrifle && master.bankBalance > 0;
  if (hasIncome && hasInterest) {
    return LocalizationUtils::GetWithParams("AWAY_EARNINGS_POPUP_BODY_TOP_BOTH",
                                            {{"$", Master::InGameCurrencySymbol},
                                             {"number1", DoubleExtensions::MakeString(earned.income)},
                                             {"number2", DoubleExtensions::MakeString(earned.interest)}});
  }
  if (hasIncome)
    return LocalizationUtils::GetWithMoney("AWAY_EARNINGS_POPUP_BODY_TOP_BUSINESS", earned.income);
  if (hasInterest)
    return LocalizationUtils::GetWithMoney("AWAY_EARNINGS_POPUP_BODY_TOP_INTEREST", earned.interest);
  return {};
}

void DeclineDoubling(Master& master) {
  master.ui->chooseBox->Close();
  // A failure in the follow-up offer is logged here, so it does not escape from the button's
  // handler.
  try {
    if (Settings::GetInt(SaveManager::kSessionsKey) == kPackOfferSession) master.CheckThirtyDollarPackPopUp();
  } catch (const std::exception& failure) {
    DeltaDNAHandler::LogError("Exception - " + Describe(failure, " - "));
  }
}

void StyleDoublingButton(Master& master) {
  ChooseBox& dialog = *master.ui->chooseBox;
  dialog.StyleAsRewardedVideo();
  // With no ad ready, the button's text is made transparent and a spinning wheel takes its place.
  // The dialog must already be open, so OfferDoubling calls this after Choice.
  if (RewardedAd::IsAdReady()) return;
  dialog.ChangeLeftButtonTextColor(kClear);
  dialog.leftButtonSpinningWheel->Show();
  master.StartSequence(master.ChangeSpinningWheel());
}

void OfferDoubling(Master& master, const Earnings& earned) {
  const std::string summary = Summary(master, earned);
  // Leaving here also skips OnOfflineEarned, which is raised only when the popup is shown.
  if (summary.empty()) return;
  // The figure is the total after doubling, not the extra: 120 of income and 30 of interest are
  // offered as 300.
  const std::string offer =
      LocalizationUtils::GetWithMoney("AWAY_EARNINGS_POPUP_BODY_BOT", (earned.income + earned.interest) * 2);
  UIHandler& ui = *master.ui;
  ui.Choice("AWAY_EARNINGS_POPUP_TITLE", summary + "\n\n" + offer,
            {ui.ClosingButton(UIHandler::VideoLabel("AWAY_EARNINGS_POPUP_LB"),
                              [&master] { master.ShowDoubleOfflineRV(); }),
             {"POPUP_CLOSE_BUTTON", [&master] { DeclineDoubling(master); }}});
  master.OnOfflineEarned.Raise();
  StyleDoublingButton(master);
}

void Report(double amount, const std::string& detail) {
  if (amount <= 0) return;
  Master::FireDDNAEconomyEvent("cash", amount, Master::EconomyEventSourceType::earned, "away_earnings",
                               detail);
}

}  // namespace

void SaveManager::SettleTimeAway(Master& master, TimeSpan away) {
  const auto seconds = static_cast<double>(away.WholeSeconds());
  const double timeCap = static_cast<double>(master.GetBankTimeCap()) * kSecondsPerHour;
  // The shortest of the three wins. After 50,000 seconds away with a bank cap of 8 hours, 28,800
  // seconds count, for the business as well as for the bank.
  const double counted = std::min({seconds, kMostCountedSeconds, timeCap});
  if (counted < 1) return;

  // Both amounts are fixed before Pay changes the bank balance that the interest is based on.
  const Earnings earned{master.bus->GetCashPerSec() * counted * kAwayShare, InterestFor(master, counted)};
  Pay(master, earned);
  OfferDoubling(master, earned);
  master.ui->warningButton->onClick.Subscribe([ui = master.ui] { ui->CloseWarning(); });
  // Uses the uncapped seconds: in the example of 50,000 seconds away, the gates get all of them.
  master.AddTimeToGates(static_cast<float>(seconds));
  master.refillTimer += static_cast<float>(seconds);
  Report(earned.income, "business_earnings");
  Report(earned.interest, "bank_interest_earnings");
}

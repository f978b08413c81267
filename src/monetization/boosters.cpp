// The two purchases that last: the happy pill, and cash every day.
#include "core/localization.h"
#include "core/master.h"
#include "monetization/purchase_dialog.h"
#include "monetization/purchaser.h"
#include "services/delta_dna_handler.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"
#include "ui/vibration_handler.h"

namespace {

constexpr TimeSpan kPillDuration{TimeSpan::kTicksPerDay};

// The setting outlives any one pill, and any one life. Tells whether it is set.
bool ApplyPermanentPill(std::optional<Orvia::HappyPill>& pill) {
  // An empty slot gets a new permanent pill, while a timed pill is made permanent in place and
  // then passes CheckStatus whatever its stamp.
  if (Settings::GetInt(Master::PermanentPillPrefsKey) != 1) return false;
  if (!pill) pill.emplace(true);
  pill->permanent = true;
  return true;
}

bool RefuseSecondPill(Master& master) {
  if (!master.HasHappyPill()) return false;
  master.ui->Message("MSG_ALREADY_USING", 1);
  return true;
}

void PayDueDays(Master& master, Orvia::CashStimulus& stimulus) {
  const DateTime now = DateTime::UtcNow();
  std::int64_t daysDue = (now - stimulus.lastPaidOutStamp).WholeDays();
  // The stamp is left alone here, so the hours of an unfinished day go on adding up between
  // checks.
  if (daysDue < 1) return;

  double paid = 0;
  // Stops at whichever runs out first, the days due or the days left. After three and a half days
  // with two left, it pays twice and leaves none.
  for (; daysDue > 0 && stimulus.daysLeft > 0; --daysDue) {
    master.AddCash(stimulus.GetPayOutAmount());
    --stimulus.daysLeft;
    paid += stimulus.GetPayOutAmount();
  }
  // The part of a day that is left over is dropped.
  stimulus.lastPaidOutStamp = now;
  master.ui->Message(LocalizationUtils::GetWithMoney("MESSAGE_ADDED_CASH", paid), 1);
}

}  // namespace

namespace Orvia {

// The comparison is strict, so a timed pill has ended at exactly one day.
bool HappyPill::CheckStatus() const { return permanent || DateTime::UtcNow() - appliedStamp < kPillDuration; }

void HappyPill::Check() {
  if (!CheckStatus()) active = false;
}

// Rounds down to whole minutes. A pill taken 1 hour, 30 minutes and 20 seconds ago has 80980
// seconds left, which is 1349 minutes, given as 22 hours and 29 minutes. An inactive or expired
// pill gives an empty result.
HappyPill::TimeLeft HappyPill::GetTimeLeft() const {
  const TimeSpan left = appliedStamp + kPillDuration - DateTime::UtcNow();
  if (!active || left.ticks < 0) return {};
  const std::int64_t minutes = left.WholeSeconds() / 60;
  const std::int64_t hours = minutes / 60;
  return {static_cast<double>(hours), static_cast<double>(minutes % 60)};
}

std::string HappyPill::GetTimeLeftString() const {
  // Answered first, because GetTimeLeft counts from the stamp alone and knows nothing of
  // permanence.
  if (active && permanent) return "Permanent";
  const TimeLeft left = GetTimeLeft();
  return Culture::Current().Grouped(left.hours) + " hr " + Culture::Current().Grouped(left.minutes) + " min";
}

}  // namespace Orvia

// Replaces whatever pill was there, so the day starts anew, and fills energy and hunger before the
// save so that the save includes them.
void Master::GetHappyPill(bool permanent) {
  happyPill.emplace(permanent);
  energy.currentValue = energy.maxValue;
  hunger.currentValue = hunger.maxValue;
  ForceSave();
  ui->UpdateEnergy();
  ui->UpdateHunger();
  ui->UpdateHappyPillHouseText();
  ui->Message("MESSAGE_HAPPY_PILL_ACTIVE", 1);
  VibrationHandler::TriggerHaptic(HapticKind::MediumImpact);
  // HandleIAP raises the purchase count before it grants the pill, so the event already includes
  // this purchase.
  if (const Orvia::IAPData* record = GetIAP(Purchaser::kProductIDConsumableHappyPill)) {
    DeltaDNAHandler::LogEvent(EventInfo{
        "happy_pills_used", {{"player_level", PlayerLevel()}, {"happy_pills_cnt", record->purchaseCount}}});
  }
  if (permanent) Settings::SetInt(Master::PermanentPillPrefsKey, 1);
}

void Master::CheckHappyPill() {
  // Comes before Check, which would otherwise switch off a pill that the setting makes permanent.
  ApplyPermanentPill(happyPill);
  if (happyPill) happyPill->Check();
  ui->UpdateHappyPillHouseText();
}

// More than a query: it may create the permanent pill or convert a timed one. For a timed pill it
// reads the flag and not the clock, so an expired one counts until Check has cleared it.
bool Master::HasHappyPill() { return ApplyPermanentPill(happyPill) || (happyPill && happyPill->active); }

void Master::ViewHappyPill() {
  if (RefuseSecondPill(*this)) return;
  PurchaseDialog{Purchaser::kProductIDConsumableHappyPill, "HAPPY_PILLS_POPUP_TITLE",
                 "HAPPY_PILLS_POPUP_BODY", ui->chooseBox->happyPillSprite}
      .Show(*this);
}

void Master::HappyPillIAPButton() {
  if (!RefuseSecondPill(*this)) purchaser->BuyHappyPillOffer();
}

void Master::RefreshHappyPillsHouseText() {
  // Does nothing while there is no UI to refresh.
  if (!ui) return;
  try {
    ui->UpdateHappyPillHouseText();
    ui->UpdateInterestRateText();
    ui->UpdateBankCapTexts();
  } catch (const std::exception& exception) {
    DeltaDNAHandler::LogError("EXCEPTION - " + Describe(exception, " - "));
  }
}

// Pays first and erases afterwards, since erasing inside the loop would invalidate its iterators.
// A stimulus that has just paid its last day is removed in the same call.
void Master::CheckCashStimuli() {
  for (Orvia::CashStimulus& stimulus : cashStimuli) PayDueDays(*this, stimulus);
  std::erase_if(cashStimuli, [](const Orvia::CashStimulus& stimulus) { return stimulus.daysLeft <= 0; });
}

// Master: dying, and taking it back.
#include <algorithm>
#include <array>

#include "core/localization.h"
#include "core/master.h"
#include "core/rounding.h"
#include "services/delta_dna_handler.h"
#include "services/pelk_analytics.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"

namespace {

// Pairs a live field of Master with the field that keeps its value from the moment of death.
struct Remembered {
  double Master::*value;
  double Master::*beforeDeath;
};

// Saving, restoring and clearing all loop over this table, so a new row is covered by all three.
// The array size must match the rows, as spare entries would hold null member pointers.
constexpr std::array<Remembered, 9> kRemembered{{
    {&Master::cash, &Master::lastCashBeforeDeath},
    {&Master::bankBalance, &Master::lastBankBalanceBeforeDeath},
    {&Master::totalExp, &Master::totalJobExpBeforeDeath},
    {&Master::crimeExp, &Master::totalCrimeExpBeforeDeath},
    {&Master::vitality, &Master::vitalityBeforeDeath},
    {&Master::stamina, &Master::staminaBeforeDeath},
    {&Master::resilience, &Master::resilienceBeforeDeath},
    {&Master::intelligence, &Master::intelligenceBeforeDeath},
    {&Master::charisma, &Master::charismaBeforeDeath},
}};

// Zero stands for nothing remembered. A value that was 0 at death therefore keeps whatever it has
// now.
void Restore(double& value, double remembered) {
  if (remembered > 0) value = remembered;
}

void HalveSkillsAndStats(Master& master) {
  for (double* skill :
       {&master.vitality, &master.stamina, &master.resilience, &master.intelligence, &master.charisma}) {
    *skill = std::max(0.0, RoundToWhole(*skill / 2));
  }
  // The maxima must be recomputed from the halved skills first, because the loop below sets each
  // stat to half of its new maximum. A maximum of 80 leaves 40.
  master.RecomputeStatMaxima();
  for (Orvia::Stat* stat : {&master.hp, &master.energy, &master.hunger}) {
    stat->currentValue = RoundToWhole(stat->maxValue / 2);
  }
}

void ShowChanges(UIHandler& ui) {
  ui.UpdateBank();
  ui.UpdateCashText();
  ui.UpdateGemsText();
  ui.UpdateAllStats();
  ui.UpdateSkills();
}

// The button's callback holds the master by reference, so the master must outlive the popup.
void OfferRevival(Master& master) {
  UIHandler& ui = *master.ui;
  ui.Choice("DEATH_POPUP_TITLE",
            LocalizationUtils::Get("DEATH_POPUP_BODY_TOP") + "\n\n" +
                LocalizationUtils::Get("DEATH_POPUP_BODY_BOT"),
            {ui.ClosingButton(UIHandler::VideoLabel("PRESTIGE_RESET_BONUS_WATCH"),
                              [&master] { master.ShowNegateDeathRV(); }),
             ui.CloseButton()});
  ui.chooseBox->StyleAsRewardedVideo();
}

}  // namespace

void Master::Die() {
  // The snapshot has to come before any halving, or ReverseDeath would bring back the reduced
  // values.
  for (const Remembered& entry : kRemembered) this->*entry.beforeDeath = this->*entry.value;
  jobBeforeDeath = currentJob;
  cash = RoundToCents(cash / 2);
  bankBalance = RoundToCents(bankBalance / 2);
  // With no job found, the job's remembered figures stay as they were. Experience and rate are
  // copied before ForfeitJobProgress gets to change the job.
  if (Orvia::Job* job = GetJob(currentJob)) {
    curJobExpBeforeDeath = job->experience;
    jobRateBeforeDeath = job->hourlyRate;
    ForfeitJobProgress(*job);
    RefreshJobRow(*job);
  }
  HalveSkillsAndStats(*this);
  ShowChanges(*ui);
  ++deathCount;
  // Saving here puts the halved values and the new count on record before the popup offers a way
  // back.
  ForceSave();

  // The cause of death goes into this event, so deathAction may be cleared only afterwards.
  PelkAnalytics::LogEvent("die",
                          {{"job", currentJob}, {"house_level", house.level}, {"died_from", deathAction}});
  deathAction.clear();
  OfferRevival(*this);
  DeltaDNAHandler::LogEvent(EventInfo{"player_death", {{"death_cnt", deathCount}}});
}

// Values are put back, not added. With 1000 cash at death, 500 after it and 200 earned since, the
// result is 1000 and not 1200.
void Master::ReverseDeath() {
  for (const Remembered& entry : kRemembered) Restore(this->*entry.value, this->*entry.beforeDeath);
  // Looks up the job held at death, which need not be the current one.
  if (Orvia::Job* job = GetJob(jobBeforeDeath)) {
    Restore(job->experience, curJobExpBeforeDeath);
    Restore(job->hourlyRate, jobRateBeforeDeath);
    RefreshJobRow(*job);
    // The character may have changed jobs since, and the card must end on the held one.
    RefreshCurrentJobRow();
  }
  // The maxima depend on the skills restored above, and the refill depends on the maxima, so these
  // steps keep this order.
  RecomputeStatMaxima();
  ReplenishAllStats();
  ShowChanges(*ui);
  ui->Message("MESSAGE_AVOIDED_DEATH", 1);

  deathAction.clear();
  // Zero is what Restore skips, so a repeated call leaves these values alone.
  for (const Remembered& entry : kRemembered) this->*entry.beforeDeath = 0;
  curJobExpBeforeDeath = 0;
  jobRateBeforeDeath = 0;
  jobBeforeDeath.clear();
}

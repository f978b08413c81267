// Master: one shift, from the tap to the save, and what may befall a criminal on it.
#include <algorithm>
#include <cmath>

#include "core/master.h"
#include "core/rounding.h"
#include "progression/mission_system.h"
#include "services/delta_dna_handler.h"
#include "services/pelk_analytics.h"
#include "simulation/pay.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_handler.h"
#include "ui/vibration_handler.h"

using Orvia::Job;

namespace {

// Total experience above which the promotion tutorial is no longer started.
constexpr double kMostExpForPromotionTutorial = 50;
constexpr float kRiskScale = 1000;

// The label is part of the key, so the tutorial is remembered separately for each job.
std::string PromotionTutorialKey(const Job& job) { return "showed_promote_tut_" + job.label; }

// The alert can come after any shift while a promotion is open. The tutorial is rarer: it needs an
// ordinary held job, little experience and a next job it was not yet shown for.
void AlertToPromotion(Master& master, const Job& held) {
  const Job* next = master.GetNextJobObject();
  if (next == nullptr || !master.IsPromotionWithinReach(*next)) return;
  master.ui->JobAlert();
  if (master.totalExp > kMostExpForPromotionTutorial || held.IsCriminal() ||
      Master::ShowedPromotionTutForJob(next)) {
    return;
  }
  TutorialController::instance->StartFlow(TutorialController::kPromotionFlow);
  Settings::SetInt(PromotionTutorialKey(*next), 1);
}

// Criminal pay is drawn between 70 and 130 percent of the rate: at rate 100, a draw of 0 gives 70
// and one of 0.5 gives 100. The boost applies to the drawn sum.
double DrawPay(const Job& job, bool boosting) {
  double pay = job.hourlyRate;
  if (job.IsCriminal()) {
    const PayRange range = CriminalPayRange(job.hourlyRate);
    pay = range.low + (range.high - range.low) * Random::Value();
  }
  return boosting ? Boosted(pay) : pay;
}

// Raises shrink as the job grows old.
double Raise(const Job& job, double multiplier) {
  // At a starting rate of 20, the first shift adds 20 / 101, or 0.20, and the hundredth 20 / 1100,
  // or 0.02. The 100 keeps the divisor from getting small in a new job.
  return RoundToCents(StartingRate(job, multiplier) / (std::pow(job.experience, 1.5) + 100));
}

void ReportShift(const Master& master, const Job& job) {
  DeltaDNAHandler::LogEvent(EventInfo{"work",
                                      {{"job_type", job.label},
                                       {"job_pay", DeltaDNAHandler::ConvertToFloat(job.hourlyRate)},
                                       {"experience_earned", 1},
                                       {"char_stat_exp", master.totalExp + master.crimeExp}}});
}

// The share is of the maximum, not of what is left, so a wound of 0.9 kills a character at 90
// percent health or less.
void Wound(Master& master, double shareOfHealth, const char* messageKey) {
  master.AddHealth(-shareOfHealth * master.hp.maxValue);
  master.ui->Message(messageKey, 1);
}

void Arrest(Master& master, Job& job) {
  master.ForfeitJobProgress(job);
  // Half the cash, so 200 loses 100. A negative balance counts as zero and brings no fine.
  const double fine = 0.5 * std::max(master.cash, 0.0);
  master.AddCash(-fine);
  master.ui->Choice("POPUP_ARRESTED_TITLE", "POPUP_ARRESTED_BODY",
                    {master.ui->CloseButton("POPUP_ARRESTED_BUTTON")});
  Master::ForceSave();
  Master::FireDDNAEconomyEvent("cash", fine, Master::EconomyEventSourceType::consumed, "crime_consequence",
                               job.label);
}

}  // namespace

// Only checks and starts the shift; pay, experience and exertion come in CompleteWork.
void Master::Work() {
  deathAction = "Work";
  const Job* job = GetJob(currentJob);
  if (job == nullptr) {
    ui->Message("MESSAGE_UNEMPLOYED", 1);
    return;
  }
  if (energy.currentValue < job->energyRate) {
    ui->Message("MESSAGE_TOO_TIRED", 1);
    return;
  }
  ui->Work();
  PelkAnalytics::LogEvent("work", {{"job_name", job->label}});
}

void Master::CompleteWork() {
  Job* job = GetJob(currentJob);
  if (job == nullptr) return;
  // Counted first, so the promotion check and the raise below both include this shift.
  ++job->experience;
  ++(job->IsCriminal() ? crimeExp : totalExp);
  AlertToPromotion(*this, *job);

  // Drawn before the raise, which therefore pays from the next shift on.
  const double pay = DrawPay(*job, boosting);
  AddCash(pay);
  FireDDNAEconomyEvent("cash", pay, EconomyEventSourceType::earned, "work", currentJob);
  job->hourlyRate += Raise(*job, multiplier);
  Exert(job->energyRate);
  // Must follow the raise: an arrest puts the rate back to its start, and a raise added afterwards
  // would lift it again. The row is redrawn after both.
  if (job->IsCriminal()) CrimeConsequenceCheck(*job);
  RefreshJobRow(*job);

  VibrationHandler::TriggerHaptic(HapticKind::MediumImpact);
  ReportShift(*this, *job);
  ShowInterstitial("work");
  MissionSystem::LogAction("work");
  CheckPiggyBankTutorial();
  ForceSave();
}

void Master::CrimeConsequenceCheck(Job& job) {
  // The credits set the risk: with draws spread evenly from 0 to 1, a job listing 250 credits has
  // trouble on about a quarter of its shifts.
  if (job.data.schoolReq.credits < kRiskScale * Random::Value()) return;
  // A second draw picks the outcome: a quarter stabbed, a quarter shot, the rest arrested.
  const float outcome = Random::Value();
  if (outcome < 0.25f) {
    Wound(*this, 0.5, "MESSAGE_STABBED");
  } else if (outcome < 0.5f) {
    Wound(*this, 0.9, "MESSAGE_SHOT");
  } else if (outcome < 1) {
    Arrest(*this, job);
  }
}

// A null job counts as not shown.
bool Master::ShowedPromotionTutForJob(const Job* job) {
  return job != nullptr && Settings::GetInt(PromotionTutorialKey(*job)) == 1;
}

// Master: what a job asks for, taking one, and which comes next.
#include <algorithm>

#include "core/formatting.h"
#include "core/list_sorters.h"
#include "core/master.h"
#include "progression/mission_system.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "services/pelk_analytics.h"
#include "simulation/pay.h"
#include "simulation/requirements.h"
#include "ui/ui_handler.h"

using Orvia::Job;
using Orvia::JobKind;

namespace {

// With 5, the fifth, tenth and fifteenth change set a gate and the ones between leave none.
constexpr int kJobChangesPerGate = 5;

// The first job from `distance` rows after the held one that asks for another amount of experience, or -1.
int FindNextJob(const Master& master, int distance) {
  // No held job, or a name GetJob does not find, gives -1, since there is no row to count from.
  const Job* held = master.GetJob(master.currentJob);
  if (held == nullptr) return -1;
  // With experience needs of 0, 10, 10 and 25 and row 1 held, a distance of 1 looks at row 2,
  // skips it because it also asks for 10, and returns row 3. Starting past the end gives -1.
  for (int index = master.GetJobIndex(held->label) + distance; index < std::ssize(master.jobs); ++index) {
    if (master.jobs.at(index).data.expReq != held->data.expReq) return index;
  }
  return -1;
}

// Ordinary rows are addressed by their index in jobs, the other two kinds by label.
void SelectJobRow(Master& master, const Job& job) {
  switch (job.Kind()) {
    case JobKind::Ordinary:
      return master.ui->GetJob(master.GetJobIndex(job.label));
    case JobKind::Degree:
      return master.ui->GetDegreeJob(job.label);
    case JobKind::Criminal:
      return master.ui->GetCriminalJob(job.label);
  }
}

void CountJobChange(Master& master) {
  ++master.jobChanges;
  // Dropping the old gate first means a change that earns no new one leaves the player free to
  // change again.
  master.jobGate.reset();
  if (Master::ProgressGates && master.jobChanges % kJobChangesPerGate == 0) {
    master.jobGate = Orvia::RVGate(Orvia::RVGate::kDefaultSeconds);
  }
}

void RecordUpgrade(Master& master, const Job& job, bool isFirstJob) {
  // Later upgrades share the second key, so it says that at least one has happened, not how many.
  Settings::SetInt(isFirstJob ? "GOT_JOB_UPGRADE" : "GOT_SECOND_JOB_UPGRADE", 1);
  MissionSystem::LogAction("job_upgrade");
  if (ToLower(job.label) != "cashier") return;
  master.CheckStarterPackIAPPopup();
  GameServicesHandler::SubmitAchievement(AchievementNames::EmployeeoftheMonth);
}

}  // namespace

// Checks whatever can refuse the job before touching any state, so a refusal leaves the held job,
// the gate and the counters as they were.
void Master::ApplyForJob(const std::string& jobName) {
  const Job* job = GetJob(jobName);
  if (job == nullptr) return;
  if (jobName == currentJob) {
    ui->Message("JOBS_ALREADY_HAVE", 2);
    return;
  }
  if (const std::string unmet = NegateRequirements ? "" : CheckRequirements(*job); !unmet.empty()) {
    ui->Message(unmet, StringExtensions::CountLines(unmet));
    return;
  }
  // The gate bars the change only while it exists, is active, gates are switched on and ads have
  // not been removed.
  if (!AdsRemoved() && ProgressGates && jobGate && jobGate->active) {
    ShowProgressGateDialog("JOB_PROG_GATE_POPUP_MSG", *jobGate, [this] { ShowJobProgressGateRV(); });
    return;
  }

  // Has to be worked out while currentJob still names the old job. After the assignment below, the
  // new job would be compared with itself and no change would count as an upgrade.
  const JobChange change = JobIsUpgrade(jobName);
  // A first job, or a move to dishwasher, skips both the review prompt and the interstitial.
  if (hasJob && ToLower(jobName) != "dishwasher") {
    const bool askedForReviewBefore = ShowReviewPrompt();
    if (askedForReviewBefore && change.isUpgrade) ShowInterstitial("job_upgrade");
  }
  hasJob = true;
  SelectJobRow(*this, *job);
  CountJobChange(*this);
  if (change.isUpgrade) RecordUpgrade(*this, *job, change.isFirstJob);
  currentJob = job->label;
  // GetNextJob searches from currentJob, so it must run after the assignment and before the save.
  nextJob = GetNextJob();

  ui->Message("MESSAGE_GOT_JOB", 1);
  PelkAnalytics::LogEvent("took_job", {{"name", job->label}});
  ForceSave();
  DeltaDNAHandler::LogEvent(EventInfo{
      "work_search", {{"action_type", ListSorters::GetJobLevel(job)}, {"action_sub_type", job->label}}});
}

// Gathers a line for each unmet need instead of stopping at the first. An empty result means the
// character qualifies, which IsPromotionWithinReach relies on.
std::string Master::CheckRequirements(const Job& job) const {
  Requirements unmet;
  const Orvia::Major& degree = job.data.schoolReq;
  const Orvia::Major* major = GetMajor(degree.majorName);
  // A major name that GetMajor does not find means the job asks for no degree.
  if (major != nullptr && GetMajorLevel(degree.majorName) != degree.degreeLevel) {
    unmet.Add(LocalizationUtils::GetWithParams(
        "NEED_DEGREE",
        {{"level", degree.degreeLevel}, {"name", LocalizationUtils::Get(major->majorNameLocKey)}}));
  }
  // The two kinds of experience are kept apart: shifts in ordinary jobs do not help towards a
  // criminal one, nor the other way round.
  if (job.IsCriminal()) {
    unmet.Need("NEED_CRIME_EXP", job.data.expReq, crimeExp);
  } else {
    unmet.Need("NEED_EXP", job.data.expReq, totalExp);
  }
  unmet.Need("NEED_VITALITY", job.data.vitReq, vitality);
  unmet.Need("NEED_STAMINA", job.data.stamReq, stamina);
  unmet.Need("NEED_RESILIENCE", job.data.resReq, resilience);
  unmet.Need("NEED_INTELLIGENCE", job.data.intReq, intelligence);
  unmet.Need("NEED_CHARISMA", job.data.chaReq, charisma);
  return unmet.text();
}

// Compares base rates, so raises do not count: leaving a job of base 10 that has grown to 15 for
// one of base 12 is an upgrade. Equal base rates are not.
Master::JobChange Master::JobIsUpgrade(const std::string& jobName) const {
  const Job* held = GetJob(currentJob);
  if (held == nullptr) return {.isUpgrade = true, .isFirstJob = true};
  const Job* job = GetJob(jobName);
  return {.isUpgrade = job != nullptr && job->data.baseRate > held->data.baseRate};
}

int Master::GetNextJob() const { return FindNextJob(*this, 1); }

// Starts two rows below the held job, so the row right after it is passed over whatever it asks
// for.
int Master::PushNextJob() const { return FindNextJob(*this, 2); }

// Takes the row right after the held one even if it asks for the same experience, unlike
// GetNextJob. Without a job it is the first row; past the last row it is null. The pointer refers
// into jobs, which keeps ownership.
Job* Master::GetNextJobObject() {
  if (!currentJob.empty() && GetJob(currentJob) == nullptr) return nullptr;
  const int index = currentJob.empty() ? 0 : GetJobIndex(currentJob) + 1;
  return index < std::ssize(jobs) ? &jobs.at(index) : nullptr;
}

// The experience need must be strictly higher, so a neighbouring job on the same step raises no
// alert.
bool Master::IsPromotionWithinReach(const Job& job) const {
  const Job* held = GetJob(currentJob);
  return held != nullptr && job.data.expReq > held->data.expReq && CheckRequirements(job).empty();
}

void Master::CheckPromotionAlert() {
  // nextJob is -1 when nothing follows, so the range test has to come before the element is read.
  if (nextJob >= 0 && nextJob < std::ssize(jobs) && IsPromotionWithinReach(jobs.at(nextJob))) ui->JobAlert();
}

void Master::RefreshJobRow(const Job& job) {
  switch (job.Kind()) {
    case JobKind::Ordinary:
      return ui->UpdateSpecificJob(GetJobIndex(job.label));
    case JobKind::Degree:
      return ui->UpdateSpecificDegreeJob(job.label);
    case JobKind::Criminal:
      return ui->UpdateSpecificCriminalJob(job.label);
  }
}

// Does nothing while the character has no job.
void Master::RefreshCurrentJobRow() {
  if (const Job* held = GetJob(currentJob)) RefreshJobRow(*held);
}

// Takes the job's own shifts out of the matching total before zeroing them; the other order would
// subtract nothing. A total of 120 with 30 shifts in this job falls to 90. Its raises go too, as
// the rate returns to the starting one.
void Master::ForfeitJobProgress(Job& job) {
  (job.IsCriminal() ? crimeExp : totalExp) -= job.experience;
  job.experience = 0;
  job.hourlyRate = StartingRate(job, multiplier);
}

void Master::LiftJobRates() {
  // Taking the larger rate keeps raises already earned. With base 10 and multiplier 0.5 the
  // starting rate is 15: a rate of 12 is lifted to 15, while 18 stays.
  for (Job& job : jobs) job.hourlyRate = std::max(job.hourlyRate, StartingRate(job, multiplier));
}

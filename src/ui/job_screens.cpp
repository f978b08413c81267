// The five job lists, and the card of the held job.
#include "core/formatting.h"
#include "core/list_sorters.h"
#include "core/localization.h"
#include "core/master.h"
#include "simulation/pay.h"
#include "ui/list_entries.h"
#include "ui/list_rows.h"
#include "ui/ui_handler.h"

using Orvia::Job;
using Orvia::JobKind;

namespace {

// Positions in jobSearchContents. PopulateJobs fills the same array by band number from 0, so both
// of these must lie beyond the last band that SplitJobs returns.
constexpr std::size_t kDegreeList = 3;
constexpr std::size_t kCriminalList = 4;
// The degree list begins with the dropdown of majors.
constexpr float kFirstDegreeRowCenter = 230;
// Added to the height of the degree list once, whatever the number of rows.
constexpr float kDegreeListPadding = 20;
constexpr float kPayRangeFontSize = 34;

std::string Short(double amount) { return DoubleExtensions::MakeString(amount); }

// A criminal job pays within a range and gets two amounts; other jobs get one. Boosting is applied
// to each amount before it is shortened to text.
std::string RateText(const Job& job, bool boosted = false) {
  const auto shown = [boosted](double pay) { return Short(boosted ? Boosted(pay) : pay); };
  if (!job.IsCriminal()) return UIHandler::HourlyRateText(shown(job.hourlyRate));
  const PayRange range = CriminalPayRange(job.hourlyRate);
  return UIHandler::HourlyRateText(shown(range.low), shown(range.high));
}

std::string CardExpText(const char* key, double own, double total) {
  const Culture& culture = Culture::Current();
  return LocalizationUtils::GetWithParams(
      key, {{"number", culture.General(own)}, {"total", culture.General(total)}});
}

void WriteRow(JobEntry& row, const Job& job) {
  row.jobExp->SetText(UIHandler::JobExpRequiredText(job));
  row.jobRate->SetText(RateText(job));
}

// Fills everything in a row that does not depend on which list it is in. Callers store the
// returned row where RowOf will look for it, and the degree list passes a lower first centre.
JobEntry& AddJobRow(UIHandler& ui, Node& content, std::size_t index, const Job& job,
                    float firstCenter = kListRowHeight / 2) {
  JobEntry& row = AddListRow(*ui.jobEntryPrefab, content, index, job.label, firstCenter);
  row.jobName->SetText(job.labelLocalized());
  row.jobImage->SetSprite(job.data.icon);
  WriteRow(row, job);
  // The handler holds its own copy of the label, so it does not depend on the Job object staying
  // in place.
  row.jobButton->onClick.Subscribe([master = ui.master, label = job.label] { master->ApplyForJob(label); });
  return row;
}

// Finds the row in the container that its populate method filled: by index for ordinary jobs, by
// label for criminal ones, by major and then label for degree ones. The lookups use `at`, which
// throws on a missing row, so the lists must be populated before this is called.
JobEntry& RowOf(const UIHandler& ui, const Job& job) {
  if (job.Kind() == JobKind::Ordinary) return *ui.jobEntries.at(ui.master->GetJobIndex(job.label));
  if (job.IsCriminal()) return *ui.criminalJobDictionary.at(job.label);
  return *ui.degreeJobEntries.at(job.data.schoolReq.majorName).at(job.label);
}

// Moves the highlight to the job's row and fills the card. The row to clear is found through
// master.currentJob, so the previous job loses its highlight only if currentJob still names it at
// this point.
void Select(UIHandler& ui, const Job* job) {
  if (job == nullptr) return;
  const Master& master = *ui.master;
  // Clearing comes before highlighting because both may be the same row, as when
  // PopulateDegreeJobs passes the held job. In the other order that row would end up unselected.
  if (const Job* held = master.GetJob(master.currentJob)) RowOf(ui, *held).Select(true);
  RowOf(ui, *job).Select(false);

  JobEntry& card = *ui.curJobDesc;
  card.jobName->SetText(ToUpper(job->labelLocalized()));
  card.jobRate->SetText(RateText(*job, master.boosting && job->Kind() == JobKind::Ordinary));
  card.jobExp->SetText(job->IsCriminal()
                           ? CardExpText("WORK_MENU_EXP_CRIME", job->experience, master.crimeExp)
                           : CardExpText("WORK_MENU_EXP", job->experience, master.totalExp));
  card.jobImage->SetSprite(job->data.icon);
}

// Rewrites the job's row and, unless the character is jobless, the card's numbers.
void Update(UIHandler& ui, const Job* job) {
  // Lets callers hand over the result of a lookup by name without checking it.
  if (job == nullptr) return;
  WriteRow(RowOf(ui, *job), *job);
  const Master& master = *ui.master;
  // Without a job the card shows the jobless texts from ResetCurrentJob, which the lines below
  // would overwrite. The row has already been rewritten by then, since it does not depend on a
  // held job.
  if (master.currentJob.empty()) return;

  JobEntry& card = *ui.curJobDesc;
  if (job->IsCriminal() && !master.boosting) {
    const PayRange range = CriminalPayRange(job->hourlyRate);
    card.jobRate->SetText(UIHandler::HourlyRateText(Short(range.low) + "-" + Short(range.high)));
  } else {
    card.jobRate->SetText(RateText(*job, master.boosting));
  }
  card.jobExp->SetText(
      CardExpText("WORK_MENU_EXP", job->experience, job->IsCriminal() ? master.crimeExp : master.totalExp));
}

void SetRowsActive(const UIHandler::RowsByName<JobEntry>& rows, bool active) {
  for (const auto& [label, row] : rows) row->node().SetActive(active);
}

}  // namespace

// Rows of all bands go into the one jobEntries vector, which RowOf and UpdateSpecificJob index by
// position in master->jobs. So master->jobs must start with the ordinary jobs, in the order of the
// bands.
void UIHandler::PopulateJobs() {
  const auto bands = ListSorters::SplitJobs(master->jobs);
  for (std::size_t band = 0; band < bands.size(); ++band) {
    const std::vector<Job*>& jobs = bands.at(band);
    Node& content = *jobSearchContents.at(band);
    // The content of an empty band keeps the height it already has.
    if (!jobs.empty()) SizeList(content, jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      jobEntries.emplace_back(AddJobRow(*this, content, i, *jobs[i]));
    }
  }
}

void UIHandler::PopulateCriminalJobs() {
  const std::vector<Job*>& jobs = master->criminalJobs;
  Node& content = *jobSearchContents.at(kCriminalList);
  SizeList(content, jobs.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    JobEntry& row = AddJobRow(*this, content, i, *jobs[i]);
    // A criminal row shows two amounts in its rate text, so it gets a font size of its own.
    row.jobRate->SetFontSize(kPayRangeFontSize);
    criminalJobDictionary[jobs[i]->label] = row;
  }
}

// Has to run after PopulateJobs and PopulateCriminalJobs. Its last step selects the held job or
// resets all rows, and both go through RowOf, which needs the rows of every list to exist.
void UIHandler::PopulateDegreeJobs() {
  // The dropdown comes first because ChangeDegreeJobType below reads its options and its chosen
  // value.
  PopulateDegreeDropdown();
  for (const auto& [major, jobs] : master->degreeJobDictionary) {
    RowsByName<JobEntry>& rows = degreeJobEntries[major];
    // The majors share one content node and each starts again at row 0, so their rows lie on top
    // of each other. That is why every row is hidden here and only the chosen major's rows are
    // shown.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      JobEntry& row =
          AddJobRow(*this, *jobSearchContents.at(kDegreeList), i, *jobs[i], kFirstDegreeRowCenter);
      row.node().Hide();
      rows[jobs[i]->label] = row;
    }
  }
  ChangeDegreeJobType();

  if (const Job* held = master->GetJob(master->currentJob)) {
    Select(*this, held);
  } else {
    ResetCurrentJob();
  }
}

void UIHandler::PopulateDegreeDropdown() {
  std::vector<std::string> majors;
  for (const auto& [major, index] : master->majorDictionary) majors.push_back(major);
  // ChangeDegreeJobType hides the rows of this major before it shows the chosen ones, so it must
  // name a real major before the first call. With no majors at all, `at` throws.
  lastDegreeDropDownValue = majors.at(0);
  degreeJobDropDown->SetOptions(std::move(majors));
  degreeJobDropDown->SetValue(0);
  degreeJobDropDown->RefreshShownValue();
}

// Each major offered in the dropdown needs an entry in degreeJobEntries, even an empty one,
// because the lookups throw otherwise. With 4 jobs the content becomes 20 + 250 * 4 = 1020 high.
void UIHandler::ChangeDegreeJobType() {
  const std::string chosen = degreeJobDropDown->options().at(degreeJobDropDown->value());
  const RowsByName<JobEntry>& rows = degreeJobEntries.at(chosen);
  jobSearchContents.at(kDegreeList)
      ->SetHeight(kDegreeListPadding + kListRowHeight * static_cast<float>(rows.size()));
  // Hiding comes before showing, so that choosing the same major again leaves its rows visible.
  SetRowsActive(degreeJobEntries.at(lastDegreeDropDownValue), false);
  SetRowsActive(rows, true);
  lastDegreeDropDownValue = chosen;
  degreeJobDropDown->RefreshShownValue();
}

void UIHandler::UpdateSpecificJob(int index) {
  // Doubles as the range check: a negative index, or one past the ordinary jobs, has no entry in
  // jobEntries and is ignored.
  if (GetEntryForJob(index) != nullptr) Update(*this, &master->jobs.at(index));
}

void UIHandler::UpdateSpecificDegreeJob(const std::string& jobName) {
  Update(*this, master->GetJob(jobName));
}

void UIHandler::UpdateSpecificCriminalJob(const std::string& jobName) {
  Update(*this, master->GetJob(jobName));
}

void UIHandler::UpdateAllJobs() {
  // Counts the ordinary jobs, which come first in master->jobs. With 30 jobs, 8 of them degree and
  // 4 criminal, 18 remain and the loop covers indices 0 to 17. The sizes are unsigned, so
  // master->jobs must include the jobs of both other lists or the result wraps around.
  const std::size_t ordinary = master->jobs.size() - master->degreeJobs.size() - master->criminalJobs.size();
  for (std::size_t i = 0; i < ordinary; ++i) UpdateSpecificJob(static_cast<int>(i));
  for (const Job* job : master->degreeJobs) UpdateSpecificDegreeJob(job->label);
  for (const Job* job : master->criminalJobs) UpdateSpecificCriminalJob(job->label);
}

// Unlike UpdateSpecificJob, this does not ignore an index out of range: `at` throws.
void UIHandler::GetJob(int index) { Select(*this, &master->jobs.at(index)); }

void UIHandler::GetDegreeJob(const std::string& jobName) { Select(*this, master->GetJob(jobName)); }

void UIHandler::GetCriminalJob(const std::string& jobName) { Select(*this, master->GetJob(jobName)); }

void UIHandler::ResetCurrentJob() {
  // Clears every row instead of looking up the held one, so the result does not depend on what
  // currentJob says. It needs all lists to be populated.
  for (const Job& job : master->jobs) RowOf(*this, job).Select(true);
  curJobDesc->jobExp->SetText(CardExpText("WORK_MENU_EXP", 0, 0));
  curJobDesc->jobImage->SetSprite(circle);
  curJobDesc->jobName->SetText(LocalizationUtils::Get("JOBS_JOBLESS"));
  curJobDesc->jobRate->SetText(HourlyRateText(0));
}

void UIHandler::JobAlert() { nextJobAlert->Show(); }

void UIHandler::ResetEntryJobsScroll() {
  Node& content = *jobSearchContents.front();
  // Only the vertical position goes back to 0; the horizontal one is kept.
  content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
}

// Finds rows of ordinary jobs only. The index of a degree or criminal job lies past the end of
// jobEntries, and the overload below turns that into null.
JobEntry* UIHandler::GetEntryForJob(const std::string& jobName) const {
  return master ? GetEntryForJob(master->GetJobIndex(jobName)) : nullptr;
}

JobEntry* UIHandler::GetEntryForJob(int index) const {
  return index >= 0 && index < std::ssize(jobEntries) ? jobEntries.at(index).Get() : nullptr;
}

std::string UIHandler::HourlyRateText(const std::string& value) {
  return LocalizationUtils::GetWithParams("WORK_MENU_RATE",
                                          {{"$", Master::InGameCurrencySymbol}, {"number", value}});
}

std::string UIHandler::HourlyRateText(int value) { return HourlyRateText(std::to_string(value)); }

std::string UIHandler::HourlyRateText(const std::string& from, const std::string& to) {
  return LocalizationUtils::GetWithParams("JOBS_ENTRY_RATE_RANGE",
                                          {{"$", Master::InGameCurrencySymbol}, {"min", from}, {"max", to}});
}

std::string UIHandler::HourlyRateText(int from, int to) {
  return HourlyRateText(std::to_string(from), std::to_string(to));
}

// Two lines: the job's experience written in full, then the required experience in shortened form.
std::string UIHandler::JobExpRequiredText(const Job& job) {
  return LocalizationUtils::GetWithNumber("JOBS_ENTRY_EXP", Culture::Current().General(job.experience)) +
         "\n" + LocalizationUtils::GetWithNumber("JOBS_ENTRY_REQ", Short(job.data.expReq));
}

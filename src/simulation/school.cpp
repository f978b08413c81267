// Master: classes, credits and degrees.
#include <array>
#include <optional>

#include "core/formatting.h"
#include "core/master.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "services/pelk_analytics.h"
#include "simulation/requirements.h"
#include "ui/ui_handler.h"
#include "ui/vibration_handler.h"

namespace {

// One step of the ladder. The price and energy are those of a class taken while on this step, and
// the achievement is granted on reaching it.
struct Degree {
  const char* name;
  // Credits at which the step begins.
  int credits;
  double classPrice;
  double classEnergy;
  const char* locKey;
  std::optional<AchievementNames> achievement;
};

// Must start at 0 credits and rise from row to row, because DegreeIndex climbs until it meets a
// threshold that is not reached.
constexpr std::array<Degree, 5> kDegrees{{
    {"Undergrad", 0, 100, 1, "SCHOOL_ENTRY_CRED_UG", std::nullopt},
    {"Associate", 100, 150, 2, "SCHOOL_ENTRY_CRED_AS", AchievementNames::Nerd},
    {"Bachelor", 250, 200, 3, "SCHOOL_ENTRY_CRED_BA", AchievementNames::Egghead},
    {"Master", 500, 250, 3, "SCHOOL_ENTRY_CRED_MA", AchievementNames::Poindexter},
    {"Doctor", 800, 300, 4, "SCHOOL_ENTRY_CRED_DO", AchievementNames::Einstein},
}};

// More than any degree, so that criminal jobs sort last.
constexpr int kCrimeCredits = 1000;

// Finds the highest step whose threshold the credits meet: 249 credits give row 1, 250 give row 2.
// A null major counts as the first row.
std::size_t DegreeIndex(const Orvia::Major* major) {
  std::size_t index = 0;
  // The size test stops the climb on the last row, before a row past the end is read.
  while (major != nullptr && index + 1 < kDegrees.size() &&
         major->credits >= kDegrees.at(index + 1).credits) {
    ++index;
  }
  return index;
}

// Returns a reference into the table, so two results can be compared by address, as CompleteClass
// does.
const Degree& DegreeOf(const Orvia::Major* major) { return kDegrees.at(DegreeIndex(major)); }

void Graduate(UIHandler& ui, const Orvia::Major& major, const Degree& degree) {
  ui.Message(LocalizationUtils::GetWithParams(
                 "MESSAGE_GRAD_SCHOOL",
                 {{"endLevel", degree.name}, {"name", LocalizationUtils::Get(major.majorNameLocKey)}}),
             3);
  ui.Fireworks();
  // The first step has no achievement, so the optional is tested before it is read.
  if (degree.achievement) GameServicesHandler::SubmitAchievement(*degree.achievement);
}

void ReportClass(const Orvia::Major& major, double price) {
  DeltaDNAHandler::LogEvent(EventInfo{"school",
                                      {{"education_type", major.majorName},
                                       {"education_level", DegreeOf(&major).name},
                                       {"cost_amt", DeltaDNAHandler::ConvertToInt(price)}}});
}

}  // namespace

// Only checks and starts the class. The energy, the price and the credit change hands in
// CompleteClass.
void Master::AttendClass(const std::string& majorName) {
  deathAction = "Class";
  if (const std::string unmet = NegateRequirements ? "" : GetSchoolRequirementString(majorName);
      !unmet.empty()) {
    ui->Message(unmet, StringExtensions::CountLines(unmet));
    return;
  }
  // Free classes still need a balance that is not negative.
  if (cash < (EverythingFree ? 0 : GetCostOfClass(majorName))) {
    ui->Message("MESSAGE_NOT_ENOUGH_MONEY", 1);
    return;
  }
  if (energy.currentValue < GetEnergyCostOfClass(majorName)) {
    ui->Message("MESSAGE_TOO_TIRED", 1);
    return;
  }
  // Carries the major's name over to CompleteClass, which looks it up again and then clears it.
  currentAction = majorName;
  ui->AttendClass();
  PelkAnalytics::LogEvent("attend_class", {{"major", majorName}});
}

void Master::CompleteClass() {
  Orvia::Major* major = GetMajor(currentAction);
  if (major == nullptr) return;
  // Kept from before the credit is added, so a class that earns a degree is still charged at the
  // old step. The class that moves a major from 99 to 100 credits costs 100 and 1 energy, not 150
  // and 2.
  const Degree& before = DegreeOf(major);
  Exert(before.classEnergy);
  ++major->credits;
  AddCash(EverythingFree ? 0 : -before.classPrice);
  // Different addresses mean different rows, so the credit just added crossed a threshold.
  if (const Degree& after = DegreeOf(major); &after != &before) {
    Graduate(*ui, *major, after);
  } else {
    ui->PushSchoolParticle();
  }
  ui->UpdateSpecificMajor(GetMajorIndex(major->majorName));
  // The major pointer stays usable below, since only the name is cleared.
  currentAction.clear();

  FireDDNAEconomyEvent("cash", before.classPrice, EconomyEventSourceType::consumed, "go_to_class", "none");
  VibrationHandler::TriggerHaptic(HapticKind::MediumImpact);
  ReportClass(*major, before.classPrice);
  ShowInterstitial("class");
}

// The needs grow with the step: a major with an intelligence need of 3 asks for 3 at first and for
// 9 at Bachelor, the third step. An unknown major asks for nothing.
std::string Master::GetSchoolRequirementString(const std::string& majorName) const {
  Requirements unmet;
  if (const Orvia::Major* major = GetMajor(majorName)) {
    const double level = GetMajorLevelNum(majorName);
    unmet.Need("NEED_INTELLIGENCE", level * major->data.intReq, intelligence);
    unmet.Need("NEED_CHARISMA", level * major->data.chaReq, charisma);
  }
  return unmet.text();
}

// An unknown major reads as the first step, as it does in the other lookups built on DegreeOf.
std::string Master::GetMajorLevel(const std::string& majorName) const {
  return DegreeOf(GetMajor(majorName)).name;
}

std::string Master::GetMajorLevelLocKey(const std::string& majorName) const {
  return DegreeOf(GetMajor(majorName)).locKey;
}

// Counts from 1, so that the first step multiplies a class's needs by 1 and not by 0.
double Master::GetMajorLevelNum(const std::string& majorName) const {
  return static_cast<double>(DegreeIndex(GetMajor(majorName)) + 1);
}

// Empty on the last step, which has nothing after it.
std::string Master::GetNextMajorLevel(const std::string& majorName) const {
  const std::size_t next = DegreeIndex(GetMajor(majorName)) + 1;
  return next < kDegrees.size() ? kDegrees.at(next).name : "";
}

double Master::GetCostOfClass(const std::string& majorName) const {
  return DegreeOf(GetMajor(majorName)).classPrice;
}

double Master::GetEnergyCostOfClass(const std::string& majorName) const {
  return DegreeOf(GetMajor(majorName)).classEnergy;
}

// Turns a level name into a number that can be sorted by. A name that is neither a degree nor
// "Crime" gives 0.
int Master::GetCreditRequirement(const std::string& level) {
  for (const Degree& degree : kDegrees) {
    if (level == degree.name) return degree.credits;
  }
  return level == "Crime" ? kCrimeCredits : 0;
}

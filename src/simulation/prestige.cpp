// Master: trading a life for a lasting income multiplier.
#include <algorithm>
#include <cmath>

#include "core/localization.h"
#include "core/master.h"
#include "core/rounding.h"
#include "minigames/stocks/stock_market.h"
#include "progression/mission_system.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "services/pelk_analytics.h"
#include "simulation/business.h"
#include "simulation/pay.h"
#include "ui/furniture_picture.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_handler.h"

namespace {

// Settings key that keeps the hint from appearing a second time.
constexpr const char* kHintShownKey = "SHOWN_PRESTIGE_POPUP";
// Turns a natural logarithm into one of base 6.
constexpr double kOneOverLnSix = 0.5581106265512472;
// A hundred shifts weigh as much as one degree step in one major.
constexpr double kExpPerScorePoint = 100;
constexpr double kCashPerScorePoint = 10000;

// Takes the lifetime cash as an argument because the master's own figure is already zero when this
// runs.
void ReportReset(const Master& master, double lifetimeCash) {
  PelkAnalytics::LogEvent("reset_life", {{"multiplier", master.multiplier}});
  DeltaDNAHandler::LogEvent(EventInfo{
      "prestige",
      {{"lifetime_cash", DeltaDNAHandler::ConvertToInt(lifetimeCash)},
       {"times_prestiged", DeltaDNAHandler::ConvertToInt(static_cast<double>(master.timesPrestiged))},
       {"multiplier_current", DeltaDNAHandler::ConvertToFloat(master.multiplier)},
       {"multiplier_action_time", master.GetActionTimeMultiplier()},
       {"multiplier_bank_int", DeltaDNAHandler::ConvertToFloat(master.GetInterestRate())}}});
  MissionSystem::LogAction("prestige");
  GameServicesHandler::SubmitAchievement(AchievementNames::Rebirth);
}

// Shared by both kinds of reset, which differ only in the gain and the title of the dialog.
void StartNextLife(Master& master, double gain, const char* titleKey) {
  // Read before the clearing below sets it to zero.
  const double lifetimeCash = master.lifetimeCash;
  ++master.timesPrestiged;
  // Must precede the clearing, which works out the new starting rates from the multiplier and then
  // saves.
  master.multiplier += gain;
  master.ClearAllProgressBesidesMultiplier();

  UIHandler& ui = *master.ui;
  ui.UpdateProfile();
  ui.CloseWarning();
  ui.Choice(titleKey, LocalizationUtils::GetWithGrouped("MESSAGE_LIFE_RESET_MSG", gain, 2),
            {ui.CloseButton()});
  ReportReset(master, lifetimeCash);
}

// Pieces stay in the list and return to their base level; those that are not fixtures also leave
// the scene.
void ClearHouse(Master& master) {
  master.house.level = 0;
  for (Orvia::Furniture& piece : master.furniture) {
    piece.level = piece.data.baseLevel;
    piece.currentProgress = 0;
    piece.xPosition = 0;
    piece.currentGate.reset();
    if (!IsFixture(piece)) piece.data.presentInScene = false;
  }
}

void ClearCareer(Master& master) {
  master.totalExp = 0;
  master.jobChanges = 0;
  // A lock earned by the changes of the life that ended would bar the new one from its first job.
  master.jobGate = Orvia::RVGate();
  master.currentJob.clear();
  master.workTimeReducer = 0;
  for (Orvia::Job& job : master.jobs) {
    job.experience = 0;
    // Uses the multiplier as already increased, so the new life starts on the better rates.
    job.hourlyRate = StartingRate(job, master.multiplier);
  }
  for (Orvia::Major& major : master.majors) major.credits = 0;
}

void ClearBody(Master& master) {
  // The skills go first because the maxima are computed from them, and the current values last
  // because they are filled to those maxima. A new life thus starts with 10 health, 10 energy and
  // 50 hunger.
  master.vitality = master.stamina = master.resilience = master.intelligence = master.charisma = 0;
  master.RecomputeStatMaxima();
  for (Orvia::Stat* stat : {&master.hp, &master.energy, &master.hunger}) stat->currentValue = stat->maxValue;
}

}  // namespace

double Master::GetSchoolScore() const {
  double score = 0;
  // Levels count from 1, so subtracting one makes a major without a degree worth nothing and a
  // Doctor worth 4.
  for (const Orvia::Major& major : majors) score += GetMajorLevelNum(major.majorName) - 1;
  return score;
}

// The price of a point grows with the multiplier: 50,000 of lifetime cash is worth 5 points at
// multiplier 0 and 2.5 at multiplier 1.
double Master::GetMoneyScore() const {
  return lifetimeCash / (kCashPerScorePoint + kCashPerScorePoint * multiplier);
}

double Master::GetScore() const {
  return GetSchoolScore() + (totalExp + crimeExp) / kExpPerScorePoint + GetMoneyScore();
}

double Master::GetMultiplier() const {
  // The score is cut to a whole number, so a part of a point adds nothing. A score of 5.9 counts
  // as 5 and gives log6(6) = 1; the next whole gain takes a score of 35. With PrestigeUpdate off,
  // only lifetime cash counts.
  const double gain = PrestigeUpdate ? std::log(std::floor(GetScore()) + 1) * kOneOverLnSix
                                     : std::sqrt(lifetimeCash / 1e13) * 300;
  // Also when a negative score has made it no number.
  return gain > 0 ? RoundToCents(gain) : 0;
}

double Master::GetJobRank(const Orvia::Job* job) { return job == nullptr ? 0 : job->data.baseRate * 0.125; }

std::int64_t Master::CalculateLifeScore() const {
  // Lifetime cash of 1e34 makes the inner power 1, and 10000 to the power 1.05 less 1766 comes to
  // about 14083. With no cash the result is -1766, which the next line lifts to 0.
  const double score = RoundToWhole(std::pow(std::pow(lifetimeCash / 1e34, 0.0275) * 10000, 1.05) - 1766);
  return std::max<std::int64_t>(0, DeltaDNAHandler::ConvertToLong(score));
}

void Master::ResetLife() { StartNextLife(*this, GetMultiplier(), "MESSAGE_LIFE_RESET_TITLE"); }

// The bonus is a fraction despite its name: 0.5 turns a gain of 2 into 3.
void Master::ResetLifeWithBonus(float percentBonus) {
  StartNextLife(*this, GetMultiplier() * (percentBonus + 1), "MESSAGE_LIFE_RESET_TITLE_BONUS");
}

void Master::ClearAllProgressBesidesMultiplier() {
  cash = bankBalance = lifetimeCash = cashStorePurchasesTotal = 0;
  // Rebuilds the record with just its own multiplier carried over; the remaining fields take their
  // defaults.
  business = {.employees = {}, .multiplier = business.multiplier};
  bus->ResetInitialize();
  inventory = {};
  bookProgress = {};
  ClearHouse(*this);
  ClearCareer(*this);
  stockMarket->ResetStocks();
  ClearBody(*this);
  ui->ResetInitialize();
  // Saved last, so the saved state has the whole clearing in it.
  ForceSave();
}

// Raises the multiplier in the middle of a life, without clearing anything.
void Master::AddMultiplier(double mult) {
  multiplier += mult;
  // Reads the multiplier, so it must follow the addition, and the rows are redrawn only after it.
  LiftJobRates();
  bus->RefreshBusinessInfo();
  ui->UpdateProfile();
  ui->UpdateAllJobs();
  RefreshCurrentJobRow();
  ui->Message(LocalizationUtils::GetWithGrouped("MESSAGE_MULT_INCREASED", mult, 2), 2);
  ForceSave();
}

void Master::CheckPrestigePopup() {
  // Waits for a gain of at least 1, which under this formula takes a score of 5.
  if (!PrestigeUpdate || Settings::GetInt(kHintShownKey) == 1 || GetMultiplier() < 1) return;
  // The hint would replace a tutorial's dialog and strand its flow; a later tick shows it.
  if (TutorialController::InFlow) return;
  ui->Choice("PRESTIGE_BUTTON",
             LocalizationUtils::GetWithGrouped("PRESTIGE_POPUP_BODY", GetMultiplier() + 1, 2),
             {ui->ClosingButton("PRESTIGE_POPUP_BUTTON", [this] { ui->OpenMenu(*ui->prestigeMenu); })});
  Settings::SetInt(kHintShownKey, 1);
}

float Master::GetActionTimeMultiplier() const {
  constexpr float kSavedPerPoint = 0.2f;
  constexpr float kShortest = 0.66f;
  if (!PrestigeUpdate) return 1;
  // A multiplier of 1 gives 0.8 of the normal time. The floor of 0.66 is reached at 1.7, and a
  // larger multiplier shortens nothing further.
  return static_cast<float>(std::max<double>(kShortest, 1 - kSavedPerPoint * multiplier));
}

#include "play/newcomer.h"

#include "progression/mission_system.h"

using namespace Orvia;

namespace {

// Kept for food.
constexpr double kFoodMoney = 20;
constexpr double kHungerPerShift = 5;

}  // namespace

void Newcomer::PlayUntil(const std::function<bool()>& done, double minutes) {
  bot.PlayUntil(done, minutes, [this] { Step(); });
}

void Newcomer::Step() {
  if (ClaimMission() || TakePromotion() || FollowMission() || BuyBetterBed() || EatWhenHungry()) return;
  Work();
}

// The mission button says so.
bool Newcomer::ClaimMission() {
  const Mission* mission = MissionSystem::GetCurMission();
  if (mission == nullptr || !mission->complete) return false;
  routines.ClaimMission();
  return true;
}

// The red dot on the job search: the best of the jobs on offer whose requirements are met, honest ones only.
bool Newcomer::TakePromotion() {
  if (!game_.ui().nextJobAlert->IsActive()) return false;
  const Job* held = master().GetJob(master().currentJob);
  const Job* best = held;
  for (const Job& job : master().jobs) {
    if (job.IsCriminal() || !master().CheckRequirements(job).empty()) continue;
    if (best == nullptr || job.data.baseRate > best->data.baseRate) best = &job;
  }
  if (best == held) return false;
  routines.Apply(*best);
  return true;
}

// Only the missions whose text says plainly what to do.
bool Newcomer::FollowMission() {
  const Mission* mission = MissionSystem::GetCurMission();
  if (mission == nullptr) return false;
  const std::string& action = mission->action;
  if (action == "sleep" && master().energy.currentValue < master().energy.maxValue) {
    routines.Sleep();
    return true;
  }
  if (action == "eat" && master().hunger.currentValue < master().hunger.maxValue) return routines.Eat();
  return routines.Trade(action, kFoodMoney);
}

bool Newcomer::BuyBetterBed() {
  const Furniture& bed = *master().GetFurniture("Bed");
  const bool wakesUpTired = bed.level + 1 < master().energy.maxValue;
  // It has been told "not so fast" once.
  const bool held = bed.currentGate && bed.currentGate->active;
  if (!knowsTheBedHelps_ || !wakesUpTired || held || !master().EnoughSpaceForFurniture(bed.furnitureName)) {
    return false;
  }
  if (master().GetFurnitureUpgradeCost(bed.furnitureName) + kFoodMoney > master().cash) return false;
  routines.Upgrade(bed);
  return true;
}

bool Newcomer::EatWhenHungry() {
  const Job* job = master().GetJob(master().currentJob);
  const double hungerPerShift = kHungerPerShift * (job == nullptr ? 1 : job->energyRate);
  return master().hunger.currentValue < hungerPerShift && routines.Eat();
}

// Until it is told that it is too tired; then it sleeps, as the toast says.
void Newcomer::Work() {
  bot.Tap({"OpenWork", "Work/Work"});
  if (bot.toast() != game_.Text("MESSAGE_TOO_TIRED")) return;
  knowsTheBedHelps_ = true;
  BuyBetterBed();
  routines.Recover();
}

/*
 * Pays out the milestone rewards and words them for the player. Apply hands the reward to the
 * avatar system, the medals, the Master or the packed rewards themselves, and GetDescription
 * builds the matching text. Cash, items and medals report their earned economy event here, while
 * gems and packs pass the same context and detail along with the call that grants them.
 */
#include "minigames/liveops/event_rewards.h"

#include "core/localization.h"
#include "core/master.h"
#include "core/rounding.h"
#include "progression/avatar_system.h"

namespace {

constexpr const char* kContext = "bbq_liveops";
constexpr const char* kDetail = "milestone_reward";

void ReportEarned(const std::string& resource, double quantity) {
  Master::FireDDNAEconomyEvent(resource, quantity, Master::EconomyEventSourceType::earned, kContext, kDetail);
}

std::string Counted(int amount, const std::string& key) {
  return "+" + std::to_string(amount) + " " + LocalizationUtils::Get(key);
}

}  // namespace

std::string RewardNameKey(const std::string& name) {
  return Liveops::EventReward::LOCALIZATION_KEY_PREFIX + ToUpper(name);
}

void EventRewardAvatar::Apply() const {
  // A missing avatar system or a null avatar turns the reward into a no-op.
  if (!AvatarSystem::instance) return;
  if (Orvia::OrviaAvatar* avatar = AvatarSystem::instance->GetAvatar(avatarName)) avatar->ForceUnlock();
}

std::string EventRewardAvatar::GetDescription() const { return Counted(1, "LIVEOPS_REWARDS_AVATAR"); }

void EventRewardCash::Apply() const {
  const double amount = GetTotalEarned();
  Master::instance->AddCash(amount);
  ReportEarned("cash", amount);
}

std::string EventRewardCash::GetDescription() const {
  // In whole cents, as it will be paid.
  return "+" + Culture::Current().General(RoundToCents(GetTotalEarned()));
}

double EventRewardCash::GetTotalEarned() const {
  const Orvia::Job* job = Master::instance->GetJob(Master::instance->currentJob);
  // A rate of 12.5 over 4 hours gives 50. The job is looked up on each call, so the description
  // and the payout differ if the player changes jobs in between.
  return job == nullptr ? 0 : job->hourlyRate * nbHoursJob;
}

void EventRewardGems::Apply() const { Master::instance->AddGems(amount, false, false, kContext, kDetail); }

std::string EventRewardGems::GetDescription() const { return Counted(amount, "IAP_SUBMENU_GEMS"); }

void EventRewardItem::Apply() const {
  Master::instance->GiveItem(itemName, amount, true);
  ReportEarned(itemName, amount);
}

std::string EventRewardItem::GetDescription() const { return Counted(amount, RewardNameKey(itemName)); }

void EventRewardMedal::Apply() const {
  medal.SetOwned(true);
  // With medals a and b in one group, earning b sets a back to 0. Each SetOwned raises the signal,
  // so the strip is rebuilt once for every medal of the group.
  for (const EventMedal& other : EventMedalsManager::instance->allMedals) {
    if (other.medalGroup == medal.medalGroup && other.medalKey != medal.medalKey) other.SetOwned(false);
  }
  ReportEarned("BBQ_" + medal.medalKey, 1);
}

std::string EventRewardMedal::GetDescription() const {
  return LocalizationUtils::Get(RewardNameKey(medal.medalKey));
}

void EventRewardMultiplier::Apply() const { Master::instance->AddMultiplier(multiplier); }

std::string EventRewardMultiplier::GetDescription() const {
  return "+" + Culture::Current().General(multiplier) + " " +
         LocalizationUtils::Get("LIVEOPS_REWARDS_MULTIPLIER");
}

void EventRewardPack::Apply() const {
  for (const Orvia::OrviaReward& reward : rewardsInPack) reward.ObtainReward(kContext, kDetail, true);
}

std::string EventRewardPack::GetDescription() const {
  std::string names;
  for (const Orvia::OrviaReward& reward : rewardsInPack) {
    // Compares addresses rather than names, so two rewards named A still give "A,A". front() is
    // reached only inside the loop, so an empty pack yields an empty text.
    if (&reward != &rewardsInPack.front()) names += ",";
    names += reward.rewardName;
  }
  return names;
}

void EventRewardSkill::Apply() const { Master::instance->AddSkill(skillName, amount); }

std::string EventRewardSkill::GetDescription() const { return Counted(amount, RewardNameKey(skillName)); }

// What a reward grants, and how a mission counts.
#include "core/records/rewards.h"

#include <algorithm>

#include "core/master.h"
#include "progression/avatar_system.h"

namespace Orvia {

// Avatars are handled before the check for Master, since they need only the AvatarSystem. An
// unknown avatar name grants nothing.
void OrviaReward::ObtainReward(const std::string& context, const std::string& detail, bool sendEvents) const {
  if (type == Type::Avatar) {
    OrviaAvatar* avatar = AvatarSystem::instance ? AvatarSystem::instance->GetAvatar(rewardName) : nullptr;
    if (avatar != nullptr) avatar->ForceUnlock();
    return;
  }
  if (!Master::instance) return;
  Master& master = *Master::instance;
  // Captures by reference, which is fine as it is only called within this method.
  const auto report = [&](const std::string& resource) {
    if (!sendEvents) return;
    Master::FireDDNAEconomyEvent(resource, amount, Master::EconomyEventSourceType::earned, context, detail);
  };

  if (type == Type::Cash) {
    master.AddCash(amount);
    report("cash");
  } else if (type == Type::Gems) {
    // Gems skip `report` and hand the context to AddGems instead.
    master.AddGems(amount, false, false, context, "");
  } else if (type == Type::Item) {
    master.GiveItem(rewardName, amount, false);
    report(rewardName);
  } else if (type == Type::Multiplier) {
    master.AddMultiplier(amount);
  }
}

// Returns whether the deed counted, so callers can tell if anything changed. With a goal of 3, the
// third matching deed sets `complete`, and a fourth returns false and leaves the count at 3.
bool Mission::Check(const std::string& actionDone) {
  if (complete || action != actionDone) return false;
  ++count;
  if (count >= countGoal) {
    complete = true;
    count = countGoal;
  }
  return true;
}

float Mission::GetProgress() const { return static_cast<float>(count / countGoal); }

void Mission::CollectReward() {
  // Some rewards save the game, and a save must never hold them together with an open claim.
  collected = true;
  for (const OrviaReward& reward : rewards) reward.ObtainReward("mission_reward", "", false);
}

// The pointer leads into `rewards` and holds only while that list is unchanged. Of several rewards
// of one type the first is returned.
const OrviaReward* Mission::GetRewardByType(OrviaReward::Type type) const {
  const auto found = std::ranges::find(rewards, type, &OrviaReward::type);
  return found == rewards.end() ? nullptr : &*found;
}

}  // namespace Orvia

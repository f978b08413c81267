// One answer to a random event: what it does to the character, and how the player is told.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/actions.h"

namespace Orvia {

struct EventOutcome {
  enum class ImpactType { Negative = -1, Neutral = 0, Positive = 1 };
  enum class RewardType { Cash, SkillPoints, StatusChange, Item, CurrentJobExp, FreeStock, Event };

  // The value's own name, as the claim's ad reports it.
  static std::string_view NameOf(RewardType type);

  // Claims the outcome, or offers it for an ad. `randomValue` places the amount in its range.
  void Execute(float randomValue);
  void ClaimReward();
  // Negative for a loss.
  double GetRewardAmount() const;
  // With `negateAllChanges` everything is picked and named, and nothing changes.
  void ApplyEffect(bool rewardMessage, bool negateAllChanges);

  void ShowOutcomeMessage(double finalRewardAmount, const std::string& finalRewardName) const;
  void ShowRewardMessage(double finalRewardAmount, const std::string& finalRewardName);
  std::string GetResultMessage(double finalRewardAmount, const std::string& finalRewardName,
                               bool futureTense) const;
  static std::string GetRewardTypeName(RewardType rt, const std::string& finalRewardName);
  std::string GetKarmaMessage() const;
  std::string GetFinalResultMessage(double finalRewardAmount, const std::string& finalRewardName) const;
  std::string GetRewardResultMessage(double finalRewardAmount, const std::string& finalRewardName) const;

  // For analytics.
  std::string buttonName;
  std::string buttonText;
  // The localization key of what happened.
  std::string message;
  int karmaImpact = 0;
  ImpactType impactType = ImpactType::Neutral;
  RewardType rewardType = RewardType::Cash;
  // Of the present showing, so that an offer and its claim name the same amount.
  float rewardRandomValue = 0;
  float rewardAmount = 0;
  float rewardAmountMax = 0;
  bool randomizeRewardAmount = false;
  bool multiplyRewardAmount = false;
  bool roundRewardAmount = false;
  // The skill, stat or item.
  std::string specificRewardName;
  bool randomizeSpecificReward = false;
  bool rewardedVideoToClaim = false;
  // What an Event outcome says, as localization keys, and what it runs.
  std::string eventOutcomeMessage;
  std::string eventOutcomeMessageFutureTense;
  ActionList rewardEvent;
};

}  // namespace Orvia

// The eight kinds of milestone reward.
#pragma once

#include <string>
#include <vector>

#include "core/records/rewards.h"
#include "minigames/liveops/event.h"
#include "minigames/liveops/event_medals.h"

struct EventRewardAvatar : Liveops::EventReward {
  void Apply() const override;
  std::string GetDescription() const override;

  std::string avatarName;
};

struct EventRewardCash : Liveops::EventReward {
  void Apply() const override;
  std::string GetDescription() const override;
  // At the pay of the present job; nothing without one.
  double GetTotalEarned() const;

  int nbHoursJob = 0;
};

struct EventRewardGems : Liveops::EventReward {
  void Apply() const override;
  std::string GetDescription() const override;

  int amount = 0;
};

struct EventRewardItem : Liveops::EventReward {
  void Apply() const override;
  std::string GetDescription() const override;

  std::string itemName;
  int amount = 0;
};

// Replaces the other medals of its group.
struct EventRewardMedal : Liveops::EventReward {
  void Apply() const override;
  std::string GetDescription() const override;

  EventMedal medal;
};

struct EventRewardMultiplier : Liveops::EventReward {
  void Apply() const override;
  std::string GetDescription() const override;

  float multiplier = 0;
};

struct EventRewardPack : Liveops::EventReward {
  void Apply() const override;
  std::string GetDescription() const override;

  std::vector<Orvia::OrviaReward> rewardsInPack;
};

struct EventRewardSkill : Liveops::EventReward {
  void Apply() const override;
  std::string GetDescription() const override;

  std::string skillName;
  int amount = 0;
};

// The localization key under which a reward names an item, a skill or a medal.
std::string RewardNameKey(const std::string& name);

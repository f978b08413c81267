// Missions, avatars, and the reward that missions and live events grant.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/graphics.h"

class AvatarEntry;

namespace Orvia {

struct OrviaReward {
  enum class Type { Cash, Gems, Item, Avatar, Multiplier };

  void ObtainReward(const std::string& context, const std::string& detail, bool sendEvents) const;

  Type type = Type::Cash;
  // The item's or the avatar's name.
  std::string rewardName;
  double amount = 0;
};

struct Mission {
  // Counts the action if it is this mission's own, and tells whether it did.
  bool Check(const std::string& actionDone);
  float GetProgress() const;
  void CollectReward();
  // The first of that type, or none.
  const OrviaReward* GetRewardByType(OrviaReward::Type type) const;

  std::string label;
  // A localization key.
  std::string description;
  std::string action;
  double countGoal = 0;
  std::vector<OrviaReward> rewards;
  double count = 0;
  bool complete = false;
  bool collected = false;
};

struct OrviaAvatar {
  // Unless `checkedAchievement`, a locked avatar asks the game services and redraws its tile on the answer.
  bool IsUnlocked(bool checkedAchievement, OrviaAvatar* pressedAvatar);
  void ForceUnlock();

  std::string avatarName;
  Sprite avatarSprite;
  bool isDefault = false;
  std::string unlockAchievementName;
  Handle<AvatarEntry> associatedEntry;
  bool selected = false;
  bool manuallyUnlocked = false;
  bool achievementUnlocked = false;
};

}  // namespace Orvia

/*
 * Turns a table row that grants something into a reward and queues a check of the name it uses.
 * ReadReward picks the kind, then passes an item's or avatar's name to RequireItem or
 * RequireAvatar. Both put their check off through the stage's content, since the items and avatars
 * may not be there yet.
 */
#include "scene/tables/rewards.h"

#include <algorithm>

#include "progression/avatar_system.h"
#include "scene/stage.h"

Orvia::OrviaReward ReadReward(Stage& stage, const Row& row) {
  using Type = Orvia::OrviaReward::Type;
  Orvia::OrviaReward reward;
  reward.type = row.Choice<Type>("type", {{"Cash", Type::Cash},
                                          {"Gems", Type::Gems},
                                          {"Item", Type::Item},
                                          {"Avatar", Type::Avatar},
                                          {"Multiplier", Type::Multiplier}});
  reward.rewardName = row.String("rewardName", "");
  if (reward.type == Type::Item) RequireItem(stage, row, reward.rewardName);
  // An avatar's reward reads no amount and keeps the default; the other kinds, items included,
  // need a positive one.
  if (reward.type == Type::Avatar) {
    RequireAvatar(stage, row, reward.rewardName);
  } else {
    reward.amount = row.Positive("amount");
  }
  return reward;
}

void RequireItem(Stage& stage, const Row& row, const std::string& itemName) {
  // The list is captured by reference, to be searched as it stands later; the row and the name are
  // copied, as the caller's may be gone by then.
  stage.content.Later([&items = stage.master.items, row, itemName] {
    row.Require(std::ranges::find(items, itemName, &Orvia::Item::label) != items.end(),
                "no item is named \"" + itemName + "\"");
  });
}

void RequireAvatar(Stage& stage, const Row& row, const std::string& avatarName) {
  stage.content.Later([&controllers = stage.controllers, row, avatarName] {
    const Handle<AvatarSystem> avatars = controllers.GetInChildren<AvatarSystem>();
    row.Require(avatars->GetAvatar(avatarName) != nullptr, "no avatar is named \"" + avatarName + "\"");
  });
}

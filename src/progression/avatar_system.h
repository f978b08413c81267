// The profile pictures: which are unlocked, which one is chosen, and the grid in which the player chooses.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/records/rewards.h"
#include "platform/engine/engine.h"

class OVAchievementEntry;

// Throughout, `checkedAchievement` says that the game services have just been asked, and `pressedAvatar` is
// the avatar whose tap led to the question.

// One tile of the grid.
class AvatarEntry : public Component {
 public:
  void SetUp(Orvia::OrviaAvatar* avatar, bool checkedAchievement, Orvia::OrviaAvatar* pressedAvatar);

  Handle<Image> avatarImage;
  Handle<Node> selector, lockObject;
};

// Tells which achievement unlocks an avatar.
class AvatarAchievementSubMenu : public Component {
 public:
  void SetUp(const Orvia::OrviaAvatar& avatar);

  Handle<OVAchievementEntry> achievementEntry;
};

class AvatarSystem : public Component {
 public:
  inline static Handle<AvatarSystem> instance;

  void Initialize();
  // Each may give none.
  Orvia::OrviaAvatar* GetAvatar(const std::string& avatarName);
  Orvia::OrviaAvatar* GetRandomAvatar();
  Orvia::OrviaAvatar* GetSelectedAvatar();

  void SelectAvatar(Orvia::OrviaAvatar* avatar, bool checkedAchievement = false,
                    Orvia::OrviaAvatar* pressedAvatar = nullptr);
  void DeselectAll();
  void RefreshAvatarsUI(bool checkedAchievement = false, Orvia::OrviaAvatar* pressedAvatar = nullptr);
  void RefreshSelectedAvatar();
  void RefreshCurrentAvatarImage();
  void OpenAchievementUnlockMenu(const Orvia::OrviaAvatar& avatar);
  void LoadAvatars(const std::vector<Orvia::OrviaAvatar>& saved);

  // In the grid's order. The list never grows or moves after start-up.
  std::vector<Orvia::OrviaAvatar> avatars;
  std::string selectedAvatar;
  Handle<AvatarAchievementSubMenu> unlockAchievementSubMenu;

 private:
  void OnCreate() override;

  std::map<std::string, Orvia::OrviaAvatar*> avatarNameDict_;
};

/*
 * Decides which avatars are unlocked and carries a tap on a tile through to a new choice. A tap
 * goes to SelectAvatar; if the avatar is locked, IsUnlocked asks the game services, and their
 * answer comes back through the tile's SetUp, which shows the avatar unlocked or opens the
 * achievement menu. The name dictionary, the tap handlers and the pending answers point into the
 * avatars list, so its elements must stay where they are. A tile has to be set up before its
 * avatar can be selected.
 */
#include "progression/avatar_system.h"

#include <algorithm>

#include "core/master.h"
#include "progression/achievement_system.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "ui/ui_handler.h"

using Orvia::OrviaAchievement;
using Orvia::OrviaAvatar;

namespace {

const OrviaAchievement* UnlockAchievementOf(const OrviaAvatar& avatar) {
  if (!AchievementSystem::instance) return nullptr;
  return AchievementSystem::instance->GetAchievement(avatar.unlockAchievementName);
}

void AskGameServices(OrviaAvatar& avatar, OrviaAvatar* pressedAvatar) {
  const OrviaAchievement* achievement = UnlockAchievementOf(avatar);
  if (achievement == nullptr || !GameServicesHandler::instance) return;
  GameServicesHandler::instance->CheckAchievementUnlocked(
      achievement->googleID,
      [owner = AvatarSystem::instance, &avatar, pressedAvatar](bool unlocked, const auto&) {
        // The avatar is held by reference and lives in the system's list, so an answer that comes
        // after the system is gone must not touch it.
        if (!owner) return;
        avatar.achievementUnlocked = unlocked;
        // Passing true keeps SetUp from asking again, which would turn each answer into another
        // question.
        if (avatar.associatedEntry) avatar.associatedEntry->SetUp(&avatar, true, pressedAvatar);
      });
}

}  // namespace

bool OrviaAvatar::IsUnlocked(bool checkedAchievement, OrviaAvatar* pressedAvatar) {
  // An avatar without an achievement name has nothing to earn and counts as unlocked.
  if (isDefault || manuallyUnlocked || achievementUnlocked || unlockAchievementName.empty()) return true;
  if (!checkedAchievement) AskGameServices(*this, pressedAvatar);
  return false;
}

void OrviaAvatar::ForceUnlock() {
  manuallyUnlocked = true;
  Master::ForceSave();
}

void AvatarEntry::SetUp(OrviaAvatar* avatar, bool checkedAchievement, OrviaAvatar* pressedAvatar) {
  if (avatar == nullptr) return;
  avatarImage->SetSprite(avatar->avatarSprite);
  const bool unlocked = avatar->IsUnlocked(checkedAchievement, pressedAvatar);
  lockObject->SetActive(!unlocked);
  selector->SetActive(unlocked && avatar->selected);

  Signal<>& onTap = node().Require<Button>().onClick;
  // SetUp runs again on each refresh; without the clearing, one tap would call SelectAvatar once
  // for every refresh so far.
  onTap.Clear();
  onTap.Subscribe([avatar] { AvatarSystem::instance->SelectAvatar(avatar, false, avatar); });
  avatar->associatedEntry = this;

  // Opens the menu for the tapped avatar alone. When B is chosen, the refresh asks about locked A
  // with B as the pressed one, so A's answer redraws its tile and opens nothing.
  if (checkedAchievement && !unlocked && pressedAvatar == avatar) {
    AvatarSystem::instance->OpenAchievementUnlockMenu(*avatar);
  }
}

void AvatarAchievementSubMenu::SetUp(const OrviaAvatar& avatar) {
  if (!achievementEntry || !AchievementSystem::instance) {
    node().Hide();
    return;
  }
  achievementEntry->SetUp(UnlockAchievementOf(avatar));
}

void AvatarSystem::OnCreate() { BecomeInstance(instance); }

void AvatarSystem::Initialize() {
  if (!avatarNameDict_.empty()) return;
  for (OrviaAvatar& avatar : avatars) avatarNameDict_.emplace(avatar.avatarName, &avatar);
}

OrviaAvatar* AvatarSystem::GetAvatar(const std::string& avatarName) {
  Initialize();
  const auto found = avatarNameDict_.find(avatarName);
  return found == avatarNameDict_.end() ? nullptr : found->second;
}

OrviaAvatar* AvatarSystem::GetRandomAvatar() { return Random::PickOrNone(avatars); }

OrviaAvatar* AvatarSystem::GetSelectedAvatar() {
  const auto found = std::ranges::find(avatars, true, &OrviaAvatar::selected);
  if (found == avatars.end()) return nullptr;
  // A lookup that also writes: it brings the stored name in line with the flag, which LoadAvatars
  // relies on.
  selectedAvatar = found->avatarName;
  return &*found;
}

void AvatarSystem::SelectAvatar(OrviaAvatar* avatar, bool checkedAchievement, OrviaAvatar* pressedAvatar) {
  if (avatar == nullptr || !avatar->associatedEntry) return;
  if (!avatar->IsUnlocked(checkedAchievement, pressedAvatar)) {
    if (checkedAchievement) {
      OpenAchievementUnlockMenu(*avatar);
    } else {
      Log::Info("not yet unlocked!");
    }
    return;
  }

  DeselectAll();
  avatar->selected = true;
  // The exchange yields the former name, so choosing the same avatar again redraws the tiles but
  // logs no event.
  if (std::exchange(selectedAvatar, avatar->avatarName) != avatar->avatarName) {
    DeltaDNAHandler::LogEvent(
        EventInfo{"avatars", {{"player_level", Master::PlayerLevel()}, {"avatar_selected", selectedAvatar}}});
  }
  RefreshAvatarsUI(checkedAchievement, avatar);
}

void AvatarSystem::DeselectAll() {
  for (OrviaAvatar& avatar : avatars) avatar.selected = false;
}

void AvatarSystem::RefreshAvatarsUI(bool checkedAchievement, OrviaAvatar* pressedAvatar) {
  for (OrviaAvatar& avatar : avatars) {
    if (avatar.associatedEntry) avatar.associatedEntry->SetUp(&avatar, checkedAchievement, pressedAvatar);
  }
  RefreshCurrentAvatarImage();
}

void AvatarSystem::RefreshSelectedAvatar() {
  if (GetSelectedAvatar() == nullptr && Master::instance) Master::instance->SelectDefaultAvatar();
}

void AvatarSystem::RefreshCurrentAvatarImage() {
  if (!UIHandler::instance || !UIHandler::instance->profileJobIcon) return;
  const OrviaAvatar* avatar = GetAvatar(selectedAvatar);
  UIHandler::instance->profileJobIcon->SetSprite(avatar == nullptr ? Sprite() : avatar->avatarSprite);
}

void AvatarSystem::OpenAchievementUnlockMenu(const OrviaAvatar& avatar) {
  // Showing comes first because SetUp may hide the menu again when it has nothing to fill.
  unlockAchievementSubMenu->node().Show();
  unlockAchievementSubMenu->SetUp(avatar);
}

void AvatarSystem::LoadAvatars(const std::vector<OrviaAvatar>& saved) {
  if (saved.empty()) {
    if (Master::instance) Master::instance->SelectDefaultAvatar();
    return;
  }
  for (const OrviaAvatar& row : saved) {
    OrviaAvatar* avatar = GetAvatar(row.avatarName);
    if (avatar == nullptr) continue;
    // An unlock by achievement is not taken from the save; the refresh below asks the game
    // services about avatars still locked.
    avatar->selected = row.selected;
    avatar->manuallyUnlocked = row.manuallyUnlocked;
  }
  try {
    // For a saved choice this sets selectedAvatar, by which the refresh after it finds the profile
    // picture.
    RefreshSelectedAvatar();
    RefreshAvatarsUI();
  } catch (const std::exception& e) {
    DeltaDNAHandler::LogError("EXCEPTION - " + Describe(e, ": "));
  }
}

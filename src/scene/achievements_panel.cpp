// The achievements and the avatars that they unlock: two tables and their popups.
#include <algorithm>

#include "progression/achievement_names.h"
#include "progression/achievement_system.h"
#include "progression/avatar_system.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/tables/rewards.h"
#include "scene/theme.h"

namespace {

using namespace theme;
using Orvia::OrviaAchievement;

constexpr float kRowHeight = 250;
constexpr float kRewardWidth = 150;
constexpr int kAvatarColumns = 3;
constexpr float kAvatarTile = 290;

// Checks a name from the table against the list compiled into the game, so that a misspelt one is
// reported with its text instead of silently matching nothing.
std::string AchievementName(const Row& row, const char* field) {
  std::string name = row.String(field);
  row.Require(std::ranges::find(kAchievementNames, name) != kAchievementNames.end(),
              "the game has no achievement \"" + name + "\"");
  return name;
}

// The fields that a row must have depend on its own choices: progressType decides about
// progressGoal, and rewardType about rewardAmount or rewardName.
OrviaAchievement ReadAchievement(Stage& stage, const Row& row) {
  using Progress = OrviaAchievement::ProgressType;
  using Reward = OrviaAchievement::RewardType;
  OrviaAchievement achievement;
  achievement.achievementName = AchievementName(row, "achievementName");
  achievement.achievementNameLocKey = row.Key("achievementNameLocKey");
  achievement.description = row.Key("description");
  achievement.googleID = row.String("googleID");
  achievement.icon = row.Picture("icon");
  achievement.progressType = row.Choice<Progress>(
      "progressType",
      {{"Goal", Progress::Goal}, {"Level", Progress::Level}, {"LifetimeCash", Progress::LifetimeCash}});
  // The Goal type reads no number from the table and keeps the default of the record.
  if (achievement.progressType != Progress::Goal) achievement.progressGoal = row.Positive("progressGoal");
  // An achievement without a reward is valid; the reward fields then keep their defaults.
  if (!row.Has("rewardType")) return achievement;

  achievement.rewardType =
      row.Choice<Reward>("rewardType", {{"Cash", Reward::Cash}, {"Avatar", Reward::Avatar}});
  if (achievement.rewardType == Reward::Cash) {
    achievement.rewardAmount = row.Positive("rewardAmount");
  } else {
    achievement.rewardName = row.String("rewardName");
    RequireAvatar(stage, row, achievement.rewardName);
  }
  return achievement;
}

Orvia::OrviaAvatar ReadAvatar(const Row& row) {
  Orvia::OrviaAvatar avatar;
  avatar.avatarName = row.String("avatarName");
  avatar.avatarSprite = row.Picture("avatarSprite");
  avatar.isDefault = row.Flag("isDefault");
  // Optional: an avatar may be tied to no achievement.
  if (row.Has("unlockAchievementName"))
    avatar.unlockAchievementName = AchievementName(row, "unlockAchievementName");
  return avatar;
}

// A badge, a title, a description and a bar, with `rightRoom` kept free beside them.
OVAchievementEntry& AchievementCard(Node& parent, std::string name, const Placement& placement,
                                    float rightRoom) {
  // Shared by the menu's rows and the unlock popup. It sets only the fields that both need, and
  // each caller adds its own parts to the returned entry.
  Node& card = Card(parent, std::move(name), placement);
  auto& entry = card.Add<OVAchievementEntry>();
  entry.achievementIcon = Icon(card, "achievementIcon", {}, Left(170, kGap));
  // The left inset is the badge's 170 with a gap on both sides of it.
  Node& texts = card.AddChild("texts", Fill().Inset(170 + 2 * kGap, 16, rightRoom + kGap, 26));
  entry.achievementTitle = Label(texts, "achievementTitle", Top(60), HeadingStyle().OneLine());
  // The insets leave 60 for the title above and 56 below, which is the bar's 50 and a space of 6.
  entry.achievementDesc = Label(texts, "achievementDesc", Fill().Inset(0, 60, 0, 56), CaptionStyle());
  entry.achievementProgFill = Bar(texts, "achievementProgFill", Bottom(50), kEnergy);
  entry.progressFillColor = kEnergy;
  entry.reachedFillColor = kGreen;
  // Hung on the fill's parent, the whole bar, so the text is laid out over the full width and not
  // over the filled part.
  entry.achievementProgText = Label(*entry.achievementProgFill->node().parent(), "achievementProgText",
                                    Fill(), ButtonStyle().Sized(32).OneLine());
  return entry;
}

// Builds one row among the templates, which the achievement system receives as its prefab.
OVAchievementEntry& MenuRowTemplate(Node& templates) {
  OVAchievementEntry& entry =
      AchievementCard(templates, "achievementEntry", Top(kRowHeight), kRewardWidth + 16);
  entry.progBarObj = entry.achievementProgFill->node().parent();
  // Has the same place as the bar, so only one of the two should be visible at a time. It hangs on
  // the bar's parent and therefore stays when progBarObj is hidden.
  entry.looseProgText = Label(*entry.progBarObj->parent(), "looseProgText", Bottom(50),
                              HeadingStyle().Sized(34).Colored(kMutedInk));
  entry.achievedTextColor = kDeepGreen;
  entry.ongoingTextColor = kMutedInk;
  // A seal on the corner of the badge.
  Node& mark =
      Panel(entry.node(), "achievedMark", BottomLeft(80, 80).Moved(kGap + 110, 26), kWhite, 40).node();
  // The green panel is inset by 6 on each side, thus 80 - 12 = 68 wide. Its corner of 34 is half
  // of that, as 40 is half of 80, which makes both panels round and leaves a white rim.
  Icon(Panel(mark, "seal", Fill(6), kDeepGreen, 34).node(), "icon", "glyph/check", Fill(14));
  entry.achievedMark = mark;
  mark.Hide();

  // The text and the avatar share this place, as an achievement's reward is either cash or an
  // avatar.
  const Placement reward = Right(kRewardWidth, kGap);
  entry.looseRewardText = Label(entry.node(), "looseRewardText", reward, AmountStyle().Sized(36).Centered());
  entry.avatarRewardObj = entry.node().AddChild("avatarRewardObj", reward);
  entry.avatarIcon = Icon(*entry.avatarRewardObj, "avatarIcon", {}, Top(130, 36));
  Words(*entry.avatarRewardObj, "ACHIEVEMENTS_UNLOCKS", Bottom(44, 34),
        CaptionStyle().Sized(30).Centered().OneLine());
  return entry;
}

AvatarEntry& AvatarTile(Node& grid, const std::string& name, int index) {
  // Tiles fill the grid row by row. Index 7 gives row 2 and column 1, and its top lies at 2 * (290
  // + 16) = 612.
  const int row = index / kAvatarColumns;
  const Placement band = Top(kAvatarTile, (kAvatarTile + 16) * static_cast<float>(row));
  Node& tile = Card(grid, name, band.Column(index % kAvatarColumns, kAvatarColumns, 16));
  tile.Add<Button>();
  auto& entry = tile.Add<AvatarEntry>();
  // The face inside is smaller by 8 on each side, so that a teal rim shows around it. It goes in
  // before the image, and the translucent lock cover after it.
  entry.selector = Panel(tile, "selector", Fill(), kTeal).node();
  Panel(*entry.selector, "face", Fill(8), kPaleTeal, kCorner - 8);
  entry.avatarImage = Icon(tile, "avatarImage", {}, Fill(28));
  entry.lockObject = Panel(tile, "lockObject", Fill(), kPaper.WithAlpha(0.6f)).node();
  Icon(*entry.lockObject, "icon", "ui/lock", BottomRight(96, 96).Moved(-12, 16));
  return entry;
}

AvatarAchievementSubMenu& UnlockPanel(Node& parent) {
  // The node's name and the hide action must agree, so both take it from here.
  const std::string name = "unlockAchievementSubMenu";
  const Popup popup = AddPopup(parent, name, "AVATARS_LOCKED_TITLE", 780, HideAction(name));
  // No room is kept on the right, because the avatar stands above the card. The fields that only
  // the menu row sets, such as looseProgText and achievedMark, stay unset in this entry.
  OVAchievementEntry& entry = AchievementCard(popup.body, "achievementEntry", Bottom(kRowHeight), 0);
  entry.avatarIcon = Icon(popup.body, "avatarIcon", {}, Top(250));
  Words(popup.body, "AVATARS_LOCKED_BODY", Below(entry.avatarIcon->node(), 70, 12), BodyStyle().Centered());
  auto& panel = popup.node.Add<AvatarAchievementSubMenu>();
  panel.achievementEntry = entry;
  return panel;
}

}  // namespace

void BuildAchievements(Stage& stage) {
  auto& system = stage.AddController<AchievementSystem>("achievementSystem");
  const Row table = stage.content.Load("achievements.json");
  for (const Row& row : table.NamedRows("achievements", "achievementName")) {
    system.achievements.push_back(ReadAchievement(stage, row));
  }
  // The rows' names have all passed the check against the list, so equal sizes mean that each
  // achievement has its row, as long as no name comes twice.
  table.Require(system.achievements.size() == kAchievementNames.size(), "an achievement has no row");

  ActionTable::Add("AchievementSystem.RefreshAchievementMenu", system,
                   &AchievementSystem::RefreshAchievementMenu);
  const Popup popup = AddPopup(stage.panels, "Achievements", "ACHIEVEMENTS_MENU_TITLE", 1600,
                               CloseMenuAction("Achievements"));
  stage.MakeMenu(popup.node, stage.panels);
  // The list is built empty here; the refresh runs whenever the menu is shown.
  popup.node.Add<WhenShown>(Action("AchievementSystem.RefreshAchievementMenu"));
  system.achievementsScrollContent = List(popup.body, "achievementsScrollContent", Fill());
  system.achievementEntryPrefab = MenuRowTemplate(stage.templates);
}

void BuildAvatars(Stage& stage) {
  auto& system = stage.AddController<AvatarSystem>("avatarSystem");
  const Row table = stage.content.Load("avatars.json");
  for (const Row& row : table.NamedRows("avatars", "avatarName")) system.avatars.push_back(ReadAvatar(row));
  // These two avatars must exist whatever else the table holds, and can be looked for only after
  // the loop has read it.
  for (const char* starter : {"man_1", "woman_1"}) RequireAvatar(stage, table, starter);

  ActionTable::Add("AvatarSystem.RefreshAvatarsUI", [&system] { system.RefreshAvatarsUI(); });
  const Popup popup =
      AddPopup(stage.panels, "Avatars", "AVATARS_MENU_TITLE", 1390, CloseMenuAction("Avatars"));
  stage.MakeMenu(popup.node, stage.panels);
  popup.node.Add<WhenShown>(Action("AvatarSystem.RefreshAvatarsUI"));

  Node& grid = List(popup.body, "avatarGrid", Fill());
  int count = 0;
  // Goes by reference, so that the tile is stored in the system's own avatar and not in a copy.
  // The list must be complete by now.
  for (Orvia::OrviaAvatar& avatar : system.avatars)
    avatar.associatedEntry = AvatarTile(grid, avatar.avatarName, count++);
  // Rounds up, so a last row that is not full still counts: 7 avatars give (7 + 2) / 3 = 3 rows.
  // The height is then 3 * 306 - 16 = 902, without the gap under the last row.
  const int rows = (count + kAvatarColumns - 1) / kAvatarColumns;
  grid.SetHeight((kAvatarTile + 16) * static_cast<float>(rows) - 16);
  // A child of the avatars menu rather than of the panels, so it belongs to that menu and is
  // hidden along with it.
  system.unlockAchievementSubMenu = UnlockPanel(popup.node);
}

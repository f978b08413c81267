// The calendar of daily rewards.
#include "progression/daily_rewards_system.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme.h"

namespace {

using namespace theme;

constexpr float kCalendarHeight = 952;

// `altAmount` is read for gems alone. A cash row may leave it out and gets 0, while a gems row
// without it fails. A type other than the two listed fails in Choice.
Orvia::DailyReward ReadDailyReward(const Row& row) {
  using Type = Orvia::DailyReward::DailyRewardType;
  const Type type = row.Choice<Type>("type", {{"Cash", Type::Cash}, {"Gems", Type::Gems}});
  return {.type = type,
          .amount = row.Positive("amount"),
          .altAmount = type == Type::Gems ? row.Positive("altAmount") : 0};
}

// Fills the calendar in the order of the table's rows and refuses one without days, columns or
// rewards.
void ReadTable(const Row& table, DailyRewardsSystem& calendar) {
  calendar.days = table.Integer("days");
  calendar.countPerRow = table.Integer("countPerRow");
  table.Require(calendar.days > 0 && calendar.countPerRow > 0, "the calendar needs days and columns");
  for (const Row& row : table.Rows("dailyRewards")) calendar.dailyRewards.push_back(ReadDailyReward(row));
  table.Require(!calendar.dailyRewards.empty(), "there are no rewards");
}

DailyRewardEntry& CellTemplate(Node& templates) {
  Node& node = templates.AddChild("dailyRewardEntry");
  auto& cell = node.Add<DailyRewardEntry>();
  // The background starts without a sprite; the three sprites named below are the looks it can
  // take, one for each state of a day.
  cell.backgroundPanel = node.Add<Image>(Sprite(), ImageMode::Stretch);
  cell.topText = Label(node, "topText", Top(48, 16).Inset(12, 0), CaptionStyle().Centered().OneLine());
  cell.bottomText = Label(node, "bottomText", Bottom(52, 16).Inset(12, 0), ButtonStyle().OneLine());
  cell.rewardGottenSprite = "calendar/taken";
  cell.rewardAvailableSprite = "calendar/today";
  cell.notUnlockedSprite = "calendar/ahead";
  return cell;
}

}  // namespace

// The table is read before anything is drawn, so a faulty one stops the build early. The popup's
// parts are then handed to the controller, which stands outside the popup and is not hidden with
// it.
void BuildDailyRewards(Stage& stage) {
  auto& calendar = stage.AddController<DailyRewardsSystem>("dailyRewardsSystem");
  calendar.master = stage.master;
  ReadTable(stage.content.Load("daily_rewards.json"), calendar);
  ActionTable::Add("DailyRewardsSystem.GetReward", calendar, &DailyRewardsSystem::GetReward);

  // One action serves both the popup's own close button and the accept button. It finds the popup
  // by name, so the string must match the one given to AddPopup.
  const Action close = HideAction("dailyRewardsMenu");
  const Popup popup = AddPopup(stage.panels, "dailyRewardsMenu", "DAILY_REWARDS_TITLE", 1340, close);
  calendar.dailyRewardsMenu = popup.node;
  calendar.entryPrefab = CellTemplate(stage.templates);
  calendar.holder = popup.body.AddChild("holder", Top(kCalendarHeight));
  // The hint is placed relative to the holder, which must be assigned first.
  Words(popup.body, "DAILY_REWARDS_HINT", Below(*calendar.holder, 64, 6), CaptionStyle().Centered());
  calendar.acceptRewardBtn =
      WordButton(popup.body, "DAILY_REWARDS_ACCEPT", close, Bottom(kButtonHeight), Tone::Cash);
  // The button is renamed so that it can be found by a fixed name, whatever WordButton called it.
  calendar.acceptRewardBtn->node().SetName("acceptRewardBtn");
}

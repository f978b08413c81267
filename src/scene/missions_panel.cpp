// The missions: their table, their button in the top bar and their popup.
#include <algorithm>

#include "progression/mission_system.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/tables/rewards.h"
#include "scene/theme.h"
#include "ui/widgets/color_pulse.h"

namespace {

using namespace theme;

constexpr float kPulseSpeed = 1.5f;
// The claim buttons pulse towards the dark, so that their white words stay legible.
constexpr Color kDarkGreen = Color::Hex(0x0F5530);
constexpr Color kDarkBlue = Color::Hex(0x15459B);
// Under the white and pale yellow words of the top bar's button.
constexpr Color kDarkTeal = Color::Hex(0x0B756D);
// ReadMission refuses a mission whose action is not listed here, so a newly reported action needs
// an entry. Keep the size equal to the number of words: a spare slot would be an empty string, and
// a mission with an empty action would pass.
constexpr std::array<std::string_view, 12> kReportedActions{
    "work",     "job_upgrade", "buy",           "sleep", "eat",       "deposit",
    "withdraw", "prestige",    "open_business", "hire",  "buy_stock", "sell_stock"};

// The label is taken as plain text and also names the row in the table, while the description is a
// key for the translated texts.
Orvia::Mission ReadMission(Stage& stage, const Row& row) {
  Orvia::Mission mission;
  mission.label = row.String("label");
  mission.description = row.Key("description");
  mission.action = row.String("action");
  // Without this a misspelt action would load, and its mission could not be finished.
  row.Require(std::ranges::find(kReportedActions, mission.action) != kReportedActions.end(),
              "nothing reports the action \"" + mission.action + "\"");
  mission.countGoal = row.Positive("countGoal");
  for (const Row& reward : row.Rows("rewards")) mission.rewards.push_back(ReadReward(stage, reward));
  return mission;
}

// Sets up a pulse between two colours but leaves it off, so the image stays still until the pulse
// is switched on through the reference given back.
PulseColorUI& IdlePulse(Image& image, Color from, Color to) {
  auto& pulse = image.node().Add<PulseColorUI>();
  pulse.Initialize(kPulseSpeed, image, {from, to});
  pulse.on = false;
  return pulse;
}

// Fills a button that must exist already: missionMainButton is dereferenced at once, so an earlier
// step has to have set it.
void FillTopBarButton(UIHandler& ui, MissionSystem& missions) {
  Node& button = ui.missionMainButton->node();
  Icon(button, "icon", "ui/missions", Left(56, 10).Moved(0, 4));
  // The icon spans 10 to 66 from the left, so the progress part starts at 70.
  Node& room = button.AddChild("progress", Fill().Inset(70, 14, 14, 22));
  Image& fill = Bar(room, "mainButtonProgFill", Bottom(18), kEnergy);
  missions.mainButtonProgFill = fill;
  // The same colour the bar is built with and its pulse starts from; change the three together.
  missions.mainButtonProgColor = kEnergy;
  missions.mainButtonProgPulser = IdlePulse(fill, kEnergy, kGreen);
  Node& plate = Panel(room, "plate", Top(50), kDarkTeal, 16).node();
  missions.mainButtonText =
      Label(plate, "mainButtonText", Fill(), ButtonStyle().Sized(32).Colored(kWhite).OneLine());
  // Made directly, because IdlePulse works on an image and this one colours text.
  missions.mainButtonTextPulse = missions.mainButtonText->node().Add<TMPColorPulse>();
  missions.mainButtonTextPulse->Initialize(kPulseSpeed, *missions.mainButtonText, {kWhite, kPaleYellow});

  // Added last so that it tints the whole button, bar and words included.
  ui.missionHighlight = Panel(button, "missionHighlight", Fill(), kTeal.WithAlpha(0.25f)).node();
  ui.missionHighlight->Hide();
}

// A claim button that is not ready is coloured black, which this pales to the look of other disabled buttons.
void AddVeil(Button& button) {
  Node& node = button.node();
  // A sibling with the button's own placement, so it covers the button exactly. It must be made
  // after the button has been placed, and it lies over it.
  Image& veil = Panel(*node.parent(), node.name() + "Veil", node.placement(), kPaper.WithAlpha(0.45f), 0);
  // The veil is there to be seen, and taps go on to what lies beneath it.
  veil.catchesTaps = false;
  ShowWhile(veil.node(), [&button] { return !button.interactable(); });
}

// Both buttons share one row in two columns. For each, the button, its image and an idle pulse on
// that image go to the MissionSystem; the pulse needs the image field to be set first.
void BuildClaimButtons(Node& body, MissionSystem& missions) {
  const Placement row = Bottom(kButtonHeight);
  Button& claim = WordButton(body, "MISSION_MENU_CLAIM", Action("MissionSystem.ClaimMissionReward"),
                             row.Column(0, 2, kGap), Tone::Cash);
  missions.missionClaimButton = claim;
  missions.missionClaimButtonImage = claim.node().Require<Image>();
  missions.missionClaimButtonImagePulse =
      IdlePulse(*missions.missionClaimButtonImage, kDeepGreen, kDarkGreen);

  Button& twice = WordButton(body, "MISSION_MENU_DOUBLE", Action("MissionSystem.ClaimDoubleMissionReward"),
                             row.Column(1, 2, kGap), Tone::Video);
  missions.missionDoubleClaimButton = twice;
  missions.missionDoubleClaimButtonImage = twice.node().Require<Image>();
  missions.missionDoubleClaimButtonImagePulse =
      IdlePulse(*missions.missionDoubleClaimButtonImage, kDeepBlue, kDarkBlue);
  AddVeil(claim);
  AddVeil(twice);
}

// Unlike the friends popup, this one is not made a Menu, and it closes through the UIHandler's
// MissionButton action. The panel is therefore handed to the UIHandler as well as to the
// MissionSystem.
void BuildPopup(Stage& stage, MissionSystem& missions) {
  const Popup popup =
      AddPopup(stage.panels, "missionPanel", "MISSIONS_TITLE", 760, Action("UIHandler.MissionButton"));
  // The texts and bars are built empty here and are filled when the popup is shown.
  popup.node.Add<WhenShown>(Action("MissionSystem.UpdateMissionMenu"));
  stage.ui.missionPanel = popup.node;
  missions.missionMenuObject = popup.node;

  Node& card = Card(popup.body, "mission", Top(320));
  IconTile(card, "icon", "ui/missions", TopLeft(170, 170).Moved(kGap, -kGap), kPaleTeal);
  missions.missionNameText =
      Label(card, "missionNameText", Top(170, kGap).Inset(170 + 2 * kGap, 0, kGap, 0), HeadingStyle());
  missions.missionProgFill = Bar(card, "missionProgFill", Bottom(64, 36).Inset(kGap, 0), kEnergy);
  // The text hangs on the parent of the fill, beside it, so it is centred on the whole bar and not
  // squeezed into the filled part.
  missions.missionProgressText = Label(*missions.missionProgFill->node().parent(), "missionProgressText",
                                       Fill(), ButtonStyle().Sized(36).OneLine());
  missions.missionRewardText =
      Label(popup.body, "missionRewardText", Below(card, 100, 16), AmountStyle().Sized(52).Centered());
  BuildClaimButtons(popup.body, missions);
}

}  // namespace

// The controller must exist before the actions are bound and the widgets are stored in it.
// Missions keep the order of the table.
void BuildMissions(Stage& stage) {
  auto& missions = stage.AddController<MissionSystem>("missionSystem");
  const Row table = stage.content.Load("missions.json");
  missions.retroactiveProgress = table.Flag("retroactiveProgress");
  for (const Row& row : table.NamedRows("missions", "label"))
    missions.missions.push_back(ReadMission(stage, row));

  // The popup and its claim buttons refer to these methods by the same strings, so rename both
  // sides together.
  ActionTable::Add("MissionSystem.UpdateMissionMenu", missions, &MissionSystem::UpdateMissionMenu);
  ActionTable::Add("MissionSystem.ClaimMissionReward", missions, &MissionSystem::ClaimMissionReward);
  ActionTable::Add("MissionSystem.ClaimDoubleMissionReward", missions,
                   &MissionSystem::ClaimDoubleMissionReward);
  FillTopBarButton(stage.ui, missions);
  BuildPopup(stage, missions);
}

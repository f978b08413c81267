// The options, and the cheat panel that a debug build reaches from them.
#include "core/cheat_menu.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme.h"

namespace {

using namespace theme;

// A row takes its button's height plus 16 units of gap, so the popup's height and the place of
// each row both follow from this one step.
constexpr float kRowStep = kButtonHeight + 16;

// Rows count from zero at the top: row 0 starts at offset 0 and row 2 two steps further down.
// Callers split a row between several buttons by adding Column to the result.
Placement RowAt(int index) { return Top(kButtonHeight, kRowStep * static_cast<float>(index)); }

// The fixed 160 is added to one whole step for each row, so the gap after the last row is counted
// too. Seven rows give 160 + 7 * kRowStep.
float PopupHeight(int rows) { return 160 + kRowStep * static_cast<float>(rows); }

// Closes the gap of a hidden row: the privacy choices are not offered everywhere.
class StackedRows : public Component {
  // Stacks at once on showing, so that the rows do not wait for the next frame to close up.
  void OnShow() override { OnFrame(); }
  // Walks the children in order and gives the next free row to each active one, so each direct
  // child of this node counts as one row. With child 6 hidden, child 7 gets row 6. The stacking is
  // redone every frame, so a row that is shown or hidden later needs no call from whoever changed
  // it.
  void OnFrame() override {
    int shown = 0;
    for (int i = 0; i < node().ChildCount(); ++i) {
      if (node().Child(i).IsActive()) node().Child(i).Place(RowAt(shown++));
    }
    // The height follows the rows now showing and replaces the one the popup was built with. This
    // needs a parent above the rows' node.
    node().parent()->SetHeight(PopupHeight(shown));
  }
};

// Fills rows 0 to 4 of the cheat panel, one switch to a row.
void BuildCheatSwitches(Stage& stage, Node& body) {
  // Pointers to members let one loop bind the method and store the label of each switch, whichever
  // field of CheatMenu it belongs to.
  struct Switch {
    std::string operation;
    void (CheatMenu::*flip)();
    const char* labelName;
    Handle<Text> CheatMenu::*label;
  };
  const std::array<Switch, 5> switches{{
      {"EverythingFreeButton", &CheatMenu::EverythingFreeButton, "everythingFreeText",
       &CheatMenu::everythingFreeText},
      {"NoReqButton", &CheatMenu::NoReqButton, "noReqText", &CheatMenu::noReqText},
      {"NoStatDrainButton", &CheatMenu::NoStatDrainButton, "noStatDrainText", &CheatMenu::noStatDrainText},
      {"UnlimitedBankButton", &CheatMenu::UnlimitedBankButton, "unlimitedBankText",
       &CheatMenu::unlimitedBankText},
      {"InstantStatsButton", &CheatMenu::InstantStatsButton, "instantStatsText",
       &CheatMenu::instantStatsText},
  }};
  auto& cheats = stage.AddController<CheatMenu>("cheatMenu");
  int row = 0;
  for (const Switch& entry : switches) {
    // The button's node and its action share one word: NoReqButton is the node and
    // CheatMenu.NoReqButton the action.
    const std::string action = "CheatMenu." + entry.operation;
    ActionTable::Add(action, cheats, entry.flip);
    Button& button = ButtonFace(body, entry.operation, RowAt(row++), Tone::Secondary, Action(action));
    // The handle goes into the field that the entry points at, which gives CheatMenu hold of the
    // label on its own switch.
    cheats.*entry.label = ButtonLabel(button, entry.labelName, Tone::Secondary);
  }
}

// The rows here are fixed, unlike those of the options: five switches in rows 0 to 4, the skills
// in row 5 and three buttons in row 6. A sixth switch would land on the skills, so the row numbers
// below and the 7 in the height have to move with it.
void BuildCheatPanel(Stage& stage) {
  const Popup popup =
      AddPopup(stage.panels, "Cheats", "CHEATS_TITLE", PopupHeight(7), CloseMenuAction("Cheats"));
  stage.MakeMenu(popup.node, stage.panels);
  BuildCheatSwitches(stage, popup.body);

  struct Skill {
    std::string action;
    void (Master::*add)();
    Sprite icon;
  };
  const std::array<Skill, 5> skills{
      {{"Master.AddVitalityCheat", &Master::AddVitalityCheat, "ui/vitality"},
       {"Master.AddStaminaCheat", &Master::AddStaminaCheat, "ui/stamina"},
       {"Master.AddResilienceCheat", &Master::AddResilienceCheat, "ui/resilience"},
       {"Master.AddIntelligenceCheat", &Master::AddIntelligenceCheat, "ui/intelligence"},
       {"Master.AddCharismaCheat", &Master::AddCharismaCheat, "ui/charisma"}}};
  int column = 0;
  for (const Skill& skill : skills) {
    ActionTable::Add(skill.action, stage.master, skill.add);
    // Five columns with gaps of 16 share the row. The 5 must match the number of skills, or the
    // icons no longer fill it evenly.
    IconButton(popup.body, skill.icon, Action(skill.action), RowAt(5).Column(column++, 5, 16));
  }

  ActionTable::Add("Master.Test", stage.master, &Master::Test);
  ActionTable::Add("Master.SetHealth", stage.master, &Master::SetHealth);
  ActionTable::Add("Master.SetEnergy", stage.master, &Master::SetEnergy);
  ActionTable::Add("Master.SetHunger", stage.master, &Master::SetHunger);
  SecondaryButton(popup.body, "CHEATS_SAVE", Action("Master.Test"), RowAt(6).Column(0, 3, 16));
  // One press carries two actions: health is set to zero, passed as text, and the panel is closed.
  SecondaryButton(popup.body, "CHEATS_DIE", {Action("Master.SetHealth", "0"), CloseMenuAction("Cheats")},
                  RowAt(6).Column(1, 3, 16));
  // This action's name is registered by BuildBlockers, along with the panel that belongs to it.
  SecondaryButton(popup.body, "CHEATS_CHEATER", Action("UIHandler.Cheater"), RowAt(6).Column(2, 3, 16));
}

// Ties the names that the option rows carry to the methods behind them. SaveAndQuit and ResetData
// are registered too, though the rows themselves carry the variants ending in Button.
void AddActions(Stage& stage) {
  Master& master = stage.master;
  ActionTable::Add("UIHandler.PressToggleVibeButton", stage.ui, &UIHandler::PressToggleVibeButton);
  ActionTable::Add("Master.SaveButton", master, &Master::SaveButton);
  ActionTable::Add("Master.SaveAndQuitButton", master, &Master::SaveAndQuitButton);
  ActionTable::Add("Master.SaveAndQuit", master, &Master::SaveAndQuit);
  ActionTable::Add("Master.ResetDataButton", master, &Master::ResetDataButton);
  ActionTable::Add("Master.ResetData", master, &Master::ResetData);
}

}  // namespace

// Lays out the rows by fixed index and leaves it to StackedRows to close up those that are hidden.
// Several nodes and labels are handed to UIHandler and Master on the way, which keep them in their
// own fields.
void BuildOptions(Stage& stage) {
  UIHandler& ui = stage.ui;
  Master& master = stage.master;
  AddActions(stage);
  // Decides the starting height, the eighth row and whether the cheat panel exists at all.
  const bool debug = Application::Device().debugBuild;
  // The same action serves as the popup's own close action and as the second half of the cheat
  // row's press.
  const Action toggle("UIHandler.OptionsButton");
  const Popup popup =
      AddPopup(stage.panels, "optionsPanel", "OPTIONS_TITLE", PopupHeight(debug ? 8 : 7), toggle);
  Node& body = popup.body;
  body.Add<StackedRows>();
  ui.optionsPanel = popup.node;

  Button& haptics = IconWordButton(body, "ui/sparkle", "SETTINGS_HAPTICS_ON",
                                   Action("UIHandler.PressToggleVibeButton"), RowAt(0));
  // The label is looked up inside the finished button, because IconWordButton returns the button
  // and not its text.
  ui.vibeToggleText = haptics.node().GetInChildren<Text>();
  ui.vibeToggleText->node().SetName("vibeToggleText");
  IconWordButton(body, "ui/clock", "OPTIONS_REMINDERS",
                 {Action("NotificationManager.RequestPermission"),
                  Action("UIHandler.Message", "OPTIONS_REMINDERS_DONE")},
                 RowAt(1));
  // A lambda is used because the method takes a second argument, fixed here at 1, while an action
  // passes on its text alone. The capture refers to the stage's UIHandler itself and so outlives
  // this function, but not that handler.
  ActionTable::Add("UIHandler.Message", [&ui](const std::string& text) { ui.Message(text, 1); });
  IconWordButton(body, "ui/save", "OPTIONS_SAVE", Action("Master.SaveButton"), RowAt(2));
  IconWordButton(body, "ui/sleep", "OPTIONS_SAVE_AND_QUIT", Action("Master.SaveAndQuitButton"), RowAt(3));
  master.restorePurchasesButton =
      IconWordButton(body, "ui/gift", "OPTIONS_RESTORE", Action("Purchaser.RestorePurchases"), RowAt(4))
          .node();
  master.restorePurchasesButton->SetName("restorePurchasesButton");
  IconWordButton(body, "ui/warning", "OPTIONS_RESET", Action("Master.ResetDataButton"), RowAt(5),
                 Tone::Danger);

  // Row 6 is the one that may be hidden. In a debug build the cheat row below it then moves up
  // from row 7 to row 6.
  master.privacyButton =
      IconWordButton(body, "ui/privacy", "OPTIONS_PRIVACY", Action("Master.PressPrivacyButton"), RowAt(6))
          .node();
  master.privacyButton->SetName("privacyButton");

  // Outside a debug build the function ends here, so the CheatMenu controller, its panel and the
  // cheat actions are never created.
  if (!debug) return;
  // Opening the cheats also toggles the options, which are showing whenever this row can be
  // pressed.
  IconWordButton(body, "ui/star", "CHEATS_TITLE", {OpenMenuAction("Cheats"), toggle}, RowAt(7));
  BuildCheatPanel(stage);
}

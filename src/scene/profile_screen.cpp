// The profile: who the character is, how far they have come, and the ways to friends and trophies.
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme.h"

namespace {

using namespace theme;

constexpr float kSpacing = 16;

// Keeps the tab of the character's gender lit.
class GenderTabs : public Component {
 public:
  // The plain pointers are turned into handles, which is the form the component keeps for as long
  // as it lives.
  explicit GenderTabs(const std::vector<Node*>& highlights)
      : highlights_(highlights.begin(), highlights.end()) {}

 private:
  // Lights the right tab at once on showing, without waiting for a frame.
  void OnShow() override { OnFrame(); }
  void OnFrame() override {
    // The gender's number is used as the tab's index, so the order of the tabs must follow the
    // numbering of characterGender.
    const auto chosen = static_cast<std::size_t>(Master::instance->characterGender);
    // Every tab is set each frame, so the old one goes dark as the new one lights up. A number
    // beyond the last tab would leave them all dark.
    for (std::size_t i = 0; i < highlights_.size(); ++i) highlights_[i]->SetActive(i == chosen);
  }

  std::vector<Handle<Node>> highlights_;
};

// The position in this list is the value passed to Master.SetGender and also the one GenderTabs
// compares with. Reordering the names therefore changes what each tab stores.
void BuildGenderTabs(Node& card, const Placement& placement) {
  const std::array<std::string, 3> genders{"Man", "Woman", "Other"};
  std::vector<TabLabel> tabs;
  tabs.reserve(genders.size());
  for (const std::string& gender : genders) {
    // The size is read before the new entry goes in, so the first tab passes 0, the second 1 and
    // the third 2. The label's key is built from the name: Man gives STATS_GENDER_MAN.
    tabs.push_back(
        {"STATS_GENDER_" + ToUpper(gender), Action("Master.SetGender", std::to_string(tabs.size()))});
  }
  const std::vector<Node*> highlights = Tabs(card, "gender", placement, tabs);
  // Tabs returns the highlights, so the tab itself is reached through the parent. There must be
  // one highlight for each gender: at() throws if there are fewer.
  for (std::size_t i = 0; i < genders.size(); ++i) {
    highlights.at(i)->parent()->SetName("SetGender" + genders.at(i));
  }
  card.Add<GenderTabs>(highlights);
}

Node& BuildIdentity(UIHandler& ui, Node& page) {
  constexpr float kPortrait = 250;
  Node& card = Card(page, "identity", Top(304));
  // The portrait is a square button that opens the avatars. The job icon and the edit badge are
  // its children and move with it.
  Node& portrait = card.AddChild("OpenAvatars", Left(kPortrait, kGap).Height(kPortrait).Moved(0, 3));
  portrait.Add<Button>(OpenMenuAction("Avatars"));
  ui.profileJobIcon = Icon(portrait, "profileJobIcon", {}, Fill());
  Icon(Panel(portrait, "change", BottomRight(72, 72), kDeepTeal, 36).node(), "icon", "glyph/edit", Fill(16));
  ui.profileAndJobIcon = {portrait};

  // The left inset is the portrait's width, its own gap and a margin, so the texts start clear of
  // the picture.
  Node& texts = card.AddChild("texts", Fill().Inset(kPortrait + kGap + kMargin, kGap, kGap, 30));
  // Twenty of the widest letters fit on one line at a size that reads as a title; longer names are cut.
  TextStyle nameStyle = TitleStyle().Shortened().Plain();
  nameStyle.minSize = 36;
  ui.profileNameText = Label(texts, "profileNameText", Top(kTarget), nameStyle);
  // The press carries two actions: the first is Master's to change the name, the second puts the
  // focus on the dialog's input field.
  Button& rename = ButtonFace(texts, "ChangeName", BottomRight(kTarget, kTarget), Tone::Secondary,
                              {Action("Master.ChangeName"), Action("UIHandler.FocusChoiceInput")});
  Icon(rename.node(), "icon", "glyph/edit", Centered(52, 52).Moved(0, 4), kInk);
  // The right inset leaves out the rename button's width and a gap, as both stand on the same
  // bottom line.
  BuildGenderTabs(texts, Bottom(kTarget).Inset(0, 0, kTarget + kSpacing, 0));
  return card;
}

Node& BuildLevel(UIHandler& ui, Node& page, const Node& above) {
  Node& card = Card(page, "level", Below(above, 210, kSpacing));
  // The card's 210 less 20 and 26 leave 164. The top line takes 64, the bar runs from 78 to 114,
  // and the bottom line starts at 164 - 44 = 120, so a taller bar would soon touch it.
  Node& room = card.AddChild("room", Fill().Inset(kMargin, 20, kMargin, 26));
  ui.profileLevelText =
      Label(room, "profileLevelText", Top(64).Column(0, 2), TitleStyle().Sized(50).OneLine());
  ui.lifetimeCashText =
      Label(room, "lifetimeCashText", Top(64).Column(1, 2), AmountStyle().Sized(50).RightAligned());
  ui.profileExpBarFill = Bar(room, "profileExpBarFill", Top(36, 78), kGreen);
  ui.profileExpBarLeftText = Label(room, "profileExpBarLeftText", Bottom(44).Column(0, 2), CaptionStyle());
  ui.profileExpBarRightText =
      Label(room, "profileExpBarRightText", Bottom(44).Column(1, 2), CaptionStyle().RightAligned());
  return card;
}

Node& BuildFigures(Stage& stage, Node& page, const Node& above) {
  UIHandler& ui = stage.ui;
  struct Figure {
    std::string name;
    Sprite icon;
    // A reference to the UIHandler's own field, so that assigning to it in the loop fills that
    // field, even though the table is constant.
    Handle<Text>& label;
  };
  const std::array<Figure, 8> figures{{{"vitalityText", "ui/vitality", ui.vitalityText},
                                       {"staminaText", "ui/stamina", ui.staminaText},
                                       {"resilienceText", "ui/resilience", ui.resilienceText},
                                       {"intelligenceText", "ui/intelligence", ui.intelligenceText},
                                       {"charismaText", "ui/charisma", ui.charismaText},
                                       {"profileKarmaText", "ui/karma", ui.profileKarmaText},
                                       {"profileMultText", "ui/multiplier", ui.profileMultText},
                                       {"playTimeText", "ui/clock", ui.playTimeText}}};
  // The skills and karma in pairs, then the income and the play time each across the card, as they run long.
  constexpr int kPaired = 6;
  // Six figures in pairs make three rows, and the two wide ones add a row each: five in all.
  constexpr int kRows = kPaired / 2 + 2;
  Node& card = Card(page, "figures", Below(above, 416, kSpacing));
  // Two layouts for the same block, kept as empty nodes under the templates. The holder starts
  // with the first one, which has the narrower insets at its top and foot.
  ui.profileMenuSkillsUpdatePos =
      stage.templates.AddChild("profileMenuSkillsUpdatePos", Fill().Inset(kGap, 16, kSpacing, 22));
  ui.profileMenuSkillsNoUpdatePos = stage.templates.AddChild("profileMenuSkillsNoUpdatePos", Fill(kMargin));
  ui.profileSkillsHolder = card.AddChild("profileSkillsHolder", ui.profileMenuSkillsUpdatePos->placement());
  int index = 0;
  for (const Figure& figure : figures) {
    // Index 5 goes to row 2, column 1. From index 6 the row is the index less three, so 6 and 7
    // get rows 3 and 4 across the full width. An odd kPaired would upset this count.
    const Placement place = index < kPaired ? Fill().Row(index / 2, kRows).Column(index % 2, 2)
                                            : Fill().Row(index - kPaired / 2, kRows);
    Node& cell = ui.profileSkillsHolder->AddChild(std::to_string(index), place);
    Icon(cell, "icon", figure.icon, Left(60));
    figure.label = Label(cell, figure.name, Fill().Inset(74, 0, 0, 0), HeadingStyle().Sized(34).OneLine());
    ++index;
  }
  return card;
}

// Returns the lowest node it places, because the page's height is measured from it. Anything added
// below the user's ID must be returned instead.
Node& BuildLinks(UIHandler& ui, Node& page, const Node& above) {
  Node& tiles = page.AddChild("links", Below(above, 180, kSpacing));
  TileButton(tiles, "ui/trophy", "STATS_MENU_ACHIEVEMENTS", OpenMenuAction("Achievements"),
             Fill().Column(0, 4, kSpacing));
  TileButton(tiles, "ui/star", "STATS_MENU_TROPHY_CASE", Action("GameServicesHandler.ShowAchievements"),
             Fill().Column(1, 4, kSpacing));
  TileButton(tiles, "ui/leaderboard", "STATS_MENU_LEADERBOARD",
             Action("GameServicesHandler.ShowLeaderboards"), Fill().Column(2, 4, kSpacing));
  TileButton(tiles, "ui/friends", "STATS_MENU_FRIENDS", OpenMenuAction("Friends"),
             Fill().Column(3, 4, kSpacing));

  Node& medals = Card(page, "medals", Below(tiles, 150, kSpacing));
  Words(medals, "STATS_MENU_MEDALS", Left(240, kMargin), HeadingStyle().OneLine());
  // The strip is left empty here; it merely reserves the space to the right of the heading under a
  // name.
  medals.AddChild("medalStrip", Fill().Inset(290, 12, kGap, 18));

  Button& login = ButtonFace(page, "FacebookLoginButton", Below(medals, kButtonHeight, kSpacing), Tone::Video,
                             Action("Master.FacebookLoginButton"));
  ui.facebookLoginButtonText = ButtonLabel(login, "facebookLoginButtonText", Tone::Video);
  ui.ddnaUserIDText =
      Label(page, "ddnaUserIDText", Below(login.node(), 48, 8), CaptionStyle().Sized(30).Centered().Plain());
  return ui.ddnaUserIDText->node();
}

}  // namespace

void BuildProfileScreen(Stage& stage) {
  UIHandler& ui = stage.ui;
  Node& screen = stage.AddScreen("Stats", Tab::None).node();
  // The action runs through its name, which is registered further down, when the screen is shown.
  screen.Add<WhenShown>(Action("UIHandler.UpdateDDNAUserIDText"));
  Node& page = List(screen, "profile", Fill().Inset(0, 0, 0, -kGap));
  // The calls run from the inside out: identity, level, figures, links. Each returns the card that
  // the next one is placed below, so changing the nesting changes the order on the page.
  const Node& last =
      BuildLinks(ui, page, BuildFigures(stage, page, BuildLevel(ui, page, BuildIdentity(ui, page))));
  // The offset is negative, as it counts downwards from the page's top, so subtracting it gives
  // the depth of the last label's lower edge. With the present cards that is 1396 plus one
  // button's height, and 16 more are left as air.
  page.SetHeight(kSpacing - last.placement().offsetMin.y);

  ActionTable::Add("UIHandler.UpdateDDNAUserIDText", ui, &UIHandler::UpdateDDNAUserIDText);
  ActionTable::Add("UIHandler.SwitchProfileMenuLayout", ui, &UIHandler::SwitchProfileMenuLayout);
  ActionTable::Add("Master.ChangeName", stage.master, &Master::ChangeName);
  // No button of this screen carries this name or SwitchProfileMenuLayout; they are registered for
  // use by name elsewhere.
  ActionTable::Add("Master.SetNameWithChooseBoxText", stage.master, &Master::SetNameWithChooseBoxText);
  ActionTable::Add("Master.SetGender", stage.master, &Master::SetGender);
}

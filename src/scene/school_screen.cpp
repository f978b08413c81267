// The school: its majors, and the class panel that takes their place when one is chosen.
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "ui/list_entries.h"
#include "ui/widgets/particle_kill.h"

namespace {

using namespace theme;

// UIHandler gets this MajorEntry as its prefab. The component reaches its labels through the
// fields set here, so a label that is replaced must be assigned to its field again.
MajorEntry& BuildMajorRowTemplate(Node& templates) {
  constexpr float kCostWidth = 170;
  const ListRow row = RowTemplate(templates, "majorEntry", kCostWidth);
  auto& entry = row.node.Add<MajorEntry>();
  entry.majorButton = row.node.Add<Button>();
  entry.majorImage = row.icon;
  entry.majorName = RowTitle(row, "majorName");
  entry.credits =
      Label(row.texts, "credits", Top(46, 58), HeadingStyle().Sized(32).Colored(kDeepTeal).OneLine());
  entry.description = Label(row.texts, "description", Bottom(86), CaptionStyle());
  Node& tag = Panel(row.card, "cost", RowButtonPlacement(kCostWidth), kPaleYellow).node();
  entry.costText = Label(tag, "costText", Top(64, 16), HeadingStyle().Centered().OneLine());
  Words(tag, "SCHOOL_PER_CLASS", Bottom(44, 20), CaptionStyle().Sized(30).Centered().OneLine());
  return entry;
}

Menu& BuildMajorList(Stage& stage, Node& screen) {
  Node& page = screen.AddChild("Majors");
  Node& header = Header(page, "SCHOOL_TITLE", OpenMenuAction("Town"));
  // The screen itself ends kGap above the tab bar, as AddScreen insets it; -kGap takes that back,
  // so the list runs down to the bar.
  stage.ui.schoolContent = List(page, "schoolContent", FillBelow(header, kGap, -kGap));
  stage.ui.majorEntryPrefab = BuildMajorRowTemplate(stage.templates);
  return stage.MakeMenu(page, screen);
}

// Laid out from the bottom up: the button at the lower edge, the progress bar above it, the card
// above the bar. Each is placed by the node before it, so a new height moves all that stands
// higher.
void BuildClassPanel(Stage& stage, Node& screen) {
  constexpr float kIconSize = 220;
  UIHandler& ui = stage.ui;
  Node& page = screen.AddChild("Class");
  ui.schoolPanel = stage.MakeMenu(page, screen);
  auto& entry = page.Add<MajorEntry>();
  ui.curMajorDesc = entry;

  entry.majorButton = ButtonFace(page, "AttendClass", Bottom(220), Tone::Primary);
  Node& button = entry.majorButton->node();
  Words(button, "CLASS_MENU_ATTEND", Top(96, 24), ButtonStyle().Sized(68).Colored(kWhite).OneLine(), "label");
  entry.costText =
      Label(button, "costText", Bottom(64, 32), ButtonStyle().Sized(46).Colored(kWhite).OneLine());
  ui.classProgress = Bar(page, "classProgress", Above(button, 44), kBlue);

  // classProgress lies inside the frame that Bar places, so the card is stacked on its parent.
  Node& card = Card(page, "curMajorDesc", Above(*ui.classProgress->node().parent(), 274));
  entry.majorImage = IconTile(card, "majorImage", {}, Left(kIconSize, kGap).Height(kIconSize).Moved(0, 3));
  Node& texts = card.AddChild("texts", Fill().Inset(kIconSize + kGap + kMargin, kGap, kGap, kMargin));
  entry.majorName = Label(texts, "majorName", Top(64), TitleStyle().Sized(50).OneLine());
  entry.credits =
      Label(texts, "credits", Fill().Height(70), HeadingStyle().Sized(46).Colored(kDeepTeal).OneLine());
  entry.description = Label(texts, "description", Bottom(56), CaptionStyle().Sized(34).OneLine());

  Header(page, "CLASS_MENU_TITLE", OpenMenuAction("Majors"));
  // offsetMax.y is the height of the card's top edge above the bottom of the page; with kGap
  // added, the scenery ends just over the card.
  Scenery(page, "scenery/school", Fill().Inset(0, kTarget + kGap, 0, card.placement().offsetMax.y + kGap));
  ui.schoolParticles =
      AddParticlePool(stage, stage.effects, ParticleKill::kSchoolParticle, Centered(360, 40).Moved(0, -40),
                      {.sprite = "fx/cap",
                       .count = 3,
                       .lifeSeconds = 1,
                       .size = 110,
                       .speed = 1100,
                       .spread = 50,
                       .gravity = 1500,
                       .spin = 300});
}

}  // namespace

void BuildSchoolScreen(Stage& stage) {
  Menu& school = stage.AddScreen("School", Tab::Town);
  // Majors and Class both have the school's node as dependency and so share one slot. Opening
  // School opens Majors, unless Class already holds that slot.
  stage.OpenWith(school, BuildMajorList(stage, school.node()));
  BuildClassPanel(stage, school.node());
  // GetMajor is the check: a name for which it returns null throws BadAction before AttendClass
  // runs.
  AddRowAction("Master.AttendClass", stage.master, &Master::AttendClass, &Master::GetMajor);
}

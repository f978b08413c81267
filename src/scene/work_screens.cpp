// The work screen, and the job search behind it.
#include "core/localization.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/tables/careers.h"
#include "scene/theme.h"
#include "ui/list_entries.h"
#include "ui/widgets/particle_kill.h"

namespace {

using namespace theme;

// Returns the card because the caller measures the scenery from its top edge. The texts are inset
// on the left by the icon's 220 units plus a gap and a margin, so a change of kIconSize moves both
// together.
Node& BuildJobCard(UIHandler& ui, Node& screen, const Placement& placement) {
  constexpr float kIconSize = 220;
  Node& card = Card(screen, "curJobDesc", placement);
  auto& entry = card.Add<JobEntry>();
  entry.jobImage = IconTile(card, "jobImage", {}, Left(kIconSize, kGap).Height(kIconSize).Moved(0, 3));
  Node& texts = card.AddChild("texts", Fill().Inset(kIconSize + kGap + kMargin, kGap, kGap, kMargin));
  entry.jobName = Label(texts, "jobName", Top(64), TitleStyle().Sized(50).OneLine());
  entry.jobRate = Label(texts, "jobRate", Fill().Height(76), AmountStyle().Sized(58));
  entry.jobExp = Label(texts, "jobExp", Bottom(56), CaptionStyle().Sized(34).OneLine());
  ui.curJobDesc = entry;
  ui.circle = "ui/jobless";
  return card;
}

// Laid out from the bottom up: the button row, the work button, the progress bar and the card each
// stand on the one before, and the scenery takes what is left. Changing one height therefore moves
// everything above it, and the order of these steps cannot be changed freely.
void BuildWorkScreen(Stage& stage) {
  UIHandler& ui = stage.ui;
  Node& screen = stage.AddScreen("Work", Tab::Work).node();

  Node& row = screen.AddChild("buttons", Bottom(kButtonHeight));
  Node& search = IconWordButton(row, "ui/search", "WORK_MENU_SEARCH", OpenMenuAction("JobSearch"),
                                Fill().Column(0, 2, kGap))
                     .node();
  ui.nextJobAlert = AlertDot(search, "nextJobAlert", TopRight(52, 52).Moved(10, 14));
  ui.adsButton = IconWordButton(row, "ui/boost", "WORK_MENU_BOOST", Action("UIHandler.ClickAdsButton"),
                                Fill().Column(1, 2, kGap), Tone::Video);
  ui.adsButton->node().SetName("adsButton");

  Node& work = PrimaryButton(screen, "WORK_MENU_WORK", Action("Master.Work"), Above(row, 220)).node();
  work.GetInChildren<Text>()->SetFontSize(84);
  ui.workProgress = Bar(screen, "workProgress", Above(work, 44), kGreen);
  // The progress component sits on a node inside the bar, so the card is stacked on that node's
  // parent.
  Node& card = BuildJobCard(ui, screen, Above(*ui.workProgress->node().parent(), 274));
  // The card's upper offset is its top edge counted from the bottom of the screen, so the scenery
  // begins one gap above the card.
  Scenery(screen, "scenery/work", Fill().Inset(0, 0, 0, card.placement().offsetMax.y + kGap));

  ui.cashParticles =
      AddParticlePool(stage, stage.effects, ParticleKill::kCashParticle, Centered(360, 40).Moved(0, 110),
                      {.sprite = "fx/bill",
                       .count = 7,
                       .lifeSeconds = 0.9f,
                       .size = 96,
                       .speed = 1000,
                       .spread = 70,
                       .gravity = 1500,
                       .spin = 260});
}

JobEntry& BuildJobRowTemplate(Node& templates) {
  constexpr float kRateWidth = 250;
  // The same width goes to the row and to the pay tag below, so that the texts leave room for the
  // tag.
  const ListRow row = RowTemplate(templates, "jobEntry", kRateWidth);
  // Leaves room for the dropdown over the first degree job.
  row.card.Place(Fill().Inset(0, 16, 0, 0));
  auto& entry = row.node.Add<JobEntry>();
  entry.jobButton = row.node.Add<Button>();
  entry.selectionImage = row.card.Require<Image>();
  // Taken from the card's present picture, so a row can return to it after being selected. It has
  // to be read before anything swaps the sprite.
  entry.normalSprite = entry.selectionImage->sprite();
  entry.selectionSprite = "panel/card_selected";
  entry.jobImage = row.icon;
  entry.jobName = Label(row.texts, "jobName", Top(76, 8), HeadingStyle().OneLine());
  entry.jobExp = Label(row.texts, "jobExp", Bottom(100, 12), CaptionStyle());
  Node& tag = Panel(row.card, "pay", RowButtonPlacement(kRateWidth), kPaleGreen).node();
  entry.jobRate = Label(tag, "jobRate", Fill(10), HeadingStyle().Sized(38).Centered().Colored(kDeepGreen));
  return entry;
}

// Needs the "DegreeJobs" list to exist already, as the dropdown becomes a child of its content.
void BuildDegreePicker(Stage& stage, Node& content) {
  // The rows start below the dropdown, and so reach further down than the height that the list is given.
  content.SetAnchors({0, 0.9f}, {1, 1});
  Dropdown& picker = Picker(content, "degreeJobDropDown", Top(kTarget));
  // The dropdown works with the major's own name, and only the displayed text is localized. The
  // lambda keeps a reference to the master, which must outlive the picker.
  picker.display = [&master = stage.master](const std::string& major) {
    return LocalizationUtils::Get(master.majors.at(master.GetMajorIndex(major)).majorNameLocKey);
  };
  // This name is registered only afterwards, at the end of BuildWorkScreens.
  picker.onValueChanged = Action("UIHandler.ChangeDegreeJobType");
  stage.ui.degreeJobDropDown = picker;
}

// One table drives the tabs, the highlights and the lists, and the index ties them together: entry
// 3, for instance, gives the fourth tab, the fourth highlight and jobSearchContents[3]. Reordering
// the table therefore reorders all of them.
void BuildJobSearchScreen(Stage& stage) {
  struct Band {
    // Names both the list and the menu that its tab opens, so the two cannot drift apart.
    const char* menu;
    const char* key;
    const char* icon;
  };
  constexpr std::array<Band, 5> kBands{{{"EntryJobs", "JOBS_TAB_ENTRY", "jobs/dishwasher"},
                                        {"MidJobs", "JOBS_TAB_MID", "jobs/mechanic"},
                                        {"TopJobs", "JOBS_TAB_TOP", "jobs/astronaut"},
                                        {"DegreeJobs", "JOBS_TAB_DEGREE", "ui/degree"},
                                        {"CriminalJobs", "JOBS_TAB_CRIME", "ui/crime"}}};
  Menu& search = stage.AddScreen("JobSearch", Tab::Work);
  Node& screen = search.node();
  Node& header = Header(screen, "JOBS_TITLE", OpenMenuAction("Work"));
  std::vector<TabLabel> tabs;
  tabs.reserve(kBands.size());
  for (const Band& band : kBands) tabs.push_back({band.key, OpenMenuAction(band.menu), band.icon});
  const std::vector<Node*> highlights = Tabs(screen, "jobTabs", Below(header, 150), tabs);

  // Looks up the node that Tabs has just made, so the tabs must come first.
  ScrollView& view = Scroller(screen, "jobLists", FillBelow(*screen.Find("jobTabs"), 12, -kGap));
  for (std::size_t i = 0; i < kBands.size(); ++i) {
    Menu& list = stage.MakeMenu(ListContent(view, kBands.at(i).menu), screen);
    list.associatedHighlight = highlights.at(i);
    // All the lists share this one scroll view.
    list.associatedScrollRect = view;
    stage.ui.jobSearchContents.at(i) = list.node();
    // Opening the search opens the first band with it, so a list is showing from the start.
    if (i == 0) stage.OpenWith(search, list);
  }
  // Runs after the loop that creates the list, and the name must match the one in kBands.
  BuildDegreePicker(stage, *screen.Find("DegreeJobs"));
  stage.ui.jobEntryPrefab = BuildJobRowTemplate(stage.templates);
}

}  // namespace

void BuildWorkScreens(Stage& stage) {
  Master& master = stage.master;
  // The majors come first because reading the jobs needs them.
  master.majors = ReadMajors(stage.content);
  master.jobs = ReadJobs(stage.content, master.majors);
  BuildWorkScreen(stage);
  BuildJobSearchScreen(stage);

  ActionTable::Add("Master.Work", master, &Master::Work);
  AddRowAction("Master.ApplyForJob", master, &Master::ApplyForJob, &Master::GetJob);
  ActionTable::Add("UIHandler.ChangeDegreeJobType", stage.ui, &UIHandler::ChangeDegreeJobType);
  ActionTable::Add("UIHandler.ResetEntryJobsScroll", stage.ui, &UIHandler::ResetEntryJobsScroll);
}

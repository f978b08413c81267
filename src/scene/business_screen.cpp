// The business: a shop for sale, and once it is bought its office, its applicants, its staff and its books.
#include <sstream>

#include "core/localized_text.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/tab_pages.h"
#include "scene/theme.h"
#include "simulation/business.h"
#include "ui/employee_entry.h"

using namespace theme;

namespace {

// Height of each upgrade card; kControlsHeight in AddOffice counts it twice, so the shop area
// shrinks as this grows.
constexpr float kUpgradeHeight = 190;

// Copies the price and the name lists from the content into the game. The lists belong to
// BusinessMethods, not to the business passed in, so they are shared. A fault in the table throws
// a ContentError from Row.
void ReadTable(const Row& table, Business& business) {
  // Row::Strings already fails on a field that is missing or is no list of texts, but it accepts
  // an empty list, so emptiness is checked here.
  const auto names = [&table](const char* field) {
    std::vector<std::string> list = table.Strings(field);
    table.Require(!list.empty(), "\"" + std::string(field) + "\" is empty");
    return list;
  };
  business.businessBaseCost = table.Positive("businessBaseCost");
  BusinessMethods::firstNames = names("firstNames");
  BusinessMethods::lastNamesFirst = names("lastNamesFirst");
  BusinessMethods::lastNamesSecond = names("lastNamesSecond");
}

// What AddOffice still needs from a finished card: the card to stack the next one on, the texts to
// add a level line to, and the button to label.
struct Upgrade {
  Node& card;
  Node& texts;
  Button& button;
};

// Builds the parts that both upgrades share. The key gives the title, and the key with "_HINT"
// gives the line below, so both must be in the string table. The action names the card and the
// button as well as running on a tap.
Upgrade AddUpgrade(Node& office, const Action& action, const Sprite& icon, const std::string& key,
                   const Placement& placement) {
  constexpr float kButtonWidth = 330;
  Node& card = Card(office, action.Operation() + "Card", placement);
  IconTile(card, "icon", icon, Left(136, kGap).Height(136).Moved(0, 3));
  // The left inset is the icon's width with a gap on either side, and the right one keeps long
  // texts clear of the button.
  Node& texts = card.AddChild("texts", Fill().Inset(136 + 2 * kGap, 18, kButtonWidth + kGap + 12, 24));
  Words(texts, key, Top(52), HeadingStyle().OneLine(), "title");
  Words(texts, key + "_HINT", Bottom(44), CaptionStyle().OneLine(), "hint");
  return {card, texts,
          ButtonFace(card, action.Operation(), RowButtonPlacement(kButtonWidth), Tone::Cash, action)};
}

// Stacks the controls from the bottom up: work button, progress bar, training card, size card.
// Each is placed above the one before, so they must be created in this order. The shop then fills
// what remains on top.
void AddOffice(Node& office, Business& business) {
  Button& work =
      PrimaryButton(office, "BIZ_MENU_WORK_BUTTON", Action("Business.WorkBusiness"), Bottom(kButtonHeight));
  business.progressBar = Bar(office, "progressBar", Above(work.node(), 28, 16), kTeal);

  // Placed from the parent of the progress bar's node, so this relies on Bar returning something
  // one level inside the node that stands above the work button.
  const Upgrade training = AddUpgrade(office, Action("Business.BPUpgrade"), "ui/star", "BIZ_MENU_BP_UPGRADE",
                                      Above(*business.progressBar->node().parent(), kUpgradeHeight, 16));
  const Upgrade size = AddUpgrade(office, Action("Business.BusinessUpgrade"), "ui/business",
                                  "BIZ_MENU_SIZE_UPGRADE", Above(training.card, kUpgradeHeight, 12));
  const Placement levelLine = Top(48, 54);
  const TextStyle levelStyle = HeadingStyle().Sized(36).Colored(kDeepTeal).OneLine();
  business.businessDescText = Label(size.texts, "businessDescText", levelLine, levelStyle);
  business.businessUpgradeText = ButtonLabel(size.button, "businessUpgradeText", Tone::Cash);
  business.BPDescText = Label(training.texts, "BPDescText", levelLine, levelStyle);
  business.BPUpgradeText = ButtonLabel(training.button, "BPUpgradeText", Tone::Cash);

  // The height of the whole stack. The 84 is the bar's 28, the gaps 16, 16 and 12, and 12 more to
  // part the size card from the shop. Change it together with the placements above.
  constexpr float kControlsHeight = 2 * kUpgradeHeight + kButtonHeight + 84;
  constexpr float kInfoHeight = 136;
  Node& shop = office.AddChild("shop", Fill().Inset(0, 0, 0, kControlsHeight));
  Scenery(shop, "scenery/business", Fill().Inset(0, 0, 0, kInfoHeight));
  business.businessInfo = Label(shop, "businessInfo", Bottom(kInfoHeight), HeadingStyle().Centered());
}

// Height of one line of the books. AddBooks creates the lines with it and Ledger::Write sets it
// again, so the two must agree.
constexpr float kLedgerLine = 88;
constexpr float kLedgerGap = 28;

// Sets the lines of the books as a ledger: what each figure is on the left, the figure on the right, and a
// gap where the text leaves a blank line.
class Ledger : public Component {
 public:
  // One prepared row of the ledger. Rows are created once by AddBooks and then only moved, filled,
  // shown or hidden.
  struct Line {
    Handle<Node> node;
    Handle<Text> name, figure;
  };

  // Keeps a handle to the source text, not a copy of its words, so later changes to it are
  // noticed.
  Ledger(Text& source, std::vector<Line> lines) : source_(source), lines_(std::move(lines)) {}

 private:
  // Lays the lines out as soon as the page shows, without waiting for the next frame.
  void OnShow() override { OnFrame(); }
  // Compares the source with the text last laid out and works only on a change. For "A: 1", a
  // blank line and "B: 2", A goes to top 0 and B to 116, which is 88 for A's line plus 28 for the
  // gap. A blank line uses up no row.
  void OnFrame() override {
    if (source_->text() == shown_) return;
    shown_ = source_->text();
    std::size_t next = 0;
    float top = 0;
    std::istringstream text(shown_);
    for (std::string line; std::getline(text, line);) {
      if (line.empty()) {
        top += kLedgerGap;
        continue;
      }
      // Text beyond the prepared rows is not shown.
      if (next == lines_.size()) break;
      Write(lines_.at(next++), line, top);
      top += kLedgerLine;
    }
    // Rows that a longer text filled before would otherwise keep their old figures on screen.
    // Write shows them again when they are needed.
    for (; next < lines_.size(); ++next) lines_.at(next).node->Hide();
  }

  // Splits at the first ": ", so "A: 1" gives "A" and "1". Without one, substr takes the whole
  // line as the name, and the figure is blanked so that the row's previous one does not linger.
  static void Write(const Line& line, const std::string& text, float top) {
    const std::size_t colon = text.find(": ");
    line.name->SetText(text.substr(0, colon));
    line.figure->SetText(colon == std::string::npos ? "" : text.substr(colon + 2));
    Placement placement = line.node->placement();
    // Offsets run upwards, so moving down is negative: top 116 gives -116 for the upper edge and
    // -204 for the lower. The horizontal placement stays as built.
    placement.offsetMax.y = -top;
    placement.offsetMin.y = -top - kLedgerLine;
    line.node->Place(placement);
    line.node->Show();
  }

  Handle<Text> source_;
  std::vector<Line> lines_;
  // The source text as last laid out. It starts empty, so an empty source changes nothing at
  // first.
  std::string shown_;
};

// Builds the books card: a fixed title, the hidden text that the business writes, and the rows
// that show it.
void AddBooks(Node& page, Business& business) {
  Node& card = Card(page, "books", Top(800));
  IconTile(card, "icon", "ui/chart", TopLeft(136, 136).Moved(48, -48), kPaleGreen);
  Words(card, "BIZ_MENU_STATS_TITLE", Top(136, 48).Inset(216, 0, 48, 0), TitleStyle().OneLine());
  Panel(card, "rule", Top(4, 224).Inset(48, 0), kLine, 0);
  // The text that the business writes, kept out of sight: the ledger shows it.
  business.businessStatsText = Label(card, "businessStatsText", Fill(), BodyStyle());
  business.businessStatsText->node().Hide();

  // The insets leave 512 of the card's 800. Five rows take 440, so two gaps of 28 still fit and a
  // third would run over.
  Node& ledger = card.AddChild("ledger", Fill().Inset(48, 256, 48, 32));
  std::vector<Ledger::Line> lines;
  int index = 0;
  // The number of icons sets the number of rows. An icon belongs to a row's position, not to its
  // words, so the order here must follow the order of the lines in the stats text.
  for (const char* icon : {"ui/business", "ui/clock", "ui/cash", "ui/coin", "ui/star"}) {
    Node& line = ledger.AddChild("line" + std::to_string(index), Top(kLedgerLine));
    Panel(line, "stripe", Fill().Inset(0, 6), index % 2 == 0 ? kPaper : kWhite, 20);
    Icon(line, "icon", icon, Left(56, 16));
    Text& name = Label(line, "name", Fill().Inset(92, 0, 0, 0).Column(0, 2), BodyStyle().OneLine());
    Text& figure = Label(line, "figure", Fill().Inset(0, 0, 20, 0).Column(1, 2),
                         HeadingStyle().Sized(40).Colored(kDeepGreen).RightAligned().OneLine());
    lines.push_back({line, name, figure});
    ++index;
  }
  ledger.Add<Ledger>(*business.businessStatsText, std::move(lines));
}

// Covers everything below the header, tabs included, with an opaque panel that offers the shop.
// BuildBusinessScreen adds it after the pages so that it lies over them.
Node& AddForSale(Node& screen, const Placement& placement, UIHandler& ui) {
  constexpr float kOfferHeight = 620;
  Node& blocker = Panel(screen, "businessBlocker", placement, kPaper, 0).node();
  // Refreshes the price whenever the offer is shown. The action is found by name and registered at
  // the end of BuildBusinessScreen.
  blocker.Add<WhenShown>(Action("UIHandler.UpdateBusinessCostText"));
  Scenery(blocker, "scenery/business", Fill().Inset(0, 0, 0, kOfferHeight + kGap));
  Node& card = Card(blocker, "offer", Bottom(kOfferHeight));
  Words(card, "BIZ_MENU_FOR_SALE", Top(80, 36), TitleStyle().Centered());
  Words(card, "BIZ_MENU_FOR_SALE_TEXT", Top(200, 120).Inset(56, 0), BodyStyle().Centered());
  ui.businessOpenCostText =
      Words(card, "BIZ_MENU_OPEN_COST", Bottom(90, 196), AmountStyle().Centered(), "businessOpenCostText");
  TextExtensions::SetLocalizedParam(ui.businessOpenCostText, "$", Master::InGameCurrencySymbol);
  WordButton(card, "BIZ_MENU_OPEN_BUTTON", Action("Business.BuyBusiness"),
             Bottom(kButtonHeight, 48).Inset(120, 0), Tone::Cash);
  return blocker;
}

// Builds the template for one person, used for applicants and staff alike, with both a hire and a
// fire button. Row::Pictures checks that each portrait exists; the list must also not be empty.
EmployeeEntry& AddPersonTemplate(Node& templates, const Row& table) {
  constexpr float kButtonWidth = 210;
  const ListRow row = RowTemplate(templates, "employeeEntryPrefab", 0);
  auto& entry = row.node.Add<EmployeeEntry>();
  entry.portrait = row.icon;
  entry.portraits = table.Pictures("portraits");
  table.Require(!entry.portraits.empty(), "\"portraits\" is empty");

  entry.employeeName = Label(row.texts, "employeeName", Top(64, 4), HeadingStyle().OneLine().Plain());
  // Keeps the terms clear of the two buttons: they take 210 + 12 + 210 = 432 of the 440 reserved.
  Node& terms = row.texts.AddChild("terms", Bottom(kTarget, 6).Inset(0, 0, 2 * kButtonWidth + 20, 0));
  entry.employeeEffectiveness = Label(terms, "employeeEffectiveness", Top(50), CaptionStyle().OneLine());
  entry.employeeCost = Label(terms, "employeeCost", Bottom(56), AmountStyle().Sized(38));

  const Placement corner = BottomRight(kButtonWidth, kTarget).Moved(0, 4);
  entry.hire = ButtonFace(row.texts, "hire", corner.Moved(-kButtonWidth - 12, 0), Tone::Cash);
  Text& hireText = ButtonLabel(*entry.hire, "label", Tone::Cash);
  TextExtensions::SetLocalizedKeyword(hireText, "BIZ_MENU_HIRE_BUTTON");
  entry.fire = ButtonFace(row.texts, "fire", corner, Tone::Secondary);
  entry.fireText = ButtonLabel(*entry.fire, "fireText", Tone::Secondary);
  for (Text* label : {&hireText, entry.fireText.Get()}) label->SetFontSize(32);
  return entry;
}

// Ties tabs to pages by position: the first tab opens pages.at(0), and so on. Reordering the tabs
// means changing these indexes too.
void AddPages(Stage& stage, Menu& screen, const Node& header, Business& business) {
  const std::vector<TabLabel> tabs{{"BIZ_MENU_TAB_OFFICE", OpenMenuAction("Office")},
                                   {"BIZ_MENU_TAB_APPLICANTS", OpenMenuAction("Applicants")},
                                   {"BIZ_MENU_TAB_STAFF", OpenMenuAction("Staff")},
                                   {"BIZ_MENU_TAB_STATS", OpenMenuAction("BusinessStats")}};
  const std::vector<Menu*> pages = AddTabPages(stage, screen, Below(header, kTarget, 16), tabs);
  AddOffice(pages.at(0)->node(), business);
  stage.ui.hireEmpContent =
      List(pages.at(1)->node(), "hireEmpContent", Fill(), {"ui/applicants", "BIZ_MENU_NO_APPLICANTS"});
  stage.ui.manageEmpContent =
      List(pages.at(2)->node(), "manageEmpContent", Fill(), {"ui/staff", "BIZ_MENU_NO_STAFF"});
  AddBooks(pages.at(3)->node(), business);
  // The tab's button is the parent of the page's highlight, which AddTabPages sets up. This tab
  // starts disabled, and the business keeps the button.
  business.businessStatsButton = pages.at(3)->associatedHighlight->parent()->Require<Button>();
  business.businessStatsButton->SetInteractable(false);
}

}  // namespace

// The controller comes first because the builders store their labels and nodes in its fields. The
// table is read before any node is built, and is used again for the portraits.
void BuildBusinessScreen(Stage& stage) {
  auto& business = stage.AddController<Business>("bus");
  business.master = stage.master;
  stage.master.bus = business;
  const Row table = stage.content.Load("business.json");
  ReadTable(table, business);

  Menu& screen = stage.AddScreen("Business", Tab::Town);
  const Node& header = Header(screen.node(), "BIZ_MENU_TITLE", OpenMenuAction("Town"));
  AddPages(stage, screen, header, business);
  business.businessBlocker = AddForSale(screen.node(), FillBelow(header, 16), stage.ui);
  stage.ui.employeeEntryPrefab = AddPersonTemplate(stage.templates, table);

  // Buttons refer to these operations by text, so each name must match the one given to Action
  // above or in the content files.
  ActionTable::Add("Business.BuyBusiness", business, &Business::BuyBusiness);
  ActionTable::Add("Business.BusinessUpgrade", business, &Business::BusinessUpgrade);
  ActionTable::Add("Business.BPUpgrade", business, &Business::BPUpgrade);
  ActionTable::Add("Business.WorkBusiness", business, &Business::WorkBusiness);
  ActionTable::Add("Business.HireEmployee", business, &Business::HireEmployee);
  ActionTable::Add("Business.RejectEmployee", business, &Business::RejectEmployee);
  ActionTable::Add("Business.FireEmployee", business, &Business::FireEmployee);
  ActionTable::Add("Master.OpenBusiness", stage.master, &Master::OpenBusiness);
  ActionTable::Add("UIHandler.UpdateBusinessCostText", stage.ui, &UIHandler::UpdateBusinessCostText);
}

// The stock market: a tab for each stock, the chart of the shown one, and the desk at which it is traded.
#include "minigames/stocks/stock_market.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "ui/widgets/simple_ui_line.h"

using namespace theme;

namespace {

// The number of steps between grid lines, so there is one line more than there are labels.
constexpr int kPriceLabels = 5;
constexpr float kAxisWidth = 170;
constexpr float kLineWidth = 8;
// Room for the number input and, a kGap below it, the row with the buy and sell buttons.
constexpr float kDeskHeight = 2 * kButtonHeight + kGap;

Node& AddTickerTabs(Node& screen, const Placement& placement, StockMarket& market) {
  Node& strip = Panel(screen, "tickers", placement, kWell).node();
  // The index ties everything together: it names the node, is the argument of ShowStock, and is
  // the position in both lists of the market. Highlights and texts must therefore be added in the
  // order of the stocks.
  for (int i = 0; i < StockMarket::kStockCount; ++i) {
    Node& place = strip.AddChild(std::to_string(i), Fill().Column(i, StockMarket::kStockCount));
    Node& tab = place.AddChild("ShowStock");
    tab.Add<Button>(Action("StockMarket.ShowStock", std::to_string(i)));
    market.tickerButtonHighlights.emplace_back(TabHighlight(tab));
    market.tickerButtonTexts.emplace_back(Label(tab, "label", Fill(8), ButtonStyle().OneLine()));
  }
  return strip;
}

// Each label stands on a grid line at the height of its price.
void AddGrid(Node& graph, StockMarket& market) {
  // Draws six lines, at 0, 0.2, 0.4, 0.6, 0.8 and 1 of the graph's height. The break leaves the
  // top line without a label, so priceTexts holds five, from the lowest price up.
  for (int i = 0; i <= kPriceLabels; ++i) {
    const float height = static_cast<float>(i) / kPriceLabels;
    // Both anchors have the same height, so the line spans the width of the graph and keeps to its
    // fraction when the graph is resized; Height then gives it its thickness.
    const Placement across{
        .anchorMin = {0, height}, .anchorMax = {1, height}, .offsetMin = {}, .offsetMax = {}};
    Node& line =
        Panel(graph, "grid" + std::to_string(i), across.Height(4), i == 0 ? kMutedInk : kLine, 0).node();
    if (i == kPriceLabels) break;
    // Starts kAxisWidth to the left of the graph and is kGap narrower than that, so the text ends
    // kGap before the graph. AddChart insets the graph by kAxisWidth to make this room.
    market.priceTexts.emplace_back(Label(line, "price", Left(kAxisWidth - kGap, -kAxisWidth).Height(44),
                                         CaptionStyle().RightAligned().OneLine()));
  }
}

void AddCycleButton(Node& card, const std::string& name, const Sprite& arrow, const std::string& move,
                    const Placement& placement) {
  Node& node = card.AddChild(name, placement).AddChild("CycleStocks");
  // The two actions are listed in the order they are needed: the stock changes first, then the
  // buttons are brought in line with it.
  node.Add<Button>(ActionList{{"StockMarket.CycleStocks", move}, {"StockMarket.UpdateButtons"}});
  Icon(Panel(node, "face", Centered(80, 80), kWell, 40).node(), "icon", arrow, Fill(20), kInk);
}

// It stands in the part of the chart that the line has not reached.
void AddYoungChartNote(Node& graph, const Node& lastPoint) {
  Node& note = Panel(graph, "youngChart", Right(460, kGap).Height(330), kPaper).node();
  Icon(note, "icon", "ui/clock", Top(96, kGap));
  Words(note, "STOCK_MENU_YOUNG_CHART", Fill().Inset(kGap, 128, kGap, 16), CaptionStyle().Centered(),
        "label");
  // Compares the right edge of the last point with the left edge of the note. With the note
  // starting at 500, a point ending at 400 keeps it shown, and one ending at 500 hides it. Both
  // nodes are held by reference and must live as long as the check does.
  ShowWhile(note, [&note, &lastPoint] { return lastPoint.WorldBounds().max.x < note.WorldBounds().min.x; });
}

// The grid is added first, then the line, the last point and the note, so each lies over the ones
// before it. lastPoint must be set before the note is built, as the note watches it.
void AddChart(Node& card, Node& templates, StockMarket& market) {
  Node& title = card.AddChild("title", Top(kTarget, 12).Width(520));
  AddCycleButton(title, "previous", "glyph/back", "-1", Left(kTarget));
  market.tickerText = Label(title, "tickerText", Fill().Inset(kTarget, 0), TitleStyle().Centered().OneLine());
  AddCycleButton(title, "next", "glyph/forward", "1", Right(kTarget));

  Node& graph = card.AddChild("stockGraph", Fill().Inset(kAxisWidth, 140, 44, 56));
  market.stockGraph = graph;
  AddGrid(graph, market);
  auto& line = graph.AddChild("segments").AddChild("graphLine").Add<SimpleUILine>();
  line.color = kTeal;
  line.width = kLineWidth;
  // Kept under the hidden templates, as it is only the pattern for the line's segments.
  line.imagePrefab = Panel(templates, "chartSegment", Centered(kLineWidth, kLineWidth), kWhite, 0);
  market.graphLine = line;
  market.lastPoint = Panel(graph, "lastPoint", Centered(30, 30), kDeepTeal).node();
  Panel(*market.lastPoint, "core", Fill(8), kWhite);
  AddYoungChartNote(graph, *market.lastPoint);
}

Node& AddDesk(Node& screen, StockMarket& market) {
  constexpr float kQuoteWidth = 340;
  Node& desk = screen.AddChild("desk", Bottom(kDeskHeight));
  Node& quote = Card(desk, "quote", Left(kQuoteWidth));
  market.currentPrice =
      Label(quote, "currentPrice", Fill().Inset(16, 12, 16, 18), HeadingStyle().Sized(38).Centered());

  Node& order = desk.AddChild("order", Fill().Inset(kQuoteWidth + kGap, 0, 0, 0));
  // Not limited to digits, which would turn a typed "1.5" into 15 shares.
  market.stockInput = NumberInput(order, "stockInput", Top(kButtonHeight), "STOCK_MENU_INPUT_HINT");
  const Placement buttons = Bottom(kButtonHeight);
  WordButton(order, "STOCK_MENU_BUY", Action("StockMarket.BuyStock"), buttons.Column(0, 2, kGap), Tone::Cash);
  WordButton(order, "STOCK_MENU_SELL", Action("StockMarket.SellStock"), buttons.Column(1, 2, kGap),
             Tone::Danger);
  return desk;
}

}  // namespace

void BuildStocksScreen(Stage& stage) {
  auto& market = stage.AddController<StockMarket>("stockMarket");
  market.master = stage.master;
  stage.master.stockMarket = market;
  const std::vector<std::string> banned = stage.content.Load("stocks.json").Strings("bannedTickers");
  market.bannedTickers = {banned.begin(), banned.end()};

  Node& screen = stage.AddScreen("Stocks", Tab::Town).node();
  // Runs on every showing of the screen, in this order, so the buttons and the chart are renewed
  // after the player was elsewhere. Before the game has started, the actions wait for OnStart.
  screen.Add<WhenShown>(ActionList{{"StockMarket.UpdateButtons"}, {"StockMarket.DrawInvoke"}});
  Node& header = Header(screen, "STOCK_MENU_TITLE", OpenMenuAction("Town"));
  Button& range =
      IconWordButton(header, "ui/calendar", "STOCK_MENU_DAY", Action("StockMarket.ToggleTime"), Right(300));
  // The button is built with its words inside, so its label is looked up among the children;
  // ToggleTime's text is then reachable from the market.
  market.timeToggleText = range.node().GetInChildren<Text>();
  market.timeToggleText->node().SetName("timeToggleText");

  const Node& tabs = AddTickerTabs(screen, Below(header, kTarget), market);
  const Node& desk = AddDesk(screen, market);
  // The chart comes last because it takes the room between the tabs and the desk, which both have
  // to be placed by then.
  AddChart(Card(screen, "chart", Between(tabs, desk)), stage.templates, market);

  // Entered without a check on the argument, unlike AddRowAction: the stock's index arrives here
  // as text, such as "0" for the first tab.
  ActionTable::Add("StockMarket.ShowStock", market, &StockMarket::ShowStock);
  ActionTable::Add("StockMarket.CycleStocks", market, &StockMarket::CycleStocks);
  ActionTable::Add("StockMarket.ToggleTime", market, &StockMarket::ToggleTime);
  ActionTable::Add("StockMarket.UpdateButtons", market, &StockMarket::UpdateButtons);
  ActionTable::Add("StockMarket.DrawInvoke", market, &StockMarket::DrawInvoke);
  ActionTable::Add("StockMarket.BuyStock", market, &StockMarket::BuyStock);
  ActionTable::Add("StockMarket.SellStock", market, &StockMarket::SellStock);
}

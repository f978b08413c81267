// The casino. Its screen takes the stakes. While a game runs, a table lies over the screen and the tab bar,
// so that a hand is played to its end whatever menu opens meanwhile.
#include <set>

#include "core/localized_text.h"
#include "minigames/casino/casino.h"
#include "scene/playing_card.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/tab_pages.h"
#include "scene/theme.h"

using namespace theme;

namespace {

constexpr float kSpacing = 16;
// From the top of the screen: the header and the tabs, then the players, then the felt.
constexpr float kPlayersTop = 2 * (kTarget + kSpacing);
// Height of the two player cards, used by the cards, the lobby's felt and kFeltTop.
constexpr float kPlayersHeight = 124;
constexpr float kScreenTop = kTopBarHeight + kGap;
// Top of the table shown during a game. AddLobby starts its felt the same kPlayersHeight +
// kSpacing below the players' top, so changing one without the other makes the felt jump when a
// hand begins.
constexpr float kFeltTop = kScreenTop + kPlayersTop + kPlayersHeight + kSpacing;
// Cards in a row before it starts over.
constexpr float kCardsPerRow = 14;

// Fills the deck with each value in each suit, in the order of the content and not shuffled. With
// four suits, thirteen values give 52 cards. The card template supplies the suits and faces, so it
// must exist before this runs.
void ReadTable(const Row& table, const PlayingCard& card, Casino& casino) {
  std::set<int> ranks;
  for (const std::string& value : table.Strings("cardValues")) {
    const int rank = GetCardValueCW({0, value});
    // The set holds ranks, not texts, so two values of equal rank count as repeated. An unknown
    // value fails the first test and never enters the set.
    table.Require(rank > 0 && ranks.insert(rank).second,
                  "the card value \"" + value + "\" is unknown or repeated");
    // The suit stored in a card is its index in card.suits.
    for (int suit = 0; suit < std::ssize(card.suits); ++suit) casino.cardDeck.push_back({suit, value});
  }
  // The ranks are distinct by now, so equal counts mean one value for each face of the template.
  table.Require(ranks.size() == card.faces.size(), "\"cardValues\" lacks a value");
  casino.fakeNames = table.Strings("fakeNames");
  table.Require(!casino.fakeNames.empty(), "\"fakeNames\" is empty");
}

// The green table surface, used both in the lobbies and in a running game so that the two look
// alike.
Node& Felt(Node& parent, std::string name, const Placement& placement) {
  Node& felt =
      parent.AddChild(std::move(name), placement).Add<Image>("casino/table", ImageMode::Sliced, 96).node();
  Icon(felt, "light", "casino/lamplight", Fill(40)).SetMode(ImageMode::Stretch);
  return felt;
}

// Puts the ticker in the screen's header. It starts fully transparent instead of hidden, so its
// node stays active while nothing is seen.
void AddTicker(Node& header, Casino& casino) {
  Node& ticker = Panel(header, "tickerGroup", Right(660), kPaleYellow).node();
  casino.tickerGroup = ticker.Add<OpacityGroup>();
  casino.tickerGroup->SetAlpha(0);
  casino.tickerMsgText =
      Label(ticker, "tickerMsgText", Top(48, 10).Inset(16, 0), BodyStyle().Sized(32).Centered().OneLine());
  casino.tickerTimeText =
      Label(ticker, "tickerTimeText", Bottom(42, 10), CaptionStyle().Sized(30).Centered());
}

// Builds the card of one player, in the left half for column 0 and the right half for column 1.
// The name is set as plain text and shortened if it is too long.
CasinoPlayerOrganizer& AddPlayer(Node& game, const std::string& name, int column) {
  Node& card = Card(game, name, Top(kPlayersHeight).Column(column, 2, kGap));
  auto& panel = card.Add<CasinoPlayerOrganizer>();
  panel.playerIcon = Icon(card, "playerIcon", {}, Left(100, 14).Moved(0, 3));
  // The left inset clears the icon, 14 + 100 + 14 = 128. The height left, 124 - 10 - 18 = 96, is
  // just the name's 54 and the win rate's 42.
  Node& texts = card.AddChild("texts", Fill().Inset(128, 10, 16, 18));
  panel.playerNameText =
      Label(texts, "playerNameText", Top(54), HeadingStyle().Sized(38).Shortened().Plain());
  panel.winRateText = Label(texts, "winRateText", Bottom(42), CaptionStyle().OneLine());
  return panel;
}

// What differs between the lobbies of the two games; AddLobby does the rest the same way for both.
struct GameSetup {
  // The ending of its fields' names: "BJ" or "CW".
  std::string tag;
  std::string rulesKey;
  Action deal;
  Cards emblem;
};

// The parts of a lobby that the casino must reach. AddLobby returns them so that AddLobbies can
// store them in the fields of the right game.
struct Lobby {
  CasinoPlayerOrganizer& player;
  CasinoPlayerOrganizer& dealer;
  Node& betPanel;
  InputField& stake;
};

// Builds one game's page: the players on top, and below them a felt with the emblem, the rules,
// the stake and the deal button. The tag ends or begins the names, so "BJ" gives "BJBetPanel" and
// "leftPlayerBJ".
Lobby AddLobby(Node& game, const GameSetup& setup, const PlayingCard& card) {
  Node& felt = Felt(game, setup.tag + "BetPanel", Fill().Inset(0, kPlayersHeight + kSpacing, 0, 0));
  Node& emblem = felt.AddChild("emblem", Fill().Inset(80, 60, 80, 450));
  Icon(emblem, "leftChips", "casino/chips_left", Left(200).Moved(0, -50));
  Icon(emblem, "rightChips", "casino/chips_right", Right(200).Moved(0, -50));
  // Flips after each card: the first lies at x -76 turned by 9, the second at 76 turned by -9. A
  // third would land on the first, so an emblem holds two cards.
  float side = -1;
  for (const Orvia::PlayingCardValues& values : setup.emblem) {
    PlayingCard& copy = Instantiate(card, emblem, "card" + values.value);
    // Initialize takes the value before the suit, while the braces in AddLobbies give the suit
    // first.
    copy.Initialize(values.value, values.suit);
    copy.node().SetAnchoredPosition({side * 76, 0});
    copy.node().SetRotation(side * -9);
    side = -side;
  }
  Words(felt, setup.rulesKey, Bottom(210, 230).Inset(90, 0), BodyStyle().Colored(kWhite).Centered(), "rules");
  Node& row = felt.AddChild("stake", Bottom(kButtonHeight, 84).Inset(84, 0));
  // The right inset leaves room for the deal button, 300 wide, and a gap.
  InputField& stake =
      NumberInput(row, setup.tag + "BetAmount", Fill().Inset(0, 0, 300 + kGap, 0), "CASINO_STAKE_HINT");
  WordButton(row, "CASINO_DEAL", setup.deal, Right(300), Tone::Danger);
  // Braced initializers run from left to right, so the left player is added before the right one,
  // both after the felt.
  return {AddPlayer(game, "leftPlayer" + setup.tag, 0), AddPlayer(game, "rightPlayer" + setup.tag, 1), felt,
          stake};
}

// Makes the two tabs and fills their pages. Page 0 is blackjack and page 1 is war, in the order of
// the tab list.
void AddLobbies(Stage& stage, Menu& screen, const PlayingCard& card, Casino& casino) {
  const std::vector<Menu*> pages = AddTabPages(
      stage, screen, Top(kTarget, kTarget + kSpacing),
      {{"CASINO_BLACKJACK", OpenMenuAction("Blackjack")}, {"CASINO_WAR", OpenMenuAction("CardWar")}});

  const Lobby blackjack =
      AddLobby(pages.at(0)->node(),
               {"BJ", "CASINO_BJ_RULES", {"Casino.DealBlackJackHand"}, {{0, "A"}, {1, "K"}}}, card);
  casino.leftPlayerBJ = blackjack.player;
  casino.rightPlayerBJ = blackjack.dealer;
  casino.BJBetPanel = blackjack.betPanel;
  casino.BJBetAmount = blackjack.stake;

  const Lobby war = AddLobby(pages.at(1)->node(),
                             {"CW", "CASINO_CW_RULES", {"Casino.DealCWHand"}, {{2, "7"}, {3, "Q"}}}, card);
  casino.leftPlayerCW = war.player;
  casino.rightPlayerCW = war.dealer;
  casino.CWBetPanel = war.betPanel;
  casino.CWBetAmount = war.stake;
}

// The dealer sits at the top, in half 0, and the player at the bottom.
CasinoCardTableRect& AddSide(Node& felt, const std::string& name, int half, PlayingCard& card) {
  // Half 0 or 1 of the felt, inset so that the cards stay off its edge.
  Node& node = felt.AddChild(name, Fill().Inset(76, 104).Row(half, 2));
  auto& side = node.Add<CasinoCardTableRect>();
  // As wide as a full row of cards and as high as one card, centred in its half.
  side.mainRect = node.AddChild("mainRect", Centered(kCardsPerRow * kPlayingCardSize.x, kPlayingCardSize.y));
  side.cardPrefab = card;
  return side;
}

// A dark plate with one line of text. The placement's width is replaced by 400, so only its
// position and height count. Returns the text, not the plate.
Text& AddPlate(Node& parent, const std::string& name, const Placement& placement) {
  Node& plate = Panel(parent, name + "Plate", placement.Width(400), kInk, 36).node();
  return Label(plate, name, Fill().Inset(16, 0), ButtonStyle().Colored(kWhite).OneLine());
}

// The area of the felt within the table, leaving the strip at the bottom to the buttons. The felt,
// the totals and the seats all use it under parents of equal placement, which keeps the plates
// over the felt.
Placement FeltPlacement() { return Fill().Inset(kMargin, 0, kMargin, kTabBarHeight + kGap); }

// One of `count` buttons where the tab bar would be.
Button& AddTableButton(Node& parent, const std::string& name, const std::string& key,
                       const std::string& operation, int count, Tone tone) {
  // The buttons already in the parent give the column, so the calls run from left to right: Hit
  // gets 0, Stand gets 1. The count must equal the number of calls, and the parent may hold no
  // other button.
  const int column = static_cast<int>(parent.GetAllInChildren<Button>().size());
  const Placement placement = Bottom(kButtonHeight, 28).Inset(kMargin, 0).Column(column, count, kSpacing);
  Button& button = WordButton(parent, key, Action("Casino." + operation), placement, tone);
  button.node().SetName(name);
  return button;
}

// Puts the dealer's total at the top and the player's at the bottom, matching the halves in
// AddSide.
void AddBlackjackControls(Node& controls, Casino& casino) {
  casino.BJButtons = controls;
  Node& totals = controls.AddChild("totals", FeltPlacement());
  casino.currentHandTotalDealerBJ = AddPlate(totals, "currentHandTotalDealerBJ", Top(72, 20));
  casino.currentHandTotalBJ = AddPlate(totals, "currentHandTotalBJ", Bottom(72, 20));
  casino.BJHitButton =
      AddTableButton(controls, "BJHitButton", "CASINO_HIT", "BlackJackHit", 2, Tone::Primary);
  casino.BJStandButton =
      AddTableButton(controls, "BJStandButton", "CASINO_STAND", "BJStand", 2, Tone::Danger);
}

// Like the blackjack controls, but the plates name the seats, and four buttons share the row.
void AddWarControls(Node& controls, Casino& casino) {
  casino.CWButtons = controls;
  Node& seats = controls.AddChild("seats", FeltPlacement());
  TextExtensions::SetLocalizedKeyword(AddPlate(seats, "dealer", Top(72, 20)), "CASINO_DEALER");
  TextExtensions::SetLocalizedKeyword(AddPlate(seats, "player", Bottom(72, 20)), "CASINO_YOU");
  casino.CWBackButton = AddTableButton(controls, "CWBackButton", "CASINO_BACK", "CWBack", 4, Tone::Secondary);
  casino.CWSurrenderButton =
      AddTableButton(controls, "CWSurrenderButton", "CASINO_SURRENDER", "CWSurrender", 4, Tone::Secondary);
  casino.CWWarButton = AddTableButton(controls, "CWWarButton", "CASINO_WAR_BUTTON", "CWWar", 4, Tone::Danger);
  casino.CWNewButton = AddTableButton(controls, "CWNewButton", "CASINO_NEW", "NewCWHand", 4, Tone::Primary);

  // In the player's seat, under the cards.
  Node& result = Panel(seats, "CWResultObject", Bottom(84, 14).Width(880), kInk, 42).node();
  casino.CWResultText =
      Label(result, "CWResultText", Fill().Inset(kMargin, 0), ButtonStyle().Colored(kEnergy).OneLine());
  casino.CWResultObject = result;
  // Hidden by itself because AddTable hides only the direct children of the layer; otherwise the
  // empty result would appear along with the war buttons.
  result.Hide();
}

// Takes every tap, and pales the controls that stay in sight.
Node& AddBlock(Node& layer) {
  constexpr Color kVeil = kPaper.WithAlpha(0.6f);
  // The panel is fully transparent: it covers the screen without changing its look, and the two
  // veils do the paling.
  Node& block = Panel(layer, "casinoBlock", Fill(), kClear, 0).node();
  // Offsets run upwards, so the negative kScreenTop moves the veil down onto the header's back
  // button.
  Panel(block, "backVeil", TopLeft(kTarget, kTarget).Moved(kMargin, -kScreenTop), kVeil, 0);
  // One header and one spacing below the screen's top, where AddLobbies puts its tabs.
  Panel(block, "tabsVeil", Top(kTarget, kScreenTop + kTarget + kSpacing), kVeil, 0);
  return block;
}

// Builds the layer that lies over the screen during a game: the block first, then the felt with
// both sides, then the controls of each game above it.
void AddTable(Node& panels, PlayingCard& card, Casino& casino) {
  Node& layer = panels.AddChild("casinoTable");
  // Under every popup.
  layer.SetSiblingIndex(0);
  casino.casinoBlock = AddBlock(layer);

  // Shared by the background and both sets of controls, so that their insides line up.
  const Placement table = Fill().Inset(0, kFeltTop, 0, 0);
  casino.gameBackground = Panel(layer, "gameBackground", table, kPaper, 0).node();
  Node& felt = Felt(*casino.gameBackground, "felt", FeltPlacement());
  casino.opponentTable = AddSide(felt, "opponentTable", 0, card);
  casino.playerTable = AddSide(felt, "playerTable", 1, card);
  AddBlackjackControls(layer.AddChild("BJButtons", table), casino);
  AddWarControls(layer.AddChild("CWButtons", table), casino);
  // The layer itself stays shown and its parts start hidden. The casino holds a handle to each of
  // the four, so it can show them one by one.
  for (Node* part : layer.Children()) part->Hide();
}

}  // namespace

// The order matters: the card template is needed to check the deck, and both the lobbies and the
// table use it after that.
void BuildCasinoScreen(Stage& stage) {
  auto& casino = stage.AddController<Casino>("casino");
  casino.master = stage.master;
  PlayingCard& card = AddPlayingCardTemplate(stage.templates);
  ReadTable(stage.content.Load("casino.json"), card, casino);

  Menu& screen = stage.AddScreen("Casino", Tab::Town);
  casino.casinoMenuObject = screen.node();
  // Brings the players' cards up to date each time the screen is shown.
  screen.node().Add<WhenShown>(Action("Casino.UpdatePlayersUI"));
  AddTicker(Header(screen.node(), "CASINO_TITLE", OpenMenuAction("Town")), casino);
  AddLobbies(stage, screen, card, casino);
  AddTable(stage.panels, card, casino);

  // These names must match the texts in the lobbies and those that AddTableButton forms by putting
  // "Casino." before the operation.
  ActionTable::Add("Casino.UpdatePlayersUI", casino, &Casino::UpdatePlayersUI);
  ActionTable::Add("Casino.DealBlackJackHand", casino, &Casino::DealBlackJackHand);
  ActionTable::Add("Casino.BlackJackHit", casino, &Casino::BlackJackHit);
  ActionTable::Add("Casino.BJStand", casino, &Casino::BJStand);
  ActionTable::Add("Casino.DealCWHand", casino, &Casino::DealCWHand);
  ActionTable::Add("Casino.NewCWHand", casino, &Casino::NewCWHand);
  ActionTable::Add("Casino.CWWar", casino, &Casino::CWWar);
  ActionTable::Add("Casino.CWSurrender", casino, &Casino::CWSurrender);
  ActionTable::Add("Casino.CWBack", casino, &Casino::CWBack);
}

// The bank: the balance under its building, the counter, and, with gems, the two caps and their popup.
#include "core/localization.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "ui/bank_upgrade_popup.h"

using namespace theme;

namespace {

constexpr float kBalanceHeight = 220;
// Exactly three rows of button height with the two gaps between them.
constexpr float kTransfersHeight = 3 * kButtonHeight + 2 * kGap;
constexpr float kCapsHeight = 320;

// `floor` is how much of the screen's bottom is taken by the caps.
Placement TransfersOver(float floor) { return Bottom(kTransfersHeight, floor); }
// Fills what the transfers leave free. Given the same `floor`, the two areas stay one gap apart,
// so they must be moved together.
Placement CounterOver(float floor) { return Fill().Inset(0, 0, 0, floor + kTransfersHeight + kGap); }

// Starts in the layout without caps, with a floor of 0; AddLayouts provides the places for both
// cases.
void AddCounter(Node& screen, UIHandler& ui) {
  Node& counter = screen.AddChild("bankCounterRect", CounterOver(0));
  ui.bankCounterRect = counter;
  // Ends one gap above the balance card.
  Scenery(counter, "scenery/bank", Fill().Inset(0, 0, 0, kBalanceHeight + kGap));
  Node& card = Card(counter, "balanceCard", Bottom(kBalanceHeight));
  Words(card, "BANK_BALANCE", Top(44, 16), CaptionStyle().Centered());
  ui.bankBalance = Label(card, "bankBalance", Top(92, 54).Inset(kGap, 0), AmountStyle().Sized(80).Centered());
  // Spans 148 to 196 of the card's 220, right below the balance, which ends at 54 + 92 = 146.
  ui.bankInterest = Words(card, "BANK_INTEREST_RATE", Bottom(48, 24), BodyStyle().Centered(), "bankInterest");
}

void AddTransfers(Node& screen, UIHandler& ui) {
  Node& transfers = screen.AddChild("bankDepWithdrawRect", TransfersOver(0));
  ui.bankDepWithdrawRect = transfers;
  // Since the holder is kTransfersHeight high, each of the three rows comes out at kButtonHeight.
  const auto row = [](int index) { return Fill().Row(index, 3, kGap); };
  ui.bankInput = NumberInput(transfers, "bankInput", row(0));
  PrimaryButton(transfers, "BANK_DEPOSIT", Action("Master.Deposit"), row(1).Column(0, 2, kGap));
  WordButton(transfers, "BANK_WITHDRAW", Action("Master.Withdraw"), row(1).Column(1, 2, kGap), Tone::Cash);

  Words(transfers, "BANK_DD_HINT", row(2).Column(0, 2, kGap).Inset(8, 0), CaptionStyle());
  // The toggle takes the right half of the last row, beside its hint.
  Button& toggle = ButtonFace(transfers, "ToggleDD", row(2).Column(1, 2, kGap), Tone::Secondary,
                              Action("UIHandler.ToggleDD"));
  ui.DDToggle = ButtonLabel(toggle, "DDToggle", Tone::Secondary);
  // The label starts with the text for off, so that it is not empty before the first update.
  ui.DDToggle->SetText(LocalizationUtils::Get("BANK_DD_BUT_OFF"));
}

Text& AddCap(Node& caps, int column, const std::string& name, const Sprite& icon,
             const std::string& titleKey) {
  // The card takes the name with "Card" added, which leaves the plain name to the text that is
  // returned.
  Node& card = Card(caps, name + "Card", Fill().Column(column, 2, kGap));
  IconTile(card, "icon", icon, TopLeft(124, 124).Moved(kGap, -kGap));
  // Starts after the icon's 124 and a gap on both sides of it. The title ends at 4 + 48 = 52, just
  // where the value's 72 from the bottom begins.
  Node& texts = card.AddChild("texts", Top(124, kGap).Inset(124 + 2 * kGap, 0, 12, 0));
  Words(texts, titleKey, Top(48, 4), CaptionStyle().OneLine(), "title");
  return Label(texts, name, Bottom(72), TitleStyle().OneLine());
}

void AddCaps(Node& screen, UIHandler& ui) {
  Node& caps = screen.AddChild("bankCapsHolderObject", Bottom(kCapsHeight));
  ui.bankCapsHolderObject = caps;
  ui.bankTimeCapText = AddCap(caps, 0, "bankTimeCapText", "ui/clock", "BANK_INTEREST_TIME_LIMIT");
  ui.bankInterestCapText = AddCap(caps, 1, "bankInterestCapText", "ui/coin", "BANK_INTEREST_CAP");

  // A holder of its own, so the buttons can be shown or hidden apart from the cards. They cover 28
  // to 148 from the bottom and so begin 172 below the cards' top. The texts end at kGap + 124,
  // which fits while kGap is at most 48.
  Node& buttons = screen.AddChild("bankUpgradeButtonsHolderObject", Bottom(120, 28));
  ui.bankUpgradeButtonsHolderObject = buttons;
  int column = 0;
  // The order must match the cards above, time on the left and interest on the right, or a button
  // would stand under the other's cap.
  for (const char* action : {"UIHandler.OpenBankTimeUpgradeMenu", "UIHandler.OpenBankInterestUpgradeMenu"}) {
    WordButton(buttons, "BANK_RAISE_CAP", Action(action), Fill().Column(column++, 2, kGap).Inset(kGap, 0),
               Tone::Purchase);
  }
}

// These nodes have no content and serve only as places to copy. With caps the floor is their
// height and one gap; without them it is 0, as when the screen is built.
void AddLayouts(Node& templates, UIHandler& ui) {
  constexpr float kCapsRoom = kCapsHeight + kGap;
  ui.bankCounterPanelGemsRegPos = templates.AddChild("bankCounterPanelGemsRegPos", CounterOver(kCapsRoom));
  ui.bankCounterPanelNoGemsAltPos = templates.AddChild("bankCounterPanelNoGemsAltPos", CounterOver(0));
  ui.bankDepWithdrawButtsGemsRegPos =
      templates.AddChild("bankDepWithdrawButtsGemsRegPos", TransfersOver(kCapsRoom));
  ui.bankDepWithdrawButtsNoGemsAltPos =
      templates.AddChild("bankDepWithdrawButtsNoGemsAltPos", TransfersOver(0));
}

BankUpgradePopup& AddUpgradePopup(Node& panels) {
  const Popup frame =
      AddPopup(panels, "bankUpgradePopup", "BANK_INTEREST_CAP", 680, Action("BankUpgradePopup.Close"));
  auto& popup = frame.node.Add<BankUpgradePopup>();
  // The title doubles as the popup's upgradeNameText, so the interest cap's words given above are
  // only its first text and the popup can replace them.
  frame.title.node().SetName("upgradeNameText");
  popup.upgradeNameText = frame.title;
  Text& hint = Words(frame.body, "BANK_CAPS_HINT", Top(130), BodyStyle().Centered());

  Node& step = Card(frame.body, "step", Below(hint.node(), 180));
  // The columns stand 100 apart, and the arrow of 56 in the middle leaves 22 free on each side.
  // The equal side insets keep that space centred on the arrow.
  const auto side = [](int column) { return Fill().Inset(kGap, 0, kGap, 6).Column(column, 2, 100); };
  popup.leftNumberText =
      Label(step, "leftNumberText", side(0), TitleStyle().Colored(kMutedInk).Centered().OneLine());
  Icon(step, "arrow", "glyph/forward", Centered(56, 56), kMutedInk);
  popup.rightNumberText = Label(step, "rightNumberText", side(1), AmountStyle().Sized(56).Centered());

  // A light face, since the price shows the violet gem.
  popup.buyButton = ButtonFace(frame.body, "buyButton", Bottom(kButtonHeight).Width(480), Tone::Secondary);
  popup.buyButton->node().Require<Image>().SetColor(kPaleViolet);
  popup.buyButtonText = ButtonLabel(*popup.buyButton, "buyButtonText", Tone::Secondary);
  popup.buyButtonText->SetFontSize(52);
  return popup;
}

}  // namespace

// The three parts of the screen and the layouts store their nodes in the UIHandler, which works
// with them from then on.
void BuildBankScreen(Stage& stage) {
  UIHandler& ui = stage.ui;
  Node& screen = stage.AddScreen("Bank", Tab::Bank).node();
  AddCounter(screen, ui);
  AddTransfers(screen, ui);
  AddCaps(screen, ui);
  AddLayouts(stage.templates, ui);
  ui.bankUpgradePopup = AddUpgradePopup(stage.panels);

  ActionTable::Add("Master.Deposit", stage.master, &Master::Deposit);
  ActionTable::Add("Master.Withdraw", stage.master, &Master::Withdraw);
  ActionTable::Add("UIHandler.ToggleDD", ui, &UIHandler::ToggleDD);
  ActionTable::Add("UIHandler.OpenBankTimeUpgradeMenu", ui, &UIHandler::OpenBankTimeUpgradeMenu);
  ActionTable::Add("UIHandler.OpenBankInterestUpgradeMenu", ui, &UIHandler::OpenBankInterestUpgradeMenu);
  // Dereferences the popup, so this must come after bankUpgradePopup is set.
  ActionTable::Add("BankUpgradePopup.Close", *ui.bankUpgradePopup, &BankUpgradePopup::Close);
}

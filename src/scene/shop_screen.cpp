// The shop, its purchaser, and the actions of everything that can be bought.
#include "monetization/iap_entry.h"
#include "monetization/pelk_purchaser.h"
#include "monetization/purchaser.h"
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/tables/products.h"
#include "scene/theme.h"

namespace {

using namespace theme;

// The tile and price widths also set the insets of the texts in BuildRowTemplate, so the three
// columns of a row stay apart when one is resized.
constexpr float kTileSize = 220;
constexpr float kPriceWidth = 240;
constexpr float kRibbonHeight = 48;

// Each visit to the shop begins at its head, where the tabs are.
class StartsAtTop : public Component {
  void OnShow() override { node().SetAnchoredPosition({0, 0}); }
};

// Returns the text and not the ribbon; callers reach the panel, which is what gets shown or
// hidden, as the text's parent. The text's node is named after the ribbon: "upperBanner" holds
// "upperBannerText".
Text& Ribbon(Node& row, const std::string& name, const Placement& placement, Color ground, Color ink) {
  Node& ribbon = Panel(row, name, placement, ground).node();
  return Label(ribbon, name + "Text", Fill().Inset(8, 0), ButtonStyle().Sized(30).Colored(ink).OneLine());
}

// Later children lie over earlier ones, so the ribbons come last. The template starts in its plain
// form, with the gems icon hidden.
void BuildPicture(IAPEntry& entry) {
  Node& room = entry.node().AddChild("picture", Left(kTileSize, kGap).Height(kTileSize).Moved(0, 3));
  entry.iapIcon = IconTile(room, "iapIcon", {}, Fill(), kPaleViolet);
  // The background is the tile that IconTile puts around the icon, hence the parent.
  entry.mainIAPIconBG = entry.iapIcon->node().parent();
  // The tile above is hidden for gems; this one lies under it.
  Panel(room, "gemsTile", Fill(), kPaleViolet).node().SetSiblingIndex(0);
  entry.gemsIcon = Icon(room, "gemsIcon", {}, Fill(18));
  entry.gemsIcon->node().Hide();

  // The margin of -22 pushes the 48 high ribbon 22 past the top edge of the picture; the deal
  // banner does the same at the bottom.
  entry.upperBannerText =
      Ribbon(room, "upperBanner", Top(kRibbonHeight, -22).Inset(14, 0), kDeepRose, kWhite);
  entry.upperBanner = entry.upperBannerText->node().parent();
  entry.bannerText = Ribbon(room, "dealBanner", Bottom(kRibbonHeight, -22).Inset(14, 0), kEnergy, kInk);
  entry.dealBanner = entry.bannerText->node().parent();
}

void BuildPrice(IAPEntry& entry, const Sprite& noAdsIcon) {
  Button& face = ButtonFace(entry.node(), "price", Right(kPriceWidth, kGap).Height(kButtonHeight).Moved(0, 3),
                            Tone::Purchase);
  entry.priceText = ButtonLabel(face, "priceText", Tone::Purchase);
  // Changes only the wrapping: the style is taken back from the label, so the look that
  // ButtonLabel chose for the tone is kept.
  entry.priceText->SetStyle(entry.priceText->style().OneLine());
  entry.iapButton = face;

  // A child of the entry and not of the button, so it can be hidden alone. The icon covers 16 to
  // 64 from the left and the words start at 48 + 28 = 76, which leaves 12 between them.
  Node& noAds = entry.node().AddChild("noAdsBanner", Below(face.node(), kRibbonHeight, 10));
  Icon(noAds, "icon", noAdsIcon, Left(kRibbonHeight, 16));
  Words(noAds, "IAP_ENTRY_NO_ADS", Fill().Inset(kRibbonHeight + 28, 0, 0, 0),
        HeadingStyle().Sized(30).Colored(kDeepViolet).OneLine(), "label");
  entry.noAdsBanner = noAds;
}

IAPEntry& BuildRowTemplate(Stage& stage) {
  Node& row = Card(stage.templates, "iapEntry", Top(300));
  auto& entry = row.Add<IAPEntry>();
  entry.rectTransform = row;
  BuildPicture(entry);
  BuildPrice(entry, stage.master.noAdsIcon);

  // The left inset is the tile with a kGap on either side; the right one is the price button, its
  // kGap and 16 more.
  Node& texts = row.AddChild("texts", Fill().Inset(kTileSize + 2 * kGap, 30, kPriceWidth + kGap + 16, 24));
  entry.nameText = Label(texts, "nameText", Top(60), HeadingStyle().OneLine());
  entry.descriptionText =
      Label(texts, "descriptionText", FillBelow(entry.nameText->node(), 6), CaptionStyle().AtTop());
  // Fills the same room as the name and the description and would cover them, so it starts hidden.
  entry.gemsText = Label(texts, "gemsAmountText", Fill(), TitleStyle().Colored(kDeepViolet).OneLine());
  entry.gemsText->node().Hide();
  return entry;
}

void BuildHead(UIHandler& ui, Node& list) {
  const Placement head = Top(150);
  const std::vector<Node*> highlights =
      Tabs(list, "iapStoreButtonsHolderObject", head,
           {{"IAP_SUBMENU_PACKS", Action("UIHandler.SwitchIAPShopCategory", "false"), "ui/gift"},
            {"IAP_SUBMENU_GEMS", Action("UIHandler.SwitchIAPShopCategory", "true"), "ui/gem"}});
  // Tabs returns the highlights in the order of its list: 0 is packs, whose action passes "false",
  // and 1 is gems, which passes "true". Reorder the list and these indices together.
  ui.iapShopPacksButtonHighlight = highlights.at(0);
  ui.iapShopGemsButtonHighlight = highlights.at(1);
  highlights.at(0)->parent()->SetName("packsTab");
  highlights.at(1)->parent()->SetName("gemsTab");
  // Two steps up from a highlight: its parent is the tab, and the parent of that is the strip
  // holding both tabs.
  ui.iapStoreButtonsHolderObject = highlights.at(0)->parent()->parent();

  // The title shares the placement `head` with the tabs, so the two overlap if both are shown.
  // UIHandler is handed both nodes.
  Node& title =
      Words(list, "IAP_SHOP_TITLE", head, TitleStyle().Sized(72).Centered(), "iapStoreTitleTextObject")
          .node();
  ui.iapStoreTitleTextObject = title;
  Words(list, "IAP_SHOP_NOTE", Below(title, 50, 8), CaptionStyle().Centered().OneLine());
}

// Master and Purchaser point at each other, so each can call the other once the scene runs.
void AddPurchaser(Stage& stage) {
  auto& purchaser = stage.AddController<Purchaser>("Purchaser");
  purchaser.master = stage.master;
  stage.master.purchaser = purchaser;
  stage.AddController<PelkPurchaser>("PelkPurchaser").master = stage.master;

  ActionTable::Add("Purchaser.BuyProductID", purchaser, &Purchaser::BuyProductID);
  ActionTable::Add("Purchaser.BuyCashTier", purchaser, &Purchaser::BuyCashTier);
  ActionTable::Add("Purchaser.BuyMultTier", purchaser, &Purchaser::BuyMultTier);
  ActionTable::Add("Purchaser.BuyGems", purchaser, &Purchaser::BuyGems);
  ActionTable::Add("Purchaser.BuyBusinessOffer", purchaser, &Purchaser::BuyBusinessOffer);
  ActionTable::Add("Purchaser.BuyCashEveryDayOffer", purchaser, &Purchaser::BuyCashEveryDayOffer);
  ActionTable::Add("Purchaser.BuyPiggyBankOffer", purchaser, &Purchaser::BuyPiggyBankOffer);
  ActionTable::Add("Purchaser.BuyHappyPillOffer", purchaser, &Purchaser::BuyHappyPillOffer);
  ActionTable::Add("Purchaser.BuyStarterPackOffer", purchaser, &Purchaser::BuyStarterPackOffer);
  ActionTable::Add("Purchaser.BuyNoAdsGatesCashPack", purchaser, &Purchaser::BuyNoAdsGatesCashPack);
  ActionTable::Add("Purchaser.BuyThirtyDollarPack", purchaser, &Purchaser::BuyThirtyDollarPack);
  ActionTable::Add("Purchaser.BuyHundredDollarPack", purchaser, &Purchaser::BuyHundredDollarPack);
  ActionTable::Add("Purchaser.RestorePurchases", purchaser, &Purchaser::RestorePurchases);
}

}  // namespace

void BuildShopScreen(Stage& stage) {
  Master& master = stage.master;
  UIHandler& ui = stage.ui;
  master.IAPs = ReadProducts(stage.content);
  // Must be set before BuildRowTemplate, which reads it from Master for the no-ads banner.
  master.noAdsIcon = "shop/no_ads";
  AddPurchaser(stage);

  ui.iapStoreMenu = stage.AddScreen("CashShop", Tab::None);
  // The negative bottom inset undoes the kGap that AddScreen leaves there, so the list reaches the
  // tab bar.
  ui.iapContent = List(ui.iapStoreMenu->node(), "iapContent", Fill().Inset(0, 0, 0, -kGap));
  ui.iapContent->Add<StartsAtTop>();
  BuildHead(ui, *ui.iapContent);
  ui.iapEntryPrefab = BuildRowTemplate(stage);

  // The tabs built in BuildHead already hold this name, so the two strings must match letter for
  // letter.
  ActionTable::Add("UIHandler.SwitchIAPShopCategory", ui, &UIHandler::SwitchIAPShopCategory);
  ActionTable::Add("Master.ViewPiggyBank", master, &Master::ViewPiggyBank);
  ActionTable::Add("Master.ViewPiggyBankFree", master, &Master::ViewPiggyBankFree);
  ActionTable::Add("Master.ViewHappyPill", master, &Master::ViewHappyPill);
  ActionTable::Add("Master.HappyPillIAPButton", master, &Master::HappyPillIAPButton);
}

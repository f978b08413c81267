// The publisher kit's settings for ads, and the actions of the rewarded ads.
#include <charconv>

#include "monetization/pelk_settings.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace {

// Takes exactly "#" and six hex digits. The length is tested first, so `front` is never called on
// an empty text. Parsing must also reach the end: "#17A39G" stops at the G and is refused.
Color ReadColor(const Row& row, const char* field) {
  const std::string text = row.String(field);
  // Points into `text`, which must therefore stay unchanged until the parse is done.
  const char* end = text.data() + text.size();
  std::uint32_t rgb = 0;
  row.Require(
      text.size() == 7 && text.front() == '#' && std::from_chars(text.data() + 1, end, rgb, 16).ptr == end,
      "\"" + std::string(field) + "\" must be a colour such as \"#17A398\"");
  return Color::Hex(rgb);
}

void ReadAdSettings(const Row& table) {
  PelkSettings::AdsEnabled = table.Flag("adsEnabled");
  // Filled by position with three strings, so a swap would compile unnoticed. The order is
  // rewarded, interstitial, banner.
  PelkSettings::AdUnits = PelkSettings::AdUnitIds{
      table.String("rewardedAdUnitId"), table.String("interstitialAdUnitId"), table.String("bannerAdUnitId")};
  PelkSettings::BannerBackground = ReadColor(table, "bannerBackground");

  const Row defaults = table.Child("remoteConfig");
  // By position again: three floats, then the level as an integer.
  PelkSettings::InterstitialPacing = Interstitial::Pacing{
      defaults.Float("MinimumInterstitialInterval"), defaults.Float("RVInterstitialTimer"),
      defaults.Float("InterstitialStartTimer"), defaults.Integer("InterstitialStartLevel")};
  PelkSettings::BannersDisabled = defaults.Flag("BannersDisabled");
}

}  // namespace

// The settings are static and need nothing from the stage. The actions are found by their text, so
// a name changed here must also change wherever a button asks for it.
void BuildAds(Stage& stage) {
  ReadAdSettings(stage.content.Load("ads.json"));

  Master& master = stage.master;
  ActionTable::Add("UIHandler.ClickAdsButton", stage.ui, &UIHandler::ClickAdsButton);
  ActionTable::Add("UIHandler.ClickAdsButtonReplenish", stage.ui, &UIHandler::ClickAdsButtonReplenish);
  ActionTable::Add("Master.ShowCashBoostRV", master, &Master::ShowCashBoostRV);
  ActionTable::Add("Master.ShowFurnitureProgressGateRV", master, &Master::ShowFurnitureProgressGateRV);
  ActionTable::Add("Master.ShowJobProgressGateRV", master, &Master::ShowJobProgressGateRV);
  ActionTable::Add("Master.ShowReplenishRV", master, &Master::ShowReplenishRV);
  ActionTable::Add("Master.ShowDoubleOfflineRV", master, &Master::ShowDoubleOfflineRV);
  ActionTable::Add("Master.ShowNegateDeathRV", master, &Master::ShowNegateDeathRV);
  ActionTable::Add("Master.ShowResetBonusRV", master, &Master::ShowResetBonusRV);
}

// The level locks on the buttons of the town's five places.
#include <array>

#include "core/localization.h"
#include "core/master.h"
#include "ui/ui_handler.h"

namespace {

// Holds references into the UIHandler, so it is built afresh for each use and must not outlive the
// handler.
struct Feature {
  const char* name;
  double level;
  Button& button;
  Image& fill;
  Image& icon;
  const Sprite& sprite;
  Node& gate;
};

// The names are the keys that PressLockButton compares with, so they must match what the lock
// buttons pass in.
std::array<Feature, 5> FeaturesOf(const UIHandler& ui) {
  return {{
      {"business", Master::BusinessGateLevel, *ui.businessButton, *ui.businessButtonFill,
       *ui.businessButtonIcon, ui.businessIconSprite, *ui.businessGateButtonObject},
      {"casino", Master::CasinoGateLevel, *ui.casinoButton, *ui.casinoButtonFill, *ui.casinoButtonIcon,
       ui.casinoIconSprite, *ui.casinoGateButtonObject},
      {"stocks", Master::StocksGateLevel, *ui.stocksButton, *ui.stocksButtonFill, *ui.stocksButtonIcon,
       ui.stocksIconSprite, *ui.stocksGateButtonObject},
      {"school", Master::SchoolGateLevel, *ui.schoolButton, *ui.schoolButtonFill, *ui.schoolButtonIcon,
       ui.schoolIconSprite, *ui.schoolGateButtonObject},
      {"prestige", Master::PrestigeGateLevel, *ui.prestigeButton, *ui.prestigeButtonFill,
       *ui.prestigeButtonIcon, ui.prestigeIconSprite, *ui.prestigeGateButtonObject},
  }};
}

}  // namespace

void UIHandler::UpdateButtonGates() {
  if (!master) return;
  const double earned = Master::GetAdjustedLifetimeCash();
  for (const Feature& feature : FeaturesOf(*this)) {
    // The share of the needed money earned so far: 250 of 1000 gives 0.25, which locks the button
    // and fills it by a quarter. Exactly 1 unlocks. With FeatureLockUpdate off, progress is 1 and
    // all five places are open.
    const double progress = Master::FeatureLockUpdate ? earned / Master::GetMoneyForLevel(feature.level) : 1;
    const bool locked = progress < 1;
    feature.button.SetInteractable(!locked);
    // An open button has no fill at all, not a full one.
    feature.fill.SetFill(locked ? static_cast<float>(progress) : 0);
    feature.icon.SetSprite(locked ? lockIconSprite : feature.sprite);
    feature.gate.SetActive(locked);
  }
}

// Tells the player at which level the named place opens; a name not in the table shows nothing.
void UIHandler::PressLockButton(const std::string& buttonName) {
  for (const Feature& feature : FeaturesOf(*this)) {
    if (buttonName != feature.name) continue;
    Message(LocalizationUtils::GetWithGrouped("MESSAGE_UNLOCKS_AT_LEVEL", feature.level), 1);
  }
}

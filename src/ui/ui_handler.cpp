/*
 * Drives the life cycle of the screens and the shell's few buttons. OnCreate registers the
 * instance, and OnStart fills the particle pools and opens the first menu. Initialize then builds
 * the rows and labels of a loaded life from master, and UnloadInitialize destroys rows again.
 * ResetInitialize serves a new life by rewriting what is there, so it relies on an earlier
 * Initialize.
 */
#include "ui/ui_handler.h"

#include "core/master.h"
#include "minigames/cooking/cooking_game_manager.h"
#include "services/pelk_gdpr.h"
#include "ui/list_entries.h"
#include "ui/list_rows.h"

namespace {

void SetAllActive(std::initializer_list<Handle<Node>> nodes, bool active) {
  for (const Handle<Node>& node : nodes) {
    if (node) node->SetActive(active);
  }
}

// Tells whether the panel is shown now.
bool TogglePanel(Node& panel, const Handle<Node>& highlight) {
  // The panel's own state decides, and the highlight is set to match it, so the two agree after a
  // press even if they did not before.
  const bool shown = !panel.IsActive();
  SetAllActive({panel, highlight}, shown);
  return shown;
}

// The texts that a new life and a loaded one both need, in the order in which both write them.
void UpdateBelongings(UIHandler& ui) {
  ui.UpdateCashText();
  ui.UpdateGemsText();
  ui.UpdateAllStats();
  ui.UpdateSkills();
  ui.UpdateBank();
  // "TBD", the fourth name in UIHandler::types, is not refreshed here.
  for (const char* type : {"Food", "Book", "Luxury"}) ui.UpdateInventory(type);
  ui.UpdateHouseRect();
  ui.UpdateExpandCost();
}

}  // namespace

void UIHandler::OnCreate() { BecomeInstance(instance); }

void UIHandler::OnStart() {
  // Without a cooking game manager there is nothing to subscribe to, and the house is redrawn only
  // by direct calls.
  if (CookingGameManager::instance) {
    CookingGameManager::instance->liveops.OnEventStateChanged.Subscribe(*this, [this] { UpdateHouseRect(); });
  }
  FillParticlePools();
  OpenMenu(*defaultMenu);
}

void UIHandler::Initialize() {
  PopulateJobs();
  PopulateCriminalJobs();
  PopulateDegreeJobs();
  PopulateStore();
  PopulateSchool();
  UpdateBelongings(*this);
  RefreshEmployees(master->business.employees);
  UpdateProfile();
  UpdatePrestigeMenuText();
  UpdatePiggyBankHouseText();
  UpdateHappyPillHouseText();
  RefreshFurniture();
  UpdateToggleVibeButton();
  UpdateButtonGates();
  UpdateInterestRateText();
  UpdateBankCapTexts();
}

void UIHandler::UnloadInitialize() {
  DestroyRows(jobEntries);
  for (auto& [major, rows] : degreeJobEntries) DestroyRows(rows);
  // Destroying the inner rows leaves each major's key in the outer map, so the map is cleared too.
  // The inventory below needs the same for its types.
  degreeJobEntries.clear();
  DestroyRows(criminalJobDictionary);
  DestroyRows(storeEntries);
  DestroyRows(majorEntries);
  DestroyRows(furnitureEntries);
  for (auto& [type, rows] : inventoryEntries) DestroyRows(rows);
  inventoryEntries.clear();
}

void UIHandler::ResetInitialize() {
  UpdateAllJobs();
  for (int i = 0; i < std::ssize(master->items); ++i) UpdateSpecificStoreListing(i);
  for (int i = 0; i < std::ssize(master->majors); ++i) UpdateSpecificMajor(i);
  RefreshFurniture();
  UpdateBelongings(*this);
  UpdateProfile();
  ResetCurrentJob();
  UpdatePrestigeMenuText();
  UpdateInterestRateText();
  UpdateBankCapTexts();
}

void UIHandler::SwitchGemsUI(bool useGems) {
  SetAllActive({bankUpgradeButtonsHolderObject, bankCapsHolderObject, gemsCurrencyHolderObject,
                iapStoreButtonsHolderObject},
               useGems);
  // The exact opposite of the group above: with gems off these two appear while the four holders
  // vanish.
  SetAllActive({altCashShopButtonNoGemsObject, iapStoreTitleTextObject}, !useGems);
  SwitchOrientation(mainCurrencyRect, useGems ? mainCurrencyGemsRegPos : mainCurrencyNoGemsAltPos);
  SwitchOrientation(bankDepWithdrawRect,
                    useGems ? bankDepWithdrawButtsGemsRegPos : bankDepWithdrawButtsNoGemsAltPos);
  SwitchOrientation(bankCounterRect, useGems ? bankCounterPanelGemsRegPos : bankCounterPanelNoGemsAltPos);
  SwitchOrientation(mainCurrencyTextRect,
                    useGems ? mainCurrencyTextGemsRegPos : mainCurrencyTextNoGemsAltPos);
}

void UIHandler::SwitchTopButtonsView(bool missionsOn) {
  missionButtonObject->SetActive(missionsOn);
  missionMainButton->SetInteractable(missionsOn);
}

void UIHandler::SwitchOrientation(const Handle<Node>& toSwitch, const Handle<Node>& newOrientation) {
  // With either handle unset the node stays where it is.
  if (toSwitch && newOrientation) toSwitch->PlaceLike(*newOrientation);
}

void UIHandler::OptionsButton() {
  const bool shown = TogglePanel(*optionsPanel, optionsHighlight);
  // Decided afresh at each opening and skipped on closing. The panel can be opened before master
  // is set, hence the test.
  if (shown && master) master->privacyButton->SetActive(PelkGDPR::MayApply());
}

void UIHandler::MissionButton() { TogglePanel(*missionPanel, missionHighlight); }

void UIHandler::CashShopButton() { Message("MESSAGE_COMING_SOON", 1); }

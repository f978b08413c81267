// The screen controller: it owns every screen, list and label, and rewrites one when the owner of its value
// says so. Nothing here polls. Each section names the file that defines its operations.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "ui/dialog.h"

// The declarations below need these types only by handle, pointer or reference, so their headers
// stay out of this one. A source file that uses a row or a menu includes its header itself.
class BankUpgradePopup;
class ChooseBox;
class EmployeeEntry;
class FurnitureEntry;
class IAPEntry;
class ItemEntry;
class JobEntry;
class MajorEntry;
class Master;
class Menu;

namespace Orvia {
struct Employee;
struct Furniture;
struct IAPData;
struct Job;
}  // namespace Orvia

// The operations fall into two kinds: those that build or refresh a whole list, and those that
// rewrite one entry picked by index or name. Initialize uses mostly the first kind, and
// ResetInitialize uses the second for store items and majors, whose rows it expects to find.
class UIHandler : public Component {
 public:
  // Rows reached by position.
  template <class Entry>
  using Rows = std::vector<Handle<Entry>>;
  // Rows reached by name. A std::map holds one row for each name and walks them in key order, not
  // in the order they were added.
  template <class Entry>
  using RowsByName = std::map<std::string, Handle<Entry>>;

  // Set through BecomeInstance in OnCreate, so code that can run earlier must test it first.
  inline static Handle<UIHandler> instance;

  // --- The shell: ui/ui_handler.cpp ---
  void Initialize();
  // Touches rows only: labels keep their last text until something writes them again.
  void UnloadInitialize();
  // Calls none of the Populate operations, so it cannot stand in for Initialize after
  // UnloadInitialize.
  void ResetInitialize();
  // With gems off, the alternative cash shop button and the shop title replace the gem holders,
  // and four rects take their alternative places.
  void SwitchGemsUI(bool useGems);
  // Shows or hides the mission button's node and sets whether the button takes presses. These are
  // two separate handles, and both must be set.
  void SwitchTopButtonsView(bool missionsOn);
  // Static, since it works on its arguments alone.
  static void SwitchOrientation(const Handle<Node>& toSwitch, const Handle<Node>& newOrientation);
  // Toggles, as MissionButton does. No flag is kept: whether a panel is open is read from the
  // panel's node.
  void OptionsButton();
  void MissionButton();
  void CashShopButton();
  // The game has no music to switch.
  void ToggleMusic() {}

  // Must be set before Initialize or ResetInitialize runs, as both read through it without a test.
  Handle<Master> master;
  Handle<Node> safeAreaMain;
  // The two panels and missionButtonObject are used without a test and must be set in the scene. A
  // highlight may be left out.
  Handle<Node> optionsPanel, optionsHighlight, missionPanel, missionHighlight, missionButtonObject;
  Handle<Button> missionMainButton, refillButton, adsButton;
  // SwitchGemsUI skips any of these holders that is unset, as it does with the bank holders below.
  Handle<Node> gemsCurrencyHolderObject, altCashShopButtonNoGemsObject;
  Handle<Node> iapStoreButtonsHolderObject, iapStoreTitleTextObject;
  Handle<Node> bankCapsHolderObject, bankUpgradeButtonsHolderObject;
  // In this line and the next three, the first handle is the node that moves. The other two only
  // lend it their placement, one for gems on and one for gems off.
  Handle<Node> mainCurrencyRect, mainCurrencyGemsRegPos, mainCurrencyNoGemsAltPos;
  Handle<Node> mainCurrencyTextRect, mainCurrencyTextGemsRegPos, mainCurrencyTextNoGemsAltPos;
  Handle<Node> bankDepWithdrawRect, bankDepWithdrawButtsGemsRegPos, bankDepWithdrawButtsNoGemsAltPos;
  Handle<Node> bankCounterRect, bankCounterPanelGemsRegPos, bankCounterPanelNoGemsAltPos;

  // --- The menu stack: ui/menu_stack.cpp ---
  void OpenMenu(Menu& menu);
  void CloseMenu(Menu& menu);
  bool OpenMenusContainsMenu(const Menu& menu) const;
  bool OpenMenusContainsMenu(const std::string& menuName) const;
  // `openMenu` is a non-const reference, so a caller must pass a string variable of its own even
  // when it wants only the yes or no.
  bool OpenMenusContainsMenu(const std::vector<std::string>& menusToTest, std::string& openMenu) const;

  static constexpr int kBookshelfMenuIndex = 16;
  std::vector<Handle<Menu>> menuObjects;
  std::vector<Handle<Menu>> openMenus;
  // OnStart opens defaultMenu without a test, so the scene must set it.
  Handle<Menu> defaultMenu, schoolPanel, prestigeMenu, iapStoreMenu, compBD;
  Handle<Menu> furnitureUpgradesMenu, luxuryHouseMenu;
  // Listeners get the menu itself and not a copy, so a change they make to it is real.
  Signal<Menu&> OnOpenMenu;
  bool cashShopOpen = false;
  bool statsPanelOpen = false;

  // --- Dialog, toast, warning box, blocker and haptics switch: ui/overlays.cpp ---
  // One to three buttons, from left to right.
  void Choice(const std::string& title, const std::string& msg, const std::vector<DialogButton>& buttons,
              const DialogOptions& options = {});
  void ChoiceNoButtons(const std::string& title, const std::string& msg, const DialogOptions& options = {});
  void ChoiceWithInput(const std::string& title, const std::string& msg, const DialogButton& center,
                       const DialogOptions& options = {});
  // A dialog button that runs `action` and then closes the dialog, and one that only closes it.
  DialogButton ClosingButton(std::string text, std::function<void()> action) const;
  DialogButton CloseButton(std::string text = "POPUP_CLOSE_BUTTON") const;
  // The video icon, a space and the key's text.
  static std::string VideoLabel(const std::string& key);
  void FocusChoiceInput();
  void Message(const std::string& msg, int lines);
  void FadeMessage();
  void Prompt(const std::string& title, const std::string& message, const std::string& buttonText);
  void PromptBoxWithAction(const std::string& title, const std::string& message,
                           const std::string& buttonText, std::function<void()> buttonAction);
  void CloseWarning();
  void BlockInput();
  void UnblockInput();
  void Cheater();
  void PressToggleVibeButton();
  void UpdateToggleVibeButton();

  Handle<ChooseBox> chooseBox;
  Handle<Node> messageBox, blocker, warningBox, cheaterPanel;
  Handle<OpacityGroup> messageCG;
  Handle<Text> msgText, waringTitle, warningText, warningButtonText, vibeToggleText;
  Handle<Button> warningButton;

  // --- The top bar: ui/top_bar.cpp ---
  void UpdateCashText();
  void UpdateGemsText();
  void UpdateHP();
  void UpdateEnergy();
  void UpdateHunger();
  void UpdateAllStats();
  void StartHealthBarSweep(float time);

  Handle<Text> cashText, gemsText, hpText, energyText, hungerText;
  Handle<Image> hpFill, energyFill, hungerFill;

  // --- The profile: ui/profile_screen.cpp ---
  void UpdateProfile();
  void UpdateSkills();
  void UpdateProfileExpBar();
  void UpdatePlayTimeText();
  void UpdateFacebookLoginButtonText();
  void UpdateDDNAUserIDText();
  void SwitchProfileMenuLayout(bool onboardingUpdate);
  void ToggleProfileMenuUpdateObjects(bool on);
  // The multiplier has no label of its own: UpdateProfile writes it.
  void UpdateMultiplierText() {}
  void UpdateCurrentMultText() {}

  Handle<Text> profileNameText, profileKarmaText, profileMultText, profileLevelText;
  Handle<Text> vitalityText, staminaText, resilienceText, intelligenceText, charismaText;
  Handle<Text> profileExpBarLeftText, profileExpBarRightText, lifetimeCashText, playTimeText;
  Handle<Text> facebookLoginButtonText, ddnaUserIDText;
  Handle<Image> profileExpBarFill, profileJobIcon;
  Handle<Node> profileSkillsHolder, profileMenuSkillsUpdatePos, profileMenuSkillsNoUpdatePos;
  std::vector<Handle<Node>> profileAndJobIcon;

  // --- Level locks on features: ui/feature_gates.cpp ---
  void UpdateButtonGates();
  void PressLockButton(const std::string& buttonName);

  // Five features run in parallel through this section: business, casino, stocks, school and
  // prestige each have a button, a fill, an icon, an icon sprite and a gate object. A sixth would
  // need one of each.
  Handle<Button> businessButton, casinoButton, stocksButton, schoolButton, prestigeButton;
  Handle<Image> businessButtonFill, casinoButtonFill, stocksButtonFill, schoolButtonFill, prestigeButtonFill;
  Handle<Image> businessButtonIcon, casinoButtonIcon, stocksButtonIcon, schoolButtonIcon, prestigeButtonIcon;
  Sprite businessIconSprite, casinoIconSprite, stocksIconSprite, schoolIconSprite, prestigeIconSprite;
  Handle<Node> businessGateButtonObject, casinoGateButtonObject, stocksGateButtonObject;
  Handle<Node> schoolGateButtonObject, prestigeGateButtonObject;
  // One sprite for the whole section, where the icon sprites above are one for each feature.
  Sprite lockIconSprite;

  // --- The prestige screen: ui/prestige_screen.cpp ---
  void UpdatePrestigeMenuText();
  void TogglePrestigeButton(bool on);
  void ResetLife();

  Handle<Text> prestigeMenuTopInfoText, prestigeMenuBottomInfoText, prestigeMenuResetButtonText;
  Handle<Button> prestigeMenuButton;
  Handle<Image> prestigeMenuButtonImage;

  // --- The bars of timed actions: ui/timed_actions.cpp ---
  void Work();
  void ProgressWork();
  void AttendClass();
  void ProgressClass();
  void StartProgress(const std::string& action);
  void ProgressHouse();

  std::string currentAction;
  Handle<Image> workProgress, classProgress, houseProgress;
  Handle<Node> houseProgressObject;

  // --- Jobs: ui/job_screens.cpp ---
  void PopulateJobs();
  void PopulateCriminalJobs();
  void PopulateDegreeJobs();
  void PopulateDegreeDropdown();
  void ChangeDegreeJobType();
  // Ordinary jobs go by index, degree and criminal jobs by name, which matches the vector and the
  // maps that hold their rows. GetJob and its two siblings follow the same split.
  void UpdateSpecificJob(int index);
  void UpdateSpecificDegreeJob(const std::string& jobName);
  void UpdateSpecificCriminalJob(const std::string& jobName);
  void UpdateAllJobs();
  void GetJob(int index);
  void GetDegreeJob(const std::string& jobName);
  void GetCriminalJob(const std::string& jobName);
  // ResetInitialize calls this after UpdateAllJobs and UpdateProfile, by which time the other job
  // rows and the profile have been rewritten.
  void ResetCurrentJob();
  void JobAlert();
  void ResetEntryJobsScroll();
  // The result is a bare pointer, so do not keep it across UnloadInitialize, which destroys the
  // rows; look it up again instead. The same goes for GetStoreEntry and GetItemEntry.
  JobEntry* GetEntryForJob(const std::string& jobName) const;
  JobEntry* GetEntryForJob(int index) const;
  static std::string HourlyRateText(const std::string& value);
  static std::string HourlyRateText(int value);
  static std::string HourlyRateText(const std::string& from, const std::string& to);
  static std::string HourlyRateText(int from, int to);
  static std::string JobExpRequiredText(const Orvia::Job& job);

  std::array<Handle<Node>, 5> jobSearchContents;
  Handle<JobEntry> jobEntryPrefab, curJobDesc;
  Rows<JobEntry> jobEntries;
  // The first key is the major, the second the row's own name. Finding a job by name alone
  // therefore means searching each major in turn.
  std::map<std::string, RowsByName<JobEntry>> degreeJobEntries;
  // Flat, unlike the degree jobs: one map of names with no grouping above it.
  RowsByName<JobEntry> criminalJobDictionary;
  Handle<Dropdown> degreeJobDropDown;
  std::string lastDegreeDropDownValue;
  Handle<Node> nextJobAlert;
  Sprite circle;

  // --- School: ui/school_screen.cpp ---
  void PopulateSchool();
  // `index` is a position in master->majors. With 3 majors ResetInitialize passes 0, 1 and 2, and
  // with none it makes no call. UpdateSpecificStoreListing takes a position in master->items in
  // the same way.
  void UpdateSpecificMajor(int index);
  void OpenSchoolPanel(const std::string& majorName);

  Handle<Node> schoolContent;
  Handle<MajorEntry> majorEntryPrefab, curMajorDesc;
  Rows<MajorEntry> majorEntries;
  std::string schoolPanelMajor;

  // --- The item store, the fridge and the shelf: ui/item_screens.cpp ---
  void PopulateStore();
  // Takes one type at a time. A new life or a loaded one calls it for Food, Book and Luxury in
  // turn.
  void UpdateInventory(const std::string& type);
  void UpdateSpecificStoreListing(int index);
  void UpdateSpecificInventoryItem(const std::string& type, const std::string& itemName);
  void FoodMultButton();
  void StoreMultButton();
  ItemEntry* GetStoreEntry(const std::string& itemName) const;
  ItemEntry* GetItemEntry(const std::string& type, const std::string& itemName) const;

  // As long as storeContents, so a type added here needs a place there too. The length is written
  // out: raising it without adding a name would still compile and leave a null pointer at the end.
  static constexpr std::array<const char*, 4> types{"Food", "Book", "Luxury", "TBD"};
  std::array<Handle<Node>, 4> storeContents;
  Handle<ItemEntry> storeEntryPrefab;
  Rows<ItemEntry> storeEntries;
  Handle<Node> foodInvContent, bookInvContent;
  // The first key is the type, the second the item's name. Operator [] adds an empty map for a
  // type it does not know, so a mere lookup should use find.
  std::map<std::string, RowsByName<ItemEntry>> inventoryEntries;
  Handle<Text> foodMultText, storeMultText;

  // --- The house: ui/house_view.cpp ---
  void UpdateHouseRect();
  float GetHouseSize() const;
  float CalculateFurnitureSize(const std::string& ignoreFurn, bool checkPresent) const;
  // Runs on load and again for a new life, so it must cope with furniture rows that already exist.
  void RefreshFurniture();
  void ClearAllFurnitureInstances();
  void UpdateSpecificFurniture(int index);
  void UpdateExpandCost();
  void ScrollHouseToPosition(float xPos);
  void ScrollHouseRectToFurniture(const Orvia::Furniture* f, bool closeFurnitureMenu);
  void UpdatePiggyBankHouseText();
  void UpdateHappyPillHouseText();

  Handle<Node> houseRect, houseModule, furniturePrefab, furnitureContent, luxuryContent;
  Handle<FurnitureEntry> furnitureEntryPrefab;
  Rows<FurnitureEntry> furnitureEntries, luxuryEntries;
  Handle<Text> expandCostText, expandHouseCurrentSizeText, piggyBankAmountHouseText, happyPillsHouseText;
  Handle<Button> piggyBankHouseButton;

  // --- The bank: ui/bank_screen.cpp ---
  void UpdateBank();
  void UpdateBankNoClear();
  std::string GetBankInputAmount() const;
  void UpdateInterestRateText();
  void UpdateBankCapTexts();
  void ToggleDD();
  void OpenBankTimeUpgradeMenu();
  void OpenBankInterestUpgradeMenu();

  Handle<InputField> bankInput;
  Handle<Text> bankBalance, bankInterest, bankTimeCapText, bankInterestCapText, DDToggle;
  Handle<BankUpgradePopup> bankUpgradePopup;

  // --- The business: ui/business_screen.cpp ---
  void UpdateBusinessCostText();
  // Both lists stay the caller's. Initialize passes master->business.employees itself, so a row
  // must not rely on a reference into that vector after employees are added or removed.
  void RefreshApplicants(const std::vector<Orvia::Employee>& currentApplicants);
  void RefreshEmployees(const std::vector<Orvia::Employee>& currentEmployees);

  Handle<EmployeeEntry> employeeEntryPrefab;
  Handle<Node> hireEmpContent, manageEmpContent;
  Rows<EmployeeEntry> hireEmpEntries, manageEmpEntries;
  Handle<Text> businessOpenCostText;

  // --- The shop: monetization/shop_screen.cpp ---
  void RefreshIAPEntries(bool gems);
  void SwitchIAPShopCategory(bool gems);
  // Returns its list by value while IAPData is only declared here, so a source file that calls
  // this must include the full type.
  static std::vector<Orvia::IAPData> GetSortedAndTrimmedIAPList(const std::vector<Orvia::IAPData>& products,
                                                                bool gems);
  IAPEntry* GetIAPEntry(const std::string& productID) const;
  int GetIAPCount() const;
  void UpdateIAPPriceTexts();
  // The rows' amounts are written when the list is rebuilt, not as cash changes.
  void UpdateIAPCashTexts() {}

  Handle<IAPEntry> iapEntryPrefab;
  Handle<Node> iapContent, iapShopPacksButtonHighlight, iapShopGemsButtonHighlight;
  Rows<IAPEntry> iapEntries;
  RowsByName<IAPEntry> iapEntryDict, appleIAPEntryDict;
  Handle<Text> cashTier1PriceText, cashTier2PriceText, cashTier3PriceText, cashTier4PriceText;
  Handle<Text> multTier1PriceText, multTier2PriceText, multTier3PriceText, multTier4PriceText;

  // --- Dialogs that offer a rewarded ad: monetization/ad_offers.cpp ---
  void ClickAdsButton();
  void ClickAdsButtonReplenish();

  // --- The tutorial: ui/tutorial/tutorial_controller.cpp ---
  void CheckTutorial();

  // --- Particles: ui/particles.cpp ---
  void FillParticlePools();
  void PushCashParticle();
  void PushSchoolParticle();
  // ParticleKill calls this or PopSchoolParticle when its timer ends, choosing by the node's name,
  // and hides the node afterwards. A node with neither name is hidden without a pop.
  void PopCashParticle();
  void PopSchoolParticle();
  void PlayParticleSystem(ParticleEffect& particle);
  void Fireworks();

  Handle<Node> cashParticles, schoolParticles;
  // Each pool is split into two lists. OnStart calls FillParticlePools before it opens the default
  // menu, so the pools are set up before the first screen is.
  std::vector<Handle<Node>> activeCashParticles, inactiveCashParticles;
  std::vector<Handle<Node>> activeSchoolParticles, inactiveSchoolParticles;
  Handle<ParticleEffect> zzz, crumbs, sweat, pages, fireworks;

 private:
  // Private here, yet the engine can still call both: a virtual call is checked against the access
  // in Component, not in the override.
  void OnCreate() override;
  void OnStart() override;
};

// The whole state of the simulated life, and every rule that changes it. Each section names the file that
// defines its operations.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "core/records.h"
#include "platform/engine/engine.h"
#include "platform/sdk/event_params.h"

class Business;
class Purchaser;
class StockMarket;
class UIHandler;
struct PelkGameEvent;
struct ShowAdRequest;
struct StoreProduct;
namespace Orvia {
struct EventOutcome;
}
namespace SaveManager {
struct PlayerData;
}

class Master : public Component {
 public:
  enum class Gender { Man, Woman, Other };
  enum class EconomyEventSourceType { earned, consumed, purchase };

  inline static Handle<Master> instance;

  Handle<UIHandler> ui;
  Handle<Business> bus;
  Handle<StockMarket> stockMarket;
  Handle<Purchaser> purchaser;
  Handle<Node> privacyButton;
  Handle<Node> restorePurchasesButton;
  Sprite noAdsIcon;

  inline static const std::string InGameCurrencySymbol = "$";
  inline static const std::string VideoAdTMPSprite = "<sprite=0>";
  inline static const std::string GemsTMPSpriteWhite = "<sprite=1>";
  inline static const std::string GemsTMPSpriteBlack = "<sprite=2>";
  static constexpr bool CHINESE_SKU = false;

  // --- Features and the remote configuration: core/features.cpp ---
  // Its members are named as the remote variables.
  struct UpdateConfig {
    int ab_hardcurrency = 0;
    std::string ab_experiment_group = "a_052821";

    friend void Members(auto& visit, UpdateConfig& config) {
      visit("ab_hardcurrency", config.ab_hardcurrency);
      visit("ab_experiment_group", config.ab_experiment_group);
    }
  };

  inline static PerLaunch<bool> GemsUpdate{false};
  inline static PerLaunch<bool> MissionSystemUpdate{true};
  inline static PerLaunch<bool> FeatureLockUpdate{false};
  inline static PerLaunch<bool> RandomEventsUpdate{true};
  inline static PerLaunch<bool> PrestigeUpdate{true};
  inline static PerLaunch<bool> RefillButtonUpdate{true};
  inline static PerLaunch<bool> ProgressGates{true};
  inline static PerLaunch<bool> ComputerUpdate{true};
  inline static PerLaunch<bool> OnboardingUpdate{true};

  static constexpr double SchoolGateLevel = 3;
  static constexpr double StocksGateLevel = 5;
  static constexpr double CasinoGateLevel = 6;
  static constexpr double BusinessGateLevel = 10;
  static constexpr double PrestigeGateLevel = 12;
  static constexpr double HighestGateLevel = PrestigeGateLevel;

  // Only the cheat panel sets these.
  inline static PerLaunch<bool> EverythingFree{false};
  inline static PerLaunch<bool> NegateRequirements{false};
  inline static PerLaunch<bool> NoStatDrain{false};
  inline static PerLaunch<bool> UnlimitedWithdrawal{false};
  inline static PerLaunch<bool> InstantStats{false};

  void HandleRemoteConfig();

  // --- Start-up: core/startup.cpp ---
  inline static PerLaunch<bool> Initialized{false};
  bool dataCorrupt = false;

  // Once for each launch, before any scene starts.
  static void OnGameStart();
  void RestartWithBackup();

  // --- Clocks, pause and resume: core/clocks.cpp ---
  inline static PerLaunch<std::int64_t> TotalSeconds{0};
  std::int64_t sessionSeconds = 0;
  int secondsSinceLastStockMove = 0;
  // Seconds since `timesRefillWatched` was last reset.
  float refillTimer = 0;
  int timesRefillWatched = 0;
  std::optional<DateTime> pauseStamp;
  DateTime lastPauseStamp;
  DateTime lastUnpauseStamp;
  bool longUnpause = false;
  // The day, in universal time, on which the daily reward was last offered or found not to be due.
  DateTime dailyRewardCheckDay;
  bool dailyRewardAwaitsTutorial = false;

  void ThirtySecondClock();
  void AddSecond();
  static std::string GetPlayTimeString();

  // --- Saving, loading and time away: core/save/ ---
  inline static const std::string SaveFileName = "orvia2.pgsd";
  inline static PerLaunch<bool> Saving{false};
  inline static PerLaunch<bool> Loading{false};
  inline static PerLaunch<bool> FirstSession{false};
  DateTime loadStamp;
  // What the business and the bank paid for the last time away.
  double lastBusinessGone = 0;
  double lastBankGone = 0;
  Signal<> OnOfflineEarned;

  // Only carried through the save file.
  bool musicOn = true;
  bool thousandaire = false;
  bool fiveFigures = false;
  bool sixFigures = false;
  bool millionaire = false;
  bool billionaire = false;
  bool trillionaire = false;
  bool quadrillionaire = false;
  bool quintillionaire = false;
  bool decillionaire = false;
  bool associates = false;
  bool bachelors = false;
  bool masters = false;
  bool doctorate = false;

  static void ForceSave();
  void Save();
  SaveManager::PlayerData CollectPlayerData() const;
  void Load(bool fromBackup);
  void SaveButton();
  void SaveAndQuitButton();
  void SaveAndQuit();
  void ResetDataButton();
  void ResetData();
  // The debug button's save.
  void Test() { ForceSave(); }

  // --- Content: core/content_lists.cpp ---
  std::vector<Orvia::Job> jobs;
  std::vector<Orvia::Item> items;
  std::vector<Orvia::Major> majors;
  std::vector<Orvia::Furniture> furniture;
  std::vector<Orvia::IAPData> IAPs;
  // From a row's name to its index, in list order.
  OrderedMap<int> jobDictionary;
  OrderedMap<int> itemDictionary;
  OrderedMap<int> majorDictionary;
  OrderedMap<int> furnitureDictionary;
  OrderedMap<int> IAPNameDict;
  OrderedMap<int> appleIAPNameDict;
  std::vector<Orvia::Job*> degreeJobs;
  std::vector<Orvia::Job*> criminalJobs;
  OrderedMap<std::vector<Orvia::Job*>> degreeJobDictionary;

  void Initialize();
  void LateInitialize();
  // None for an unknown name.
  Orvia::Job* GetJob(const std::string& jobName);
  Orvia::Item* GetItem(const std::string& itemName);
  Orvia::Major* GetMajor(const std::string& majorName);
  Orvia::Furniture* GetFurniture(const std::string& furnitureName);
  Orvia::IAPData* GetIAP(const std::string& productID);
  const Orvia::Job* GetJob(const std::string& jobName) const;
  const Orvia::Item* GetItem(const std::string& itemName) const;
  const Orvia::Major* GetMajor(const std::string& majorName) const;
  const Orvia::Furniture* GetFurniture(const std::string& furnitureName) const;
  const Orvia::IAPData* GetIAP(const std::string& productID) const;
  // 0 for an unknown name.
  int GetJobIndex(const std::string& jobName) const;
  int GetItemIndex(const std::string& itemName) const;
  int GetMajorIndex(const std::string& majorName) const;
  int GetFurnitureIndex(const std::string& furnitureName) const;

  // --- Cash and gems: core/money.cpp ---
  static constexpr const char* GemsPrefsKey = "GEMS";
  double cash = 0;
  double gems = 0;
  double lifetimeCash = 0;
  double highestLifeTimeCash = 0;
  double piggyBank = 0;

  // Spending is a negative amount.
  void AddCash(double amt);
  void AddCashFromStockSale(double amt, double boughtAmt);
  // Tells whether the change was made.
  bool AddGems(double amount, bool fromLoad, bool fromPurchase, const std::string& context,
               const std::string& detail);
  double Multiply(double value) const { return value + multiplier * value; }

  // --- Levels: core/levels.cpp ---
  // Lifetime cash without what was bought in the store.
  static double GetAdjustedLifetimeCash();
  static double GetLevelForMoney(double money);
  static double GetMoneyForLevel(double level);
  static double GetCurrentLevel();
  static double GetNextLevel();
  // The level as events report it.
  static int PlayerLevel();
  // The level as ad requests carry it: a tenth of all experience.
  int AdLevel() const;
  void LevelUpFeedback(double endLevel);
  // Every level achievement up to `level`: one that a jump passed over, or that was reached while signed out,
  // is earned as well. What the game services hold already costs nothing.
  static void SubmitLevelAchievements(int level);

  // --- The profile: core/profile.cpp ---
  std::string characterName;
  Gender characterGender = Gender::Man;

  void ChangeName();
  void SetNameWithChooseBoxText();
  void SetName(const std::string& name);
  // Throws for a number that is no Gender.
  void SetGender(int gender);
  void SetCharacterGender(Gender gender);
  void SelectDefaultAvatar();

  // --- Stats and skills: simulation/stats.cpp ---
  Orvia::Stat hp;
  Orvia::Stat energy;
  // Fullness: eating raises it.
  Orvia::Stat hunger;
  double vitality = 0;
  double stamina = 0;
  double resilience = 0;
  double intelligence = 0;
  double charisma = 0;
  bool hasHPGem = false;
  bool hasStamGem = false;
  bool hasResGem = false;
  bool hasIntGem = false;
  bool hasChaGem = false;

  void AddVitality(double amount, bool updateUI);
  void AddStamina(double amount, bool updateUI);
  void AddResilience(double amount, bool updateUI);
  void AddIntelligence(double amount, bool updateUI);
  void AddCharisma(double amount, bool updateUI);
  void AddSkill(const std::string& skillName, double amount);
  // The maxima that the skills call for.
  void RecomputeStatMaxima();
  void AddHealth(double amt);
  void AddEnergy(double amt);
  void AddHunger(double amt);
  // What an effort costs: the energy, and five times as much hunger.
  void Exert(double energyCost);
  void AddStatus(const std::string& statusName, double amount);
  void SetHealth(int amt);
  void SetEnergy(int amt);
  void SetHunger(int amt);
  void ReplenishAllStats();
  void AddProgressToGems();
  void AddVitalityCheat();
  void AddStaminaCheat();
  void AddResilienceCheat();
  void AddIntelligenceCheat();
  void AddCharismaCheat();
  static std::string GetRandomSkill();
  static bool IsSkill(const std::string& skillName);
  static std::string GetRandomStatus();
  static bool IsStatus(const std::string& statusName);

  // --- Jobs: simulation/jobs.cpp, and the shift itself in simulation/work.cpp ---
  struct JobChange {
    bool isUpgrade = false;
    bool isFirstJob = false;
  };

  double totalExp = 0;
  double crimeExp = 0;
  // Empty while unemployed.
  std::string currentJob;
  // The index of the job that the promotion alert waits for, or -1.
  int nextJob = 0;
  bool hasJob = false;
  int jobChanges = 0;
  // The percent by which a car shortens shifts and classes.
  int workTimeReducer = 0;
  std::optional<Orvia::RVGate> jobGate = Orvia::RVGate();

  void Work();
  void CompleteWork();
  void CrimeConsequenceCheck(Orvia::Job& job);
  void ApplyForJob(const std::string& jobName);
  // One line for each requirement that is not met.
  std::string CheckRequirements(const Orvia::Job& job) const;
  JobChange JobIsUpgrade(const std::string& jobName) const;
  int GetNextJob() const;
  int PushNextJob() const;
  Orvia::Job* GetNextJobObject();
  static bool ShowedPromotionTutForJob(const Orvia::Job* job);
  // The job asks for more experience than the held one, and all that it asks for is met.
  bool IsPromotionWithinReach(const Orvia::Job& job) const;
  // After a skill has risen: alerts if the job at `nextJob` has come within reach.
  void CheckPromotionAlert();
  // Rewrites the job's row, whatever its kind.
  void RefreshJobRow(const Orvia::Job& job);
  // The same for the held job, if there is one.
  void RefreshCurrentJobRow();
  // The job's experience is lost, also from the total that counted it, and so are its raises.
  void ForfeitJobProgress(Orvia::Job& job);
  // Every job pays at least its base rate times (1 + multiplier); the raises earned by work stay.
  void LiftJobRates();

  // --- The inventory and the item store: simulation/inventory.cpp and item_store.cpp ---
  inline static const std::map<int, std::string> STORE_MULTS_KEYWORDS = {
      {1, "STORE_MULT_CYCLE_1"}, {10, "STORE_MULT_CYCLE_2"}, {-1, "STORE_MULT_CYCLE_3"}};
  // From a type's name to the count of each item.
  OrderedMap<OrderedMap<double>> inventory;
  OrderedMap<int> bookProgress;
  // Units of one purchase: 1, 10, or -1 for as many as possible.
  int storeMult = 1;

  void BuyItem(const std::string& itemName);
  void BuyItemFeedback(const Orvia::Item* item, double amt);
  void GiveItem(const Orvia::Item* item, double amt, bool ignoreRestrictions);
  void GiveItem(const std::string& itemName, double amt = 1, bool ignoreRestrictions = false);
  void AddItem(const std::string& itemName, double amt);
  void RemoveItem(const std::string& itemName, double amt);
  std::string GetItemType(const std::string& itemName) const;
  double GetAmountOfItemTypeOwned(const std::string& type) const;
  double AmountOwned(const std::string& itemName, const std::string& type) const;
  std::vector<const Orvia::Item*> GetAllInventoryItemsOfType(const std::string& type) const;
  int GetBookProgress(const std::string& bookName) const;
  double GetFridgeSlots() const;
  double GetBookSlots() const;
  bool HasBookshelf() const;
  double GetItemPrice(const Orvia::Item& item) const;
  double GetMaxItemBuy(const Orvia::Item& item) const;
  const Orvia::Item* GetRandomExistingItem() const;
  const Orvia::Item* GetRandomNonLuxuryItem() const;
  const Orvia::Item* GetRandomFoodItem() const;
  std::string CycleStoreMult();
  std::string ResetStoreMult();

  // --- The house: simulation/house.cpp ---
  Orvia::House house;
  // The piece whose lock dialog was shown last.
  Orvia::Furniture* furnitureForAd = nullptr;

  void UpgradeFurniture(const std::string& furnitureName);
  void UpgradeFurnitureFeedback(const Orvia::Furniture& piece);
  void UpgradeHouse();
  void RecordHouseUpgrade(double level);
  double GetFurnitureUpgradeCost(const std::string& furnitureName) const;
  double GetHouseUpgradeCost() const;
  float GetHouseSpaceTaken() const;
  float GetFurnitureSpaceRequired(const std::string& furnitureName) const;
  bool EnoughSpaceForFurniture(const std::string& furnitureName) const;

  // --- Home actions: simulation/home_actions.cpp ---
  // Units of one meal: 1, 10, or -1 for as many as are useful.
  int foodMult = 1;
  bool busy = false;
  // The subject of the running action or class.
  std::string currentAction;

  void Sleep();
  void UseItem(const std::string& itemName, const std::string& itemType);
  void Eat(const std::string& food);
  void Read(const std::string& book);
  void Exercise(const std::string& equipment);
  void CompInt();
  void CompCha();
  void CompleteSleep();
  void CompleteEat();
  void CompleteRead();
  void CompleteExercise();
  void CompleteComputerSkill(const std::string& skill);
  double GetMaxFood(const std::string& itemName) const;
  double GetSkill(const std::string& equipment) const;
  std::string CycleFoodMult();

  // --- School: simulation/school.cpp ---
  void AttendClass(const std::string& majorName);
  void CompleteClass();
  std::string GetMajorLevel(const std::string& majorName) const;
  std::string GetMajorLevelLocKey(const std::string& majorName) const;
  double GetMajorLevelNum(const std::string& majorName) const;
  std::string GetNextMajorLevel(const std::string& majorName) const;
  double GetCostOfClass(const std::string& majorName) const;
  double GetEnergyCostOfClass(const std::string& majorName) const;
  std::string GetSchoolRequirementString(const std::string& majorName) const;
  static int GetCreditRequirement(const std::string& level);

  // --- The bank: simulation/bank.cpp ---
  static constexpr int BankTimeLevelMax = 50;
  static constexpr int BankInterestLevelMax = 50;
  static constexpr int BankTimeBaseGemsCost = 3;
  static constexpr int BankInterestBaseGemsCost = 3;
  static constexpr int BankInterestBaseCap = 10000;
  static constexpr const char* BankTimePrefsKey = "BANK_TIME_LEVEL";
  static constexpr const char* BankInterestPrefsKey = "BANK_INTEREST_LEVEL";
  double bankBalance = 0;
  std::int64_t bankTimeCapLevel = 1;
  std::int64_t bankInterestCapLevel = 1;
  bool directDepost = false;

  void AddInterest();
  void Deposit();
  void Withdraw();
  void AddToBankBalance(double amt);
  void AddCashFromBankWithdraw(double amt);
  // Pays income into the account, and counts it as lifetime cash.
  void AddBankLoad(double amt);
  void UpgradeBankTimeCapLevel();
  void UpgradeBankInterestCapLevel();
  // In hours.
  std::int64_t GetBankTimeCap() const;
  std::int64_t GetBankInterestCap() const;
  static std::int64_t GetBankInterestCapForLevel(std::int64_t level);
  static std::int64_t GetGemCostForBankTimeUpgrade(std::int64_t level);
  static std::int64_t GetGemCostForBankInterestUpgrade(std::int64_t level);
  // For each 30 seconds.
  double GetInterestRate() const;
  double GetInterestRateMultiplier() const;

  // --- The business, which Business runs ---
  Orvia::BusinessStruct business;
  bool hasBusiness = false;

  void OpenBusiness() { hasBusiness = true; }

  // --- Death: simulation/death.cpp ---
  int deathCount = 0;
  // Reported as the cause if the character dies.
  std::string deathAction;
  double lastCashBeforeDeath = 0;
  double lastBankBalanceBeforeDeath = 0;
  double totalJobExpBeforeDeath = 0;
  double totalCrimeExpBeforeDeath = 0;
  std::string jobBeforeDeath;
  double curJobExpBeforeDeath = 0;
  double jobRateBeforeDeath = 0;
  double vitalityBeforeDeath = 0;
  double staminaBeforeDeath = 0;
  double resilienceBeforeDeath = 0;
  double charismaBeforeDeath = 0;
  double intelligenceBeforeDeath = 0;

  void Die();
  void ReverseDeath();

  // --- Prestige: simulation/prestige.cpp ---
  // Income is scaled by one more than this.
  double multiplier = 0;
  std::int64_t timesPrestiged = 0;

  // What a reset would add to the multiplier now.
  double GetMultiplier() const;
  // The share of its time that a timed action still takes.
  float GetActionTimeMultiplier() const;
  void ResetLife();
  void ResetLifeWithBonus(float percentBonus);
  void ClearAllProgressBesidesMultiplier();
  // Every job's pay starts afresh from the new multiplier.
  void AddMultiplier(double mult);
  void CheckPrestigePopup();
  double GetSchoolScore() const;
  double GetScore() const;
  double GetMoneyScore() const;
  static double GetJobRank(const Orvia::Job* job);
  std::int64_t CalculateLifeScore() const;
  std::int64_t GetTimesPrestiged() const { return timesPrestiged; }

  // --- Random events: progression/event_outcome.cpp ---
  std::int64_t randomEventsCompleted = 0;
  std::int64_t karma = 0;

  double GetRECashAmount(bool large) const;

  // --- What purchases grant: monetization/grants.cpp, packs.cpp and purchase_report.cpp ---
  struct ProductItem {
    std::string itemName;
    std::string itemType;
    double itemAmount = 0;
    bool isCurrency = false;
  };
  struct GooglePurchaseData {
    explicit GooglePurchaseData(const std::string& receipt);

    std::string inAppPurchaseData;
    std::string inAppDataSignature;
  };
  struct ApplePurchaseData {
    explicit ApplePurchaseData(const std::string& receipt);

    std::string encodedReceipt;
    std::string transactionID;
  };

  static constexpr const char* RemovedAdsPrefsKey = "REMOVED_ADS";
  static constexpr const char* RemovedGatesPrefsKey = "REMOVED_GATES";
  static constexpr const char* RemovedIntersPrefsKey = "REMOVED_INTERS";
  static constexpr double tier1BaseCash = 2500;
  static constexpr double tier2BaseCash = 6000;
  static constexpr double tier3BaseCash = 15000;
  static constexpr double tier4BaseCash = 40000;
  double cashStorePurchasesTotal = 0;
  // The store's transactions that this life has been granted, whatever the store knows of them.
  std::vector<std::string> grantedTransactions;

  // Grants the purchase and keeps its transaction with the life. The purchaser reports it once it is saved.
  void HandleIAP(const StoreProduct& product);
  bool HoldsTransaction(const std::string& transactionID) const;
  // For a purchase that the life holds already: the settings take what they lack of it.
  void MirrorPurchase(const StoreProduct& product);
  // For a life just loaded: the settings take what they lack of its purchases.
  void MirrorGrants();
  // Whether the settings have counted the transaction: they are written once it is granted and reported.
  static bool SettingsCounted(const std::string& transactionID);
  std::optional<ProductItem> GetProductItemInfo(const StoreProduct& product) const;
  double GetCurrentPurchaseCashAmount(int tier) const;
  static int GetTotalPurchases();
  void AddCashFromPurchase(double amount);
  void PurchaseMultiplier(double amount);
  void GetStarterPack();
  void GetThirtyDollarPack();
  void GetHundredDollarPack();
  void ResetIAPDoubleOffer();
  Orvia::IAPData* GetRandomIAP();
  static bool AdsRemoved();
  void RemoveAds();
  void RemoveGates();
  void RemoveIntersFromPurchase();

  // --- Rewarded ads and the locks that they lift: monetization/rewarded_gates.cpp ---
  static constexpr int RefillCap = std::numeric_limits<int>::max();
  bool boosting = false;
  // Seconds that the running cash boost has lasted.
  int currentBoostTime = 0;

  void TryShowRewardedAd(const ShowAdRequest& request);
  void ShowCashBoostRV();
  void ShowFurnitureProgressGateRV();
  void ShowJobProgressGateRV();
  void ShowReplenishRV();
  void ShowDoubleOfflineRV();
  void ShowNegateDeathRV();
  void ShowResetBonusRV();
  void ShowREClaimRV(Orvia::EventOutcome* outcome);
  void ShowMissionClaimBonusRV(const Orvia::Mission* mission);
  void ShowRV(const std::string& placement, const std::string& resource, int quantity,
              std::function<void()> reward);
  static void SendDDNARVWatchEvent(const std::string& placement, bool failed, const std::string& resourceName,
                                   int quantity);
  static void SendDDNARVCompletedEvent(const std::string& placement);
  // Tells how long the lock still holds, and offers an ad: its button runs `onWatch` and closes the dialog.
  void ShowProgressGateDialog(const std::string& messageKey, const Orvia::RVGate& gate,
                              std::function<void()> onWatch);
  void AddTimeToGates(float seconds);
  void CashBoost();
  void GrantDoubleAwayRewards();
  Sequence ChangeSpinningWheel();

  // --- Boosters: monetization/boosters.cpp ---
  static constexpr const char* PermanentPillPrefsKey = "PERMANENT_HAPPY_PILL";
  std::optional<Orvia::HappyPill> happyPill;
  std::vector<Orvia::CashStimulus> cashStimuli;

  void GetHappyPill(bool permanent);
  void CheckHappyPill();
  bool HasHappyPill();
  void ViewHappyPill();
  void HappyPillIAPButton();
  void RefreshHappyPillsHouseText();
  void CheckCashStimuli();

  // --- Offers: monetization/offers.cpp ---
  float businessOfferMinutes = 14.5f;
  float removeAdsOfferMinutes = 8.5f;

  void CheckRemoveAdsAndGatesPopUp();
  void CheckBusinessIAPPopup();
  void CheckStarterPackIAPPopup();
  void CheckThirtyDollarPackPopUp();
  void CheckHundredDollarPackPopUp();
  void OutOfGemsPopup();

  // --- The piggy bank: monetization/piggy_bank.cpp ---
  // For the report that follows the purchase, when the piggy bank is empty again.
  double lastPiggyBankPayout = 0;

  double GetPiggyBankAmount() const;
  void CollectPiggyBank();
  void ViewPiggyBank();
  void ViewPiggyBankFree();
  void CheckPiggyBankTutorial();

  // --- Interstitials and the banner: monetization/ad_rules.cpp ---
  void ShowInterstitial(const std::string& action);
  void ShowBanner();
  void HideBanner();

  // --- Analytics: services/game_events.cpp ---
  // To the publisher's analytics front.
  static void LogEvent(const std::string& name, Params parameters = {});
  static void LogCallback(const std::string& condition, const std::string& stackTrace, LogType type);
  static void FireDDNAEconomyEvent(const std::string& resourceName, double quantity,
                                   EconomyEventSourceType sourceType, const std::string& sourceContext,
                                   const std::string& sourceContextDetail);
  void FireDDNAGameBalanceEvent() const;
  void SendDDNAAdjustEvent();
  static void LogFBEvent(const PelkGameEvent& event);
  static void LogFirebaseEvent(const PelkGameEvent& event);
  // What waited for the player's answer on consent goes out, or is dropped after a refusal.
  static void SendHeldFirebaseEvents();
  static void LogUAEventAdjust(const PelkGameEvent& event);

  // --- Consent and the outside services: services/sdk_start.cpp ---
  // Runs when the publisher kit has initialised; once for a launch.
  static void StartSdks();
  static void HandleGDPR();
  static void UpdateConsentStatus();
  static void TrySetFirebaseConsent(bool hasAnalyticsConsent);
  Sequence PrivacyButtonCheck();
  void PressPrivacyButton();

  // --- The social login: services/facebook_handler.cpp ---
  void FacebookLoginButton();

  // --- The review prompt and links: services/review_and_links.cpp ---
  // Tells whether the prompt had been requested before.
  bool ShowReviewPrompt();
  void OpenURL(const std::string& url);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;

 private:
  void StartThirtySecondClock();
  void ApplyStartUpFeatures();
  void OfferDailyReward();
  // A player who brings the game back on a later day is offered that day's reward, as at a launch.
  void OfferDailyRewardOnNewDay();
  Sequence OfferDailyRewardAfterTutorial();
};

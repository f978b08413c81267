// The cooking event's screen: services, customers and their orders, the score and the claim of its rewards.
#pragma once

#include <vector>

#include "minigames/cooking/orvia_liveops.h"
#include "platform/engine/engine.h"

class CookingTutorial;
class Customer;
class DishInProgress;
class EventRewardsPopup;
class Location;
class Menu;
class TargetDish;
class TextFeedbackFX;
struct NotificationJob;

class CookingGameManager : public Component {
 public:
  inline static Handle<CookingGameManager> instance;

  // --- The screen and the event: cooking_game_manager.cpp ---
  void Open();
  void Close();
  void ShowRewardsPopup(bool claimMode);
  void ClaimRewards();
  // Forgets all progress and clears the kitchen away.
  void Reset();
  NotificationJob NextMealReadyNotification() const;
  // The event has no leaderboards, so a control bound to this does nothing.
  void ShowLeaderboards() {}

  OrviaLiveops liveops;
  // Seconds.
  double timeBetweenServices = 3600;
  bool isOpen = false;
  Handle<Menu> menu;
  Handle<EventRewardsPopup> rewardsPopup;
  Handle<CookingTutorial> tutorial;

  // --- The event's progress, as `liveops` keeps it ---
  int currentCurrency() const { return liveops.currentScore(); }
  int customerIndex() const { return liveops.customerIndex(); }
  int totalCustomerIndex() const { return liveops.totalCustomerIndex(); }
  int mealIndex() const { return liveops.mealIndex(); }
  int serviceIndex() const { return liveops.serviceIndex(); }
  DateTime lastServiceTime() const { return liveops.lastServiceTime(); }
  PersistentListInt& alreadyServed() { return liveops.alreadyServed(); }
  bool waitingForNextService() const { return liveops.waitingForNextService; }
  const MealData& currentMeal() const { return liveops.currentMeal(); }
  double timeBeforeNextService() const { return liveops.timeBeforeNextService(); }

  // --- Services and customers: service_loop.cpp ---
  void SetSpeechBubbleActive(bool active);

  Handle<Image> backgroundImg, counterImg;
  Handle<Node> layoutContainer, targetDishesContainer, customerSpeechBubble, serviceFinishedPopup;
  Handle<Customer> customer;
  Handle<TargetDish> targetDishPrefab;
  Handle<TextFeedbackFX> earningFeedback;
  // The floating earnings are drawn here, over the kitchen.
  Handle<Node> feedbackContainer;
  Handle<MealLayout> currentLayout;
  std::vector<Handle<TargetDish>> currentTargetDishes;

  // --- What the kitchen asks: kitchen_lookups.cpp. Each gives the first that fits, or none. ---
  Location* GetAvailableLocation(const LocationData* locationType, const IngredientData* ingredient) const;
  const Ingredient* GetIngredientPrefab(const IngredientData* ingredient) const;
  // A slot that is neither served nor about to be.
  TargetDish* GetTargetDish(const DishData* dish) const;
  const DishInProgressData* GetDishInProgress(const IngredientList& ingredients) const;
  // Every station of the running kitchen.
  const std::vector<Handle<Location>>& locations() const;

  Handle<DishInProgress> dishInProgressPrefab;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void EventStateChanged();
  void LogDDNAEvent(int missionLevelParam) const;

  void UpdateServiceState();
  void ShowScenery();
  void StartService();
  void FinishService();
  void ClearKitchen();
  void CustomerEnter();
  void CustomerLeave();
  void InitTargetDishes();
  void OnTargetDishComplete(TargetDish& targetDish);
  void ShowEarning(const TargetDish& targetDish);
  bool IsOrderComplete() const;
  void NextCustomer();
  Sequence ChangeCustomer();

  int customerIndexAtOpen_ = 0;
  SequenceId customerChange_ = SequenceId::None;
};

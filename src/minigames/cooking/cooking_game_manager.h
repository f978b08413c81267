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
  int currentCurrency() const { return liveops.currentScore(); }

  OrviaLiveops liveops;
  // Seconds.
  double timeBetweenServices = 3600;
  bool isOpen = false;
  Handle<Menu> menu;
  Handle<EventRewardsPopup> rewardsPopup;
  Handle<CookingTutorial> tutorial;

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

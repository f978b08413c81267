// The cooking event: its content, and its progress in the settings store.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/persistent.h"
#include "minigames/cooking/meal_data.h"
#include "minigames/liveops/event.h"

class Ingredient;

struct OrviaLiveopsData {
  // At least one.
  std::vector<MealData> meals;
  std::vector<Handle<Ingredient>> ingredientPrefabs;
  // What the meals and the templates point to, by name.
  std::map<std::string, LocationData> locations;
  std::map<std::string, IngredientData> ingredients;
};

class OrviaLiveops : public Liveops::Event<OrviaLiveopsData> {
 public:
  static constexpr const char* CUSTOMER_INDEX_KEY = "CurrentMinigameCustomerIndex";
  static constexpr const char* TOTAL_CUSTOMER_INDEX_KEY = "CurrentMinigameTotalCustomerIndex";
  static constexpr const char* MEAL_INDEX_KEY = "CurrentMinigameMealIndex";
  static constexpr const char* SERVICE_INDEX_KEY = "CurrentMinigameServiceIndex";
  static constexpr const char* LAST_SERVICE_KEY = "LastServiceTime";
  static constexpr const char* ALREADY_SERVED_KEY = "AlreadyServedInService";

  // Customers served in the running service.
  int customerIndex() const;
  void SetCustomerIndex(int index) const { SetInt(CUSTOMER_INDEX_KEY, index); }
  // Customers served, and services finished, since the last claim.
  int totalCustomerIndex() const { return GetInt(TOTAL_CUSTOMER_INDEX_KEY); }
  void SetTotalCustomerIndex(int index) const { SetInt(TOTAL_CUSTOMER_INDEX_KEY, index); }
  int serviceIndex() const { return GetInt(SERVICE_INDEX_KEY); }
  void SetServiceIndex(int index) const { SetInt(SERVICE_INDEX_KEY, index); }
  // A stored index outside the list of meals reads as 0.
  int mealIndex() const;
  void SetMealIndex(int index) const { SetInt(MEAL_INDEX_KEY, index); }
  // When the last service finished, in universal time.
  DateTime lastServiceTime() const;
  void SetLastServiceTime(DateTime time) const;
  // The present customer's served slots. A stored list that cannot be read counts as empty.
  PersistentListInt& alreadyServed();

  const MealData& currentMeal() const { return data.meals.at(mealIndex()); }
  int customersLeft() const;
  // Both in seconds; the second is negative once a service is due.
  static double timeBetweenServices();
  double timeBeforeNextService() const;
  void UpdateServiceState();

  // True at first, so that the first frame of the open screen builds a kitchen.
  bool waitingForNextService = true;

 protected:
  bool IsEnabled() const override;
  void OnReset() override;

 private:
  std::optional<PersistentListInt> alreadyServed_;
};

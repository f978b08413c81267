/*
 * Matches what a plate holds against the authored stages, and derives a customer's order from the
 * service and customer numbers unless a scripted one applies.
 */
#include "minigames/cooking/meal_data.h"

#include <cstdint>

namespace {

constexpr std::uint64_t kSeedsPerService = 100;

}  // namespace

Sprite IngredientData::GetSprite(int index) const {
  return index >= 0 && index < std::ssize(sprites) ? sprites.at(index) : Sprite();
}

// With the groups {a, b} and {c}, the list b a c matches, a c b fails at the first group, and b a
// fails at the second.
bool DishInProgressData::CheckIngredients(const IngredientList& contents) const {
  auto run = contents.begin();
  for (const IngredientUnorderedList& group : ingredients) {
    // Must come first: is_permutation reads as many elements from run as the group holds.
    if (contents.end() - run < std::ssize(group.ingredients)) return false;
    if (!std::is_permutation(group.ingredients.begin(), group.ingredients.end(), run)) return false;
    run += std::ssize(group.ingredients);
  }
  return run == contents.end();
}

const DishInProgressData* MealData::GetDishInProgress(const IngredientList& contents) const {
  for (const auto& stage : dishesInProgress) {
    if (stage->CheckIngredients(contents)) return stage.get();
  }
  return nullptr;
}

std::vector<const DishData*> MealData::GetCustomerTargetDishes(int serviceIndex, int customerIndex,
                                                               bool isFirstMealService) const {
  if (isFirstMealService && customerIndex < std::ssize(firstCustomers)) {
    return firstCustomers.at(customerIndex).dishes;
  }
  // Customer 3 of service 2 seeds with 203, so leaving and coming back rebuilds the same order.
  Random::Seed(customerIndex + kSeedsPerService * serviceIndex);
  std::vector<const DishData*> order(Random::Range(1, kLargestOrder + 1));
  for (const DishData*& dish : order) dish = Random::Pick(dishes);
  return order;
}

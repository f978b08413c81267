/*
 * Reads the menu in layers: stations, then ingredients, then for each meal its kitchen and its
 * dishes, with names looked up in what was read before. The station and ingredient records live in
 * `data`, while the looks, recipes and kitchens only point to them. `data` must therefore outlive
 * the returned plan, and those records must stay at their addresses. Dishes are owned by their
 * meal and referred to by pointer in its menu and orders.
 */
#include "scene/tables/cooking.h"

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

namespace {

// What the counter and the order bubble have room for.
constexpr std::size_t kMostCookers = 4;
// Plates are the kitchen's end stations; the limit above is for the other stations.
constexpr std::size_t kMostPlates = 3;
constexpr std::size_t kMostDispensers = 5;
constexpr std::size_t kLongestRecipe = 3;

bool IsEnd(const LocationData* station) { return station->locationType == LocationData::Type::End; }

// The result refers into `looks`, so it must be used or copied before that vector changes. The
// dereference relies on Require not returning when the name was not found.
template <class Look>
const Look& Named(const std::vector<Look>& looks, const std::string& name, const Row& row) {
  const auto found = std::ranges::find(looks, name, &Look::name);
  row.Require(found != looks.end(), "there is no \"" + name + "\" to use here");
  return *found;
}

StationLook ReadStation(const Row& row, OrviaLiveopsData& data) {
  using Type = LocationData::Type;
  // The index operator creates the record on first use, and its address is handed out below as the
  // station's identity, which later checks compare.
  LocationData& station = data.locations[row.String("name")];
  station.locationType =
      row.Choice<Type>("locationType", {{"Transition", Type::Transition}, {"End", Type::End}});
  // An end station has no preparation time to read and keeps the default.
  if (!IsEnd(&station)) station.prepareTime = static_cast<float>(row.Positive("prepareTime"));
  return {row.String("name"), &station, row.Picture("sprite")};
}

IngredientLook ReadIngredient(const Row& row, const std::vector<StationLook>& stations,
                              OrviaLiveopsData& data) {
  IngredientData& ingredient = data.ingredients[row.String("name")];
  std::vector<const LocationData*>& chain = ingredient.locations;
  for (const std::string& name : row.Strings("locations")) chain.push_back(Named(stations, name, row).data);
  // A chain of transition and end passes, while end and transition, or two ends, fails. An empty
  // chain counts no end stations, so back() is not reached for it.
  row.Require(std::ranges::count_if(chain, IsEnd) == 1 && IsEnd(chain.back()),
              "its last station, and no other, must be an end station");
  // The set drops repeats: a chain of pan, pan, plate has three entries but only two in the set,
  // and is refused.
  row.Require(std::set(chain.begin(), chain.end()).size() == chain.size(), "it passes a station twice");
  if (row.Has("sprites")) ingredient.sprites = row.Pictures("sprites");
  ingredient.locKey = row.Key("locKey");
  return {row.String("name"), &ingredient, row.Picture("sprite"), row.Picture("dispenser")};
}

KitchenPlan ReadKitchen(const Row& row, const std::vector<StationLook>& stations,
                        const std::vector<IngredientLook>& ingredients) {
  KitchenPlan kitchen;
  std::set<const LocationData*> present;
  for (const std::string& name : row.Strings("stations")) {
    const StationLook& station = Named(stations, name, row);
    (IsEnd(station.data) ? kitchen.plates : kitchen.cookers).push_back(station);
    // Collects the stations of both rows, so that the loop below can tell whether every dispensed
    // ingredient can go its whole way in this kitchen.
    present.insert(station.data);
  }
  for (const std::string& name : row.Strings("dispensers")) {
    const IngredientLook& ingredient = kitchen.dispensers.emplace_back(Named(ingredients, name, row));
    for (const LocationData* station : ingredient.data->locations) {
      row.Require(present.contains(station), "the kitchen lacks a station for \"" + name + "\"");
    }
  }
  row.Require(kitchen.cookers.size() <= kMostCookers && kitchen.plates.size() <= kMostPlates &&
                  kitchen.dispensers.size() <= kMostDispensers,
              "the counter has no room for so many stations or dispensers");
  return kitchen;
}

void ReadStage(const Row& row, const KitchenPlan& kitchen, DishInProgressData& stage) {
  for (const std::string& names : row.Strings("ingredients")) {
    IngredientList& group = stage.ingredients.emplace_back().ingredients;
    std::istringstream parts(names);
    for (std::string name; std::getline(parts, name, '+');) {
      // The search covers only this kitchen's dispensers, so a recipe cannot use an ingredient
      // that exists elsewhere on the menu but is not handed out here.
      group.push_back(Named(kitchen.dispensers, name, row).data);
    }
  }
  stage.sprite = row.Picture("sprite");
}

// Fills a plate in the order of the recipe and requires a known stage after each ingredient. For
// "bun" followed by "lettuce+cheese" it looks up bun, then bun with lettuce, then all three.
void RequireMakeable(const Row& row, const MealData& meal, const DishData& dish) {
  IngredientList plate;
  for (const auto& group : dish.ingredients) {
    for (const IngredientData* ingredient : group.ingredients) {
      plate.push_back(ingredient);
      row.Require(meal.GetDishInProgress(plate) != nullptr, "a stage on the way to the dish is missing");
    }
  }
  // An empty dish passes the loops without a single check, so it has to be caught here.
  row.Require(!plate.empty() && plate.size() <= kLongestRecipe, "a dish has one to three ingredients");
  // The addresses are compared because another stage with the same ingredients would also give a
  // result that is not null, but the plate would then never become this dish.
  row.Require(meal.GetDishInProgress(plate) == &dish, "an earlier stage has the same ingredients");
}

void ReadDish(const Row& row, const KitchenPlan& kitchen, MealData& meal) {
  auto owned = std::make_unique<DishData>();
  // The reference stays valid after the pointer is moved into the meal, since the dish itself does
  // not move.
  DishData& dish = *owned;
  ReadStage(row, kitchen, dish);
  dish.name = row.String("name");
  dish.price = row.Integer("price", dish.price);
  row.Require(dish.price > 0, "\"price\" must be above zero");
  dish.dishLocKey = row.Key("dishLocKey");
  meal.dishes.push_back(&dish);
  // The dish must be in this list before RequireMakeable runs, as its last lookup has to find the
  // dish itself. Dishes are added one by one, so a dish can be a step towards one listed after it,
  // but not before it.
  meal.dishesInProgress.push_back(std::move(owned));
  RequireMakeable(row, meal, dish);
}

ListDishes ReadOrder(const Row& row, const MealData& meal) {
  ListDishes order;
  for (const std::string& name : row.Strings("dishes")) {
    const auto dish = std::ranges::find(meal.dishes, name, &DishData::name);
    row.Require(dish != meal.dishes.end(), "the meal has no dish \"" + name + "\"");
    // The order points to the meal's own dish, and the same dish may appear more than once.
    order.dishes.push_back(*dish);
  }
  row.Require(!order.dishes.empty() && order.dishes.size() <= MealData::kLargestOrder,
              "an order has one to three dishes");
  return order;
}

MealData ReadMeal(const Row& row, const KitchenPlan& kitchen) {
  MealData meal;
  meal.mealName = row.String("mealName");
  row.RequireKey(meal.nameLocKey());
  meal.customerCount = row.Integer("customerCount", meal.customerCount);
  row.Require(meal.customerCount > 0, "\"customerCount\" must be above zero");
  meal.background = row.Picture("background");
  meal.counter = row.Picture("counter");
  // Stages come before dishes because each dish is checked against them, and dishes before the
  // first customers, whose orders name them.
  for (const Row& stage : row.Rows("stages")) {
    ReadStage(stage, kitchen, *meal.dishesInProgress.emplace_back(std::make_unique<DishInProgressData>()));
  }
  for (const Row& dish : row.NamedRows("dishes", "name")) ReadDish(dish, kitchen, meal);
  row.Require(!meal.dishes.empty(), "a meal needs a dish");
  for (const Row& order : row.Rows("firstCustomers")) meal.firstCustomers.push_back(ReadOrder(order, meal));
  return meal;
}

// The second group's first ingredient must pass two stations or more. ReadIngredient allows one
// end station, in last place, so two stations mean that something is prepared before it is plated.
// ReadOrder refuses empty orders, which is why the first dish can be taken without a test.
bool CanBeTaught(const MealData& meal) {
  if (meal.firstCustomers.empty()) return false;
  const auto& groups = meal.firstCustomers.front().dishes.front()->ingredients;
  return groups.size() >= 3 && groups.at(1).ingredients.at(0)->locations.size() >= 2;
}

}  // namespace

CookingPlan ReadCookingMenu(const Row& table, OrviaLiveopsData& data) {
  std::vector<StationLook> stations;
  for (const Row& row : table.NamedRows("stations", "name")) stations.push_back(ReadStation(row, data));

  CookingPlan plan;
  for (const Row& row : table.NamedRows("ingredients", "name")) {
    plan.ingredients.push_back(ReadIngredient(row, stations, data));
  }
  for (const Row& row : table.NamedRows("meals", "mealName")) {
    // One kitchen and one meal are added in each pass, which keeps the plan's kitchens in the
    // order of the meals.
    plan.kitchens.push_back(ReadKitchen(row, stations, plan.ingredients));
    data.meals.push_back(ReadMeal(row, plan.kitchens.back()));
  }
  table.Require(!data.meals.empty(), "there must be a meal");
  // Only the first meal is held to this, and the check above has to come first because front()
  // needs a meal.
  table.Require(
      CanBeTaught(data.meals.front()),
      "the tutorial needs the very first order to be a dish of three groups, the second one cooked");
  return plan;
}

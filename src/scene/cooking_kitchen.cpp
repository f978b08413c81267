// The templates from which a service builds its kitchen.
#include <map>

#include "minigames/cooking/dishes.h"
#include "minigames/cooking/ingredient.h"
#include "minigames/cooking/meal_layout.h"
#include "scene/cooking_parts.h"
#include "scene/theme.h"

namespace {

using namespace theme;

// A row of equal pictures on the counter. `foodPoint` is where food rests, as a share of the picture.
struct CounterRow {
  Vec2 centre;
  Vec2 size;
  float step = 0;
  Vec2 foodPoint{0.5f, 0.5f};

  // The row is centred on `centre`: of three pictures the indices 0, 1 and 2 give -1, 0 and 1
  // steps, of two they give -0.5 and 0.5. Two cookers with their step of 260 thus stand at x 410
  // and 670. `count` must be at least one, because `count - 1` is unsigned and would wrap at zero.
  Placement At(std::size_t index, std::size_t count) const {
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    const Vec2 corner = centre + Vec2{fromMiddle * step, 0} - size * 0.5f;
    // The pivot marks where food rests without moving the picture's corner: a cooker's lies 132
    // above its bottom edge, 0.6 of 220.
    return BottomLeft(size.x, size.y).Moved(corner.x, corner.y).Pivot(foodPoint.x, foodPoint.y);
  }
};

constexpr CounterRow kCookers{{540, 865}, {240, 220}, 260, {0.5f, 0.6f}};
constexpr CounterRow kPlates{{450, 565}, {260, 200}, 280, {0.5f, 0.64f}};
// A lone picture has no distance from the middle, so its step has no effect and can stay zero.
constexpr CounterRow kBin{{970, 565}, {160, 190}, 0, {0.5f, 0.7f}};
// The step of 206 leaves 16 between pictures 190 wide.
constexpr CounterRow kDispensers{{540, 285}, {190, 190}, 206};

// The base that ingredients and the plate share. Code that builds on it may rely on the button
// being there, as IngredientTemplate does with Require.
Node& Food(Node& templates, const std::string& name, float width, float height) {
  Node& food = templates.AddChild(name, Centered(width, height));
  food.Add<OpacityGroup>();
  food.Add<Button>().showsState = false;
  return food;
}

// The slider sits on the frame, so hiding that one node hides track and fill as well. The track is
// inset by 5, which leaves the frame's ink visible as an outline.
Slider& Timer(Node& piece) {
  Node& frame = Panel(piece, "timerSlider", Centered(170, 32).Moved(0, -102), kInk).node();
  Node& track = Panel(frame, "track", Fill(5), kWhite).node();
  auto& slider = frame.Add<Slider>();
  slider.showsState = false;
  slider.fillArea = Panel(track, "fill", Fill(), kGreen).node();
  frame.Hide();
  return slider;
}

Ingredient& IngredientTemplate(Node& templates, const IngredientLook& look) {
  Node& node = Food(templates, look.name, 230, 240);
  auto& piece = node.Add<Ingredient>();
  piece.ingredientData = look.data;
  piece.button = node.Require<Button>();
  piece.image = Icon(node, "image", look.sprite, Centered(150, 150));
  // The fader has the image's exact size and place, so the two pictures coincide; it starts
  // without a sprite.
  piece.fader = Icon(node, "fader", {}, Centered(150, 150), Ingredient::CLEAR_WHITE);
  piece.timerSlider = Timer(node);
  piece.readyMark = CheckBadge(node, "readyMark", TopRight(64, 64).Moved(-6, -10));
  return piece;
}

DishInProgress& PlateTemplate(Node& templates) {
  Node& node = Food(templates, "plate", 260, 240);
  auto& plate = node.Add<DishInProgress>();
  plate.image = Icon(node, "image", {}, Centered(210, 210));
  return plate;
}

void AddStations(Node& kitchen, const std::vector<StationLook>& stations, const CounterRow& row) {
  std::map<std::string, int> counts;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const StationLook& look = stations.at(i);
    // The numbers run separately for each look: two looks named "pan" with a "pot" between them
    // become pan1, pot1 and pan2. Without them, equal stations would be siblings of the same name.
    const std::string name = look.name + std::to_string(++counts[look.name]);
    Icon(kitchen, name, look.sprite, row.At(i, stations.size())).node().Add<Location>().locationData =
        look.data;
  }
}

void AddDispensers(Node& kitchen, const std::vector<IngredientLook>& ingredients) {
  for (std::size_t i = 0; i < ingredients.size(); ++i) {
    const IngredientLook& look = ingredients.at(i);
    Node& dispenser = Icon(kitchen, look.name, look.dispenser, kDispensers.At(i, ingredients.size())).node();
    dispenser.Add<Button>();
    // The dispenser holds the same `look.data` as the ingredient's template, which is what ties
    // the button to the food.
    dispenser.Add<IngredientButton>().ingredientData = look.data;
    Words(dispenser, look.data->locKey, Bottom(44, -46).Inset(-6, 0), ButtonStyle().Sized(32).OneLine(),
          "label");
  }
}

MealLayout& KitchenTemplate(Node& templates, const std::string& name, const KitchenPlan& plan) {
  Node& kitchen = templates.AddChild(name);
  auto& layout = kitchen.Add<MealLayout>();
  AddStations(kitchen, plan.cookers, kCookers);
  AddStations(kitchen, plan.plates, kPlates);
  layout.trashBin = Icon(kitchen, "trashBin", "cooking/bin", kBin.At(0, 1)).node();
  Words(kitchen, "LIVEOPS_BIN_HINT", Bottom(44, 414).Inset(40, 0, 220, 0),
        CaptionStyle().Sized(30).Colored(kInk).Centered().OneLine());
  AddDispensers(kitchen, plan.dispensers);
  return layout;
}

}  // namespace

// The face is inset by 5 so that the white panel behind it remains as a rim. The badge is returned
// hidden, and its holder has to show it.
Node& CheckBadge(Node& parent, std::string name, const Placement& placement) {
  Node& badge = Panel(parent, std::move(name), placement, kWhite, kTarget).node();
  Icon(Panel(badge, "face", Fill(5), kDeepGreen, kTarget).node(), "icon", "glyph/check", Fill(10));
  badge.Hide();
  return badge;
}

// `data.meals` must be filled before this runs, since the loop below makes one kitchen for each
// meal it finds there.
void BuildKitchenTemplates(Node& templates, const CookingPlan& plan, CookingGameManager& manager) {
  OrviaLiveopsData& data = manager.liveops.data;
  for (const IngredientLook& look : plan.ingredients) {
    data.ingredientPrefabs.emplace_back(IngredientTemplate(templates, look));
  }
  manager.dishInProgressPrefab = PlateTemplate(templates);
  for (std::size_t i = 0; i < data.meals.size(); ++i) {
    MealData& meal = data.meals.at(i);
    // Meals and kitchens are matched by position, so both lists must keep the same order. A meal
    // without a kitchen makes `at` throw instead of reading past the end.
    meal.layoutPrefab = KitchenTemplate(templates, meal.mealName, plan.kitchens.at(i));
  }
}

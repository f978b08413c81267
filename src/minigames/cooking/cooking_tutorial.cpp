/*
 * Fills an authored tutorial flow with the objects of the current kitchen and leads the player
 * through one order. ShowTutorialIfNeeded starts Begin, which raises the blocker for a short
 * delay, fills in the steps whose targets already exist and starts the flow. Steps that point at a
 * cooking piece or a plate are filled in by OnDisplayDialogue as they come up, because those
 * objects appear only during play. Abandon can cut in at any of these points, so wait_,
 * aboutToStart_ and tutorialFlow_ record how far things have come.
 */
#include "minigames/cooking/cooking_tutorial.h"

#include <stdexcept>
#include <utility>

#include "core/localization.h"
#include "minigames/cooking/cooking_game_manager.h"
#include "minigames/cooking/dishes.h"
#include "minigames/cooking/ingredient.h"
#include "minigames/cooking/meal_layout.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

constexpr float kStartDelay = 0.5f;
// A fixed time that does not follow the station's prepareTime, so a taught dish that cooks longer
// needs a longer wait here.
constexpr float kCookingWait = 3;

// The dish that is taught has three groups: a base, something that is cooked, and a side.
constexpr int kBase = 0;
constexpr int kCooked = 1;
constexpr int kSide = 2;

// The first ingredient stands for its whole group. The at() calls throw if the dish lacks the
// group or the group is empty, so the taught dish needs all three groups filled.
const IngredientData* TaughtIngredient(const DishData& dish, int group) {
  return dish.ingredients.at(group).ingredients.at(0);
}

// The first station of the type that stands at that place in the cooked ingredient's chain.
Location& StationOfCooked(const DishData& dish, int placeInChain) {
  // Place 0 is the station that cooks the piece, and place 1 the one that holds the plate. Types
  // are matched by address, not by content.
  const LocationData* type = TaughtIngredient(dish, kCooked)->locations.at(placeInChain);
  for (const Handle<Location>& station : CookingGameManager::instance->locations()) {
    if (station->locationData == type) return *station;
  }
  throw std::invalid_argument("The kitchen lacks a station of the taught dish");
}

// Throws while the cooking station is empty, so a caller must know that the piece has arrived, or
// check first as the WaitCook step does.
Handle<Ingredient> CookingPiece(const DishData& dish) {
  return StationOfCooked(dish, 0).currentIngredients.at(0);
}
Location& PlateStation(const DishData& dish) { return StationOfCooked(dish, 1); }

std::string NameOf(const Node* target) { return target == nullptr ? "" : target->name(); }

// A null target leaves the step's authored one in place, whereas the extra action is replaced in
// each case, even by none.
void InitTutorialDialogue(TutorialDialogue& step, Node* highlightTarget, Node* handTarget = nullptr,
                          std::function<void()> extraAction = nullptr) {
  Log::Info("InitTutorialDialogue highlightTargetRT = " + NameOf(highlightTarget) +
            " ; handTargetRT = " + NameOf(handTarget));
  if (handTarget != nullptr) step.tappingHandTarget = step.forceButton.forceTarget = handTarget;
  if (highlightTarget != nullptr) step.highlightTarget = step.grayEverythingBut = highlightTarget;
  step.forceButton.extraAction = std::move(extraAction);
}

void AskForTap(TutorialDialogue& step, const Component& target, std::function<void()> action) {
  InitTutorialDialogue(step, &target.node(), &target.node(), std::move(action));
}

void AskForIngredient(TutorialDialogue& step, const DishData& dish, int group) {
  const Handle dispenser(
      CookingGameManager::instance->currentLayout->FindIngredientButton(TaughtIngredient(dish, group)));
  AskForTap(step, *dispenser, [dispenser] { dispenser->CreateIngredient(); });
}

}  // namespace

void CookingTutorial::ShowTutorialIfNeeded() {
  if (!firstTime()) return;
  wait_ = StartSequence(Begin());
  // Cleared once the start is under way and not at the end, so a tutorial abandoned halfway does
  // not come back.
  Settings::SetInt(FIRST_TIME_KEY, 0);
}

void CookingTutorial::Abandon() {
  StopSequence(wait_);
  const Handle<TutorialController> controller = TutorialController::instance;
  // If Begin was stopped during its delay, it can no longer lower the blocker itself, so that is
  // done here. The flow is ended only when it is the current one, which leaves any other tutorial
  // running.
  if (std::exchange(aboutToStart_, false)) controller->ToggleBlocker(false);
  if (tutorialFlow_ != nullptr && controller->currentFlow() == tutorialFlow_) controller->EndFlow();
}

Sequence CookingTutorial::Begin() {
  // The steps count on a kitchen that nobody has touched.
  TutorialController::instance->ToggleBlocker(true);
  aboutToStart_ = true;
  co_await Seconds(kStartDelay);
  aboutToStart_ = false;
  TutorialController::instance->ToggleBlocker(false);
  // Comes before StartFlow, so that the targets and the OnDisplayDialogue subscription are in
  // place when the first step is displayed.
  InitTutorial();
  TutorialController::instance->StartFlow(kFlowName);
}

void CookingTutorial::InitTutorial() {
  tutorialFlow_ = TutorialController::instance->GetFlow(kFlowName);
  // The order that is taught. It stays the subject after it is served, when the next customer has come.
  taughtDish_ = CookingGameManager::instance->currentTargetDishes.at(0)->dishData;
  const DishData& dish = *taughtDish_;

  InitTutorialDialogue(Step("FirstCustomer"), CookingGameManager::instance->targetDishesContainer->parent());
  Step("FirstCustomer").messageParams = {"dish", LocalizationUtils::Get(dish.dishLocKey)};
  AskForIngredient(Step("TapIngredient1"), dish, kBase);
  AskForIngredient(Step("TapIngredient2"), dish, kCooked);
  AskForIngredient(Step("TapSide"), dish, kSide);
  Step("TapSide").messageParams = {"ingredient",
                                   LocalizationUtils::Get(TaughtIngredient(dish, kSide)->locKey)};
  InitTutorialDialogue(Step("Rewards"), rewardsArea.Get());

  tutorialFlow_->OnDisplayDialogue.Subscribe(*this,
                                             [this](TutorialDialogue& step) { OnDisplayDialogue(step); });
}

// Finds a step by its authored title. A missing flow or an unknown title throws, so renaming a
// step in the flow means renaming it here too.
TutorialDialogue& CookingTutorial::Step(const std::string& title) const {
  TutorialDialogue* step = tutorialFlow_ == nullptr ? nullptr : tutorialFlow_->GetDialogueByName(title);
  if (step == nullptr) throw std::invalid_argument("The cooking tutorial lacks the step " + title);
  return *step;
}

void CookingTutorial::OnDisplayDialogue(TutorialDialogue& step) {
  const DishData& dish = *taughtDish_;
  if (step.title == "WaitCook") {
    // After a slow frame the piece is still on its way.
    const Location& cooker = StationOfCooked(dish, 0);
    InitTutorialDialogue(step,
                         cooker.currentIngredients.empty() ? &cooker.node() : &CookingPiece(dish)->node());
    // This step has nothing to tap, so a timed wait moves the flow on. Keeping its id lets Abandon
    // stop it before it advances a flow that has ended.
    wait_ = StartSequence(MoveOnOnceCooked());
  } else if (step.title == "TapCooked") {
    const Handle<Ingredient> piece = CookingPiece(dish);
    AskForTap(step, *piece, [piece] { piece->MoveToNextLocation(); });
  } else if (step.title == "TapServe") {
    const Handle<DishInProgress> plate = PlateStation(dish).dishInProgress;
    AskForTap(step, *plate, [plate] { plate->MoveToCustomer(); });
  } else if (step.title == "Trash") {
    Location& station = PlateStation(dish);
    // Has to come before the plate is read below, since a plate that was served has already freed
    // the station.
    station.FakeDish(dish);
    const Handle<DishInProgress> plate = station.dishInProgress;
    AskForTap(step, *plate, [this, plate] {
      RegisterTrashTutorialTap([plate] {
        plate->Trash();
        TutorialController::instance->MoveNext();
      });
    });
  }
}

Sequence CookingTutorial::MoveOnOnceCooked() {
  co_await Seconds(kCookingWait);
  TutorialController::instance->MoveNext();
}

// The exchange stores this tap's time and yields the previous one. Taps at 10.00 and 10.15 are
// 0.15 s apart, under the 0.2 s limit, and run the action; taps at 10.00 and 10.30 do not, but the
// later one can begin a new pair. The very first tap is measured against the lowest float, so it
// never counts as a second.
void CookingTutorial::RegisterTrashTutorialTap(const std::function<void()>& onDoubleTap) {
  const auto now = static_cast<float>(Time::Real());
  const float sinceLastTap = now - std::exchange(trashLastTapTime_, now);
  if (sinceLastTap < DishInProgress::DOUBLE_CLICK_THRESHOLD) onDoubleTap();
}

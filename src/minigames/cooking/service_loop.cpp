// CookingGameManager: one service, from the first customer to the clearing of the kitchen.
#include <algorithm>
#include <string>

#include "core/master.h"
#include "minigames/cooking/cooking_game_manager.h"
#include "minigames/cooking/cooking_tutorial.h"
#include "minigames/cooking/customer.h"
#include "minigames/cooking/dishes.h"
#include "minigames/cooking/meal_layout.h"
#include "services/delta_dna_handler.h"
#include "ui/widgets/text_feedback_fx.h"
#include "ui/widgets/transform_utils.h"

namespace {

constexpr float kCollapsedScale = 0.0001f;
constexpr float kLayoutScaleSeconds = 0.25f;
constexpr float kOrderFadeSeconds = 0.15f;
constexpr float kSecondsBetweenCustomers = 0.25f;

// The counts come from the settings store, which may hold anything.
int SaturatingSum(int count, int more) {
  // The sum is made in double, where two ints cannot overflow, and only then turned back into an
  // int.
  return DeltaDNAHandler::ConvertToInt(static_cast<double>(count) + more);
}

}  // namespace

void CookingGameManager::SetSpeechBubbleActive(bool active) { customerSpeechBubble->SetActive(active); }

// The bubble is only ever hidden here; CustomerEnter shows it when there is an order to put in it.
void CookingGameManager::UpdateServiceState() {
  liveops.UpdateServiceState();
  serviceFinishedPopup->SetActive(waitingForNextService());
  if (waitingForNextService()) SetSpeechBubbleActive(false);
}

void CookingGameManager::ShowScenery() {
  const MealData& meal = currentMeal();
  backgroundImg->SetSprite(meal.background);
  counterImg->SetSprite(meal.counter);
}

// Picks up at the stored customer index, so an interrupted service goes on with the same customer
// and the slots already served. The tutorial comes last, when the layout, the customer and the
// order are all in place.
void CookingGameManager::StartService() {
  ClearKitchen();
  ShowScenery();
  // The game was left after the last customer had gone but before the kitchen closed.
  if (customerIndex() >= currentMeal().customerCount) return FinishService();
  currentLayout = Instantiate(*currentMeal().layoutPrefab, *layoutContainer);
  currentLayout->node().SetScale(kCollapsedScale);
  TweenScale(currentLayout->node(), 1, kLayoutScaleSeconds);
  CustomerEnter();
  tutorial->ShowTutorialIfNeeded();
}

void CookingGameManager::FinishService() {
  // The time must be stored before UpdateServiceState below, which reads it to decide that the
  // wait has begun.
  liveops.SetLastServiceTime(DateTime::UtcNow());
  liveops.SetServiceIndex(SaturatingSum(serviceIndex(), 1));
  // With three meals the index runs 0, 1, 2 and back to 0, while the service index keeps counting.
  liveops.SetMealIndex((mealIndex() + 1) % static_cast<int>(liveops.data.meals.size()));
  liveops.SetCustomerIndex(0);

  if (currentLayout) {
    Node& kitchen = currentLayout->node();
    // Let go before the shrinking starts, so GetAvailableLocation offers no station in a kitchen
    // that is about to be destroyed.
    currentLayout = nullptr;
    TweenScale(kitchen, kCollapsedScale, kLayoutScaleSeconds,
               {.onComplete = [&kitchen] { kitchen.Destroy(); }});
  }
  UpdateServiceState();
}

void CookingGameManager::ClearKitchen() {
  // A customer change still in its pause would otherwise resume later and bring a customer into
  // the cleared kitchen, or finish the service a second time.
  StopSequence(customerChange_);
  TransformUtils::DestroyChildrenImmediate(*layoutContainer, {});
  TransformUtils::DestroyChildrenImmediate(*targetDishesContainer, {});
  currentTargetDishes.clear();
  customer->Init();
  SetSpeechBubbleActive(false);
}

void CookingGameManager::CustomerEnter() {
  SetSpeechBubbleActive(true);
  // The slots must exist before IsOrderComplete is asked, because it is true for an empty list.
  InitTargetDishes();
  customer->EnterNew();
  // The stored slots may cover an order that the menu has since made shorter.
  if (IsOrderComplete()) NextCustomer();
}

void CookingGameManager::InitTargetDishes() {
  TransformUtils::DestroyChildrenImmediate(*targetDishesContainer, {});
  currentTargetDishes.clear();

  // True during the first round of meals, as both indices rise together: with three meals,
  // services 0 to 2 match meals 0 to 2, but service 3 is back at meal 0.
  const bool isFirstMealService = serviceIndex() == mealIndex();
  const std::vector<int>& served = alreadyServed().value();
  const float slotHeight = targetDishPrefab->node().Size().y;
  float height = 0;
  for (const DishData* dish :
       currentMeal().GetCustomerTargetDishes(serviceIndex(), customerIndex(), isFirstMealService)) {
    const int index = static_cast<int>(currentTargetDishes.size());
    // The position in the name keeps two slots of the same dish apart, also in the logged event.
    TargetDish& slot =
        Instantiate(*targetDishPrefab, *targetDishesContainer, dish->name + std::to_string(index + 1));
    // Slots are stacked downwards: at a height of 50 they move by 0, -50 and -100, and height ends
    // at 150.
    slot.node().Place(slot.node().placement().Moved(0, -height));
    slot.Init(dish, std::ranges::count(served, index) > 0);
    currentTargetDishes.emplace_back(slot);
    height += slotHeight;
  }
  // The container is inset in the bubble, so its size delta is the padding, negated.
  customerSpeechBubble->SetHeight(height - targetDishesContainer->SizeDelta().y);
}

// The slot must already be marked complete by the caller; nothing here does so, and
// IsOrderComplete below depends on it.
void CookingGameManager::OnTargetDishComplete(TargetDish& targetDish) {
  const int price = targetDish.dishData->price;
  liveops.SetCurrentScore(SaturatingSum(currentCurrency(), price));
  ShowEarning(targetDish);
  Master::LogEvent(
      "liveops_completeDish",
      {{"currentCurrency", currentCurrency()}, {"dish", targetDish.node().name()}, {"price", price}});

  // The slot's position is stored, not its dish, since an order may repeat a dish.
  // InitTargetDishes compares the same positions when it rebuilds the order.
  const auto slot = std::ranges::find(currentTargetDishes, &targetDish, &Handle<TargetDish>::Get);
  alreadyServed().Add(static_cast<int>(slot - currentTargetDishes.begin()));
  if (IsOrderComplete()) NextCustomer();

  Master::FireDDNAEconomyEvent("bbq_coins", price, Master::EconomyEventSourceType::earned, "bbq_liveops",
                               "serve_customer" + std::to_string(totalCustomerIndex()));
}

void CookingGameManager::ShowEarning(const TargetDish& targetDish) {
  const std::string text = "<sprite=0>+" + std::to_string(targetDish.dishData->price);
  TextFeedbackFX::Create(*earningFeedback, {kWhite, kWhite, {text}}, targetDish.node().WorldPosition(),
                         earningFeedback->node().rotation(), *feedbackContainer);
}

bool CookingGameManager::IsOrderComplete() const {
  return std::ranges::all_of(currentTargetDishes,
                             [](const Handle<TargetDish>& slot) { return slot->isComplete; });
}

void CookingGameManager::NextCustomer() {
  // The list belongs to the customer who is leaving; if it were kept, the next one would start
  // with those slots already served.
  alreadyServed().Reset();
  // Kept so that ClearKitchen can stop the change during its pause.
  customerChange_ = StartSequence(ChangeCustomer());
}

Sequence CookingGameManager::ChangeCustomer() {
  CustomerLeave();
  co_await Seconds(kSecondsBetweenCustomers);
  // CustomerLeave has already raised the index, so this asks about the next customer. With 8
  // customers the last one leaves an index of 8, and the service finishes.
  if (customerIndex() < currentMeal().customerCount) {
    CustomerEnter();
  } else {
    FinishService();
  }
}

void CookingGameManager::CustomerLeave() {
  for (const Handle<TargetDish>& slot : currentTargetDishes) {
    // The slots only shrink here. They are destroyed when the next order is built or the kitchen
    // is cleared.
    TweenScale(slot->node(), kCollapsedScale, kOrderFadeSeconds, {.ease = Ease::Linear});
  }
  customer->Leave();
  // FinishService sets this index back to 0 but leaves the total below running.
  liveops.SetCustomerIndex(SaturatingSum(customerIndex(), 1));
  liveops.SetTotalCustomerIndex(SaturatingSum(totalCustomerIndex(), 1));
  SetSpeechBubbleActive(false);
  LogDDNAEvent(1);
}

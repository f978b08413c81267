/*
 * Builds the list of rewards once at start, ordered by the score they need, and then has a slider
 * follow the player's score. Each reward gets a row copied from the prefab, and each row gives the
 * slider its step marker along with the score that reaches it. Viewing and claiming share the
 * popup and differ only in the buttons shown.
 */
#include "minigames/cooking/event_rewards_popup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "minigames/cooking/cooking_game_manager.h"
#include "ui/widgets/stepped_slider.h"

namespace {

std::vector<const Liveops::EventReward*> ByThreshold(const Liveops::EventBase& event) {
  std::vector<const Liveops::EventReward*> sorted;
  sorted.reserve(event.rewards.size());
  for (const auto& reward : event.rewards) sorted.push_back(reward.get());
  // A stable sort, so rewards with the same threshold keep the event's own order.
  std::ranges::stable_sort(sorted, {}, &Liveops::EventReward::minScore);
  return sorted;
}

}  // namespace

void EventRewardView::SetReward(const Liveops::EventReward& reward) {
  // Only the address is kept, so the event's rewards must outlive the view.
  reward_ = &reward;
  iconImg->SetSprite(reward.icon);
  minScoreTxt->SetText("<sprite=0>" + std::to_string(reward.minScore));
  Describe();
}

void EventRewardView::Relink(const Relinker& relink) {
  relink(iconImg, minScoreTxt, descriptionTxt, steppedSliderStep);
}

// What a cash reward pays follows the player's job.
void EventRewardView::OnShow() { Describe(); }

void EventRewardView::Describe() const {
  if (reward_ != nullptr && descriptionTxt) descriptionTxt->SetText(reward_->GetDescription());
}

void EventRewardsPopup::SetClaimMode(bool claimMode) {
  claimButton->SetActive(claimMode);
  closeButton->SetActive(!claimMode);
  noClaimButton->SetActive(!claimMode);
}

void EventRewardsPopup::OnStart() {
  const float rowHeight = rewardViewPrefab->node().Size().y;
  float top = 0;
  for (const Liveops::EventReward* reward : ByThreshold(CookingGameManager::instance->liveops)) {
    const std::string name = "reward" + std::to_string(rewardsContainer->ChildCount() + 1);
    EventRewardView& view = Instantiate(*rewardViewPrefab, *rewardsContainer, name);
    view.node().Place(Top(rowHeight, top));
    view.SetReward(*reward);
    slider->valuedSteps.push_back({static_cast<float>(reward->minScore), view.steppedSliderStep});
    // Rows 100 high start at 0, 100 and 200, and the sum left after the loop, here 300, is the
    // height of the scrolled content.
    top += rowHeight;
  }
  scrollContent->SetHeight(top);
  slider->Redraw();
}

void EventRewardsPopup::OnFrame() {
  slider->SetValue(static_cast<float>(CookingGameManager::instance->currentCurrency()));
}

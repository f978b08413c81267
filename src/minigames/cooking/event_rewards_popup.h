// The ladder of the event's rewards: to look at while it runs, and to claim once it is over.
#pragma once

#include "minigames/liveops/event.h"
#include "platform/engine/engine.h"

class SteppedSlider;
class SteppedSliderStep;

// One rung.
class EventRewardView : public Copyable<EventRewardView> {
 public:
  void SetReward(const Liveops::EventReward& reward);

  Handle<Image> iconImg;
  Handle<Text> minScoreTxt, descriptionTxt;
  Handle<SteppedSliderStep> steppedSliderStep;

 private:
  void Relink(const Relinker& relink) override;
  void OnShow() override;
  void Describe() const;

  const Liveops::EventReward* reward_ = nullptr;
};

class EventRewardsPopup : public Component {
 public:
  void SetClaimMode(bool claimMode);

  Handle<Node> rewardsContainer, scrollContent;
  Handle<EventRewardView> rewardViewPrefab;
  Handle<SteppedSlider> slider;
  Handle<Node> closeButton, claimButton, noClaimButton;

 private:
  void OnStart() override;
  void OnFrame() override;
};

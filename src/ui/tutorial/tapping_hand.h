// The pointing hand, and the ring that each of its taps leaves.
#pragma once

#include "platform/engine/engine.h"

class TappingHand : public Copyable<TappingHand> {
 public:
  enum class HandAnimationType { Tap, HoldAndDrag, None };

  void Resize(float size);
  void ResetHandToStart();

  HandAnimationType animationType = HandAnimationType::Tap;
  float minSize = 0.85f;
  float maxSize = 1.15f;
  // Change of scale in a second; also a factor of the drag's speed.
  float animSpeed = 0.75f;
  // The drag's length as a share of the screen's width.
  float maxDistMult = 0.25f;
  Vec2 moveDir{0, 1};
  float moveSpeed = 0.35f;
  Sprite up, down, ringSprite;
  Handle<Node> ringPoint;

 private:
  enum class HandAnimationStage { Moving, Growing, Shrinking };

  void OnStart() override;
  void OnFrame() override;
  void Relink(const Relinker& relink) override { relink(ringPoint); }

  void AnimateTap();
  void AnimateDrag();
  // One frame's change of scale; each tells whether the hand had already arrived.
  bool Shrink();
  bool Grow();
  void LeaveRing();

  Handle<Image> handImg_;
  HandAnimationStage animationStage_ = HandAnimationStage::Moving;
  float maxDist_ = 1;
  Vec2 originalPos_;
};

class ExpandFadeDestroy : public Component {
 public:
  void Initialize(Image* im);

 private:
  void OnFrame() override;

  Handle<Image> im_;
  float progress_ = 0;
};

/*
 * Animates the tutorial's hand frame by frame, by changing its scale between two limits and moving
 * on to the next stage when a limit is reached. A tap shrinks the hand, swaps in the pressed
 * sprite, leaves a ring and grows back; a drag puts a movement between shrinking and growing. Both
 * share one stage and one rest position, which OnStart sets up before the frames begin. A ring
 * runs by itself once initialized, and destroys its node when it has faded.
 */
#include "ui/tutorial/tapping_hand.h"

namespace {

// The ring's first and last size, in tenths of the canvas's height.
constexpr Vec2 kRingStart{0.01f, 0.01f};
constexpr Vec2 kRingEnd{0.8f, 0.8f};
// A tenth of the canvas's height, so the last size of 0.8 comes to 8 percent of it.
constexpr float kRingUnit = kCanvasSize.y / 10;
// Progress in a second: at 2, a ring goes from 0 to 1 in half a second.
constexpr float kRingSpeed = 2;

float ScreenWidth() { return static_cast<float>(Application::Device().screenWidth); }

}  // namespace

void TappingHand::OnStart() {
  handImg_ = node().Require<Image>();
  handImg_->SetSprite(up);
  node().SetScale(maxSize);
  originalPos_ = node().AnchoredPosition();
}

void TappingHand::OnFrame() {
  if (animationType == HandAnimationType::Tap) AnimateTap();
  if (animationType == HandAnimationType::HoldAndDrag) AnimateDrag();
}

void TappingHand::Resize(float size) { node().SetSizeDelta({size, size}); }

void TappingHand::ResetHandToStart() {
  // Without an image OnStart has not run yet, and there is no rest position to go back to.
  if (!handImg_) return;
  handImg_->SetSprite(up);
  node().SetScale(maxSize);
  node().SetAnchoredPosition(originalPos_);
  animationStage_ = HandAnimationStage::Shrinking;
}

// The initial stage, Moving, falls to the growing branch. At full scale that arrives at once, and
// the tapping begins.
void TappingHand::AnimateTap() {
  if (animationStage_ == HandAnimationStage::Shrinking) {
    if (!Shrink()) return;
    handImg_->SetSprite(down);
    animationStage_ = HandAnimationStage::Growing;
    LeaveRing();
  } else if (Grow()) {
    handImg_->SetSprite(up);
    animationStage_ = HandAnimationStage::Shrinking;
  }
}

void TappingHand::AnimateDrag() {
  const Vec2 position = node().AnchoredPosition();
  switch (animationStage_) {
    case HandAnimationStage::Moving:
      // With a screen 1000 wide and the default factors, the drag covers 250 at 262.5 a second, so
      // it takes a little under a second.
      if ((position - originalPos_).Length() < maxDist_) {
        node().SetAnchoredPosition(position +
                                   moveDir * Time::Delta() * animSpeed * ScreenWidth() * moveSpeed);
      } else {
        handImg_->SetSprite(up);
        animationStage_ = HandAnimationStage::Growing;
      }
      break;
    case HandAnimationStage::Growing:
      if (!Grow()) break;
      // The hand returns to its start after it has grown back, so the jump is not part of the
      // drag.
      node().SetAnchoredPosition(originalPos_);
      animationStage_ = HandAnimationStage::Shrinking;
      break;
    case HandAnimationStage::Shrinking:
      if (!Shrink()) break;
      handImg_->SetSprite(down);
      maxDist_ = maxDistMult * ScreenWidth();
      // Each drag starts from where the hand is now, and its length is measured from here.
      originalPos_ = position;
      animationStage_ = HandAnimationStage::Moving;
      break;
  }
}

bool TappingHand::Shrink() {
  const float size = node().scale().x;
  const bool arrived = size <= minSize;
  node().SetScale(arrived ? minSize : size - Time::Delta() * animSpeed);
  return arrived;
}

bool TappingHand::Grow() {
  const float size = node().scale().x;
  const bool arrived = size >= maxSize;
  node().SetScale(arrived ? maxSize : size + Time::Delta() * animSpeed);
  return arrived;
}

void TappingHand::LeaveRing() {
  // The ring of the last step's hand may still be fading, and no two shown nodes may share a path.
  std::string name = "ring";
  // Tries ring, then ring2, ring3 and so on, until the parent has no child of that name.
  for (int number = 2; node().parent()->Find(name) != nullptr; ++number)
    name = "ring" + std::to_string(number);
  Node& ring = node().parent()->AddChild(name, Centered(0, 0));
  ring.SetSiblingIndex(node().SiblingIndex());
  ring.SetWorldPosition(ringPoint->WorldPosition());
  Image& image = ring.Add<Image>(ringSprite);
  image.catchesTaps = false;
  ring.Add<ExpandFadeDestroy>().Initialize(&image);
}

void ExpandFadeDestroy::Initialize(Image* im) {
  im_ = im;
  // Without an image there is nothing to fade, and the node would otherwise stay for good.
  if (!im_) {
    node().Destroy();
    return;
  }
  progress_ = 0;
  im_->node().SetSizeDelta(kRingStart * kRingUnit);
}

void ExpandFadeDestroy::OnFrame() {
  if (!im_) return;
  im_->node().SetSizeDelta(Lerp(kRingStart, kRingEnd, progress_) * kRingUnit);
  im_->SetColor(im_->color().WithAlpha(Clamp01(1 - progress_)));
  // Advanced after drawing, so the first frame shows the ring at its smallest and opaque. At a
  // progress of 0.25 its alpha is 0.75.
  progress_ = Clamp01(progress_ + kRingSpeed * Time::Delta());
  if (progress_ >= 1) node().Destroy();
}

/*
 * Slides a customer's face up from behind the counter and back down.
 */
#include "minigames/cooking/customer.h"

namespace {

constexpr float kSlideSeconds = 0.15f;
constexpr Vec2 kHidden{0, -Customer::DIST_HIDE};

}  // namespace

void Customer::Init() const {
  StopTweens(face->node());
  face->node().SetLocalPosition(kHidden);
}

void Customer::EnterNew() const {
  face->SetSprite(Random::Pick(faces));
  // Also stops a leaving slide that is still running, which would pull the new face down again.
  Init();
  TweenLocalPosition(face->node(), {0, 0}, kSlideSeconds, {.ease = Ease::Linear});
}

void Customer::Leave() const {
  TweenLocalPosition(face->node(), kHidden, kSlideSeconds, {.ease = Ease::Linear});
}

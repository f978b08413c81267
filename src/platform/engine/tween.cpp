#include "platform/engine/tween.h"

#include "platform/engine/internal/launch.h"

namespace {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::OutBack:
      return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case Ease::Linear:
      break;
  }
  return t;
}

void TweenProperty(Node& node, void (Node::*set)(Vec2), Vec2 from, Vec2 to, float seconds,
                   TweenOptions options) {
  // Not Lerp, which would cut off an overshoot.
  const auto apply = [&node, set, from, to](float t) { (node.*set)(from * (1 - t) + to * t); };
  Tween(node, seconds, apply, std::move(options));
}

}  // namespace

void Tween(Node& owner, float seconds, std::function<void(float)> apply, TweenOptions options) {
  auto applyEased = [apply = std::move(apply), ease = options.ease](float t) { apply(Eased(ease, t)); };
  Launch::Current().scheduler.AddTween(owner, seconds, std::move(applyEased), std::move(options.onComplete));
}

void TweenWorldPosition(Node& node, Vec2 to, float seconds, TweenOptions options) {
  TweenProperty(node, &Node::SetWorldPosition, node.WorldPosition(), to, seconds, std::move(options));
}

void TweenLocalPosition(Node& node, Vec2 to, float seconds, TweenOptions options) {
  TweenProperty(node, &Node::SetLocalPosition, node.LocalPosition(), to, seconds, std::move(options));
}

void TweenScale(Node& node, float to, float seconds, TweenOptions options) {
  TweenProperty(node, &Node::SetScale, node.scale(), {to, to}, seconds, std::move(options));
}

void StopTweens(const Node& node) { Launch::Current().scheduler.StopTweens(node); }

// Changes that play over game time, from the next frame on. A tween ends, uncompleted, with its node.
#pragma once

#include <functional>

#include "platform/engine/geometry.h"

class Node;

enum class Ease { Linear, InQuad, OutQuad, OutBack };

struct TweenOptions {
  Ease ease = Ease::OutQuad;
  std::function<void()> onComplete = nullptr;
};

// Calls `apply` with the eased progress in each frame; the last call gets exactly 1.
void Tween(Node& owner, float seconds, std::function<void(float)> apply, TweenOptions options = {});
void TweenWorldPosition(Node& node, Vec2 to, float seconds, TweenOptions options = {});
void TweenLocalPosition(Node& node, Vec2 to, float seconds, TweenOptions options = {});
void TweenScale(Node& node, float to, float seconds, TweenOptions options = {});
// Ends the node's tweens where they stand, without completing them.
void StopTweens(const Node& node);

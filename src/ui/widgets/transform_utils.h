// Emptying a node. The last child goes first.
#pragma once

#include <vector>

#include "platform/engine/engine.h"

class TransformUtils {
 public:
  // At the end of the frame.
  static void DestroyChildren(const Node& root);
  static void DestroyChildrenImmediate(const Node& root, const std::vector<const Node*>& exceptions);
};

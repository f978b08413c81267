/*
 * Destroys the direct children of a node from last to first, either through Destroy or at once
 * with some of them spared.
 */
#include "ui/widgets/transform_utils.h"

#include <algorithm>

namespace {

std::vector<Node*> ChildrenLastFirst(const Node& root) {
  // A copy of the list, so that removing children cannot disturb the loops that walk it.
  std::vector<Node*> children = root.Children();
  std::reverse(children.begin(), children.end());
  return children;
}

}  // namespace

void TransformUtils::DestroyChildren(const Node& root) {
  for (Node* child : ChildrenLastFirst(root)) child->Destroy();
}

void TransformUtils::DestroyChildrenImmediate(const Node& root, const std::vector<const Node*>& exceptions) {
  for (Node* child : ChildrenLastFirst(root)) {
    // Exceptions are matched by address, and just among the direct children: one that sits deeper
    // goes with its parent.
    if (std::find(exceptions.begin(), exceptions.end(), child) == exceptions.end()) child->DestroyNow();
  }
}

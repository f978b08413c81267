/*
 * Holds the scene and persistent trees and runs the callbacks of their components, oldest
 * component first. A shown component waits in newlyShown_ until StartNewComponents starts it and
 * enters it in framed_, which RunFrames goes through. Destroying and freeing are separate steps:
 * discarded nodes stay in destroyed_ until FreeDestroyed, so plain pointers taken during callbacks
 * stay valid.
 */
#include "platform/engine/internal/scene_graph.h"

#include <algorithm>
#include <optional>

#include "platform/engine/graphics.h"
#include "platform/engine/log.h"

SceneGraph::SceneGraph()
    : sceneRoot_(std::make_unique<Node>("scene")),
      persistentRoot_(std::make_unique<Node>("persistent")),
      identity_(NewIdentity()) {
  for (Node* root : {sceneRoot_.get(), persistentRoot_.get()}) root->onCanvas_ = root->shown_ = true;
}

void SceneGraph::SwitchScene(std::unique_ptr<Node> root) {
  Node& next = *root;
  // The new root is already in place while the old scene is destroyed, but it is shown only
  // afterwards.
  Discard(std::exchange(sceneRoot_, std::move(root)));
  next.onCanvas_ = true;
  next.RefreshShown();
}

std::uint64_t SceneGraph::NewIdentity() {
  static std::uint64_t graphs = 0;
  return ++graphs;
}

void SceneGraph::NoteChange(const Node& node) {
  ++revision_;
  // Marking every ancestor lets WalkDrawn reuse a whole subtree after looking only at its top
  // node.
  for (const Node* at = &node; at != nullptr; at = at->parent_) at->changedAt_ = revision_;
}

bool SceneGraph::CreatedEarlier(const Component* left, const Component* right) {
  return left->creationOrder_ < right->creationOrder_;
}

void SceneGraph::NoteShown(Component& component) {
  const bool awaitsFrames = component.wantsFrames_ && !component.receivesFrames_;
  if (!component.hasStarted_ || awaitsFrames) newlyShown_.emplace_back(component);
}

void SceneGraph::StartNewComponents() {
  // OnStart may show further components; they form the next batch within the same call, so
  // creation order holds only inside a batch.
  while (!newlyShown_.empty()) {
    std::vector<Component*> batch;
    for (const Handle<Component>& component : std::exchange(newlyShown_, {})) {
      if (component) batch.push_back(component.Get());
    }
    std::sort(batch.begin(), batch.end(), CreatedEarlier);
    for (Component* component : batch) Start(*component);
  }
}

void SceneGraph::Start(Component& component) {
  // An earlier start in the batch may have hidden this one. It stays unstarted and has to be noted
  // again when it is next shown.
  if (!component.announcedShown_) return;
  if (!std::exchange(component.hasStarted_, true)) Guarded([&] { component.OnStart(); });
  // The flag mirrors membership of framed_, so no component is entered twice.
  if (std::exchange(component.receivesFrames_, true)) return;
  framed_.insert(std::upper_bound(framed_.begin(), framed_.end(), &component, CreatedEarlier), &component);
}

// No callback can change the list: it grows only in Start.
void SceneGraph::RunFrames() {
  bool someLeave = false;
  for (Component* component : framed_) {
    if (component->announcedShown_) Guarded([component] { component->OnFrame(); });
    // Read after OnFrame, which may have hidden the component or ended its wish for frames.
    someLeave = someLeave || !component->announcedShown_ || !component->wantsFrames_;
  }
  if (!someLeave) return;
  std::erase_if(framed_, [](Component* component) {
    component->receivesFrames_ = component->announcedShown_ && component->wantsFrames_;
    return !component->receivesFrames_;
  });
}

void SceneGraph::Broadcast(void (Component::*callback)()) const {
  std::vector<Component*> components;
  sceneRoot_->CollectComponents(components);
  persistentRoot_->CollectComponents(components);
  std::sort(components.begin(), components.end(), CreatedEarlier);
  for (Component* component : components) {
    // Tested just before each call, since an earlier callback may have hidden the component.
    if (component->announcedShown_) Guarded([&] { (component->*callback)(); });
  }
}

void SceneGraph::DestroyDoomed() {
  // Destroying a node may doom others, so this goes on until none are left.
  while (!doomed_.empty()) {
    for (const Handle<Node>& node : std::exchange(doomed_, {})) {
      if (node) node->DestroyNow();
    }
  }
}

void SceneGraph::Discard(std::unique_ptr<Node> node) {
  node->DestroyNow();
  destroyed_.push_back(std::move(node));
}

void SceneGraph::DestroyAll() {
  // Both trees are destroyed before either root is replaced, so callbacks still find both. Discard
  // then calls DestroyNow on each root a second time, which it must bear.
  sceneRoot_->DestroyNow();
  persistentRoot_->DestroyNow();
  Discard(std::exchange(sceneRoot_, std::make_unique<Node>("scene")));
  Discard(std::exchange(persistentRoot_, std::make_unique<Node>("persistent")));
}

void SceneGraph::FreeDestroyed() {
  if (destroyed_.empty()) return;
  // Must come before the freeing, since it reads the components through plain pointers.
  std::erase_if(framed_, [](const Component* component) { return !component->IsAlive(); });
  // Moved out first, because a component's destructor may destroy further nodes.
  std::exchange(destroyed_, {}).clear();
}

std::vector<Node*> SceneGraph::ShownNodes() const {
  std::vector<Node*> nodes;
  CollectShown(*sceneRoot_, nodes);
  CollectShown(*persistentRoot_, nodes);
  return nodes;
}

void SceneGraph::CollectShown(Node& node, std::vector<Node*>& nodes) {
  if (!node.shown_) return;
  nodes.push_back(&node);
  for (const auto& child : node.children_) CollectShown(*child, nodes);
}

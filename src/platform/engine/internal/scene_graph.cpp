#include "platform/engine/internal/scene_graph.h"

#include <algorithm>
#include <optional>

#include "platform/engine/graphics.h"
#include "platform/engine/log.h"

SceneGraph::SceneGraph()
    : sceneRoot_(std::make_unique<Node>("scene")), persistentRoot_(std::make_unique<Node>("persistent")) {
  for (Node* root : {sceneRoot_.get(), persistentRoot_.get()}) root->onCanvas_ = root->shown_ = true;
}

void SceneGraph::SwitchScene(std::unique_ptr<Node> root) {
  Node& next = *root;
  Discard(std::exchange(sceneRoot_, std::move(root)));
  next.onCanvas_ = true;
  next.RefreshShown();
}

bool SceneGraph::CreatedEarlier(const Component* left, const Component* right) {
  return left->creationOrder_ < right->creationOrder_;
}

void SceneGraph::NoteShown(Component& component) {
  const bool awaitsFrames = component.wantsFrames_ && !component.receivesFrames_;
  if (!component.hasStarted_ || awaitsFrames) newlyShown_.emplace_back(component);
}

void SceneGraph::StartNewComponents() {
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
  if (!component.announcedShown_) return;
  if (!std::exchange(component.hasStarted_, true)) Guarded([&] { component.OnStart(); });
  if (std::exchange(component.receivesFrames_, true)) return;
  framed_.insert(std::upper_bound(framed_.begin(), framed_.end(), &component, CreatedEarlier), &component);
}

// No callback can change the list: it grows only in Start.
void SceneGraph::RunFrames() {
  bool someLeave = false;
  for (Component* component : framed_) {
    if (component->announcedShown_) Guarded([component] { component->OnFrame(); });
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
    if (component->announcedShown_) Guarded([&] { (component->*callback)(); });
  }
}

void SceneGraph::DestroyDoomed() {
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
  sceneRoot_->DestroyNow();
  persistentRoot_->DestroyNow();
  Discard(std::exchange(sceneRoot_, std::make_unique<Node>("scene")));
  Discard(std::exchange(persistentRoot_, std::make_unique<Node>("persistent")));
}

void SceneGraph::FreeDestroyed() {
  if (destroyed_.empty()) return;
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

namespace {

bool IsLarge(const Rect& rect) {
  // Small pictures hide little, and each cover costs a comparison for every picture before it.
  constexpr float kLeastShareOfCanvas = 0.25f;
  return !rect.IsEmpty() &&
         rect.Width() * rect.Height() >= kLeastShareOfCanvas * kCanvasSize.x * kCanvasSize.y;
}

// A large upright picture or fill through which nothing shows: what lies wholly under it need not be drawn.
std::optional<Rect> OpaqueCover(const Node& node, const PaintArea& area, Painter& painter) {
  const Image* image = node.Get<Image>();
  if (image == nullptr || (image->color() * area.tint).a < 1) return std::nullopt;
  if (area.toCanvas.xAxis.y != 0 || area.toCanvas.yAxis.x != 0) return std::nullopt;
  if (!IsLarge(area.clip.Intersection(area.toCanvas.Bounds(area.rect)))) return std::nullopt;
  std::optional<Rect> hidden;
  if (image->sprite()) {
    hidden = painter.Hides(*image, area);
  } else if (image->corner() <= 0 && image->mode() != ImageMode::Fit && image->mode() != ImageMode::Filled) {
    hidden = area.toCanvas.Bounds(area.rect);
  }
  if (!hidden || !IsLarge(hidden->Intersection(area.clip))) return std::nullopt;
  return hidden->Intersection(area.clip);
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

struct Cover {
  std::size_t drawnAs;
  Rect rect;
};

}  // namespace

template <class Visit>
void SceneGraph::WalkDrawn(const Node& node, PaintArea area, const Visit& visit) {
  if (!node.shown_) return;
  for (const auto& component : node.components_) area.tint = area.tint * component->PaintTint();
  if (area.tint.a <= 0) return;

  area.rect = node.LocalRect();
  area.toCanvas = area.toCanvas * node.LocalToParent();
  visit(node, area);

  if (node.clips_) area.clip = area.clip.Intersection(area.toCanvas.Bounds(area.rect));
  if (area.clip.IsEmpty()) return;
  for (const auto& child : node.children_) WalkDrawn(*child, area, visit);
}

// A full screen, such as the kitchen, hides what lies under it, and a software renderer would spend much of
// the frame on pictures that it then paints over. Images and texts stay inside their rectangles; particles
// may not.
void SceneGraph::Paint(Painter& painter) const {
  const Rect canvas{{}, kCanvasSize};
  const PaintArea whole{canvas, Affine{}, canvas, kWhite};
  std::vector<Cover> covers;
  std::size_t drawn = 0;
  const auto findCovers = [&](const Node& node, const PaintArea& area) {
    if (const std::optional<Rect> cover = OpaqueCover(node, area, painter)) covers.push_back({drawn, *cover});
    ++drawn;
  };
  const auto isHidden = [&](std::size_t drawnAs, const Rect& bounds) {
    for (auto cover = covers.rbegin(); cover != covers.rend() && cover->drawnAs > drawnAs; ++cover) {
      if (Encloses(cover->rect, bounds)) return true;
    }
    return false;
  };
  const auto paint = [&](const Node& node, const PaintArea& area) {
    const bool hidden = !covers.empty() && isHidden(drawn, area.toCanvas.Bounds(area.rect));
    for (const auto& component : node.components_) {
      const bool staysInside = dynamic_cast<const Image*>(component.get()) != nullptr ||
                               dynamic_cast<const Text*>(component.get()) != nullptr;
      if (!hidden || !staysInside) component->PaintSelf(painter, area);
    }
    ++drawn;
  };
  for (const Node* root : {sceneRoot_.get(), persistentRoot_.get()}) WalkDrawn(*root, whole, findCovers);
  drawn = 0;
  for (const Node* root : {sceneRoot_.get(), persistentRoot_.get()}) WalkDrawn(*root, whole, paint);
}

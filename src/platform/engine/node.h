// A node of the scene tree: a named rectangle with children and components. The scene owns every node.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/placement.h"

class Node final : public Object {
 public:
  explicit Node(std::string name, const Placement& placement = {});
  Node(const Node&) = delete;
  ~Node() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  // Names joined by "/", without the root's.
  std::string Path() const;

  // --- The tree. Later children are drawn over earlier ones. ---
  Node* parent() const { return parent_; }
  // A snapshot, so that the tree may change while it is walked.
  std::vector<Node*> Children() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const;
  Node& AddChild(std::string name, const Placement& placement = {});
  // Becomes the last child of `parent` and keeps its size and its place on screen.
  void MoveUnder(Node& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // The descendants, shown or not, whose path ends with the names of `tail`, in drawing order.
  std::vector<Node*> FindAll(std::string_view tail) const;
  // The first of them, or none.
  Node* Find(std::string_view tail) const;

  // --- Showing. A node is shown when it and all above it are active. ---
  bool IsActive() const { return active_; }
  bool IsShown() const { return shown_; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // --- Lifetime ---
  // At the end of the frame.
  void Destroy();
  // Leaves the tree and kills its handles at once; references to it stay safe until the frame ends.
  void DestroyNow();

  // --- Components ---
  // On a shown node the component is created and shown before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Throws when the node has none.
  template <class T>
  T& Require() const {
    return *Handle<T>(Get<T>());
  }
  // On this node and its descendants, in drawing order.
  template <class T>
  std::vector<T*> GetAllInChildren(bool activeOnly = true) const {
    std::vector<T*> found;
    if (T* own = Get<T>()) found.push_back(own);
    for (const auto& child : children_) {
      if (activeOnly && !child->active_) continue;
      const std::vector<T*> below = child->template GetAllInChildren<T>(activeOnly);
      found.insert(found.end(), below.begin(), below.end());
    }
    return found;
  }
  template <class T>
  T* GetInChildren(bool activeOnly = true) const {
    const std::vector<T*> found = GetAllInChildren<T>(activeOnly);
    return found.empty() ? nullptr : found.front();
  }
  // On this node or the nearest one above it.
  template <class T>
  T* GetInParents() const {
    if (T* own = Get<T>()) return own;
    return parent_ == nullptr ? nullptr : parent_->GetInParents<T>();
  }

  // --- The rectangle ---
  const Placement& placement() const { return placement_; }
  void Place(const Placement& placement);
  // Takes the other node's anchors and offsets; the pivot stays.
  void PlaceLike(const Node& other);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetOffsets(Vec2 min, Vec2 max);
  // Keeps the anchored position and the size.
  void SetPivot(Vec2 pivot);
  // The pivot's distance from the point that it names between the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // The size beyond the span of the anchors. It changes around the pivot.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 size);
  // Changes only the vertical size delta.
  void SetHeight(float height);
  Vec2 Size() const { return size_; }
  // The rectangle with the pivot at the origin.
  Rect LocalRect() const;
  // The pivot's distance from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  // The pivot on the canvas.
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  Vec2 scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  // Degrees, anticlockwise.
  float rotation() const { return rotation_; }
  void SetRotation(float degrees);
  Affine LocalToParent() const;
  Affine LocalToWorld() const;
  Rect WorldBounds() const;

  // A clipping node shows its descendants, and lets them take taps, only inside its own bounds.
  bool clips() const { return clips_; }
  void SetClips(bool clips);

 private:
  friend class SceneGraph;
  friend Node& Instantiate(const Node& source, Node& parent, std::string_view name);

  void Attach(std::unique_ptr<Component> component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> LeaveParent();
  void CollectComponents(std::vector<Component*>& components) const;
  std::unique_ptr<Node> CopyTree(Relinker& relinker) const;
  void RelinkTree(const Relinker& relinker) const;
  void ExpireTree();
  // Settles which nodes are shown first, and only then runs the callbacks.
  void RefreshShown();
  void SettleShown(std::vector<Component*>& affected);
  void RequestPaint() const;

  void RefreshSize();
  void SetOffsetsAround(Vec2 anchoredPosition, Vec2 sizeDelta);
  // Where the pivot is, in the parent's space, when the anchored position is zero.
  Vec2 AnchorPoint() const;
  Rect ParentRect() const;
  Affine ParentToWorld() const;

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Placement placement_;
  Vec2 size_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  bool active_ = true;
  bool shown_ = false;
  bool clips_ = false;
  // A root that is shown while it is active.
  bool onCanvas_ = false;
  bool dying_ = false;
  // The scene's revision at the last change to how it or anything under it is painted; none before it is
  // first shown.
  mutable std::uint64_t changedAt_ = std::numeric_limits<std::uint64_t>::max();
};

// Copies a node or a template, with its descendants and their Copyable components, to be the last child of
// `parent`. The copy has the source's placement, and its name unless `name` is given.
Node& Instantiate(const Node& source, Node& parent, std::string_view name = {});

// The same by way of a component of the source's own node; gives that component's copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, Node& parent, std::string_view name = {}) {
  return Instantiate(source.node(), parent, name).template Require<T>();
}

// Whether the node is `ancestor` or lies below it; false for none.
bool IsWithin(const Node* node, const Node& ancestor);

// The tree, showing, lifetime and copying. The rectangle is in node_rectangle.cpp.
#include "platform/engine/node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/internal/launch.h"

namespace {

bool PathEndsWith(const Node& node, std::string_view tail) {
  if (node.parent() == nullptr || !tail.ends_with(node.name())) return false;
  tail.remove_suffix(node.name().size());
  if (tail.empty()) return true;
  return tail.ends_with('/') && PathEndsWith(*node.parent(), tail.substr(0, tail.size() - 1));
}

void CollectMatches(const Node& node, std::string_view tail, std::vector<Node*>& matches) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.Child(i);
    if (PathEndsWith(child, tail)) matches.push_back(&child);
    CollectMatches(child, tail, matches);
  }
}

template <class Visit>
void ForEachInTree(Node& root, Visit visit) {
  visit(root);
  for (int i = 0; i < root.ChildCount(); ++i) ForEachInTree(root.Child(i), visit);
}

}  // namespace

bool IsWithin(const Node* node, const Node& ancestor) {
  while (node != nullptr && node != &ancestor) node = node->parent();
  return node != nullptr;
}

Node::Node(std::string name, const Placement& placement) : name_(std::move(name)), placement_(placement) {
  RefreshSize();
}

Node::~Node() = default;

void Node::SetName(std::string name) { name_ = std::move(name); }

std::string Node::Path() const {
  if (parent_ == nullptr) return {};
  return parent_->parent_ == nullptr ? name_ : parent_->Path() + '/' + name_;
}

void Node::RequestPaint() const {
  if (shown_) Launch::Current().graph.NoteChange(*this);
}

// --- The tree ---

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Node& Node::Child(int index) const { return *children_.at(index); }

Node& Node::AddChild(std::string name, const Placement& placement) {
  Node& child = Adopt(std::make_unique<Node>(std::move(name), placement));
  child.RefreshShown();
  return child;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->RefreshSize();
  if (dying_) ForEachInTree(*child, [](Node& node) { node.dying_ = true; });
  if (!IsAlive()) child->ExpireTree();
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::LeaveParent() {
  // What the old parent shows changes too.
  RequestPaint();
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::MoveUnder(Node& parent) {
  if (dying_) return;
  if (parent.dying_) ThrowDeadHandle();
  if (parent_ == nullptr || IsWithin(&parent, *this)) {
    throw std::invalid_argument("\"" + name_ + "\" cannot be moved under \"" + parent.name_ + "\".");
  }
  const Affine change = parent.LocalToWorld().Inverse() * ParentToWorld();
  const Vec2 position = change(LocalPosition());
  const Vec2 size = size_;

  parent.Adopt(LeaveParent());
  SetSizeDelta(size - (placement_.anchorMax - placement_.anchorMin) * parent.size_);
  SetLocalPosition(position);
  scale_ = scale_ * Vec2{change.xAxis.Length(), change.yAxis.Length()};
  rotation_ += std::atan2(change.xAxis.y, change.xAxis.x) * kDegreesPerRadian;
  RequestPaint();
  RefreshShown();
}

int Node::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  const auto place =
      std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
  return static_cast<int>(place - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  index = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  Node* parent = parent_;
  std::unique_ptr<Node> self = LeaveParent();
  parent->children_.insert(parent->children_.begin() + index, std::move(self));
  parent_ = parent;
  RequestPaint();
}

std::vector<Node*> Node::FindAll(std::string_view tail) const {
  std::vector<Node*> matches;
  CollectMatches(*this, tail, matches);
  return matches;
}

Node* Node::Find(std::string_view tail) const {
  const std::vector<Node*> matches = FindAll(tail);
  return matches.empty() ? nullptr : matches.front();
}

// --- Showing ---

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  RefreshShown();
}

void Node::RefreshShown() {
  std::vector<Component*> affected;
  SettleShown(affected);
  for (Component* component : affected) component->CreateIfShown();
  for (Component* component : affected) component->FollowNode();
}

void Node::SettleShown(std::vector<Component*>& affected) {
  const bool shown = active_ && !dying_ && (parent_ != nullptr ? parent_->shown_ : onCanvas_);
  if (shown_ == shown) return;
  shown_ = shown;
  Launch::Current().graph.NoteChange(*this);
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SettleShown(affected);
}

// --- Lifetime ---

void Node::Destroy() { Launch::Current().graph.Doom(*this); }

// Nothing moves into or out of a dying tree, so no callback can revive what has heard of its end.
void Node::DestroyNow() {
  if (dying_) return;
  ForEachInTree(*this, [](Node& node) { node.dying_ = true; });
  RefreshShown();
  std::vector<Component*> components;
  CollectComponents(components);
  for (Component* component : components) component->AnnounceDestruction();
  ExpireTree();
  if (parent_ != nullptr) Launch::Current().graph.Discard(LeaveParent());
}

void Node::ExpireTree() {
  Expire();
  for (const auto& component : components_) component->Expire();
  for (const auto& child : children_) child->ExpireTree();
}

// --- Components and copies ---

void Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.node_ = this;
  if (!IsAlive()) attached.Expire();
  RequestPaint();
  attached.CreateIfShown();
  attached.FollowNode();
}

void Node::CollectComponents(std::vector<Component*>& components) const {
  for (const auto& component : components_) components.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(components);
}

std::unique_ptr<Node> Node::CopyTree(Relinker& relinker) const {
  auto copy = std::make_unique<Node>(name_, placement_);
  copy->size_ = size_;
  copy->scale_ = scale_;
  copy->rotation_ = rotation_;
  copy->active_ = active_;
  copy->clips_ = clips_;
  relinker.Map(*this, *copy);
  for (const auto& component : components_) {
    std::unique_ptr<Component> clone = component->Clone();
    if (!clone) continue;
    relinker.Map(*component, *clone);
    copy->Attach(std::move(clone));
  }
  for (const auto& child : children_) copy->Adopt(child->CopyTree(relinker));
  return copy;
}

void Node::RelinkTree(const Relinker& relinker) const {
  std::vector<Component*> components;
  CollectComponents(components);
  for (Component* component : components) Guarded([&] { component->Relink(relinker); });
}

Node& Instantiate(const Node& source, Node& parent, std::string_view name) {
  Relinker relinker;
  Node& copy = parent.Adopt(source.CopyTree(relinker));
  if (!name.empty()) copy.SetName(std::string(name));
  copy.RelinkTree(relinker);
  copy.RefreshShown();
  return copy;
}

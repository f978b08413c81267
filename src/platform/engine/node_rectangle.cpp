// A node's rectangle and transform. Sizes are kept up to date as they change, shown or not.
#include "platform/engine/node.h"

Rect Node::ParentRect() const { return parent_ != nullptr ? parent_->LocalRect() : Rect{{}, kCanvasSize}; }

Affine Node::ParentToWorld() const { return parent_ != nullptr ? parent_->LocalToWorld() : Affine{}; }

void Node::RefreshSize() {
  const Vec2 parentSize = parent_ != nullptr ? parent_->size_ : kCanvasSize;
  const Vec2 size = (placement_.anchorMax - placement_.anchorMin) * parentSize + SizeDelta();
  if (size == size_) return;
  size_ = size;
  for (const auto& child : children_) child->RefreshSize();
}

void Node::Place(const Placement& placement) {
  if (placement == placement_) return;
  placement_ = placement;
  RefreshSize();
  RequestPaint();
}

void Node::PlaceLike(const Node& other) {
  Place(other.placement_.Pivot(placement_.pivot.x, placement_.pivot.y));
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Place({min, max, placement_.offsetMin, placement_.offsetMax, placement_.pivot});
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  Place({placement_.anchorMin, placement_.anchorMax, min, max, placement_.pivot});
}

void Node::SetPivot(Vec2 pivot) {
  const Vec2 shift = SizeDelta() * (placement_.pivot - pivot);
  Place(placement_.Moved(shift.x, shift.y).Pivot(pivot.x, pivot.y));
}

Vec2 Node::AnchoredPosition() const { return placement_.offsetMin + SizeDelta() * placement_.pivot; }

void Node::SetAnchoredPosition(Vec2 position) {
  if (position != AnchoredPosition()) SetOffsetsAround(position, SizeDelta());
}

Vec2 Node::SizeDelta() const { return placement_.offsetMax - placement_.offsetMin; }

void Node::SetSizeDelta(Vec2 size) {
  if (size != SizeDelta()) SetOffsetsAround(AnchoredPosition(), size);
}

void Node::SetOffsetsAround(Vec2 anchoredPosition, Vec2 sizeDelta) {
  const Vec2 min = anchoredPosition - sizeDelta * placement_.pivot;
  SetOffsets(min, min + sizeDelta);
}

void Node::SetHeight(float height) { SetSizeDelta({SizeDelta().x, height}); }

Rect Node::LocalRect() const {
  const Vec2 min = Vec2{} - size_ * placement_.pivot;
  return {min, min + size_};
}

Vec2 Node::AnchorPoint() const {
  const Rect parent = ParentRect();
  const Vec2 share = placement_.anchorMin + (placement_.anchorMax - placement_.anchorMin) * placement_.pivot;
  return parent.min + parent.Size() * share;
}

Vec2 Node::LocalPosition() const { return AnchorPoint() + AnchoredPosition(); }

void Node::SetLocalPosition(Vec2 position) {
  if (position != LocalPosition()) SetAnchoredPosition(position - AnchorPoint());
}

Vec2 Node::WorldPosition() const { return ParentToWorld()(LocalPosition()); }

void Node::SetWorldPosition(Vec2 position) {
  if (position != WorldPosition()) SetLocalPosition(ParentToWorld().Inverse()(position));
}

void Node::SetScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) RequestPaint();
}

void Node::SetRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) RequestPaint();
}

void Node::SetClips(bool clips) {
  if (std::exchange(clips_, clips) != clips) RequestPaint();
}

Affine Node::LocalToParent() const {
  const Affine turn = Affine::Rotation(rotation_);
  return {turn.xAxis * scale_.x, turn.yAxis * scale_.y, LocalPosition()};
}

Affine Node::LocalToWorld() const { return ParentToWorld() * LocalToParent(); }

Rect Node::WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }

/*
 * Hands a component's timed calls and sequences to the running launch's scheduler, and keeps its
 * life cycle in step with its node. Creation, showing, hiding and destruction each compare the
 * component's own record with the node's present state, and update that record before the callback
 * runs, so a callback that leads back here finds the change already made.
 */
#include "platform/engine/component.h"

#include "platform/engine/internal/launch.h"

void Component::Invoke(std::string_view name, float delay, std::function<void()> call) {
  Launch::Current().scheduler.AddTimer(*this, name, delay, std::nullopt, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float firstDelay, float period,
                                std::function<void()> call) {
  Launch::Current().scheduler.AddTimer(*this, name, firstDelay, period, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { Launch::Current().scheduler.CancelTimers(*this, name); }

bool Component::IsInvoking(std::string_view name) const {
  return Launch::Current().scheduler.HasTimer(*this, name);
}

SequenceId Component::StartSequence(Sequence sequence) {
  return Launch::Current().scheduler.AddSequence(*this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) { Launch::Current().scheduler.StopSequence(id); }

std::uint64_t Component::NewLook() {
  static std::uint64_t looks = 0;
  return ++looks;
}

void Component::RequestPaint() const {
  // The number changes even while the node is hidden, so painting can still tell that the look is
  // new.
  look_ = NewLook();
  RequestPaintOfSameLook();
}

void Component::RequestPaintOfSameLook() const {
  if (node_ != nullptr && node_->IsShown()) Launch::Current().graph.NoteChange(*node_);
}

void Component::CreateIfShown() {
  if (creationOrder_ != 0 || !node_->IsShown()) return;
  creationOrder_ = Launch::Current().graph.NextCreationOrder();
  Guarded([this] { OnCreate(); });
}

void Component::FollowNode() {
  // Only the present state counts: a node shown and hidden again between two calls announces
  // neither.
  if (creationOrder_ == 0 || announcedShown_ == node_->IsShown()) return;
  announcedShown_ = !announcedShown_;
  if (announcedShown_) Launch::Current().graph.NoteShown(*this);
  Guarded([this] { announcedShown_ ? OnShow() : OnHide(); });
}

void Component::AnnounceDestruction() {
  // A show or hide still due is announced first, so that OnDestroy follows it.
  FollowNode();
  if (creationOrder_ == 0 || std::exchange(announcedDestruction_, true)) return;
  Guarded([this] { OnDestroy(); });
}

void Component::DestroyOwnNode() { node_->DestroyNow(); }

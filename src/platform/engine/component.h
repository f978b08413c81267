// Behaviour attached to a node: the engine's callbacks, timed calls and timed sequences.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"

class Node;
class Painter;
struct PaintArea;

// Points the handles of a fresh copy at the copy's own nodes and components. Others are left alone.
class Relinker {
 public:
  void Map(const Object& source, Object& copy) { copies_[&source] = &copy; }

  template <class... Handles>
  void operator()(Handles&... handles) const {
    (Point(handles), ...);
  }

 private:
  template <class T>
  void Point(Handle<T>& handle) const {
    const auto copy = copies_.find(handle.Get());
    if (copy != copies_.end()) handle = dynamic_cast<T*>(copy->second);
  }
  template <class T>
  void Point(std::vector<Handle<T>>& handles) const {
    for (Handle<T>& handle : handles) Point(handle);
  }

  std::unordered_map<const Object*, Object*> copies_;
};

// The engine catches and logs an exception that leaves any callback, timed call or sequence.
class Component : public Object {
 public:
  Component() : look_(NewLook()) {}
  // A copy starts unattached and uncreated, with no timers.
  Component(const Component& other) : Object(other), look_(NewLook()) {}

  Node& node() const { return *node_; }

  // Timed calls and sequences run on game time, shown or not, and end with the component.
  void Invoke(std::string_view name, float delay, std::function<void()> call);
  // Runs as often as it is due, several times in one frame if need be. It may cancel itself.
  void InvokeRepeating(std::string_view name, float firstDelay, float period, std::function<void()> call);
  // Cancels every pending call and repeat of that name.
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;
  // Runs the sequence up to its first wait before it returns.
  SequenceId StartSequence(Sequence sequence);
  // A sequence may stop itself; it then ends at its next wait.
  void StopSequence(SequenceId id);

 protected:
  // When first shown. Components that are shown together are created in drawing order.
  virtual void OnCreate() {}
  // Each time it becomes shown, after OnCreate.
  virtual void OnShow() {}
  // Before its first frame, in creation order.
  virtual void OnStart() {}
  // While shown. Components that do not override this cost nothing per frame.
  virtual void OnFrame() { wantsFrames_ = false; }
  virtual void OnHide() {}
  // Only if it was created.
  virtual void OnDestroy() {}
  // The app's life cycle, for shown components, in creation order.
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}

  // A component that is not Copyable is left out of a copy of its node.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // Runs on a copy before it is created: pass every handle that may point into the copied tree.
  virtual void Relink(const Relinker& /*relink*/) {}

  // For a controller's OnCreate: becomes `instance`, or destroys its own node if another one lives.
  template <class T>
  bool BecomeInstance(Handle<T>& instance) {
    if (instance && instance.Get() != this) {
      DestroyOwnNode();
      return false;
    }
    instance = static_cast<T*>(this);
    return true;
  }

  // For a component that is drawn, when its look has changed. Asks for no redraw while hidden.
  void RequestPaint() const;
  // When its look is the same but it shows more or less of itself, as a bar that fills does: painting then
  // redraws only what the change uncovers or covers.
  void RequestPaintOfSameLook() const;

 private:
  friend class Node;
  friend class SceneGraph;

  virtual void PaintSelf(Painter& /*painter*/, const PaintArea& /*area*/) const {}
  // Multiplies the look of the node and of everything below it.
  virtual Color PaintTint() const { return kWhite; }

  // Each runs its callback only if that is still due, since an earlier callback may have changed anything.
  void CreateIfShown();
  void FollowNode();
  void AnnounceDestruction();
  void DestroyOwnNode();
  // Never the same twice in a process, so that a component that takes a dead one's memory looks new.
  static std::uint64_t NewLook();

  Node* node_ = nullptr;
  // Changes whenever the look does: painting compares it with the one last painted.
  mutable std::uint64_t look_;
  // Counts from 1; 0 until it is created.
  std::uint64_t creationOrder_ = 0;
  bool announcedShown_ = false;
  bool announcedDestruction_ = false;
  bool hasStarted_ = false;
  bool receivesFrames_ = false;
  bool wantsFrames_ = true;
};

// Base of the components that templates and copies carry: `class JobEntry : public Copyable<JobEntry>`.
template <class Derived, class Base = Component>
class Copyable : public Base {
 protected:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

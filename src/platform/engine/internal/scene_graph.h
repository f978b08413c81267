// Owns the nodes, and keeps the lists that let a frame run without walking the tree.
//
// A destroyed node is freed only by FreeDestroyed, when no callback is running. So within one frame or
// input event a plain pointer to a node or a component is safe; across frames only a Handle is.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/internal/damage.h"
#include "platform/engine/node.h"
#include "platform/engine/painter.h"

class SceneGraph {
 public:
  SceneGraph();

  Node& sceneRoot() const { return *sceneRoot_; }
  Node& persistentRoot() const { return *persistentRoot_; }
  // Destroys the present scene, then shows this one.
  void SwitchScene(std::unique_ptr<Node> root);

  // Grows with each change to anything shown.
  std::uint64_t revision() const { return revision_; }
  // A change that no node's own paint shows, such as which field has the keyboard.
  void NoteChange() { everythingChangedAt_ = ++revision_; }
  // A change to how this node, or anything under it, is painted.
  void NoteChange(const Node& node);

  std::uint64_t NextCreationOrder() { return ++creations_; }
  void NoteShown(Component& component);
  void StartNewComponents();
  void RunFrames();
  void SendPause() const { Broadcast(&Component::OnPause); }
  void SendResume() const { Broadcast(&Component::OnResume); }
  void SendQuit() const { Broadcast(&Component::OnQuit); }
  bool HasPendingWork() const { return !newlyShown_.empty() || !doomed_.empty(); }

  void Doom(Node& node) { doomed_.emplace_back(node); }
  void DestroyDoomed();
  // Takes a node that has no parent, destroys it and keeps its memory.
  void Discard(std::unique_ptr<Node> node);
  void DestroyAll();
  void FreeDestroyed();

  std::vector<Node*> ShownNodes() const;
  // Paints what has changed since `memory` was painted, or everything when it remembers nothing.
  void Paint(Painter& painter, PaintMemory& memory) const;

 private:
  using Stroke = PaintMemory::Stroke;
  using Walked = PaintMemory::Walked;
  using Cover = PaintMemory::Cover;
  struct Walk;

  static bool CreatedEarlier(const Component* left, const Component* right);
  static void CollectShown(Node& node, std::vector<Node*>& nodes);
  // Gathers the strokes of the node and those under it, back to front; `record` is its place in the last
  // walk, if it was there.
  void WalkDrawn(const Node& node, const PaintArea& inherited, std::size_t record, Walk& walk) const;
  // Each component that would be drawn, back to front, with those that opaque pictures hide, and the
  // largest of those pictures. The walk is kept in `memory`, for the next.
  std::vector<Stroke> Strokes(Painter& painter, PaintMemory& memory, Rect& paintedOver) const;
  struct Changes {
    Damage all;
    // What changed but for the overlays.
    Damage underOverlays;
  };
  // What has to be painted afresh for the strokes to show as they are now. Measures those that changed.
  static Changes Compare(Painter& painter, const std::vector<Stroke>& before, std::vector<Stroke>& now);
  // Nothing but overlays is painted over any overlay, and there are overlays to be seen or a backdrop to
  // keep.
  static bool PaintsOverBackdrop(const std::vector<Stroke>& strokes, bool hadBackdrop);
  enum class Layer { All, Overlays, UnderOverlays };
  // Those of the layer that reach into the region.
  static void PaintStrokes(Painter& painter, const std::vector<Stroke>& strokes, const Rect& region,
                           Layer layer);
  static PaintReach Measure(Painter& painter, const Stroke& stroke, bool draws);
  static bool IsRecropped(const Stroke& before, const Stroke& now);
  // Grows the damage over each indivisible stroke that its edge would cut, overlays too if `withOverlays`.
  static void TakeIndivisibleWhole(Damage& damage, const std::vector<Stroke>& strokes, bool withOverlays);
  static std::uint64_t NewIdentity();
  void Start(Component& component);
  void Broadcast(void (Component::*callback)()) const;

  std::unique_ptr<Node> sceneRoot_;
  std::unique_ptr<Node> persistentRoot_;
  std::vector<Handle<Component>> newlyShown_;
  // In creation order. FreeDestroyed removes the dead before their memory goes.
  std::vector<Component*> framed_;
  std::vector<Handle<Node>> doomed_;
  std::vector<std::unique_ptr<Node>> destroyed_;
  std::uint64_t creations_ = 0;
  std::uint64_t revision_ = 1;
  std::uint64_t everythingChangedAt_ = 1;
  // Tells this scene from those of earlier launches, whose revisions were counted apart, to a memory that
  // painted one of them.
  std::uint64_t identity_;
};

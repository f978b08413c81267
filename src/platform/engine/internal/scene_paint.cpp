// Painting the scene: what opaque pictures hide, and what has changed since a picture was last painted.
#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/graphics.h"
#include "platform/engine/internal/launch.h"

namespace {

constexpr Rect kCanvas{{}, kCanvasSize};
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
// Past this share of the canvas, painting the parts that changed one by one costs more than painting all.
constexpr float kLargestShareInParts = 0.5f;

bool IsLarge(const Rect& rect) {
  // Small pictures hide little, and each cover costs a comparison for every picture before it.
  constexpr float kLeastShareOfCanvas = 0.25f;
  return !rect.IsEmpty() &&
         rect.Width() * rect.Height() >= kLeastShareOfCanvas * kCanvasSize.x * kCanvasSize.y;
}

// Painting looks at every component of what is shown, each frame: a type test costs far less than a cast.
template <class T>
const T* As(const Component& component) {
  static_assert(std::is_final_v<T>);
  return typeid(component) == typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

// A large upright picture or fill through which nothing shows: what lies wholly under it need not be drawn.
std::optional<Rect> OpaqueCover(const Node& node, const PaintArea& area, const Rect& bounds,
                                Painter& painter) {
  if (!IsLarge(area.clip.Intersection(bounds))) return std::nullopt;
  const Image* image = node.Get<Image>();
  if (image == nullptr || (image->color() * area.tint).a < 1) return std::nullopt;
  if (area.toCanvas.xAxis.y != 0 || area.toCanvas.yAxis.x != 0) return std::nullopt;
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

void AddReach(Damage& damage, const PaintReach& reach) {
  if (reach.parts.empty()) return damage.Add(reach.rect);
  for (const Rect& part : reach.parts) damage.Add(part);
}

// What an image shows of itself is part of where it may draw, so that a bar that fills changes only its
// clip, and not its look.
void Crop(const Image& image, PaintArea& area) {
  if (const std::optional<Rect> crop = image.Crop(area.rect))
    area.clip = area.clip.Intersection(area.toCanvas.Bounds(*crop));
}

// A fill is drawn on whole pixels, at least one wide.
constexpr Vec2 kFillOverhang{4, 4};

bool IsFill(const Component& component) {
  const Image* image = As<Image>(component);
  return image != nullptr && !image->sprite();
}

// The part of `shown` that lies outside the cover, where that is one rectangle; all of it otherwise.
Rect LeftUncovered(Rect shown, const Rect& cover) {
  if (shown.IsEmpty() || cover.Intersection(shown).IsEmpty()) return shown;
  const bool spansAcross = cover.min.x <= shown.min.x && cover.max.x >= shown.max.x;
  const bool spansUp = cover.min.y <= shown.min.y && cover.max.y >= shown.max.y;
  if (spansAcross && spansUp) return {};
  if (spansAcross && cover.min.y <= shown.min.y)
    shown.min.y = cover.max.y;
  else if (spansAcross && cover.max.y >= shown.max.y)
    shown.max.y = cover.min.y;
  else if (spansUp && cover.min.x <= shown.min.x)
    shown.min.x = cover.max.x;
  else if (spansUp && cover.max.x >= shown.max.x)
    shown.max.x = cover.min.x;
  return shown;
}

// Where a stroke shows alike through either clip. An edge that both share cuts it alike, wherever the painter
// rounds it to, so the stroke shows alike beyond that edge as well.
Rect BothShow(const Rect& before, const Rect& now) {
  constexpr float kEverywhere = std::numeric_limits<float>::infinity();
  Rect both = before.Intersection(now);
  if (before.min.x == now.min.x) both.min.x = -kEverywhere;
  if (before.min.y == now.min.y) both.min.y = -kEverywhere;
  if (before.max.x == now.max.x) both.max.x = kEverywhere;
  if (before.max.y == now.max.y) both.max.y = kEverywhere;
  return both;
}

// What the reach changed outside `kept`.
void AddOutside(Damage& damage, const PaintReach& reach, const Rect& kept) {
  if (reach.parts.empty()) return damage.Add(LeftUncovered(reach.rect, kept));
  for (const Rect& part : reach.parts) damage.Add(LeftUncovered(part, kept));
}

// Moves often, over all else: painted over a backdrop of what lies under it where it can be.
bool IsOverlay(const Component& component) { return typeid(component) == typeid(ParticleEffect); }

// Images and texts stay inside their rectangles; particles may not.
bool StaysInside(const Component& component) {
  return As<Image>(component) != nullptr || As<Text>(component) != nullptr;
}

}  // namespace

// What a walk of the scene gathers, and the last walk, from which it takes whatever has not changed.
struct SceneGraph::Walk {
  // The record of the node among the children of a node that the last walk found, from `cursor` on to
  // `end`, and the cursor moved past it; none if it was not there.
  std::size_t Find(const Node& node, std::size_t& cursor, std::size_t end) const {
    for (std::size_t at = cursor; at < end; at = before.walked_[at].end) {
      if (before.walked_[at].node == &node) {
        cursor = before.walked_[at].end;
        return at;
      }
    }
    return kNone;
  }

  // Nothing under the node has changed since the last walk, which handed it the same area. The caret of
  // the field that has the keyboard is no part of the tree, so the way to it is walked afresh.
  bool IsUnchanged(const Node& node, const PaintArea& inherited, std::size_t record) const {
    return mayReuse && node.changedAt_ <= before.walkedAt_ && before.walked_[record].inherited == inherited &&
           std::ranges::find(toFocus, &node) == toFocus.end();
  }

  // The node and all under it, as the last walk found them.
  void Reuse(std::size_t record) {
    const std::vector<Walked>& walked = before.walked_;
    const Walked& first = walked[record];
    const bool isLast = first.end == walked.size();
    const std::size_t strokesEnd = isLast ? before.strokes_.size() : walked[first.end].firstStroke;
    const std::size_t coversEnd = isLast ? before.covers_.size() : walked[first.end].firstCover;
    const std::size_t nodesBase = nodes.size();
    const std::size_t strokesBase = strokes.size();
    const std::size_t coversBase = covers.size();
    for (std::size_t at = record; at < first.end; ++at) {
      Walked node = walked[at];
      node.firstStroke = strokesBase + (node.firstStroke - first.firstStroke);
      node.firstCover = coversBase + (node.firstCover - first.firstCover);
      node.end = nodesBase + (node.end - record);
      nodes.push_back(node);
    }
    for (std::size_t at = first.firstCover; at < coversEnd; ++at) {
      const Cover& cover = before.covers_[at];
      covers.push_back({nodesBase + (cover.drawnAs - record), cover.rect});
    }
    for (std::size_t at = first.firstStroke; at < strokesEnd; ++at) {
      Stroke& stroke = strokes.emplace_back(before.strokes_[at]);
      stroke.area.clip = stroke.walkedClip;
      stroke.hidden = false;
      stroke.reach = {};
      stroke.slot = at;
    }
  }

  Painter& painter;
  const PaintMemory& before;
  bool mayReuse;
  const Component* focused;
  std::vector<const Node*> toFocus = {};
  std::vector<Stroke> strokes = {};
  std::vector<Walked> nodes = {};
  std::vector<Cover> covers = {};
};

void SceneGraph::WalkDrawn(const Node& node, const PaintArea& inherited, std::size_t record,
                           Walk& walk) const {
  if (!node.shown_) return;
  if (record != kNone && walk.IsUnchanged(node, inherited, record)) return walk.Reuse(record);
  // Nodes and components lie far apart in memory: asking for all of a node's at once waits for them once.
  for (const auto& component : node.components_) __builtin_prefetch(component.get());
  for (const auto& child : node.children_) __builtin_prefetch(child.get());
  PaintArea area = inherited;
  for (const auto& component : node.components_) area.tint = area.tint * component->PaintTint();
  if (area.tint.a <= 0) return;

  area.rect = node.LocalRect();
  area.toCanvas = area.toCanvas * node.LocalToParent();
  const std::size_t index = walk.nodes.size();
  const Rect bounds = area.toCanvas.Bounds(area.rect);
  walk.nodes.push_back({&node, inherited, bounds, walk.strokes.size(), walk.covers.size(), kNone});
  if (const std::optional<Rect> cover = OpaqueCover(node, area, bounds, walk.painter))
    walk.covers.push_back({index, *cover});
  const Input& input = Launch::Current().input;
  // Where the node's own strokes stood in the last walk, if it was there.
  const std::vector<Stroke>& before = walk.before.strokes_;
  std::size_t slot = record != kNone ? walk.before.walked_[record].firstStroke : kNone;
  const std::size_t slotsEnd = record == kNone || record + 1 == walk.before.walked_.size()
                                   ? before.size()
                                   : walk.before.walked_[record + 1].firstStroke;
  for (const auto& component : node.components_) {
    const std::optional<std::size_t> caret =
        component.get() == walk.focused ? input.CaretIn(*As<Text>(*component)) : std::nullopt;
    const bool wasThere = slot < slotsEnd && before[slot].component == component.get();
    Stroke& stroke = walk.strokes.emplace_back(Stroke{.component = component.get(),
                                                      .look = component->look_,
                                                      .area = area,
                                                      .caret = caret,
                                                      .isOverlay = IsOverlay(*component),
                                                      .slot = wasThere ? slot : kNone});
    if (wasThere) ++slot;
    if (const Image* image = As<Image>(*component)) Crop(*image, stroke.area);
    stroke.walkedClip = stroke.area.clip;
  }

  if (node.clips_) area.clip = area.clip.Intersection(area.toCanvas.Bounds(area.rect));
  if (!area.clip.IsEmpty()) {
    std::size_t cursor = record != kNone ? record + 1 : kNone;
    const std::size_t end = record != kNone ? walk.before.walked_[record].end : kNone;
    for (const auto& child : node.children_)
      WalkDrawn(*child, area, cursor != kNone ? walk.Find(*child, cursor, end) : kNone, walk);
  }
  walk.nodes[index].end = walk.nodes.size();
}

// A full screen, such as the kitchen, hides what lies under it, and a software renderer would spend much of
// the frame on pictures that it then paints over. What has not changed since the last walk is taken from
// it, since walking nodes that lie far apart in memory costs a partial frame much of its time.
std::vector<PaintMemory::Stroke> SceneGraph::Strokes(Painter& painter, PaintMemory& memory,
                                                     Rect& paintedOver) const {
  const InputField* field = Launch::Current().input.Focused();
  const Component* focused = field != nullptr ? field->label.Get() : nullptr;
  const bool mayReuse =
      !memory.isBlank_ && memory.walkedScene_ == identity_ && memory.walkedAt_ >= everythingChangedAt_;
  Walk walk{painter, memory, mayReuse, focused};
  for (const Node* node = focused != nullptr ? &focused->node() : nullptr; node != nullptr;
       node = node->parent_)
    walk.toFocus.push_back(node);
  walk.strokes.reserve(memory.strokes_.size());
  walk.nodes.reserve(memory.walked_.size());
  const PaintArea whole{kCanvas, Affine{}, kCanvas, kWhite};
  std::size_t cursor = 0;
  for (const Node* root : {sceneRoot_.get(), persistentRoot_.get()})
    WalkDrawn(*root, whole, walk.Find(*root, cursor, memory.walked_.size()), walk);

  std::vector<Stroke>& strokes = walk.strokes;
  const std::vector<Walked>& nodes = walk.nodes;
  const std::vector<Cover>& covers = walk.covers;
  paintedOver = {};
  for (const Cover& cover : covers) {
    if (cover.rect.Area() > paintedOver.Area()) paintedOver = cover.rect;
  }

  const auto isHidden = [&](std::size_t drawnAs) {
    for (auto cover = covers.rbegin(); cover != covers.rend() && cover->drawnAs > drawnAs; ++cover) {
      if (Encloses(cover->rect, nodes[drawnAs].bounds)) return true;
    }
    return false;
  };
  // A fill that a cover only partly hides is drawn only where it shows: a fill's pixels, unlike a scaled
  // picture's, do not depend on its clip.
  const auto uncovered = [&](std::size_t drawnAs, const PaintArea& area) {
    const Rect margin{Vec2{} - kFillOverhang, kFillOverhang};
    const Rect& bounds = nodes[drawnAs].bounds;
    Rect shown = area.clip.Intersection({bounds.min + margin.min, bounds.max + margin.max});
    for (auto cover = covers.rbegin(); cover != covers.rend() && cover->drawnAs > drawnAs; ++cover)
      shown = LeftUncovered(shown, cover->rect);
    return shown;
  };
  // Covers come in the order in which they are drawn, and hide only what was drawn before them.
  for (std::size_t i = 0; !covers.empty() && i < covers.back().drawnAs; ++i) {
    const std::size_t end = i + 1 < nodes.size() ? nodes[i + 1].firstStroke : strokes.size();
    const bool hidden = isHidden(i);
    for (std::size_t index = nodes[i].firstStroke; index < end; ++index) {
      Stroke& stroke = strokes[index];
      if (hidden) {
        stroke.hidden = StaysInside(*stroke.component);
      } else if (IsFill(*stroke.component)) {
        const Rect shown = uncovered(i, stroke.area);
        stroke.hidden = shown.IsEmpty();
        stroke.area.clip = shown;
      }
    }
  }
  memory.walked_ = std::move(walk.nodes);
  memory.covers_ = std::move(walk.covers);
  memory.walkedScene_ = identity_;
  memory.walkedAt_ = revision_;
  return std::move(walk.strokes);
}

PaintReach SceneGraph::Measure(Painter& painter, const Stroke& stroke, bool draws) {
  painter.StartMeasuring(draws);
  stroke.component->PaintSelf(painter, stroke.area);
  // Nothing is drawn outside the clip.
  return painter.StopMeasuring().value_or(PaintReach{stroke.area.clip.Intersection(kCanvas)});
}

// The same picture in the same place, of which only another part shows: where both clips show it, it is
// unchanged.
bool SceneGraph::IsRecropped(const Stroke& before, const Stroke& now) {
  return before.look == now.look && before.area.rect == now.area.rect &&
         before.area.toCanvas == now.area.toCanvas && before.area.tint == now.area.tint &&
         before.caret == now.caret && !before.hidden && !now.hidden && !before.reach.isIndivisible;
}

void SceneGraph::TakeIndivisibleWhole(Damage& damage, const std::vector<Stroke>& strokes, bool withOverlays) {
  for (bool grew = true; grew;) {
    grew = false;
    for (const Stroke& stroke : strokes) {
      if (!stroke.reach.isIndivisible || stroke.hidden || (stroke.isOverlay && !withOverlays)) continue;
      const Rect& reach = stroke.reach.rect;
      const auto cuts = [&reach](const Rect& rect) {
        return !rect.Intersection(reach).IsEmpty() && !Encloses(rect, reach);
      };
      if (std::ranges::any_of(damage.Rects(), cuts)) {
        damage.Add(reach);
        grew = true;
      }
    }
  }
}

// A pixel outside the damage shows the same strokes as before, unchanged and in the same order, so it is
// still right. A stroke that was painted before an earlier one that is kept has moved under it, and counts as
// changed. What changed under the overlays is also gathered apart, for the backdrop.
SceneGraph::Changes SceneGraph::Compare(Painter& painter, const std::vector<Stroke>& before,
                                        std::vector<Stroke>& now) {
  Changes changes;
  const auto add = [&changes](const Stroke& stroke, const PaintReach& reach, const Rect* bothShow = nullptr) {
    for (Damage* damage : {&changes.all, stroke.isOverlay ? nullptr : &changes.underOverlays}) {
      if (damage == nullptr) continue;
      bothShow != nullptr ? AddOutside(*damage, reach, *bothShow) : AddReach(*damage, reach);
    }
  };
  std::vector<bool> kept(before.size(), false);
  std::size_t firstInOrder = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    Stroke& stroke = now[i];
    const std::size_t slot = stroke.slot;
    const bool wasPainted = slot < before.size() && before[slot].component == stroke.component && !kept[slot];
    if (wasPainted) {
      kept[slot] = true;
      const Stroke& old = before[slot];
      const bool looksSame = old.look == stroke.look && old.area == stroke.area &&
                             old.caret == stroke.caret && old.hidden == stroke.hidden;
      if (looksSame && slot >= firstInOrder) {
        stroke.reach = old.reach;
        firstInOrder = slot + 1;
        continue;
      }
      if (IsRecropped(old, stroke) && slot >= firstInOrder) {
        stroke.reach = Measure(painter, stroke, false);
        if (stroke.reach.isIndivisible) {
          // A stroke that a clip draws otherwise changes wherever it shows.
          add(old, old.reach);
          add(stroke, stroke.reach);
          continue;
        }
        const Rect bothShow = BothShow(old.area.clip, stroke.area.clip);
        add(old, old.reach, &bothShow);
        add(stroke, stroke.reach, &bothShow);
        firstInOrder = slot + 1;
        continue;
      }
      add(old, old.reach);
    }
    if (!stroke.hidden) {
      stroke.reach = Measure(painter, stroke, false);
      add(stroke, stroke.reach);
    }
  }
  for (std::size_t slot = 0; slot < before.size(); ++slot) {
    if (!kept[slot]) add(before[slot], before[slot].reach);
  }
  TakeIndivisibleWhole(changes.all, now, true);
  TakeIndivisibleWhole(changes.underOverlays, now, false);
  return changes;
}

// Overlays, such as particles, are painted over a picture of everything else when nothing else lies over
// them: the painter keeps that backdrop, and where only they move, copies it back instead of painting all
// that lies under them again. It is kept up between bursts, since making it anew costs a whole redraw.
bool SceneGraph::PaintsOverBackdrop(const std::vector<Stroke>& strokes, bool hadBackdrop) {
  bool hasOverlays = false;
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    if (!strokes[i].isOverlay || strokes[i].hidden || strokes[i].reach.rect.IsEmpty()) continue;
    hasOverlays = true;
    for (std::size_t above = i + 1; above < strokes.size(); ++above) {
      const Stroke& over = strokes[above];
      if (!over.isOverlay && !over.hidden && !over.reach.rect.Intersection(strokes[i].reach.rect).IsEmpty())
        return false;
    }
  }
  return hasOverlays || hadBackdrop;
}

void SceneGraph::PaintStrokes(Painter& painter, const std::vector<Stroke>& strokes, const Rect& region,
                              Layer layer) {
  for (const Stroke& stroke : strokes) {
    const bool isInLayer = layer == Layer::All || stroke.isOverlay == (layer == Layer::Overlays);
    // The painter keeps to the region; the stroke's own clip decides, as in a whole redraw, what it leaves
    // out.
    if (!stroke.hidden && isInLayer && !stroke.reach.rect.Intersection(region).IsEmpty())
      stroke.component->PaintSelf(painter, stroke.area);
  }
}

void SceneGraph::Paint(Painter& painter, PaintMemory& memory) const {
  Rect paintedOver;
  std::vector<Stroke> strokes = Strokes(painter, memory, paintedOver);
  const Changes changes = memory.isBlank_ ? Changes() : Compare(painter, memory.strokes_, strokes);
  const bool hadBackdrop = std::exchange(memory.hasBackdrop_, false);
  if (memory.isBlank_ || changes.all.Area() > kLargestShareInParts * kCanvas.Area()) {
    painter.BeginRegion(kCanvas, paintedOver);
    for (Stroke& stroke : strokes)
      stroke.reach = stroke.hidden ? PaintReach{} : Measure(painter, stroke, true);
  } else if (const Painter::Backdrop backdrop =
                 PaintsOverBackdrop(strokes, hadBackdrop) ? painter.BeginBackdrop() : Painter::Backdrop::None;
             backdrop != Painter::Backdrop::None) {
    if (backdrop == Painter::Backdrop::New || !hadBackdrop) {
      PaintStrokes(painter, strokes, painter.BeginRegion(kCanvas, paintedOver), Layer::UnderOverlays);
    } else {
      for (const Rect& part : changes.underOverlays.Rects())
        PaintStrokes(painter, strokes, painter.BeginRegion(part, paintedOver), Layer::UnderOverlays);
    }
    painter.EndBackdrop();
    for (const Rect& part : changes.all.Rects())
      PaintStrokes(painter, strokes, painter.BeginRegionFromBackdrop(part), Layer::Overlays);
    memory.hasBackdrop_ = true;
  } else {
    for (const Rect& part : changes.all.Rects())
      PaintStrokes(painter, strokes, painter.BeginRegion(part, paintedOver), Layer::All);
  }
  memory.strokes_ = std::move(strokes);
  memory.isBlank_ = false;
}

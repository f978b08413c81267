// The theme's texts, surfaces and buttons. Its other controls and its pages are in theme_pages.cpp.
#include "scene/theme.h"

#include "core/localized_text.h"

namespace theme {
namespace {

// The sliced panels' corner cells, which are a little larger than the radius that they show.
constexpr float kSlice = 36;
// The darker lower edge of a button, on which nothing is written.
constexpr float kLip = 9;

// The theme's text styles are built here, so they share one list of inline sprites. A sprite's
// place in the list is its number, so reordering them changes the pictures in existing texts.
TextStyle Style(const char* family, bool bold, float size, Color color) {
  return {
      .font = {family, bold}, .size = size, .color = color, .sprites = {"ui/video", "glyph/gem", "ui/gem"}};
}

TextStyle Display(float size, Color color = kInk) { return Style("Quicksand", true, size, color); }

// Secondary falls to the default. A new tone without a case of its own would also get a white
// face, while StyleOn would give it white text.
Color FaceColor(Tone tone) {
  switch (tone) {
    case Tone::Primary:
      return kDeepTeal;
    case Tone::Cash:
      return kDeepGreen;
    case Tone::Purchase:
      return kDeepViolet;
    case Tone::Video:
      return kDeepBlue;
    case Tone::Danger:
      return kDeepRose;
    default:
      return kWhite;
  }
}

TextStyle StyleOn(Tone tone) { return ButtonStyle().Colored(tone == Tone::Secondary ? kInk : kWhite); }

// Does the work of ShowWhile by copying the condition's answer to the watched node in each frame.
// It lives on the parent, since on the watched node it would be hidden too and could not bring the
// node back.
class Watcher : public Component {
 public:
  Watcher(Node& watched, std::function<bool()> condition)
      : watched_(watched), condition_(std::move(condition)) {}

 private:
  // Asks at once when the parent is shown, without waiting for the next frame.
  void OnShow() override { OnFrame(); }
  void OnFrame() override { watched_->SetActive(condition_()); }

  Handle<Node> watched_;
  std::function<bool()> condition_;
};

// The part of a button that may be written on: 14 in from the sides, 4 from the top and 4 + 9 = 13
// from the bottom, which keeps labels off the lip.
Placement FaceRoom() { return Fill().Inset(14, 4, 14, 4 + kLip); }

}  // namespace

TextStyle TitleStyle() { return Display(56); }
TextStyle HeadingStyle() { return Display(42); }
TextStyle AmountStyle() { return Display(64, kDeepGreen).OneLine(); }
TextStyle BodyStyle() { return Style("Lato", false, 36, kInk); }
TextStyle CaptionStyle() { return Style("Lato", false, 32, kMutedInk); }
TextStyle ButtonStyle() { return Display(40).Centered(); }

Text& Label(Node& parent, std::string name, const Placement& placement, TextStyle style) {
  return parent.AddChild(std::move(name), placement).Add<Text>(std::move(style));
}

Text& Words(Node& parent, const std::string& key, const Placement& placement, TextStyle style,
            const std::string& name) {
  Text& label = Label(parent, name.empty() ? key : name, placement, std::move(style));
  TextExtensions::SetLocalizedKeyword(label, key);
  return label;
}

Text& Amount(Node& parent, std::string name, const Placement& placement) {
  return Label(parent, std::move(name), placement, AmountStyle());
}

Image& Panel(Node& parent, std::string name, const Placement& placement, Color color, float corner) {
  return parent.AddChild(std::move(name), placement).Add<Image>(color, corner);
}

Node& Card(Node& parent, std::string name, const Placement& placement) {
  return parent.AddChild(std::move(name), placement)
      .Add<Image>("panel/card", ImageMode::Sliced, kSlice)
      .node();
}

Image& Icon(Node& parent, std::string name, Sprite sprite, const Placement& placement, Color tint) {
  auto& icon = parent.AddChild(std::move(name), placement).Add<Image>(std::move(sprite));
  icon.SetColor(tint);
  // Icons lie on buttons; without this, a tap on the picture could be caught here and not reach
  // the button.
  icon.catchesTaps = false;
  return icon;
}

// The ground is named with "Tile" added, which leaves the plain name to the icon. The icon covers
// the middle 80 percent: on a tile of 180 it gets 144, with 18 free on each side.
Image& IconTile(Node& parent, const std::string& name, Sprite sprite, const Placement& placement,
                Color ground) {
  Node& tile = Panel(parent, name + "Tile", placement, ground).node();
  return Icon(tile, name, std::move(sprite),
              {.anchorMin = {0.1f, 0.1f}, .anchorMax = {0.9f, 0.9f}, .offsetMin = {}, .offsetMax = {}});
}

Node& Scenery(Node& parent, Sprite sprite, const Placement& placement, Color skyColor) {
  Node& scenery = parent.AddChild("scenery", placement);
  // The bottom inset equals the corner radius, which lifts the sky's rounded lower corners off the
  // bottom edge, where the picture stands.
  Node& sky = Panel(scenery, "sky", Fill().Inset(0, 0, 0, kCorner), skyColor).node();
  // They shrink into the distance where the sky is low.
  const Placement above{.anchorMin = {0, 0.5f}, .anchorMax = {1, 1}, .offsetMin = {}, .offsetMax = {}};
  Icon(sky, "clouds", "scenery/clouds", above).SetAlignment({0.5f, 1});
  // Added after the sky so that it lies over it, and aligned to the bottom so that spare height is
  // left above it.
  Icon(scenery, "picture", std::move(sprite), Fill()).SetAlignment({0.5f, 0});
  return scenery;
}

// The track is named with "Track" added, so the plain name leads to the part that changes. Filled
// mode lets SetFill decide how much of the image is drawn.
Image& Bar(Node& parent, const std::string& name, const Placement& placement, Color color) {
  Image& track = Panel(parent, name + "Track", placement, kLine);
  Image& fill = Panel(track.node(), name, Fill(), color);
  fill.SetMode(ImageMode::Filled);
  fill.SetFill(0);
  return fill;
}

// A white panel lies under a red one that is inset by 5, which leaves a white rim. Showing the
// returned node shows both.
Node& AlertDot(Node& parent, std::string name, const Placement& placement) {
  Node& dot = Panel(parent, std::move(name), placement, kWhite).node();
  Panel(dot, "dot", Fill(5), kHealth);
  dot.Hide();
  return dot;
}

// The node must already have a parent, because the watcher is added there. The condition is kept
// with the watcher, so what it refers to must live as long. Other calls that show or hide the node
// last only until the next frame sets its state again.
void ShowWhile(Node& node, std::function<bool()> condition) {
  node.parent()->Add<Watcher>(node, std::move(condition));
}

// Only the first action counts, and an empty list throws from at(0). UIHandler.OpenMenu with the
// argument School gives "OpenSchool".
std::string ButtonName(const ActionList& actions) {
  const Action& first = actions.actions.at(0);
  if (first.name == "UIHandler.OpenMenu") return "Open" + first.argument;
  if (first.name == "UIHandler.CloseMenu" || first.name == "Node.Hide") return "close";
  return first.Operation();
}

// The caller chooses the name, so an empty action list is fine here, unlike in the functions that
// take the name from ButtonName.
Button& ButtonFace(Node& parent, std::string name, const Placement& placement, Tone tone,
                   ActionList actions) {
  Node& node = parent.AddChild(std::move(name), placement);
  node.Add<Image>(tone == Tone::Secondary ? "panel/button_light" : "panel/button", ImageMode::Sliced, kSlice)
      .SetColor(FaceColor(tone));
  return node.Add<Button>(std::move(actions));
}

Text& ButtonLabel(Button& button, std::string name, Tone tone) {
  return Label(button.node(), std::move(name), FaceRoom(), StyleOn(tone));
}

Button& WordButton(Node& parent, const std::string& key, ActionList actions, const Placement& placement,
                   Tone tone) {
  // Taken before the actions are moved into the button, since the moved list can no longer be
  // relied on.
  const std::string name = ButtonName(actions);
  Button& button = ButtonFace(parent, name, placement, tone, std::move(actions));
  Words(button.node(), key, FaceRoom(), StyleOn(tone), "label");
  return button;
}

Button& PrimaryButton(Node& parent, const std::string& key, ActionList actions, const Placement& placement) {
  return WordButton(parent, key, std::move(actions), placement, Tone::Primary);
}

Button& SecondaryButton(Node& parent, const std::string& key, ActionList actions,
                        const Placement& placement) {
  return WordButton(parent, key, std::move(actions), placement, Tone::Secondary);
}

Button& IconButton(Node& parent, Sprite icon, ActionList actions, const Placement& placement) {
  const std::string name = ButtonName(actions);
  Button& button = ButtonFace(parent, name, placement, Tone::Secondary, std::move(actions));
  Icon(button.node(), "icon", std::move(icon), FaceRoom().Inset(0, 10));
  return button;
}

Button& IconWordButton(Node& parent, Sprite icon, const std::string& key, ActionList actions,
                       const Placement& placement, Tone tone) {
  Button& button = WordButton(parent, key, std::move(actions), placement, tone);
  // Child 0 is the label, which WordButton must therefore keep adding first. The icon covers 22 to
  // 98 from the left, and the label now starts at 14 + 90 = 104.
  button.node().Child(0).Place(FaceRoom().Inset(90, 0, 0, 0));
  Icon(button.node(), "icon", std::move(icon), Left(76, 22).Inset(0, 8, 0, 8 + kLip));
  return button;
}

Button& TileButton(Node& parent, Sprite icon, const std::string& key, ActionList actions,
                   const Placement& placement) {
  const std::string name = ButtonName(actions);
  Button& button = ButtonFace(parent, name, placement, Tone::Secondary, std::move(actions));
  // The icon stops 66 above the bottom, and the label reaches from 16 to 16 + 48 = 64, so the two
  // do not touch.
  Icon(button.node(), "icon", std::move(icon), Fill().Inset(14, 16, 14, 66));
  Words(button.node(), key, Bottom(48, 16).Inset(10, 0), ButtonStyle().Sized(34).OneLine(), "label");
  return button;
}

// The button belongs to the outer node, whose size the caller chooses, while the visible disc
// stays 80 across. AddPopup asks for 110 by 110, which leaves 15 around the disc.
Button& CloseButton(Node& parent, ActionList actions, const Placement& placement) {
  Node& node = parent.AddChild("close", placement);
  Node& face = Panel(node, "face", Centered(80, 80), kInk, 40).node();
  Icon(face, "icon", "glyph/close", Fill(18));
  return node.Add<Button>(std::move(actions));
}

}  // namespace theme

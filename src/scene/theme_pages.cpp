// The theme's inputs, tabs, lists and pages.
#include "scene/theme.h"

namespace theme {
namespace {

constexpr int kLongestAmount = 32;

// The note stands in the view beside the content, so it is not counted as a row. Of its 380 in
// height the disc takes 220 and the gap 24, which leaves 136 for the text.
void AddEmptyNote(Node& view, const Node& content, const EmptyNote& empty) {
  constexpr float kIconSize = 220;
  Node& note = view.AddChild("empty", Centered(840, 380));
  Node& disc = Panel(note, "disc", Top(kIconSize).Width(kIconSize), kWell, kIconSize).node();
  Icon(disc, "icon", empty.icon, Fill(38));
  Words(note, empty.key, Fill().Inset(0, kIconSize + kGap, 0, 0), CaptionStyle().Sized(36).Centered().AtTop(),
        "label");
  // Asked in each frame, so the note follows the rows without being told. Hidden children do not
  // count: a list with three hidden rows still shows the note. The content is held by reference
  // and must outlive the watcher on the view.
  ShowWhile(note, [&content] {
    for (int i = 0; i < content.ChildCount(); ++i) {
      if (content.Child(i).IsActive()) return false;
    }
    return true;
  });
}

Node& Field(Node& parent, std::string name, const Placement& placement) {
  return parent.AddChild(std::move(name), placement).Add<Image>("panel/field", ImageMode::Sliced, 36).node();
}

void FillTab(Node& tab, const TabLabel& label) {
  const TextStyle style = ButtonStyle().Sized(32).OneLine();
  // Without an icon the text has the whole tab, at size 36. With one it shrinks to 32 in a strip
  // from 12 to 56 above the bottom, which is where the icon ends.
  if (!label.icon) {
    Words(tab, label.key, Fill(8), style.Sized(36), "label");
    return;
  }
  Icon(tab, "icon", label.icon, Fill().Inset(8, 16, 8, 56));
  Words(tab, label.key, Bottom(44, 12).Inset(6, 0), style, "label");
}

}  // namespace

InputField& TextInput(Node& parent, std::string name, const Placement& placement,
                      const std::string& hintKey) {
  Node& node = Field(parent, std::move(name), placement);
  const Placement room = Fill().Inset(28, 8);
  auto& input = node.Add<InputField>();
  input.showsState = false;
  // Clear of the caret.
  input.placeholder =
      Words(node, hintKey, room.Inset(10, 0, 0, 0), CaptionStyle().Sized(36).OneLine(), "hint").node();
  // The typed text is the player's own, so it is a Label without a key, unlike the hint.
  input.label = Label(node, "typed", room, HeadingStyle().OneLine().Plain());
  return input;
}

InputField& NumberInput(Node& parent, std::string name, const Placement& placement,
                        const std::string& hintKey) {
  InputField& input = TextInput(parent, std::move(name), placement, hintKey);
  input.maxLength = kLongestAmount;
  return input;
}

Dropdown& Picker(Node& parent, std::string name, const Placement& placement) {
  Node& node = Field(parent, std::move(name), placement);
  // Keeps 100 free at the right, where the arrow takes 28 to 76 from the edge.
  const Placement room = Fill().Inset(28, 8, 100, 8);
  auto& dropdown = node.Add<Dropdown>();
  dropdown.caption = Label(node, "caption", room, HeadingStyle().OneLine());
  Icon(node, "arrow", "glyph/down", Right(48, 28), kInk);

  Node& holder = node.AddChild("template");
  // The holder is hidden and not the item, so a copy of the item does not start out hidden.
  holder.Hide();
  Node& item = Field(holder, "item", Top(kTarget));
  item.Add<Button>();
  Label(item, "label", room, HeadingStyle().OneLine());
  dropdown.itemTemplate = item;
  return dropdown;
}

// The teal panel is inset by 4 and the pale one by 4 more, which leaves a teal frame. Their radii,
// 26 and 22, differ by the same 4, so the frame keeps its width around the corners.
Node& TabHighlight(Node& tab) {
  Node& highlight = Panel(tab, "highlight", Fill(4), kTeal, kCorner - 2).node();
  Panel(highlight, "face", Fill(4), kPaleTeal, kCorner - 6);
  highlight.Hide();
  return highlight;
}

std::vector<Node*> Tabs(Node& parent, std::string name, const Placement& placement,
                        const std::vector<TabLabel>& tabs) {
  Node& strip = Panel(parent, std::move(name), placement, kWell).node();
  const auto count = static_cast<int>(tabs.size());
  std::vector<Node*> highlights;
  for (const TabLabel& label : tabs) {
    // The number of highlights so far is the tab's column, so the returned pointers stand in the
    // order of `tabs`.
    const auto index = static_cast<int>(highlights.size());
    Node& tab = strip.AddChild(ButtonName(label.actions), Fill().Column(index, count));
    tab.Add<Button>(label.actions);
    // Made before the icon and the text, so that it lies under them.
    highlights.push_back(&TabHighlight(tab));
    FillTab(tab, label);
  }
  return highlights;
}

ScrollView& Scroller(Node& parent, std::string name, const Placement& placement) {
  Node& view = parent.AddChild(std::move(name), placement);
  view.SetClips(true);
  return view.Add<ScrollView>();
}

Node& ListContent(ScrollView& view, std::string name) {
  // Starts with no height and is held by its top edge, so it grows downwards.
  Node& content = view.node().AddChild(std::move(name), Top(0).Pivot(0.5f, 1));
  // The first content is the one that scrolls. Later ones share the view without replacing it, so
  // switching to one means setting view.content.
  if (!view.content) view.content = content;
  return content;
}

// The view is named with "View" added, which leaves the plain name to the content. The note
// depends on the icon alone: a key without an icon adds none.
Node& List(Node& parent, const std::string& name, const Placement& placement, const EmptyNote& empty) {
  ScrollView& view = Scroller(parent, name + "View", placement);
  Node& content = ListContent(view, name);
  if (empty.icon) AddEmptyNote(view.node(), content, empty);
  return content;
}

ListRow RowTemplate(Node& templates, std::string name, float buttonWidth, float height) {
  constexpr float kIconSize = 180;
  Node& row = templates.AddChild(std::move(name), Top(height));
  // The 16 under the card separates it from the next row, so a row of 250 has a card of 234.
  Node& card = Card(row, "card", Fill().Inset(0, 0, 0, 16));
  Image& icon = IconTile(card, "icon", {}, Left(kIconSize, kGap).Height(kIconSize).Moved(0, 3));
  // The texts end 16 short of the button: for a width of 240 that is 240 + 24 + 16 = 280 from the
  // right. A width of 0 means no button and leaves just the margin of 24.
  const float right = buttonWidth > 0 ? buttonWidth + kGap + 16 : kGap;
  return {row, card, icon, card.AddChild("texts", Fill().Inset(kIconSize + 2 * kGap, 16, right, 22))};
}

// The width must be the one given to RowTemplate, or the button may run into the texts.
Placement RowButtonPlacement(float buttonWidth) { return Right(buttonWidth, kGap).Height(144).Moved(0, 3); }

Text& RowTitle(const ListRow& row, std::string name) {
  return Label(row.texts, std::move(name), Top(56), HeadingStyle().OneLine());
}

// Takes the height that the title and the tally leave: in a row of 250 the texts have 234 - 16 -
// 22 = 196, and 196 - 56 - 46 = 94.
Text& RowDescription(const ListRow& row, std::string name) {
  return Label(row.texts, std::move(name), Fill().Inset(0, 56, 0, 46), CaptionStyle());
}

Text& RowTally(const ListRow& row, std::string name) {
  return Label(row.texts, std::move(name), Bottom(44), HeadingStyle().Sized(32).Colored(kDeepTeal).OneLine());
}

Node& Header(Node& screen, const std::string& titleKey, ActionList back) {
  Node& header = screen.AddChild("header", Top(kTarget));
  float indent = 0;
  if (!back.actions.empty()) {
    Button& button = ButtonFace(header, "close", Left(kTarget), Tone::Secondary, std::move(back));
    Icon(button.node(), "icon", "glyph/back", Centered(52, 52).Moved(0, 4), kInk);
    // The title then starts at 110 + 24 = 134, clear of the button; without one it starts at the
    // edge.
    indent = kTarget + kGap;
  }
  Words(header, titleKey, Fill().Inset(indent, 0, 0, 0), TitleStyle().OneLine(), "title");
  return header;
}

Popup AddPopup(Node& parent, std::string name, const std::string& titleKey, float height, ActionList close) {
  Node& layer = parent.AddChild(std::move(name));
  layer.Hide();
  // Some open by themselves, such as the daily calendar at the launch.
  layer.Add<TapGuard>();
  Panel(layer, "dim", Fill().Inset(0, 0, 0, -kOverscan), kDim, 0);
  Node& card = Panel(layer, "card", Fill().Inset(kMargin, 0).Height(height), kPaper, 40).node();
  // The close button reaches 16 + 110 = 126 in from the right, so 140 clears it. The same inset on
  // the left keeps the title centred.
  Text& title =
      Words(card, titleKey, Top(kTarget, 16).Inset(140, 0), TitleStyle().Centered().OneLine(), "title");
  if (!close.actions.empty()) CloseButton(card, std::move(close), TopRight(kTarget, kTarget).Moved(-16, -16));
  // The title ends 126 from the top and the body starts at 144. A popup of 900 has a body of 900 -
  // 144 - 32 = 724.
  return {layer, title, card.AddChild("body", Fill().Inset(kMargin, 144, kMargin, kMargin))};
}

}  // namespace theme

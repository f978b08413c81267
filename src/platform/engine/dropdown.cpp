// Dropdown: its caption, and the list that a tap opens.
#include <algorithm>

#include "platform/engine/controls.h"
#include "platform/engine/node.h"

namespace {

// Half a row shows that the list goes on.
constexpr float kMostRowsShown = 6.5f;
constexpr float kGap = 8;
constexpr float kPadding = 12;
constexpr Color kShade = kBlack.WithAlpha(0.25f);

// Climbs until a node has no parent. The list hangs there and not below the field, so its place is
// counted on the canvas.
Node& RootOf(Node& node) { return node.parent() != nullptr ? RootOf(*node.parent()) : node; }

// Under the field, pushed up as far as it takes to stay on the canvas.
Placement PanelPlacement(const Rect& field, float height) {
  // With y up, a field whose lower edge is at 500 puts a panel 324 high at 500 - 8 - 324 = 168.
  // One 674 high would start at -182, so it starts at 8 and may cover the field.
  const float bottom = std::max(field.min.y - kGap - height, kGap);
  return BottomLeft(field.Width(), height).Moved(field.min.x, bottom);
}

}  // namespace

// The open list goes first, because its rows carry indices into the old options. Setting the value
// again clamps it to the new ones: value 4 with three options becomes 2. onValueChanged is not
// invoked.
void Dropdown::SetOptions(std::vector<std::string> options) {
  CloseList();
  options_ = std::move(options);
  SetValue(value_);
}

void Dropdown::SetValue(int index) {
  // With no options the upper bound would be -1; the inner max makes it 0, which keeps clamp's
  // bounds in order.
  value_ = std::clamp(index, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  std::string shown = options_.empty() ? "" : Display(options_.at(value_));
  if (caption) caption->SetText(std::move(shown));
}

std::string Dropdown::Display(const std::string& option) const { return display ? display(option) : option; }

void Dropdown::Relink(const Relinker& relink) {
  relink(caption, itemTemplate);
  // Forgets a list opened before the relinking, so that CloseList here cannot destroy it.
  list_ = nullptr;
}

void Dropdown::OnTap() {
  CloseList();
  if (options_.empty()) return;
  const float rowHeight = itemTemplate->Size().y;
  const auto rowCount = static_cast<float>(options_.size());

  Node& list = RootOf(node()).AddChild("dropdownList");
  list_ = list;
  Node& shade = list.AddChild("close");
  shade.Add<Image>(kShade);
  auto& close = shade.Add<Button>();
  close.showsState = false;
  close.onClick.Subscribe(*this, [this] { CloseList(); });

  // With rows 100 high, three options give 300 + 24 = 324 and ten give 650 + 24 = 674; the rest is
  // reached by scrolling.
  const float panelHeight = rowHeight * std::min(rowCount, kMostRowsShown) + 2 * kPadding;
  Node& panel = list.AddChild("panel", PanelPlacement(node().WorldBounds(), panelHeight));
  panel.Add<Image>(listColor, listCorner);
  auto& view = panel.AddChild("view", Fill(kPadding)).Add<ScrollView>();
  Node& rows = view.node().AddChild("rows", Top(rowHeight * rowCount));
  view.content = rows;
  for (int i = 0; i < std::ssize(options_); ++i) {
    const Node& row = AddRow(rows, i, rowHeight);
    if (i == value_) view.Reveal(row);
  }
}

// Copies the template, which must hold a Text and a Button, and places it by its index: row 3 of
// height 100 starts 300 below the top. The index is captured by value, since the loop variable is
// gone by the time of a tap.
Node& Dropdown::AddRow(Node& rows, int index, float height) {
  Node& row = Instantiate(*itemTemplate, rows, options_.at(index));
  row.Place(Top(height, height * static_cast<float>(index)));
  row.Show();
  Handle<Text>(row.GetInChildren<Text>())->SetText(Display(options_.at(index)));
  Handle<Button>(row.GetInChildren<Button>())->onClick.Subscribe(*this, [this, index] { Choose(index); });
  return row;
}

// A tap on the present value only closes the list. Otherwise the value and caption change before
// onValueChanged, so listeners see the new state.
void Dropdown::Choose(int index) {
  CloseList();
  if (index == value_) return;
  SetValue(index);
  onValueChanged.Invoke();
}

void Dropdown::CloseList() {
  if (list_) list_->DestroyNow();
}

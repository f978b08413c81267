/*
 * Builds the system screens out of nodes, images, texts and buttons. Label and Box are the ground
 * for the rest: a button is a Box with a centred label inside, and a sheet is a Box on a scrim
 * that covers its parent. Each builder adds to the parent it is given and returns a reference into
 * that tree, so what it returns must not be used after the node is destroyed.
 */
#include "platform/local/system_look.h"

namespace system_look {
namespace {

TextStyle Style(float size, bool bold, Color color) {
  return {.font = {"Lato", bold}, .size = size, .color = color, .rich = false};
}

Button& MakeButton(Node& box, std::string text, Color textColor, std::function<void()> onTap) {
  Label(box, "label", std::move(text), Style(40, true, textColor).Centered(), Fill().Inset(24, 0));
  auto& button = box.Add<Button>();
  button.onClick.Subscribe(std::move(onTap));
  return button;
}

}  // namespace

// Picks German only for a device set to German; any other language gets the English words.
std::string Words(const char* english, const char* german) {
  return Application::DeviceLanguage() == Language::German ? german : english;
}

TextStyle Title() { return Style(56, true, kInk); }
TextStyle Body() { return Style(38, false, kInk); }
TextStyle Caption() { return Style(32, false, kMuted); }

Text& Label(Node& parent, std::string name, std::string text, const TextStyle& style,
            const Placement& place) {
  return parent.AddChild(std::move(name), place).Add<Text>(style, std::move(text));
}

Node& Box(Node& parent, std::string name, Color color, const Placement& place) {
  Node& box = parent.AddChild(std::move(name), place);
  box.Add<Image>(color, kCorner);
  return box;
}

Button& MainButton(Node& parent, std::string name, std::string text, const Placement& place,
                   std::function<void()> onTap) {
  return MakeButton(Box(parent, std::move(name), kAccent, place), std::move(text), kSurface,
                    std::move(onTap));
}

Button& QuietButton(Node& parent, std::string name, std::string text, const Placement& place,
                    std::function<void()> onTap) {
  return MakeButton(Box(parent, std::move(name), kWell, place), std::move(text), kAccent, std::move(onTap));
}

Sheet OpenSheet(Node& parent, std::string name, std::string service, std::string title, float height) {
  Node& scrim = parent.AddChild(std::move(name));
  scrim.Add<Image>(kScrim);
  scrim.Add<KeyboardStays>();
  scrim.Add<TapGuard>();
  // Its lower corners lie outside the canvas.
  Node& sheet = Box(scrim, "sheet", kSurface, Bottom(height + kCorner, -kCorner));
  // The sheet is kCorner taller than asked and hangs that far below the edge, so the bottom inset
  // adds kCorner to the margin: of its 68 units 20 are out of sight and 48 remain visible.
  Node& page = sheet.AddChild("page", Fill().Inset(kMargin, kMargin, kMargin, kMargin + kCorner));
  // Service, title and body are made from the top down, because each placement needs the node
  // above it.
  const Text& small = Label(page, "service", std::move(service), Caption(), Top(44));
  const Text& heading = Label(page, "title", std::move(title), Title(), Below(small.node(), 80, 0));
  return {scrim, page.AddChild("body", FillBelow(heading.node()))};
}

Node& ShowNotice(Node& parent, std::string title, float seconds) {
  // The previous notice has to be gone before the new one takes the same name, by which the next
  // call will look for it.
  if (Node* previous = parent.Find("notice")) previous->DestroyNow();
  // Its body lies over the stat bars, where nothing of the game is tapped.
  Node& notice = parent.AddChild("notice", Top(230, 48).Inset(kMargin, 0));
  notice.Add<TapGuard>();
  auto& card = notice.Add<Image>(kInk, kCorner);
  card.catchesTaps = false;
  // The callback holds the notice by reference, so its timer sits on the card of that same node. A
  // timer kept elsewhere could fire after a newer notice had destroyed this one.
  card.Invoke("Leave", seconds, [&notice] { notice.Destroy(); });
  const Text& heading = Label(notice, "title", std::move(title), Style(40, true, kSurface).Centered(),
                              Top(70, 24).Inset(kMargin, 0));
  return notice.AddChild("body", FillBelow(heading.node(), 0, 24));
}

}  // namespace system_look

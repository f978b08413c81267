// The game's look: its colours, sizes and text styles, and the pieces from which screens are built.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace theme {

inline constexpr Color kInk = Color::Hex(0x2B2D42);
inline constexpr Color kMutedInk = Color::Hex(0x5F6480);
inline constexpr Color kPaper = Color::Hex(0xFAF6EE);
// Sunken things: the track of a bar, an input field, the ground of an icon.
inline constexpr Color kWell = Color::Hex(0xF1EBDD);
inline constexpr Color kLine = Color::Hex(0xE4DCCB);
inline constexpr Color kDim = kInk.WithAlpha(0.6f);
// Where a piece of scenery ends at its top.
inline constexpr Color kSky = Color::Hex(0xB4DFF5);

// For fills and bars.
inline constexpr Color kTeal = Color::Hex(0x17A398);
inline constexpr Color kGreen = Color::Hex(0x3BB273);
inline constexpr Color kHealth = Color::Hex(0xEF476F);
inline constexpr Color kEnergy = Color::Hex(0xFFC145);
inline constexpr Color kHunger = Color::Hex(0xF08A4B);
inline constexpr Color kViolet = Color::Hex(0x7B61FF);
inline constexpr Color kBlue = Color::Hex(0x3A86FF);

// The same hues, deep enough to carry white text or to be text on white.
inline constexpr Color kDeepTeal = Color::Hex(0x0E8178);
inline constexpr Color kDeepGreen = Color::Hex(0x1B7D49);
inline constexpr Color kDeepRose = Color::Hex(0xCF2B54);
inline constexpr Color kDeepViolet = Color::Hex(0x6A4DF0);
inline constexpr Color kDeepBlue = Color::Hex(0x246BDE);

// And pale enough to carry ink.
inline constexpr Color kPaleTeal = Color::Hex(0xD7F2EE);
inline constexpr Color kPaleGreen = Color::Hex(0xE2F6E9);
inline constexpr Color kPaleViolet = Color::Hex(0xE7E1FF);
inline constexpr Color kPaleYellow = Color::Hex(0xFFF0CC);

inline constexpr float kMargin = 32;
inline constexpr float kGap = 24;
inline constexpr float kCorner = 28;
// The least size of anything that is tapped.
inline constexpr float kTarget = 110;
// Lets a full-screen layer reach under the banner's room too.
inline constexpr float kOverscan = 400;
inline constexpr float kButtonHeight = 128;
inline constexpr float kTopBarHeight = 280;
inline constexpr float kTabBarHeight = 160;

// --- Text. Every style knows the inline sprites: 0 the video icon, 1 a white gem, 2 a violet gem. ---
TextStyle TitleStyle();    // 56, Quicksand
TextStyle HeadingStyle();  // 42, Quicksand
TextStyle AmountStyle();   // 64, Quicksand, green, one line
TextStyle BodyStyle();     // 36, Lato
TextStyle CaptionStyle();  // 32, Lato, muted
TextStyle ButtonStyle();   // 40, Quicksand, centred

// A label that a controller writes.
Text& Label(Node& parent, std::string name, const Placement& placement, TextStyle style = BodyStyle());
// A label that shows a key's text, and is named as the key unless it is given a name.
Text& Words(Node& parent, const std::string& key, const Placement& placement, TextStyle style = BodyStyle(),
            const std::string& name = {});
Text& Amount(Node& parent, std::string name, const Placement& placement);

// --- Surfaces and pictures ---
Image& Panel(Node& parent, std::string name, const Placement& placement, Color color, float corner = kCorner);
// White with a soft lower edge. The node's own image is the card's face.
Node& Card(Node& parent, std::string name, const Placement& placement);
// Catches no taps.
Image& Icon(Node& parent, std::string name, Sprite sprite, const Placement& placement, Color tint = kWhite);
// An icon on a rounded, coloured ground; gives the icon.
Image& IconTile(Node& parent, const std::string& name, Sprite sprite, const Placement& placement,
                Color ground = kWell);
// A wide picture that stands on the bottom edge, under as much sky as there is room for.
Node& Scenery(Node& parent, Sprite sprite, const Placement& placement, Color skyColor = kSky);
// An empty bar in its track; gives the fill, which has the name.
Image& Bar(Node& parent, const std::string& name, const Placement& placement, Color color);
// A hidden red dot that asks for attention.
Node& AlertDot(Node& parent, std::string name, const Placement& placement);

// Shows the node only while the condition holds, which is asked in each frame in which its parent is shown.
void ShowWhile(Node& node, std::function<bool()> condition);

// --- Buttons ---
enum class Tone { Primary, Secondary, Cash, Purchase, Video, Danger };

// "Open" and the menu's name, "close", or the operation, after the first action.
std::string ButtonName(const ActionList& actions);
// A face without a label.
Button& ButtonFace(Node& parent, std::string name, const Placement& placement, Tone tone,
                   ActionList actions = {});
// A label on the face, for a controller to write.
Text& ButtonLabel(Button& button, std::string name, Tone tone);
// A face that shows a key's text, named after its actions.
Button& WordButton(Node& parent, const std::string& key, ActionList actions, const Placement& placement,
                   Tone tone);
Button& PrimaryButton(Node& parent, const std::string& key, ActionList actions, const Placement& placement);
Button& SecondaryButton(Node& parent, const std::string& key, ActionList actions, const Placement& placement);
// A white face with an icon: alone, to the left of a key's text, or over it.
Button& IconButton(Node& parent, Sprite icon, ActionList actions, const Placement& placement);
Button& IconWordButton(Node& parent, Sprite icon, const std::string& key, ActionList actions,
                       const Placement& placement, Tone tone = Tone::Secondary);
Button& TileButton(Node& parent, Sprite icon, const std::string& key, ActionList actions,
                   const Placement& placement);
// A round face with a cross, named "close".
Button& CloseButton(Node& parent, ActionList actions, const Placement& placement);

// --- Other controls ---
InputField& TextInput(Node& parent, std::string name, const Placement& placement, const std::string& hintKey);
// For an amount, which may end in a scale word.
InputField& NumberInput(Node& parent, std::string name, const Placement& placement,
                        const std::string& hintKey = "INPUT_AMOUNT_HINT");
Dropdown& Picker(Node& parent, std::string name, const Placement& placement);

struct TabLabel {
  std::string key;
  ActionList actions;
  // Drawn over the text, which then needs a strip about 150 high.
  Sprite icon = {};
};
// The hidden mark of the selected tab, for a strip whose labels a controller writes.
Node& TabHighlight(Node& tab);
// A strip of equal tabs; gives their highlights, all hidden. A highlight's parent is its button.
std::vector<Node*> Tabs(Node& parent, std::string name, const Placement& placement,
                        const std::vector<TabLabel>& tabs);

// --- Lists ---
// What a list shows while it has no row.
struct EmptyNote {
  Sprite icon;
  std::string key;
};
// A vertical scroll view; gives its content, which has the name and hangs from the top.
Node& List(Node& parent, const std::string& name, const Placement& placement, const EmptyNote& empty = {});
// The same in two steps, for contents that share one view.
ScrollView& Scroller(Node& parent, std::string name, const Placement& placement);
Node& ListContent(ScrollView& view, std::string name);

// The template of a list row, 250 high unless said, with its icon at the left, a button at the right and room
// for texts between them.
struct ListRow {
  Node& node;
  Node& card;
  Image& icon;
  Node& texts;
};
inline constexpr float kRowButtonWidth = 240;
ListRow RowTemplate(Node& templates, std::string name, float buttonWidth = kRowButtonWidth,
                    float height = 250);
Placement RowButtonPlacement(float buttonWidth = kRowButtonWidth);
// A row's texts, from the top: what it is, what it does, and how much of it the player has.
Text& RowTitle(const ListRow& row, std::string name);
Text& RowDescription(const ListRow& row, std::string name);
Text& RowTally(const ListRow& row, std::string name);

// --- Whole pages ---
// A title across the top of a screen, after a back button if it has actions. Others go Below it.
Node& Header(Node& screen, const std::string& titleKey, ActionList back = {});

// A hidden, dimmed layer that takes all taps, with a card in its middle: a title, a close button unless
// `close` is empty, and room for the rest.
struct Popup {
  Node& node;
  Text& title;
  Node& body;
};
Popup AddPopup(Node& parent, std::string name, const std::string& titleKey, float height, ActionList close);

}  // namespace theme

// The town: the way to the school, the exchange, the casino, the business and a new life.
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme.h"

namespace {

using namespace theme;

constexpr float kPlaceHeight = 180;
constexpr float kPlaceGap = 16;

// Holds what differs between the places. The handles are references to fields of UIHandler, so
// BuildPlace fills those in directly, even through a const Place.
struct Place {
  // The menu's name; in lower case the feature's and the icon's, in upper case part of the keys.
  std::string name;
  Handle<Button>& button;
  Handle<Image>& fill;
  Handle<Image>& icon;
  Sprite& sprite;
  Handle<Node>& gate;
};

void BuildPlace(Node& list, const Place& place, const Placement& placement) {
  // From "School" come the node "school", the keys TOWN_SCHOOL and TOWN_SCHOOL_DESC, and the
  // sprite "ui/school".
  const std::string feature = ToLower(place.name);
  const std::string key = "TOWN_" + ToUpper(place.name);
  Node& holder = list.AddChild(feature, placement);
  const ActionList open = OpenMenuAction(place.name);
  place.button = ButtonFace(holder, ButtonName(open), Fill(), Tone::Secondary, open);
  Node& face = place.button->node();
  // Lies on the face and stops 10 above its bottom, clear of the lip. It is empty until the
  // controller raises it.
  place.fill = Panel(face, "fill", Fill().Inset(4, 4, 4, 10), kPaleTeal);
  place.fill->SetMode(ImageMode::Filled);
  place.fill->SetFill(0);

  place.sprite = "ui/" + feature;
  place.icon =
      Icon(face.AddChild("picture", Left(200).Height(200).Moved(0, 4)), "icon", place.sprite, Fill(35));
  Words(face, key, Top(64, 24).Inset(200, 0, 90, 0), TitleStyle().Sized(48).OneLine(), "name");
  Words(face, key + "_DESC", Bottom(52, 34).Inset(200, 0, 90, 0), CaptionStyle().Sized(34).OneLine(),
        "description");
  Icon(face, "arrow", "glyph/forward", Right(48, kMargin).Moved(0, 4), kMutedInk);

  // A sibling added after the button, so that once shown it lies over it and takes the tap. Its
  // action carries the feature, such as "school", as the argument.
  place.gate = holder.AddChild("PressLockButton");
  place.gate->Add<Button>(Action("UIHandler.PressLockButton", feature));
  place.gate->Hide();
}

}  // namespace

void BuildTownScreen(Stage& stage) {
  UIHandler& ui = stage.ui;
  const std::array<Place, 5> places{{
      {"School", ui.schoolButton, ui.schoolButtonFill, ui.schoolButtonIcon, ui.schoolIconSprite,
       ui.schoolGateButtonObject},
      {"Stocks", ui.stocksButton, ui.stocksButtonFill, ui.stocksButtonIcon, ui.stocksIconSprite,
       ui.stocksGateButtonObject},
      {"Casino", ui.casinoButton, ui.casinoButtonFill, ui.casinoButtonIcon, ui.casinoIconSprite,
       ui.casinoGateButtonObject},
      {"Business", ui.businessButton, ui.businessButtonFill, ui.businessButtonIcon, ui.businessIconSprite,
       ui.businessGateButtonObject},
      {"Prestige", ui.prestigeButton, ui.prestigeButtonFill, ui.prestigeButtonIcon, ui.prestigeIconSprite,
       ui.prestigeGateButtonObject},
  }};
  // Five places and four gaps make 900 + 64 = 964. The count also stands in the array's type and
  // in the call of Row, so a new place changes all three.
  constexpr float kListHeight = 5 * kPlaceHeight + 4 * kPlaceGap;
  Node& screen = stage.AddScreen("Town", Tab::Town).node();
  // Leaves 964 + 24 = 988 free at the bottom for the list and a gap.
  Scenery(screen, "scenery/town", Fill().Inset(0, 0, 0, kListHeight + kGap));
  Node& list = screen.AddChild("places", Bottom(kListHeight));
  int row = 0;
  for (const Place& place : places) BuildPlace(list, place, Fill().Row(row++, 5, kPlaceGap));

  ui.lockIconSprite = "ui/lock";
  // Copies of handles that BuildPlace assigns, so these lines must follow the loop.
  ui.prestigeMenuButton = ui.prestigeButton;
  ui.prestigeMenuButtonImage = ui.prestigeButtonIcon;
  // The name must match the one in the action that BuildPlace gives to the gates.
  ActionTable::Add("UIHandler.PressLockButton", ui, &UIHandler::PressLockButton);
}

// The prestige screen: what this life is worth, and the button that ends it.
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/theme.h"

namespace {

using namespace theme;

constexpr Color kDawn = Color::Hex(0xCDBDF5);

// Returns the text, not the card. Callers that need the card, to stack the next one above it, go
// through the text's parent.
Text& InfoCard(Node& screen, const std::string& name, Sprite icon, const Placement& placement) {
  Node& card = Card(screen, name + "Card", placement);
  Icon(card, "icon", std::move(icon), Left(110, kMargin));
  return Label(card, name, Fill().Inset(180, 12, kGap, 18), HeadingStyle().Sized(38));
}

}  // namespace

// The screen is laid out from the bottom up: the button, the two info cards, the explanation, and
// then the picture in whatever is left. Each part is placed from the one beneath it, so this order
// cannot be changed freely.
void BuildPrestigeScreen(Stage& stage) {
  UIHandler& ui = stage.ui;
  ui.prestigeMenu = stage.AddScreen("Prestige", Tab::Town);
  Node& screen = ui.prestigeMenu->node();
  Header(screen, "PRESTIGE_BUTTON", OpenMenuAction("Town"));

  Button& reset = ButtonFace(screen, "ResetLife", Bottom(150), Tone::Purchase, Action("UIHandler.ResetLife"));
  ui.prestigeMenuResetButtonText = ButtonLabel(reset, "prestigeMenuResetButtonText", Tone::Purchase);
  ui.prestigeMenuResetButtonText->SetFontSize(48);
  ui.prestigeMenuBottomInfoText =
      InfoCard(screen, "prestigeMenuBottomInfoText", "ui/clock", Above(reset.node(), 150));
  // Above needs the card's edges, not those of the label inside it, hence the parent.
  ui.prestigeMenuTopInfoText = InfoCard(screen, "prestigeMenuTopInfoText", "ui/multiplier",
                                        Above(*ui.prestigeMenuBottomInfoText->node().parent(), 200, 16));
  Node& story = Words(screen, "PRESTIGE_MENU_EXPLANATION",
                      Above(*ui.prestigeMenuTopInfoText->node().parent(), 190, 16), BodyStyle().Centered())
                    .node();
  // The explanation is placed from the screen's foot, so its upper offset is the height of
  // everything below the picture. Another 16 are left between them.
  Scenery(screen, "scenery/prestige", Fill().Inset(0, kTarget + kGap, 0, story.placement().offsetMax.y + 16),
          kDawn);

  // The button carries the UIHandler's action. Master's action of the same ending is registered
  // beside it under its own name.
  ActionTable::Add("UIHandler.ResetLife", ui, &UIHandler::ResetLife);
  ActionTable::Add("Master.ResetLife", stage.master, &Master::ResetLife);
}

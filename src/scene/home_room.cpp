/*
 * Builds a sideways scrolling strip of wall, puts the bed and the fridge on it, and lays a
 * progress bar, particle effects and two corner buttons over it. The strip comes first: it leaves
 * the house module and the furniture template in the UIHandler, and placing the fixtures reads
 * both from there. The bed's node is then handed on, because one of the effects hangs on it. Wall
 * ornaments are not laid out in advance; a component adds them in bays while the house is wider
 * than what is covered. Most of the nodes made here are stored in the UIHandler for use after the
 * build.
 */
#include "scene/home_room.h"

#include <algorithm>
#include <array>

#include "scene/stage.h"
#include "scene/theme.h"
#include "ui/furniture_picture.h"

using namespace theme;

namespace {

// Heights are from the room's bottom edge.
constexpr float kWallHeight = 680;
// Furniture stands with its lower edge here, and a piece's tag hangs in the space beneath.
constexpr float kFloorLine = 70;
constexpr float kTallestPiece = 400;

// The decoration repeats in bays of this width.
constexpr float kBayWidth = 1260;
// Bounds the nodes made for a very wide house: 40 bays cover 50,400 units, and wall beyond that
// stays without ornaments.
constexpr int kMostBays = 40;

struct Ornament {
  const char* sprite;
  // Of its lower left corner in the bay.
  Vec2 position;
  Vec2 size;
};

// The lamps end at 522 + 122 = 644, the height of the visible room, so they seem to hang from its
// upper edge although the wall goes on to 680. Keep x plus width within the 1260 of a bay, or an
// ornament runs into the next one.
constexpr std::array<Ornament, 6> kOrnaments{{{"house/window", {12, 350}, {260, 250}},
                                              {"house/ceiling_lamp", {631, 522}, {114, 122}},
                                              {"house/picture_1", {850, 360}, {130, 110}},
                                              {"house/picture_2", {318, 340}, {100, 130}},
                                              {"house/ceiling_lamp", {1100, 522}, {114, 122}},
                                              {"house/rug", {0, 34}, {420, 60}}}};

// Adds bays to its node as the house grows.
class Decorator : public Component {
 private:
  // Runs the same loop at once, so the wall is not bare for the first frame.
  void OnShow() override { OnFrame(); }
  // A house 3000 wide gets bays at 0, 1260 and 2520; the three cover 3780, and the loop stops.
  // Bays are not taken away if the house narrows. The children of this node are the count of bays,
  // so nothing else may be added under it.
  void OnFrame() override {
    while (node().ChildCount() < kMostBays && Decorated() < node().Size().x) AddBay();
  }

  // The width covered so far, which is also where the next bay begins.
  float Decorated() const { return kBayWidth * static_cast<float>(node().ChildCount()); }

  // The name and the offset are both worked out before the child is added, so the first bay is "0"
  // at 0 and the second "1" at 1260.
  void AddBay() const {
    Node& bay = node().AddChild(std::to_string(node().ChildCount()), Left(kBayWidth, Decorated()));
    for (const auto& [sprite, position, size] : kOrnaments) {
      Icon(bay, std::to_string(bay.ChildCount()), sprite,
           BottomLeft(size.x, size.y).Moved(position.x, position.y));
    }
  }
};

// The pivot is the middle of the lower edge, so a horizontal position means the centre of a piece.
// AddFixtures computes xPosition to suit.
Node& AddPictureTemplate(Node& templates) {
  Node& node =
      templates.AddChild("furniturePrefab", BottomLeft(0, kTallestPiece).Moved(0, kFloorLine).Pivot(0.5f, 0));
  auto& picture = node.Add<FurniturePicture>();
  picture.gap = 20;
  picture.image = node.Add<Image>();
  // Keeps the picture at the bottom centre of its 400 high box, so a lower piece stands on the
  // floor and does not float.
  picture.image->SetAlignment({0.5f, 0});
  picture.button = node.Add<Button>();
  picture.button->SetInteractable(false);
  picture.button->showsState = false;

  // Hangs below the piece: its lower edge is 60 under the floor line of 70, so it spans heights 10
  // to 66 of the room. The face, 4 smaller on each side, leaves a white rim.
  Node& tag = Panel(node, "tag", Bottom(56, -60).Width(176), kWhite).node();
  Panel(tag, "face", Fill(4), kDeepTeal);
  picture.tag = tag;
  picture.tagText =
      Label(tag, "label", Fill().Inset(10, 0, 10, 2), ButtonStyle().Sized(32).Colored(kWhite).OneLine());
  tag.Hide();
  return node;
}

// The bed and the fridge stand first, so that both are in view beside the event's door.
Node& AddFixtures(Stage& stage) {
  // The left edge of the next free space, moved on by each call of `place`; the order of the calls
  // is therefore the order along the wall.
  float x = 0;
  const auto place = [&](const std::string& name) -> FurniturePicture& {
    Orvia::Furniture& piece =
        *std::ranges::find(stage.master.furniture, name, &Orvia::Furniture::furnitureName);
    // The position is a centre. If the bed needed 300 and the fridge 200, they would stand at 150
    // and 400, and x would end at 500.
    piece.xPosition = x + piece.data.spaceRequirement / 2;
    x += piece.data.spaceRequirement;
    return FurniturePicture::Place(piece, *stage.ui.furniturePrefab, *stage.ui.houseModule);
  };
  FurniturePicture& bed = place("Bed");
  bed.node().SetName("Sleep");
  bed.Offer("HOME_TAG_SLEEP").authored = Action("Master.Sleep");
  place("Refrigerator").Offer("HOME_TAG_EAT").authored = OpenMenuAction("Fridge");
  return bed.node();
}

void AddStrip(Stage& stage, Node& room) {
  UIHandler& ui = stage.ui;
  ScrollView& view = Scroller(room, "houseView", Fill());
  view.horizontal = true;
  view.vertical = false;
  // The wall is 680 high in a room of 644 and is held at the bottom, so its upper 36 reach past
  // the room's top.
  Node& strip = view.node().AddChild("houseRect", Bottom(kWallHeight));
  strip.Add<Image>("house/wall", ImageMode::Tiled);
  view.content = ui.houseRect = strip;
  strip.AddChild("eventEntrance", Left(kEventEntranceWidth));
  ui.houseModule = strip.AddChild("houseModule");
  // The ornaments need a node of their own, because Decorator counts its children as bays and
  // would count furniture too.
  ui.houseModule->AddChild("decoration").Add<Decorator>();
  ui.furniturePrefab = AddPictureTemplate(stage.templates);
}

void AddActionBar(UIHandler& ui, Node& room, Node& bed) {
  Node& card = Card(room, "houseProgressObject", Top(84, 160).Width(620));
  card.Hide();
  ui.houseProgressObject = card;
  ui.houseProgress = Bar(card, "houseProgress", Fill().Inset(20, 18, 20, 24), kTeal);

  // Crumbs, sweat and pages share one spot, centred under the progress card.
  const auto add = [&](const char* name, const ParticleBurst& burst) -> ParticleEffect& {
    return room.AddChild(name, Top(40, 270).Width(360)).Add<ParticleEffect>(burst);
  };
  ui.crumbs = add("crumbs", {.sprite = "fx/crumb",
                             .count = 14,
                             .emitSeconds = 0.8f,
                             .size = 44,
                             .speed = 260,
                             .spread = 140,
                             .gravity = 900,
                             .spin = 240});
  ui.sweat = add("sweat", {.sprite = "fx/sweat",
                           .count = 10,
                           .emitSeconds = 0.8f,
                           .size = 52,
                           .speed = 340,
                           .spread = 120,
                           .gravity = 1000});
  ui.pages = add("pages", {.sprite = "fx/page",
                           .count = 6,
                           .emitSeconds = 0.8f,
                           .size = 76,
                           .speed = 160,
                           .spread = 160,
                           .gravity = 360,
                           .spin = 160});
  // A child of the bed and not of the room, so that it scrolls along with the bed.
  ui.zzz = bed.AddChild("zzz", BottomLeft(60, 20).Moved(70, 170))
               .Add<ParticleEffect>(ParticleBurst{.sprite = "fx/z",
                                                  .count = 4,
                                                  .emitSeconds = 0.8f,
                                                  .size = 68,
                                                  .speed = 280,
                                                  .direction = 70,
                                                  .spread = 44,
                                                  .spin = 30});
}

// `place` counts from the right.
Text& AddCornerButton(Node& room, int place, const Action& action, const Sprite& icon, std::string textName) {
  constexpr float kWidth = 160;
  constexpr float kSpacing = 12;
  // Place 0 is kMargin from the right edge; place 1 is a further 160 + 12 = 172 to the left.
  const float fromRight = kMargin + static_cast<float>(place) * (kWidth + kSpacing);
  // The card keeps the wall from showing through a disabled button.
  Node& card = Card(room, std::to_string(place), TopRight(kWidth, 124).Moved(-fromRight, -kSpacing));
  Node& face = ButtonFace(card, ButtonName(action), Fill(), Tone::Secondary, action).node();
  Icon(face, "icon", icon, Top(66, 8));
  return Label(face, std::move(textName), Bottom(36, 13).Inset(4, 0), ButtonStyle().Sized(30).OneLine());
}

// Without a pill the timer stands at zero, and the button says what it is for instead.
void CoverIdleTimer(Node& timer, Master& master) {
  // Takes the timer's own parent and placement, so it lies exactly over the timer; it must be made
  // after it.
  Node& cover = Panel(*timer.parent(), "noPill", timer.placement(), kWhite, 0).node();
  Words(cover, "HOME_HP_BUT_NONE", Fill(), ButtonStyle().Sized(30).OneLine(), "label");
  // Holds a reference to the master's field, not the pill it has now, so a pill that is set later
  // is noticed.
  ShowWhile(cover, [&pill = master.happyPill] { return !pill || !(pill->active || pill->permanent); });
}

void AddCornerButtons(Stage& stage, Node& room) {
  UIHandler& ui = stage.ui;
  ui.happyPillsHouseText =
      AddCornerButton(room, 1, Action("Master.ViewHappyPill"), "shop/happy_pill", "happyPillsHouseText");
  CoverIdleTimer(ui.happyPillsHouseText->node(), stage.master);
  ui.piggyBankAmountHouseText =
      AddCornerButton(room, 0, Action("Master.ViewPiggyBank"), "shop/piggy_bank", "piggyBankAmountHouseText");
  // AddCornerButton gives back just the text, so the button is found by climbing from it.
  ui.piggyBankHouseButton = ui.piggyBankAmountHouseText->node().GetInParents<Button>();
}

}  // namespace

// The order matters: AddStrip sets the module and the template that AddFixtures dereferences, and
// AddFixtures runs before AddActionBar because it is its argument. The corner buttons come last
// and lie on top.
void BuildRoom(Stage& stage, Node& room) {
  AddStrip(stage, room);
  AddActionBar(stage.ui, room, AddFixtures(stage));
  AddCornerButtons(stage, room);
}

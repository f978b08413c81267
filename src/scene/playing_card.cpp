/*
 * Builds a single card that holds all thirteen faces at once, together with two corner indexes and
 * a back. The suit images are made without a sprite and gathered in one list, and the value labels
 * in another, so that a copy can become any card by filling both and choosing a face. Faces are
 * stored in the order 2 to 10, jack, queen, king, ace, which puts a number card at its value less
 * two. The indexes come after the faces and the back comes last, so each lies over what was added
 * before.
 */
#include "scene/playing_card.h"

#include <map>

#include "scene/theme.h"

using namespace theme;

namespace {

constexpr float kPipSize = 42;
// How far the outermost pips lie from the card's centre, across and up.
constexpr Vec2 kPipReach{34, 98};

// The heights, from -1 to 1, of a number card's pairs of pips and of the single ones between them.
struct Pips {
  std::vector<float> pairs;
  std::vector<float> singles;
};

void AddPip(Node& face, Vec2 place, float size, PlayingCard& card) {
  // A place of (-1, 1/3) becomes 34 to the left and about 32.7 up.
  const Vec2 position = place * kPipReach;
  Image& pip = Icon(face, "pip" + std::to_string(face.ChildCount()), {},
                    Centered(size, size).Moved(position.x, position.y));
  // Pips below the middle stand on their heads; those at height 0 stay upright.
  if (place.y < 0) pip.node().SetRotation(180);
  card.cardSuitImgs.emplace_back(pip);
}

Node& AddFace(const std::string& value, PlayingCard& card) {
  return *card.faces.emplace_back(card.node().AddChild(value));
}

void AddFaces(PlayingCard& card) {
  constexpr float kThird = 1.0f / 3;
  // Each pair height counts twice, so ten is 4 * 2 + 2. The map is walked by rising key, which
  // keeps the number faces in order.
  const std::map<int, Pips> numbers{
      {2, {{}, {1, -1}}},
      {3, {{}, {1, 0, -1}}},
      {4, {{1, -1}, {}}},
      {5, {{1, -1}, {0}}},
      {6, {{1, 0, -1}, {}}},
      {7, {{1, 0, -1}, {0.5f}}},
      {8, {{1, 0, -1}, {0.5f, -0.5f}}},
      {9, {{1, kThird, -kThird, -1}, {0}}},
      {10, {{1, kThird, -kThird, -1}, {2 * kThird, -2 * kThird}}},
  };
  for (const auto& [number, pips] : numbers) {
    Node& face = AddFace(std::to_string(number), card);
    for (const float height : pips.pairs) {
      AddPip(face, {-1, height}, kPipSize, card);
      AddPip(face, {1, height}, kPipSize, card);
    }
    for (const float height : pips.singles) AddPip(face, {0, height}, kPipSize, card);
  }
  Icon(AddFace("J", card), "portrait", "casino/jack", Fill().Inset(54, 0));
  Icon(AddFace("Q", card), "portrait", "casino/queen", Fill().Inset(54, 0));
  Icon(AddFace("K", card), "portrait", "casino/king", Fill().Inset(54, 0));
  // The ace is one large pip at the centre, and it joins the same list of suit images as the small
  // ones.
  AddPip(AddFace("A", card), {}, 112, card);
}

// The value stands above the suit. Turning the whole node by 180 degrees gives the opposite corner
// without a second layout.
void AddIndex(const std::string& name, const Placement& placement, float rotation, PlayingCard& card) {
  Node& index = card.node().AddChild(name, placement);
  index.SetRotation(rotation);
  card.cardValueText.emplace_back(
      Label(index, "value", Top(56), HeadingStyle().Sized(44).Centered().OneLine()));
  card.cardSuitImgs.emplace_back(Icon(index, "suit", {}, Bottom(34)));
}

}  // namespace

PlayingCard& AddPlayingCardTemplate(Node& templates) {
  Node& node =
      Icon(templates, "cardPrefab", "casino/card_face", Centered(kPlayingCardSize.x, kPlayingCardSize.y))
          .node();
  auto& card = node.Add<PlayingCard>();
  card.suits = {"ui/suit_spades", "ui/suit_hearts", "ui/suit_clubs", "ui/suit_diamonds"};
  card.red = kDeepRose;
  AddFaces(card);
  AddIndex("topIndex", TopLeft(52, 90).Moved(5, -8), 0, card);
  AddIndex("bottomIndex", BottomRight(52, 90).Moved(-5, 8), 180, card);
  card.cardBack = Icon(node, "cardBack", "ui/card_back", Fill()).node();
  // The card starts face up.
  card.cardBack->Hide();
  return card;
}

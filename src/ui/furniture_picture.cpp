/*
 * Builds the picture of a piece of furniture from a prefab and records it in the piece's data, so
 * that the house can later redraw or remove it. Offer then makes it tappable.
 */
#include "ui/furniture_picture.h"

#include "core/localized_text.h"

FurniturePicture& FurniturePicture::Place(Orvia::Furniture& piece, const Node& prefab, Node& floor) {
  Node& node = Instantiate(prefab, floor, piece.furnitureName + "Picture");
  auto& picture = node.Require<FurniturePicture>();
  // Space 300 with a gap of 20 gives a width of 280.
  const Vec2 size{piece.data.spaceRequirement - picture.gap, prefab.SizeDelta().y};
  node.SetSizeDelta(piece.multiplySize ? size * piece.sizeMult : size);
  node.SetAnchoredPosition({piece.xPosition, prefab.AnchoredPosition().y + piece.yPosOffset});
  piece.data.graphic = picture.image;
  piece.data.presentInScene = true;
  return picture;
}

Button& FurniturePicture::Offer(const std::string& key) {
  TextExtensions::SetLocalizedKeyword(tagText, key);
  tag->Show();
  button->showsState = true;
  button->SetInteractable(true);
  return *button;
}

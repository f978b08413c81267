// A piece of furniture as it stands in the house, with a tag on the floor that says what a tap on it does.
#pragma once

#include <string>

#include "core/records.h"
#include "platform/engine/engine.h"

// What the house leaves free on its left while the cooking event's door stands there.
inline constexpr float kEventEntranceWidth = 450;

class FurniturePicture : public Copyable<FurniturePicture> {
 public:
  // Puts a copy of the template at the piece's `xPosition`, as its `graphic`. It takes no taps yet.
  static FurniturePicture& Place(Orvia::Furniture& piece, const Node& prefab, Node& floor);
  // Lets it take taps, and shows the key's text on its tag.
  Button& Offer(const std::string& key);

  Handle<Image> image;
  Handle<Button> button;
  Handle<Node> tag;
  Handle<Text> tagText;
  // Kept free between two neighbours.
  float gap = 0;

 private:
  void Relink(const Relinker& relink) override { relink(image, button, tag, tagText); }
};

// These two are part of the scene: their pictures are never removed.
inline bool IsFixture(const Orvia::Furniture& piece) {
  return piece.furnitureName == "Bed" || piece.furnitureName == "Refrigerator";
}

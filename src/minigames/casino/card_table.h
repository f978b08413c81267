// What lies on the casino's table and who sits at it.
#pragma once

#include <string>
#include <vector>

#include "minigames/casino/cards.h"
#include "platform/engine/engine.h"

class PlayingCard : public Copyable<PlayingCard> {
 public:
  void Initialize(const std::string& val, int sui);
  void Flip() { cardBack->SetActive(!cardBack->IsActive()); }

  std::vector<Sprite> suits;
  Color red;
  Orvia::PlayingCardValues values;
  std::vector<Handle<Text>> cardValueText;
  std::vector<Handle<Image>> cardSuitImgs;
  // The middle of the card: pips or a portrait, each named as its value.
  std::vector<Handle<Node>> faces;
  // Shown while the card lies face down.
  Handle<Node> cardBack;

 protected:
  void Relink(const Relinker& relink) override { relink(cardValueText, cardSuitImgs, faces, cardBack); }
};

// One side of the table. Its cards lie in a row in `mainRect`, which moves and shrinks to keep that row in
// the middle of the side.
class CasinoCardTableRect : public Component {
 public:
  void AddCard(const Orvia::PlayingCardValues& card);
  void ClearTable();
  // None while the side is empty.
  PlayingCard* GetMostRecentCard() const { return cards.empty() ? nullptr : cards.back().Get(); }
  Vec2 GetRectCenter() const;

  Handle<Node> mainRect;
  Handle<PlayingCard> cardPrefab;
  std::vector<Handle<PlayingCard>> cards;

 private:
  void CenterRow(float firstX, float lastX, float cardWidth);
};

class CasinoPlayerOrganizer : public Component {
 public:
  void SetUp(const std::string& playerName, float winRate, const Sprite& icon);

  Handle<Text> playerNameText, winRateText;
  Handle<Image> playerIcon;
};

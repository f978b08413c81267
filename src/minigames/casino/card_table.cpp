/*
 * Lays out the cards on each side of the table and fills in the players' panels. A new card
 * becomes a copy of the prefab, placed in `mainRect` by how many cards lie there already.
 * CenterRow then moves and shrinks `mainRect` as a whole, so the cards dealt before keep their own
 * positions within it.
 */
#include "minigames/casino/card_table.h"

#include <algorithm>
#include <cmath>

#include "core/localization.h"
#include "ui/list_rows.h"

namespace {

// Both in card widths: from the row's left end to the first card's centre, and from one card to the next.
constexpr float kFirstCardCenter = 0.75f;
// Half a card's width, so each card covers half of the one before.
constexpr float kCardPitch = 0.5f;
constexpr float kMaxTiltDegrees = 12;

}  // namespace

// Only odd suits set a colour. Even ones keep what the view already has, so this expects a fresh
// copy and not a card that was red before.
void PlayingCard::Initialize(const std::string& val, int sui) {
  values = {sui, val};
  for (const Handle<Node>& face : faces) face->SetActive(face->name() == val);
  for (const Handle<Image>& image : cardSuitImgs) image->SetSprite(suits.at(sui));
  for (const Handle<Text>& text : cardValueText) {
    text->SetText(val);
    if (sui % 2 == 1) text->SetColor(red);
  }
}

void CasinoCardTableRect::AddCard(const Orvia::PlayingCardValues& card) {
  const int dealt = static_cast<int>(cards.size());
  PlayingCard& view = Instantiate(*cardPrefab, *mainRect, "card" + std::to_string(dealt));
  const float cardWidth = view.node().Size().x;
  const float rowWidth = mainRect->Size().x;
  const int perRow = static_cast<int>(std::ceil(rowWidth / cardWidth));
  const auto xOf = [&](int place) {
    return (kFirstCardCenter + kCardPitch * static_cast<float>(place)) * cardWidth - rowWidth / 2;
  };
  // With a row 500 wide and cards 100 wide, five places fit: the first card sits at -175, the
  // second at -125, and the sixth starts over at -175 on top of the first.
  view.node().SetAnchoredPosition({xOf(dealt % perRow), 0});
  view.node().SetRotation(Random::Range(-kMaxTiltDegrees, kMaxTiltDegrees));
  view.Initialize(card.value, card.suit);
  cards.emplace_back(view);
  CenterRow(xOf(0), xOf(std::min(dealt, perRow - 1)), cardWidth);
}

// The row reaches half a card beyond its outer centres, hence the added card width. Centres at
// -175 and -125 with cards 100 wide span 150; on a side 120 wide the scale is 0.8 and the shift
// 120. The shift is scaled too, because the cards' offsets shrink with their parent. The scale
// stops at 1, so a short row is not enlarged.
void CasinoCardTableRect::CenterRow(float firstX, float lastX, float cardWidth) {
  const float scale = std::min(1.0f, node().Size().x / (lastX - firstX + cardWidth));
  mainRect->SetScale(scale);
  mainRect->SetAnchoredPosition({-(firstX + lastX) / 2 * scale, 0});
}

void CasinoCardTableRect::ClearTable() { DestroyRows(cards); }

Vec2 CasinoCardTableRect::GetRectCenter() const {
  const Placement& placement = mainRect->placement();
  return (placement.anchorMin + placement.anchorMax) * 0.5f * kCanvasSize;
}

void CasinoPlayerOrganizer::SetUp(const std::string& playerName, float winRate, const Sprite& icon) {
  playerNameText->SetText(playerName);
  winRateText->SetText(LocalizationUtils::GetWithGrouped("CASINO_WIN_RATE", winRate * 100));
  playerIcon->SetSprite(icon);
}

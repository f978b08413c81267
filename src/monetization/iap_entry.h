// One row of the shop.
#pragma once

#include <string>

#include "core/records.h"
#include "platform/engine/engine.h"

// The handles point at the parts of the row in the scene. The gems layout uses gemsText and
// gemsIcon in place of nameText, descriptionText and the icon background.
class IAPEntry : public Copyable<IAPEntry> {
 public:
  static std::string doubleValueText();
  // The record is read during the call and its pointer is not kept. A null record changes nothing.
  void SetUp(const Orvia::IAPData* iapData);

  Handle<Node> rectTransform;
  Handle<Text> nameText;
  Handle<Text> priceText;
  Handle<Text> descriptionText;
  Handle<Text> bannerText;
  Handle<Text> upperBannerText;
  Handle<Text> gemsText;
  Handle<Node> dealBanner;
  Handle<Node> upperBanner;
  Handle<Node> noAdsBanner;
  Handle<Node> mainIAPIconBG;
  Handle<Image> iapIcon;
  Handle<Image> gemsIcon;
  Handle<Button> iapButton;

 protected:
  void Relink(const Relinker& relink) override;

 private:
  void ShowGems(const Orvia::IAPData& iapData);
  void ShowPack(const Orvia::IAPData& iapData);
};

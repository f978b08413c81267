// The rows of the job, item, school and furniture lists. UIHandler copies their templates and fills them.
#pragma once

#include "platform/engine/engine.h"

// Relink has to pass on every handle of the class, so a handle added here must be added there too.
// The two sprites are not part of it.
class JobEntry : public Copyable<JobEntry> {
 public:
  // The flag reads the other way round from the name: true puts the normal sprite back, false
  // shows the row as selected.
  void Select(bool deselect) { selectionImage->SetSprite(deselect ? normalSprite : selectionSprite); }

  Handle<Text> jobName, jobRate, jobExp;
  Handle<Button> jobButton;
  Handle<Image> jobImage, selectionImage;
  Sprite normalSprite, selectionSprite;

 private:
  void Relink(const Relinker& relink) override {
    relink(jobName, jobRate, jobExp, jobButton, jobImage, selectionImage);
  }
};

// Serves the store, the fridge and the shelf.
class ItemEntry : public Copyable<ItemEntry> {
 public:
  // In the store buyButtonText holds the price and the buying text; in the fridge and on the shelf
  // the same label tells how to use the item.
  Handle<Text> itemName, itemOwned, itemDescription, buyButtonText;
  Handle<Button> buyButton;
  Handle<Image> itemImage;

 private:
  void Relink(const Relinker& relink) override {
    relink(itemName, itemOwned, itemDescription, buyButtonText, buyButton, itemImage);
  }
};

// As with the other rows, a new handle also belongs in Relink.
class MajorEntry : public Copyable<MajorEntry> {
 public:
  Handle<Text> majorName, credits, description, costText;
  Handle<Button> majorButton;
  Handle<Image> majorImage;

 private:
  void Relink(const Relinker& relink) override {
    relink(majorName, credits, description, costText, majorButton, majorImage);
  }
};

class FurnitureEntry : public Copyable<FurnitureEntry> {
 public:
  Handle<Text> furnitureName, level, upgradeCost, descText;
  Handle<Button> upgradeButton;
  Handle<Image> furnitureImage;

 private:
  void Relink(const Relinker& relink) override {
    relink(furnitureName, level, upgradeCost, descText, upgradeButton, furnitureImage);
  }
};

// The authored rows of a life: majors, jobs, items and furniture. Their lists never grow or move after
// start-up, so a pointer to a row stays valid.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/purchases.h"
#include "platform/engine/graphics.h"

namespace Orvia {

struct MajorData {
  double intReq = 0;
  double chaReq = 0;
  double costPerClass = 0;
  std::string description;
  std::string descriptionLocKey;
  Sprite icon;
};

struct Major {
  std::string majorName;
  std::string majorNameLocKey;
  double credits = 0;
  std::string degreeLevel;
  MajorData data;
};

// Stands in place of a major's name in a criminal job's school requirement.
inline constexpr const char* kCriminalJob = "CriminalJob";

enum class JobKind { Ordinary, Degree, Criminal };

struct JobData {
  double expReq = 0;
  // Its name gives the job's kind. For a criminal job its credits are the risk of a shift, per mille.
  Major schoolReq;
  double baseRate = 0;
  double vitReq = 0;
  double stamReq = 0;
  double resReq = 0;
  double intReq = 0;
  double chaReq = 0;
  Sprite icon;
};

struct Job {
  std::string labelLocalized() const;
  JobKind Kind() const;
  bool IsCriminal() const { return Kind() == JobKind::Criminal; }

  std::string label;
  std::string labelLocKey;
  // The pay and the energy of one shift.
  double hourlyRate = 0;
  double energyRate = 0;
  double experience = 0;
  JobData data;
};

struct ItemData {
  enum class Type { Food, Book, Luxury };
  enum class SkillType { Intelligence, Charisma };

  // "Food", "Book" or "Luxury": the key of the inventory.
  std::string TypeName() const;

  Type type = Type::Food;
  SkillType skillType = SkillType::Intelligence;
  // Readings that finish a book.
  int completeProgress = 0;
  double price = 0;
  double effectAmount = 0;
  // A localization key.
  std::string description;
  Sprite icon;
};

struct Item {
  std::string labelLocalized() const;

  std::string label;
  std::string labelLocKey;
  ItemData data;
  int progress = 0;
};

struct FurnitureData {
  std::string descriptionLocalized() const;

  double baseCost = 0;
  double multiplier = 0;
  // Width in the house, in canvas units.
  float spaceRequirement = 0;
  Handle<Image> graphic;
  Sprite icon;
  // One look for each level; the last serves all higher ones.
  std::vector<Sprite> graphics;
  bool presentInScene = false;
  bool isEquipment = false;
  bool isLuxury = false;
  bool isComputer = false;
  int entryIndex = 0;
  // The level that a new life starts with.
  int baseLevel = 0;
  // A localization key.
  std::string description;
};

struct Furniture {
  std::string furnitureNameLocalized() const;
  bool IsOwned() const { return level >= 0; }

  std::string furnitureName;
  std::string furnitureNameLocKey;
  // -1 while it is not owned.
  int level = 0;
  int currentProgress = 0;
  float xPosition = 0;
  float sizeMult = 0;
  bool multiplySize = false;
  float yPosOffset = 0;
  std::optional<RVGate> currentGate;
  FurnitureData data;
};

}  // namespace Orvia

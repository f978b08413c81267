// Expanding the house, and buying and upgrading its furniture.
#include <array>
#include <cmath>

#include "core/localization.h"
#include "core/master.h"
#include "services/adjust_handler.h"
#include "simulation/home_event.h"
#include "ui/ui_handler.h"
#include "ui/vibration_handler.h"

using Orvia::Furniture;
using enum Master::EconomyEventSourceType;

namespace {

// Every third level, as the player counts them, locks the piece for a while.
constexpr int kLevelsPerGate = 3;

// The token is held by pointer and read only when the event is sent.
struct Milestone {
  int level;
  AdjustHandler::Token* token;
};
using Milestones = std::array<Milestone, 3>;

// Furniture levels count from 0, so level 2 sends the token numbered 3.
constexpr Milestones kLuxuryMilestones{{{0, &AdjustHandler::luxury_bought_1},
                                        {2, &AdjustHandler::luxury_bought_3},
                                        {4, &AdjustHandler::luxury_bought_5}}};
constexpr Milestones kFurnitureMilestones{{{2, &AdjustHandler::furniture_upgrade_3},
                                           {4, &AdjustHandler::furniture_upgrade_5},
                                           {6, &AdjustHandler::furniture_upgrade_7}}};
// House levels are matched as they stand, without the shift by one used for furniture.
constexpr Milestones kHouseMilestones{{{3, &AdjustHandler::home_upgrade_3},
                                       {5, &AdjustHandler::home_upgrade_5},
                                       {10, &AdjustHandler::home_upgrade_10}}};

void SendMilestone(const Milestones& milestones, double level) {
  for (const Milestone& milestone : milestones) {
    // Only an exact match sends, so a level that is jumped over sends nothing.
    if (milestone.level == level) AdjustHandler::SendEvent(*milestone.token);
  }
}

bool IsLocked(const Furniture& piece) {
  // The gate is optional and must be tested for presence before its active flag is read. Removed
  // ads or disabled gates unlock every piece.
  return !Master::AdsRemoved() && Master::ProgressGates && piece.currentGate && piece.currentGate->active;
}

// The old gate is dropped first, so a piece never carries one over from an earlier level. Levels
// count from 0, so new gates appear at 2, 5 and 8, the third, sixth and ninth for the player.
void RaiseLevel(Furniture& piece) {
  piece.level = DeltaDNAHandler::ConvertToInt(piece.level + 1.0);
  piece.currentGate.reset();
  if (Master::ProgressGates && piece.level % kLevelsPerGate == kLevelsPerGate - 1) {
    piece.currentGate.emplace(Orvia::RVGate::kDefaultSeconds);
  }
}

// Must run after the level is raised. Level 0 means the piece has only just arrived, so the whole
// furniture view is refreshed and scrolled to it, while later levels of a piece shown in the scene
// update it alone.
void ShowInHouse(Master& master, const Furniture& piece) {
  if (piece.level != 0 && piece.data.presentInScene) {
    master.ui->UpdateSpecificFurniture(master.GetFurnitureIndex(piece.furnitureName));
  } else {
    master.ui->RefreshFurniture();
  }
  if (piece.level == 0) master.ui->ScrollHouseRectToFurniture(&piece, /*closeFurnitureMenu=*/false);
}

void ReportUpgrade(const Furniture& piece, double cost) {
  Master::LogEvent("upgrade_furniture", {{"furniture_name", piece.furnitureName}, {"level", piece.level}});
  Master::FireDDNAEconomyEvent("cash", cost, consumed, "furniture_upgrade", piece.furnitureName);
  ReportHomeEvent("upgrade_furniture", piece.furnitureName, cost);
}

void ReportExpansion(double level, double cost) {
  Master::LogEvent("upgrade_house", {{"level", level}});
  Master::FireDDNAEconomyEvent("cash", cost, consumed, "house_upgrade", Culture::Current().Grouped(level));
  ReportHomeEvent("expand", "buy_expansion", cost);
}

}  // namespace

// Cash is checked first, then space, then the gate, so the gate dialog appears only when the
// upgrade could otherwise go ahead.
void Master::UpgradeFurniture(const std::string& furnitureName) {
  Furniture* piece = GetFurniture(furnitureName);
  if (piece == nullptr) return;
  // Worked out before RaiseLevel, since the price depends on the level. The same figure is charged
  // and reported.
  const double cost = EverythingFree ? 0 : GetFurnitureUpgradeCost(furnitureName);
  if (cost > cash) {
    ui->Message("MESSAGE_NOT_ENOUGH_CASH", 1);
  } else if (!EnoughSpaceForFurniture(furnitureName)) {
    ui->Message("MESSAGE_NO_HOUSE_SPACE", 2);
  } else if (IsLocked(*piece)) {
    // Remembers which piece the dialog is about, as the callback below carries only the master.
    furnitureForAd = piece;
    ShowProgressGateDialog("FURN_PROG_GATE_POPUP_MSG", *piece->currentGate,
                           [this] { ShowFurnitureProgressGateRV(); });
    // Returns here so that no interstitial is requested on top of the gate dialog.
    return;
  } else {
    AddCash(-cost);
    RaiseLevel(*piece);
    ShowInHouse(*this, *piece);
    ForceSave();
    ReportUpgrade(*piece, cost);
    UpgradeFurnitureFeedback(*piece);
  }
  ShowInterstitial("furniture_upgrade");
}

void Master::UpgradeFurnitureFeedback(const Furniture& piece) {
  ui->Message(LocalizationUtils::GetWithParams("MESSAGE_FURN_UP", {{"name", piece.furnitureNameLocalized()}}),
              1);
  VibrationHandler::TriggerHaptic(HapticKind::MediumImpact);
  // Expects the raised level, so it has to be called after RaiseLevel.
  SendMilestone(piece.data.isLuxury ? kLuxuryMilestones : kFurnitureMilestones, piece.level);
}

void Master::UpgradeHouse() {
  // The price comes from the old level, while the reports and the milestone below use the new one.
  const double cost = EverythingFree ? 0 : GetHouseUpgradeCost();
  if (cash < cost) {
    ui->Message("MESSAGE_NOT_ENOUGH_CASH", 1);
    return;
  }
  AddCash(-cost);
  ++house.level;
  ui->UpdateExpandCost();
  ui->UpdateHouseRect();
  ReportExpansion(house.level, cost);
  ShowInterstitial("house_upgrade");
  RecordHouseUpgrade(house.level);
}

void Master::RecordHouseUpgrade(double level) { SendMilestone(kHouseMilestones, level); }

// The exponent is the level plus one. With a base of 100 and a multiplier of 2, a piece at level 1
// costs 400 to upgrade, and at level -1 the price would be the base itself. An unknown name costs
// 0.
double Master::GetFurnitureUpgradeCost(const std::string& furnitureName) const {
  const Furniture* piece = GetFurniture(furnitureName);
  return piece == nullptr ? 0 : piece->data.baseCost * std::pow(piece->data.multiplier, piece->level + 1.0);
}

double Master::GetHouseUpgradeCost() const {
  // Unlike furniture, the exponent is the level itself, so a base of 100 and a multiplier of 2 at
  // level 3 give 800.
  return house.baseCost * std::pow(house.multiplier, house.level);
}

float Master::GetHouseSpaceTaken() const { return ui->CalculateFurnitureSize("", /*checkPresent=*/false); }

// Only a piece not yet owned needs room. An owned one already takes its space, and an unknown name
// needs none.
float Master::GetFurnitureSpaceRequired(const std::string& furnitureName) const {
  const Furniture* piece = GetFurniture(furnitureName);
  return piece == nullptr || piece->IsOwned() ? 0 : piece->data.spaceRequirement;
}

bool Master::EnoughSpaceForFurniture(const std::string& furnitureName) const {
  // A loaded house may be overfull, and its pieces can still be upgraded.
  const float required = GetFurnitureSpaceRequired(furnitureName);
  // An exact fit is allowed. With a house of 10 and 8 taken, a piece of 2 fits and one of 3 does
  // not.
  return required == 0 || required <= ui->GetHouseSize() - GetHouseSpaceTaken();
}

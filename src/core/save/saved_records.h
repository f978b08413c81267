// What each record of a life keeps in the save file, and its name there. Files on players' disks depend on
// every name and type.
#pragma once

#include "core/save/nrbf/types.h"
#include "core/save/player_data.h"

namespace Orvia {

// VisitMembers finds these overloads by argument-dependent lookup, so each has to stay in the
// namespace of its record. The auto parameter makes them templates, which is why a header can
// define them without inline.
void Members(auto& visit, House& house) {
  visit("level", house.level);
  visit("multiplier", house.multiplier);
  visit("baseCost", house.baseCost);
}

// Loading clamps effectiveness to 0 to 1e100, because it is a factor; the other numbers here only
// have to be finite.
void Members(auto& visit, Employee& employee) {
  visit("employeeName", employee.employeeName);
  visit("cost", employee.cost);
  visit("severance", employee.severance);
  visit("effectiveness", employee.effectiveness);
}

// The level is clamped as a factor, like an employee's effectiveness. The totals are only checked
// for being finite.
void Members(auto& visit, BusinessStruct& business) {
  visit("level", business.level);
  visit("BPLevel", business.BPLevel);
  visit("employees", business.employees);
  visit("totalEarned", business.totalEarned);
  visit("exp", business.exp);
  visit("totalBP", business.totalBP);
  visit("totalSpent", business.totalSpent);
  visit("multiplier", business.multiplier);
}

void Members(auto& visit, Stat& stat) {
  visit("currentValue", stat.currentValue);
  visit("maxValue", stat.maxValue);
}

// The two price lists are the history that RequireUsable demands, and the ticker is the name its
// refusal gives. Loading holds the price between 0 and 1e18 and raises a negative number of shares
// to 0.
void Members(auto& visit, Stock& stock) {
  visit("ticker", stock.ticker);
  visit("price", stock.price);
  visit("sharesOwned", stock.sharesOwned);
  visit("purchasePrice", stock.purchasePrice);
  visit("trendWeight", stock.trendWeight);
  visit("upTrend", stock.upTrend);
  visit("downTrend", stock.downTrend);
  visit("hourPrices", stock.hourPrices);
  visit("dayPrices", stock.dayPrices);
}

// PlayerData::jobGate and Furniture::currentGate both hold this in a std::optional, since either
// may have no gate.
void Members(auto& visit, RVGate& gate) {
  visit("active", gate.active);
  visit("currentTime", gate.currentTime);
  visit("targetTime", gate.targetTime);
}

// Loading raises a negative experience to 0 and leaves the two rates as they are, provided they
// are finite.
void Members(auto& visit, Job& job) {
  visit("label", job.label);
  visit("hourlyRate", job.hourlyRate);
  visit("energyRate", job.energyRate);
  visit("experience", job.experience);
}

void Members(auto& visit, Major& major) {
  visit("majorName", major.majorName);
  visit("credits", major.credits);
}

void Members(auto& visit, Item& item) {
  visit("label", item.label);
  visit("progress", item.progress);
}

// Loading allows a level down to -1, but progress only down to 0. The gate is optional, and Blank
// below fills it before the members are read.
void Members(auto& visit, Furniture& piece) {
  visit("furnitureName", piece.furnitureName);
  visit("level", piece.level);
  visit("currentProgress", piece.currentProgress);
  visit("xPosition", piece.xPosition);
  visit("currentGate", piece.currentGate);
}

// Loading keeps purchaseCount at no more than half of its range, so later purchases can still be
// counted.
void Members(auto& visit, IAPData& product) {
  visit("productID", product.productID);
  visit("purchaseCount", product.purchaseCount);
  visit("doublePurchase", product.doublePurchase);
}

// Loading clamps daysLeft to 0 to 3650, which bounds the work that one row can cause.
void Members(auto& visit, CashStimulus& stimulus) {
  visit("cashAmount", stimulus.cashAmount);
  visit("daysLeft", stimulus.daysLeft);
  visit("purchaseStamp", stimulus.purchaseStamp);
  visit("lastPaidOutStamp", stimulus.lastPaidOutStamp);
}

void Members(auto& visit, HappyPill& pill) {
  visit("appliedStamp", pill.appliedStamp);
  visit("active", pill.active);
  visit("permanent", pill.permanent);
}

void Members(auto& visit, Mission& mission) {
  visit("label", mission.label);
  visit("count", mission.count);
  visit("complete", mission.complete);
  visit("collected", mission.collected);
}

void Members(auto& visit, OrviaAvatar& avatar) {
  visit("avatarName", avatar.avatarName);
  visit("selected", avatar.selected);
  visit("manuallyUnlocked", avatar.manuallyUnlocked);
}

}  // namespace Orvia

namespace Nrbf {

// A specialisation has to be declared before anything uses kDeclaration for its type; otherwise
// the empty primary template is instantiated first and the program is ill-formed. The choice
// between ClassRecord and ValueRecord is part of the format as well, since it decides whether the
// record lies inside its holder or is an object of its own.
template <>
inline constexpr Declaration kDeclaration<SaveManager::PlayerData> = ClassRecord("SaveManager.PlayerData");
// The plus sign is how .NET names a nested type. An enumeration needs no Members, because
// VisitMembers handles its number as value__.
template <>
inline constexpr Declaration kDeclaration<Master::Gender> = ValueRecord("Master+Gender");
template <>
inline constexpr Declaration kDeclaration<Orvia::House> = ValueRecord("Orvia.House");
template <>
inline constexpr Declaration kDeclaration<Orvia::Employee> = ValueRecord("Orvia.Employee");
template <>
inline constexpr Declaration kDeclaration<Orvia::BusinessStruct> = ValueRecord("Orvia.BusinessStruct");
template <>
inline constexpr Declaration kDeclaration<Orvia::Stat> = ValueRecord("Orvia.Stat");
template <>
inline constexpr Declaration kDeclaration<Orvia::Stock> = ValueRecord("Orvia.Stock");
template <>
inline constexpr Declaration kDeclaration<Orvia::RVGate> = ClassRecord("Orvia.RVGate");
template <>
inline constexpr Declaration kDeclaration<Orvia::Job> = ClassRecord("Orvia.Job");
template <>
inline constexpr Declaration kDeclaration<Orvia::Major> = ClassRecord("Orvia.Major");
template <>
inline constexpr Declaration kDeclaration<Orvia::Item> = ClassRecord("Orvia.Item");
template <>
inline constexpr Declaration kDeclaration<Orvia::Furniture> = ClassRecord("Orvia.Furniture");
template <>
inline constexpr Declaration kDeclaration<Orvia::IAPData> = ClassRecord("Orvia.IAPData");
template <>
inline constexpr Declaration kDeclaration<Orvia::CashStimulus> = ClassRecord("Orvia.CashStimulus");
template <>
inline constexpr Declaration kDeclaration<Orvia::HappyPill> = ClassRecord("Orvia.HappyPill");
template <>
inline constexpr Declaration kDeclaration<Orvia::Mission> = ClassRecord("Orvia.Mission");
template <>
inline constexpr Declaration kDeclaration<Orvia::OrviaAvatar> = ClassRecord("Orvia.OrviaAvatar");

// A row that does not mention its gate has an idle one.
template <>
inline Orvia::Furniture Blank() {
  Orvia::Furniture piece;
  // A new std::optional is empty, so without this a row that lacks currentGate would end up with
  // no gate at all.
  piece.currentGate.emplace();
  return piece;
}

}  // namespace Nrbf

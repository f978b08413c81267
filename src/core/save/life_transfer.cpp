/*
 * Copies a life between the running Master, with the systems around it, and a PlayerData record.
 * PlainValues names each simple pair once and serves both directions, with only the assignment
 * reversed. Values that need a button press, a setter or a merge into authored rows are gathered
 * directly and restored by their own steps. Both directions need the stock market to exist, while
 * missions and avatars are skipped when their system has no instance.
 */
#include "core/save/life_transfer.h"

#include "minigames/stocks/stock_market.h"
#include "progression/avatar_system.h"
#include "progression/mission_system.h"
#include "simulation/business.h"
#include "ui/ui_handler.h"

using namespace Orvia;
using SaveManager::PlayerData;

namespace {

// In the order in which their buttons step through them.
constexpr std::array kMultipliers{1, 10, -1};

// Calls pair(live, saved) for each value that goes into the record and comes back as it is.
void PlainValues(auto& master, auto& data, auto pair) {
  // Master is const when a life is collected and the record is const when it is restored; the
  // deduced parameter types allow both. A pair added to this list is saved and restored at once.
  pair(master.cash, data.cash);
  pair(master.bankBalance, data.bankBalance);
  pair(master.lifetimeCash, data.lifetimeCash);
  pair(master.cashStorePurchasesTotal, data.cashStorePurchasesTotal);
  pair(master.multiplier, data.multiplier);
  pair(master.highestLifeTimeCash, data.highestLifeTimeCash);
  pair(master.business, data.business);
  pair(master.totalExp, data.totalExp);
  pair(master.crimeExp, data.crimeExp);
  pair(master.inventory, data.inventory);
  pair(master.bookProgress, data.bookProgress);
  pair(master.currentJob, data.currentJob);
  pair(master.hp, data.hp);
  pair(master.energy, data.energy);
  pair(master.hunger, data.hunger);
  pair(master.vitality, data.vitality);
  pair(master.stamina, data.stamina);
  pair(master.resilience, data.resilience);
  pair(master.intelligence, data.intelligence);
  pair(master.charisma, data.charisma);
  pair(master.musicOn, data.musicOn);
  pair(master.hasJob, data.hasJob);
  pair(master.thousandaire, data.thousandaire);
  pair(master.fiveFigures, data.fiveFigures);
  pair(master.sixFigures, data.sixFigures);
  pair(master.millionaire, data.millionaire);
  pair(master.billionaire, data.billionaire);
  pair(master.trillionaire, data.trillionaire);
  pair(master.quadrillionaire, data.quadrillionaire);
  pair(master.quintillionaire, data.quintillionaire);
  pair(master.decillionaire, data.decillionaire);
  pair(master.associates, data.associates);
  pair(master.bachelors, data.bachelors);
  pair(master.masters, data.masters);
  pair(master.doctorate, data.doctorate);
  pair(master.hasBusiness, data.hasBusiness);
  pair(master.boosting, data.boosting);
  pair(master.currentBoostTime, data.currentBoostTime);
  pair(master.timesPrestiged, data.timesPrestiged);
  pair(master.jobChanges, data.jobChanges);
  pair(master.jobGate, data.jobGate);
  pair(master.refillTimer, data.refillTimer);
  pair(master.timesRefillWatched, data.timesRefillWatched);
  pair(master.randomEventsCompleted, data.randomEventsCompleted);
  pair(master.karma, data.karma);
  pair(master.characterGender, data.characterGender);
  pair(master.deathCount, data.deathCount);
  pair(master.cashStimuli, data.cashStimuli);
  pair(master.piggyBank, data.piggyBank);
  pair(master.happyPill, data.happyPill);
  pair(master.gems, data.gems);
  pair(master.bankTimeCapLevel, data.bankTimeCapLevel);
  pair(master.bankInterestCapLevel, data.bankInterestCapLevel);
  // The two sides have different names for this value.
  pair(master.workTimeReducer, data.workTimeReduction);
  pair(master.grantedTransactions, data.grantedTransactions);
}

// The button also writes its label.
void StepMultiplier(UIHandler& ui, void (UIHandler::*press)(), const int& live, int saved) {
  // A saved value that is not in the list falls back to 1. With 1 live and -1 saved, two presses
  // lead over 10 to -1. The live value is a reference, so the loop sees what each press changed,
  // and the limit of three presses ends it even if the wanted value never comes.
  const int wanted = std::ranges::count(kMultipliers, saved) > 0 ? saved : kMultipliers.front();
  for (std::size_t step = 0; step < kMultipliers.size() && live != wanted; ++step) (ui.*press)();
}

void RestoreSwitches(Master& master, const PlayerData& data) {
  UIHandler& ui = *master.ui;
  StepMultiplier(ui, &UIHandler::FoodMultButton, master.foodMult, data.foodMult);
  StepMultiplier(ui, &UIHandler::StoreMultButton, master.storeMult, data.storeMult);
  // A toggle only flips, so calling it when both sides agree would turn the setting the wrong way.
  if (master.directDepost != data.directDepost) ui.ToggleDD();
  ui.adsButton->SetInteractable(!data.boosting);
}

// A saved row that the content no longer has is dropped.
void MergeRows(Master& master, const PlayerData& data) {
  // Only what play changes is copied. Requirements, icons and other authored data stay as the
  // current content has them, and the rows stay where they are, so pointers to them remain valid.
  for (const Job& saved : data.jobs) {
    if (Job* job = master.GetJob(saved.label)) {
      job->hourlyRate = saved.hourlyRate;
      job->energyRate = saved.energyRate;
      job->experience = saved.experience;
    }
  }
  for (const Major& saved : data.majors) {
    if (Major* major = master.GetMajor(saved.majorName)) major->credits = saved.credits;
  }
  for (const Furniture& saved : data.furniture) {
    if (Furniture* piece = master.GetFurniture(saved.furnitureName)) {
      piece->level = saved.level;
      piece->xPosition = saved.xPosition;
      piece->currentProgress = saved.currentProgress;
      piece->currentGate = saved.currentGate;
    }
  }
  for (const IAPData& saved : data.IAPDatas) {
    if (IAPData* product = master.GetIAP(saved.productID)) {
      product->purchaseCount = saved.purchaseCount;
      product->doublePurchase = saved.doublePurchase;
    }
  }
}

void LeaveUnknownJob(Master& master) {
  // An empty name already means that there is no job to look up. This must run after PlainValues,
  // which brings in the saved name and flag.
  if (master.currentJob.empty() || master.GetJob(master.currentJob) != nullptr) return;
  master.currentJob.clear();
  master.hasJob = false;
}

}  // namespace

PlayerData Master::CollectPlayerData() const {
  PlayerData data;
  PlainValues(*this, data, [](const auto& live, auto& saved) { saved = live; });
  // Loading subtracts this from its own time to learn how long the player was away, so both are in
  // UTC.
  data.timeStamp = DateTime::UtcNow();
  data.totalSeconds = TotalSeconds;
  data.foodMult = foodMult;
  data.storeMult = storeMult;
  data.directDepost = directDepost;
  data.characterName = characterName;
  data.house = house;
  // The rows go out whole, though MergeRows takes back only a few of their fields.
  data.jobs = jobs;
  data.majors = majors;
  data.furniture = furniture;
  data.IAPDatas = IAPs;
  data.currentStocks = stockMarket->stocks;
  if (MissionSystem::instance) data.missions = MissionSystem::instance->missions;
  if (AvatarSystem::instance) data.avatars = AvatarSystem::instance->avatars;
  return data;
}

// Loading also calls this with the authored life, to undo a load that failed halfway. A field
// restored here must therefore be gathered by CollectPlayerData too, or that reset would miss it.
void SaveManager::RestoreLife(Master& master, const PlayerData& data) {
  // The presses come before the plain values, so whatever they change among those is overwritten
  // by the saved ones.
  RestoreSwitches(master, data);
  PlainValues(master, data, [](auto& live, const auto& saved) { live = saved; });
  Master::TotalSeconds = data.totalSeconds;
  master.SetName(data.characterName);
  // The price factor and base cost of the house stay as authored.
  master.house.level = data.house.level;
  master.stockMarket->stocks = data.currentStocks;
  // Computed again instead of read from the record, and only after PlainValues has put the saved
  // business in place.
  master.bus->combinedEmployeeEffectiveness = master.bus->GetCombinedEffectiveness();
  MergeRows(master, data);
  LeaveUnknownJob(master);
  if (MissionSystem::instance) MissionSystem::instance->LoadMissions(data.missions);
  if (AvatarSystem::instance) AvatarSystem::instance->LoadAvatars(data.avatars);
}

// All that a save holds of a life.
#pragma once

#include <set>

#include "core/master.h"

namespace SaveManager {

// Of a job, a major, a piece of furniture, a mission, a product or an avatar, only the name and the state
// reach the file.
struct PlayerData {
  DateTime timeStamp;
  // The C++ type picks the primitive in the stream: int becomes System.Int32 and std::int64_t
  // becomes System.Int64. Widening a field therefore changes the file format, not just the range.
  std::int64_t totalSeconds = 0;
  int foodMult = 0;
  int storeMult = 0;
  // Can be negative after loading: PrepareForPlay gives bankBalance a floor of 0, but not this.
  double cash = 0;
  double bankBalance = 0;
  double lifetimeCash = 0;
  double cashStorePurchasesTotal = 0;
  double multiplier = 0;
  double highestLifeTimeCash = 0;
  Orvia::House house;
  Orvia::BusinessStruct business;
  double totalExp = 0;
  double crimeExp = 0;
  // Keyed by type, then by item name, with the count inside. ForEachNumber hands the member's name
  // down through both maps, so a bad count is reported as "inventory", without its keys.
  OrderedMap<OrderedMap<double>> inventory;
  OrderedMap<int> bookProgress;
  std::string currentJob;
  // A file may lack this list and still be accepted, because kOptionalLists in soundness.cpp names
  // it. A list that is not named there, such as currentStocks, makes RequireUsable refuse the life
  // when it is absent.
  std::vector<Orvia::Job> jobs;
  std::vector<Orvia::Major> majors;
  std::vector<Orvia::Furniture> furniture;
  // Each stock needs at least one hour price and one day price, or the whole life is refused on
  // loading.
  std::vector<Orvia::Stock> currentStocks;
  Orvia::Stat hp;
  Orvia::Stat energy;
  Orvia::Stat hunger;
  double vitality = 0;
  double stamina = 0;
  double resilience = 0;
  double intelligence = 0;
  double charisma = 0;
  bool musicOn = false;
  bool directDepost = false;
  // A percentage, clamped to 0 to 99 on loading, so a loaded life never has the full 100.
  int workTimeReduction = 0;
  bool hasJob = false;
  bool thousandaire = false;
  bool fiveFigures = false;
  bool sixFigures = false;
  bool millionaire = false;
  bool billionaire = false;
  bool trillionaire = false;
  bool quadrillionaire = false;
  bool quintillionaire = false;
  bool decillionaire = false;
  bool associates = false;
  bool bachelors = false;
  bool masters = false;
  bool doctorate = false;
  bool hasBusiness = false;
  bool boosting = false;
  int currentBoostTime = 0;
  std::int64_t timesPrestiged = 0;
  int jobChanges = 0;
  // Empty stands for no gate at all; ForEachNumber then skips it, and ToJson prints null.
  std::optional<Orvia::RVGate> jobGate;
  float refillTimer = 0;
  int timesRefillWatched = 0;
  std::int64_t randomEventsCompleted = 0;
  // Unlike timesPrestiged this may be negative, so loading limits it to half of the 64-bit range
  // on either side of zero.
  std::int64_t karma = 0;
  std::string characterName;
  // Stored as a 32-bit number, so a file can hold one that matches no enumerator. PrepareForPlay
  // clamps it between Man and Other.
  Master::Gender characterGender = Master::Gender::Man;
  int deathCount = 0;
  std::vector<Orvia::Mission> missions;
  std::vector<Orvia::IAPData> IAPDatas;
  std::vector<Orvia::CashStimulus> cashStimuli;
  double piggyBank = 0;
  std::optional<Orvia::HappyPill> happyPill;
  std::vector<Orvia::OrviaAvatar> avatars;
  double gems = 0;
  std::int64_t bankTimeCapLevel = 0;
  std::int64_t bankInterestCapLevel = 0;
  // The store's transactions that this life has been granted. The one member after the 68 of the first
  // files: a version-tolerant reader that does not know it skips it, and a file without it has none.
  std::vector<std::string> grantedTransactions;

  // Not saved: the lists and maps that the file lacked, and with "[]" those that lacked a row.
  std::set<std::string> gaps;
};

// Encoding, decoding, printing and the number checks all go through this list, so a field without
// a line here, such as gaps, takes part in none of them. The file knows the quoted name, not the
// field: a field can be renamed, its text cannot. The parameter is not const because a visitor may
// write through it, as the clamping in PrepareForSaving does.
void Members(auto& visit, PlayerData& data) {
  visit("timeStamp", data.timeStamp);
  visit("totalSeconds", data.totalSeconds);
  visit("foodMult", data.foodMult);
  visit("storeMult", data.storeMult);
  visit("cash", data.cash);
  visit("bankBalance", data.bankBalance);
  visit("lifetimeCash", data.lifetimeCash);
  visit("cashStorePurchasesTotal", data.cashStorePurchasesTotal);
  visit("multiplier", data.multiplier);
  visit("highestLifeTimeCash", data.highestLifeTimeCash);
  visit("house", data.house);
  visit("business", data.business);
  visit("totalExp", data.totalExp);
  visit("crimeExp", data.crimeExp);
  visit("inventory", data.inventory);
  visit("bookProgress", data.bookProgress);
  visit("currentJob", data.currentJob);
  visit("jobs", data.jobs);
  visit("majors", data.majors);
  visit("furniture", data.furniture);
  visit("currentStocks", data.currentStocks);
  visit("hp", data.hp);
  visit("energy", data.energy);
  visit("hunger", data.hunger);
  visit("vitality", data.vitality);
  visit("stamina", data.stamina);
  visit("resilience", data.resilience);
  visit("intelligence", data.intelligence);
  visit("charisma", data.charisma);
  visit("musicOn", data.musicOn);
  visit("directDepost", data.directDepost);
  visit("workTimeReduction", data.workTimeReduction);
  visit("hasJob", data.hasJob);
  visit("thousandaire", data.thousandaire);
  visit("fiveFigures", data.fiveFigures);
  visit("sixFigures", data.sixFigures);
  visit("millionaire", data.millionaire);
  visit("billionaire", data.billionaire);
  visit("trillionaire", data.trillionaire);
  visit("quadrillionaire", data.quadrillionaire);
  visit("quintillionaire", data.quintillionaire);
  visit("decillionaire", data.decillionaire);
  visit("associates", data.associates);
  visit("bachelors", data.bachelors);
  visit("masters", data.masters);
  visit("doctorate", data.doctorate);
  visit("hasBusiness", data.hasBusiness);
  visit("boosting", data.boosting);
  visit("currentBoostTime", data.currentBoostTime);
  visit("timesPrestiged", data.timesPrestiged);
  visit("jobChanges", data.jobChanges);
  visit("jobGate", data.jobGate);
  visit("refillTimer", data.refillTimer);
  visit("timesRefillWatched", data.timesRefillWatched);
  visit("randomEventsCompleted", data.randomEventsCompleted);
  visit("karma", data.karma);
  visit("characterName", data.characterName);
  visit("characterGender", data.characterGender);
  visit("deathCount", data.deathCount);
  visit("missions", data.missions);
  visit("IAPDatas", data.IAPDatas);
  visit("cashStimuli", data.cashStimuli);
  visit("piggyBank", data.piggyBank);
  visit("happyPill", data.happyPill);
  visit("avatars", data.avatars);
  visit("gems", data.gems);
  visit("bankTimeCapLevel", data.bankTimeCapLevel);
  visit("bankInterestCapLevel", data.bankInterestCapLevel);
  // A file without this list reports it as a gap that RequireUsable lets pass, so the life loads
  // with no transactions recorded.
  visit("grantedTransactions", data.grantedTransactions);
}

}  // namespace SaveManager

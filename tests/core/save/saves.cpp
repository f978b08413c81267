/*
 * Makes save files by decoding the recorded sample, changing the data and encoding it again, and
 * turns lives into JSON for comparison.
 */
#include "core/save/saves.h"

#include "support/paths.h"

std::string SampleSave() { return ReadTestData("midgame.pgsd"); }

std::string SampleSave(const SaveChange& change) {
  PlayerData data = SaveManager::Decode(SampleSave());
  change(data);
  return SaveManager::Encode(data);
}

std::string SampleWithCash(double cash) {
  return SampleSave([cash](PlayerData& data) { data.cash = cash; });
}

std::string WithoutMember(std::string save, const std::string& member) {
  // The name's length stands in the byte before it. For "jobs" this finds the byte 4, and four
  // further on lies the "s", which makes "job?" of the same length, so the bytes after it still
  // line up.
  save.at(save.find(static_cast<char>(member.size()) + member) + member.size()) = '?';
  return save;
}

TestGame GameOn(MemoryFolder::Files files, Settings::Values settings) {
  settings.emplace("SESSIONS", 2);
  return TestGame({.settings = std::move(settings), .files = std::move(files)});
}

double CashIn(const TestGame& game, const std::string& file) {
  return SaveManager::Decode(game.folder().files.at(file)).cash;
}

OrderedJson JsonOf(const PlayerData& data) { return OrderedJson::parse(SaveManager::ToJson(data)); }

OrderedJson LifeOf(const TestGame& game) {
  OrderedJson life = JsonOf(game.master().CollectPlayerData());
  life.erase("timeStamp");
  return life;
}

// Save files for tests: the sample, variations of it, and a game that launches on them.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/save/save_manager.h"
#include "support/test_game.h"

using SaveManager::PlayerData;
using SaveChange = std::function<void(PlayerData&)>;

inline const std::string kSave = "orvia2.pgsd";
inline const std::string kBackup = "orvia2.pgsdbu";

// It was saved at the moment at which a TestGame launches.
std::string SampleSave();
std::string SampleSave(const SaveChange& change);
std::string SampleWithCash(double cash);
// The member of this name is renamed, so that a reader no longer finds it.
std::string WithoutMember(std::string save, const std::string& member);

// In the player's third session, unless the settings say otherwise.
TestGame GameOn(MemoryFolder::Files files, Settings::Values settings = {});
double CashIn(const TestGame& game, const std::string& file);

// Keeps the order of members and map entries, and compares it.
using OrderedJson = nlohmann::ordered_json;
OrderedJson JsonOf(const PlayerData& data);
// What a save would hold now, without its time stamp.
OrderedJson LifeOf(const TestGame& game);

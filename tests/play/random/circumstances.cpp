/*
 * Chooses at random the conditions under which a life begins. DrawCircumstances picks a start, has
 * DrawServices put together the JSON that tells the outside services how to answer, and for a
 * start with a save has SaveOf supply it. The same choices go into a description that a failure
 * report can print. The order of the draws is part of the result: adding or moving one changes
 * what a given seed plays.
 */
#include "play/random/circumstances.h"

#include <array>
#include <nlohmann/json.hpp>

#include "core/save/save_manager.h"
#include "support/paths.h"

namespace {

struct Start {
  const char* name;
  bool hasSave = true;
  // In place of the sample save's own, unless the fortune is 0.
  double fortune = 0;
  double experience = 0;
  double gems = 0;
  double multiplier = 0;
};

constexpr std::array kStarts{Start{"a fresh install", false}, Start{"the sample save"},
                             Start{"a millionaire", true, 8e6, 400, 300, 1},
                             Start{"a decillionaire", true, 4e34, 5000, 1e6, 2500}};

// Each key of services.json, with a value that is not the shipped one.
constexpr std::array kOtherAnswers{R"({"consent": "doesNotApply"})",
                                   R"({"consent": "unknown"})",
                                   R"({"ads": "noFill"})",
                                   R"({"ads": "failToDisplay"})",
                                   R"({"store": "unavailable"})",
                                   R"({"storeRestore": "fails"})",
                                   R"({"gameServices": "signedOut"})",
                                   R"({"appAnalytics": "unavailable"})",
                                   R"({"review": "unavailable"})",
                                   R"({"social": {"login": "cancelled"}})",
                                   R"({"social": {"friends": ["Ida", "Omar", "Ida"]}})"};

constexpr std::array kServices{"ads",          "analytics", "appAnalytics", "attribution",
                               "gameServices", "haptics",   "links",        "notifications",
                               "review",       "social",    "store"};

std::string SaveOf(const Start& start) {
  std::string sample = ReadTestData("midgame.pgsd");
  // A fortune of 0 hands back the sample untouched, so experience, gems or a multiplier set on
  // such a start would have no effect.
  if (start.fortune == 0) return sample;
  SaveManager::PlayerData life = SaveManager::Decode(sample);
  life.cash = life.bankBalance = start.fortune;
  life.lifetimeCash = life.highestLifeTimeCash = 3 * start.fortune;
  life.totalExp = life.crimeExp = start.experience;
  life.vitality = life.stamina = life.resilience = life.intelligence = life.charisma = start.experience / 5;
  life.gems = start.gems;
  life.multiplier = start.multiplier;
  return SaveManager::Encode(life);
}

std::string DrawServices(Dice& dice) {
  nlohmann::json services{{"remote", {{"ab_hardcurrency", dice.OneIn(3) ? "0" : "1"}}}};
  // Each answer has its own chance of one in eight, so several can hold at once. Of two for the
  // same key the later wins, while the two social patches merge into one object with both login
  // and friends.
  for (const char* answer : kOtherAnswers) {
    if (dice.OneIn(8)) services.merge_patch(nlohmann::json::parse(answer));
  }
  if (dice.OneIn(4)) {
    const char* service = dice.Pick(kServices);
    services["faults"][service] = dice.OneIn(2) ? "throws" : "neverAnswers";
  }
  return services.dump();
}

}  // namespace

// Initializers in braces run from left to right, so locale, debug, seed and services take their
// draws in that fixed order.
Circumstances DrawCircumstances(Dice& dice) {
  const Start& start = dice.Pick(kStarts);
  // Whatever the save, nothing is put out of the player's way.
  GameOptions options{.freshInstall = true,
                      .locale = dice.OneIn(2) ? "de-DE" : "en-US",
                      .debug = dice.OneIn(4),
                      .seed = dice.Below(1'000'000),
                      .services = DrawServices(dice)};
  if (start.hasSave) options.files[Master::SaveFileName] = SaveOf(start);
  // A save that comes without its settings is met by the tutorial.
  if (start.hasSave && !dice.OneIn(8)) options.settings["SESSIONS"] = 1;
  // The options are copied, not moved, because the description still reads them. The inner
  // brackets are needed, since a const char* name cannot be added to a literal.
  return {options,
          start.name + (", " + options.locale) + (options.debug ? ", debug, " : ", ") + options.services};
}

// Kills the real program while it saves to a real disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "core/save/saves.h"
#include "drive/temporary_folder.h"
#include "support/paths.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 8;
// Far more than a run lives to make.
constexpr int kSavesInScript = 20'000;
constexpr int kLongestRunMicroseconds = 30'000;

constexpr int kPurchaseKills = 300;
constexpr int kPurchasesInScript = 2'000;
// A few purchases, or the launch alone.
constexpr int kLongestBuyingMicroseconds = 80'000;
// The greeting, the wait for the store to deliver what it still owes, the life and the settings.
constexpr int kSettledAnswers = 4;

pid_t StartDriver(const fs::path& data, const fs::path& script, const fs::path& answers) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, script.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, answers.c_str(), O_WRONLY | O_TRUNC, 0);
  std::string program = ProgramFolder() / "orvia-drive";
  std::string option = "--data-dir=" + data.string();
  const std::array<char*, 3> arguments{program.data(), option.data(), nullptr};
  pid_t driver = 0;
  const int error = posix_spawn(&driver, program.c_str(), &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::runtime_error("Cannot start " + program + ".");
  return driver;
}

std::int64_t CountLines(const fs::path& file) { return std::ranges::count(ReadFile(file).value(), '\n'); }

std::int64_t SecondsIn(const fs::path& save) {
  return SaveManager::Decode(ReadFile(save).value()).totalSeconds;
}

// Only whole lines: a kill can cut the driver short in the middle of one.
std::vector<nlohmann::json> Answers(const fs::path& file) {
  std::vector<nlohmann::json> answers;
  std::istringstream lines(ReadFile(file).value());
  for (std::string line; std::getline(lines, line) && !lines.eof();)
    answers.push_back(nlohmann::json::parse(line));
  return answers;
}

// What the store has taken, and what the game has granted and counted of it.
struct Purchases {
  int paid = 0;
  int granted = 0;
  int counted = 0;
  int transactions = 0;
  double gems = 0;
  double gemsOfGrants = 0;
};

int PaidFor(const fs::path& ledger) {
  const std::optional<std::string> text = ReadFile(ledger);
  return text ? nlohmann::json::parse(*text).at("transactions").get<int>() : 0;
}

// Also the grants' gems, by the rows' counts, over the gems that the life began with.
Purchases Settled(int paid, const nlohmann::json& life, const nlohmann::json& settings, double firstGems) {
  static const std::map<std::string, double> kGemsOf{{"ov2.gems_1", 165},
                                                     {"ov2.gems_2", 300},
                                                     {"ov2.gems_3", 500},
                                                     {"ov2.gems_4", 650},
                                                     {"ov2.gems_5", 1350}};
  Purchases purchases{.paid = paid, .gemsOfGrants = firstGems};
  for (const nlohmann::json& row : life.at("IAPDatas")) {
    const int count = row.at("purchaseCount").get<int>();
    purchases.granted += count;
    const auto gems = kGemsOf.find(row.at("productID").get<std::string>());
    if (gems != kGemsOf.end()) purchases.gemsOfGrants += count * gems->second;
  }
  purchases.counted = settings.value("TOTAL_PURCHASES", 0);
  purchases.transactions = static_cast<int>(life.at("grantedTransactions").size());
  purchases.gems = life.at("gems").get<double>();
  return purchases;
}

// Buys gem packs one after another, is killed at any moment, and comes back, again and again. Each launch
// first lets the store deliver what it still owes; then everything that it took has been granted once.
TEST(Kill, WhileBuyingGrantsEachPurchaseOnce) {
  const TemporaryFolder scratch;
  const fs::path& folder = scratch.path();
  const fs::path answers = folder / "answers";
  std::ofstream(folder / kSave) << SampleSave([](PlayerData& data) {
    for (Orvia::IAPData& row : data.IAPDatas) row.purchaseCount = 0;
  });
  const double firstGems = SaveManager::Decode(ReadFile(folder / kSave).value()).gems;
  std::ofstream script(folder / "script");
  script << "wait 0.5\nstate\nsettings\n";
  for (int purchase = 0; purchase < kPurchasesInScript; ++purchase) {
    script << "do Purchaser.BuyProductID ov2.gems_" << purchase % 5 + 1 << "\ntap storeConfirm\nwait 0.05\n";
  }
  script.close();

  std::mt19937 random(2);
  int checked = 0, pendingAtKill = 0, doubleGrants = 0, losses = 0, excess = 0;
  // One more launch settles the last kill, and is not killed.
  for (int round = 0; round <= kPurchaseKills; ++round) {
    const int paid = PaidFor(folder / "store.json");
    std::ofstream(answers).close();
    const pid_t driver = StartDriver(folder, folder / "script", answers);
    const bool last = round == kPurchaseKills;
    while (CountLines(answers) < (last ? kSettledAnswers : 1)) {
      ASSERT_EQ(waitpid(driver, nullptr, WNOHANG), 0) << "The driver ended by itself.";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!last) std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestBuyingMicroseconds));
    kill(driver, SIGKILL);
    waitpid(driver, nullptr, 0);
    const nlohmann::json ledger = nlohmann::json::parse(ReadFile(folder / "store.json").value_or("{}"));
    if (!last && !ledger.value("pending", nlohmann::json::object()).empty()) ++pendingAtKill;

    const std::vector<nlohmann::json> answered = Answers(answers);
    if (answered.size() < kSettledAnswers) continue;
    SCOPED_TRACE(round);
    ++checked;
    const Purchases purchases = Settled(paid, answered[2].at("state"), answered[3].at("settings"), firstGems);
    const int nowExcess = purchases.granted - purchases.paid;
    doubleGrants += std::max(0, nowExcess - excess);
    losses += std::max(0, excess - nowExcess);
    excess = nowExcess;
    EXPECT_EQ(purchases.granted, purchases.paid);
    EXPECT_EQ(purchases.counted, purchases.paid);
    EXPECT_EQ(purchases.transactions, purchases.paid);
    EXPECT_EQ(purchases.gems, purchases.gemsOfGrants);
  }
  std::cout << kPurchaseKills << " kills, " << pendingAtKill << " of them with a purchase pending, "
            << checked << " launches checked, " << PaidFor(folder / "store.json") << " purchases, "
            << doubleGrants << " granted twice, " << losses << " lost\n";
}

TEST(Kill, AtAnyMomentLeavesTheLastSaveAndASoundBackup) {
  const TemporaryFolder scratch;
  const fs::path& folder = scratch.path();
  const fs::path answers = folder / "answers";
  std::ofstream(folder / kSave) << SampleSave();
  // Each save holds one more second of play than the last.
  std::ofstream script(folder / "script");
  for (int save = 0; save < kSavesInScript; ++save) script << "wait 1\npause\nresume\n";
  script.close();

  std::mt19937 random(1);
  for (int round = 0; round < kKills; ++round) {
    const std::int64_t before = SecondsIn(folder / kSave);
    std::ofstream(answers).close();
    const pid_t driver = StartDriver(folder, folder / "script", answers);
    // The greeting, and the answers up to the first save.
    while (CountLines(answers) < 3) {
      ASSERT_EQ(waitpid(driver, nullptr, WNOHANG), 0) << "The driver ended by itself.";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestRunMicroseconds));
    kill(driver, SIGKILL);
    waitpid(driver, nullptr, 0);

    const std::int64_t answeredSaves = CountLines(answers) / 3;
    // The first second may fall a frame short.
    EXPECT_GE(SecondsIn(folder / kSave), before + answeredSaves - 1);
    EXPECT_LE(SecondsIn(folder / kBackup), SecondsIn(folder / kSave));
  }
}

}  // namespace

// Kills the real program while it saves to a real disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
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

// The game as the benchmarks meet it: the real content and a real data folder, with no test's shortcuts.
#pragma once

#include <filesystem>

#include "drive/headless_game.h"
#include "drive/temporary_folder.h"
#include "platform/desktop/disk_folder.h"
#include "support/paths.h"

enum class Life {
  FreshInstall,
  // The sample save, whose business earns every second. Its owner has consented, so events are journalled.
  MidGame,
  // The same without the business, so that no amount changes by itself.
  MidGameAtRest,
};

inline constexpr const char* kFolderInMemory = "/dev/shm";

// Holds the files with which a launch finds that life. It lies beside the programs by default, since the
// system's temporary folder may be in memory.
class LifeFolder : public TemporaryFolder {
 public:
  explicit LifeFolder(Life life, const std::filesystem::path& parent = ProgramFolder());
};

class DiskGame {
 public:
  explicit DiskGame(const std::filesystem::path& folder) : disk_(folder) {}

  // Also drops the copy of the log, which no other host keeps.
  void Wait(double seconds);

  HeadlessHost& host() { return host_; }
  Runtime& runtime() { return game_.runtime(); }
  Player& player() { return game_.player(); }

 private:
  DiskFolder disk_;
  HeadlessHost host_{disk_, ContentFolder()};
  HeadlessGame game_{host_, {}};
};

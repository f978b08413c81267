// The save file and its backup in the app's data folder. Neither is ever written in place, and a file that
// failed to load is never overwritten or made the backup: the next save moves it to "<name>.damaged1".
#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/save/player_data.h"

namespace SaveManager {

class DataSerialization {
 public:
  static std::string GetPathForFileName(const std::string& fileName);
  static std::string GetBackupName(const std::string& fileName) { return fileName + "bu"; }
  static bool FileExists(const std::string& fileName);
  static bool FileBackupExists(const std::string& fileName);
  // Its draft and its damaged copies go with it.
  static void DeleteFile(const std::string& fileName);

  // The file's last save becomes the backup. A failure throws and leaves both as they were. No data does
  // nothing.
  static void BinarySave(const std::string& fileName, const PlayerData* data);
  // None for a file that is missing, empty or unreadable.
  static std::optional<PlayerData> BinaryLoad(const std::string& fileName, bool fromBackup);

  // For a file that was read, but whose life could not be used.
  static void MarkDamaged(const std::string& fileName, bool backup);
  // Whether a file failed to load in this launch, and has not been moved aside yet.
  static bool HasDamagedFile() { return !damaged_->empty(); }
  // Whether the disk has refused to give a file, which may well be sound.
  static bool HadDiskError() { return hadDiskError_; }

 private:
  static std::string ReadForLoad(const std::string& name);
  static std::string ReadForBackup(const std::string& name);
  static void MoveAsideIfDamaged(const std::string& name);

  inline static PerLaunch<std::set<std::string>> damaged_;
  inline static PerLaunch<bool> hadDiskError_{false};
};

}  // namespace SaveManager

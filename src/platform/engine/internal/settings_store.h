// The settings and their file, which has one line for each: COUNT=3, VOLUME=0.5f or NAME="text".
#pragma once

#include "platform/engine/data_folder.h"
#include "platform/engine/settings.h"

class SettingsStore {
 public:
  explicit SettingsStore(DataFolder& folder) : folder_(folder) {}

  // A damaged file is set aside with a warning; its sound lines are kept. A file that the disk will not give
  // throws std::runtime_error, and is left as it is.
  void Load();
  const Settings::Values& values() const { return values_; }
  void Set(std::string_view key, Settings::Value value);
  void Delete(std::string_view key);
  void Flush();
  void Hold(bool held) { held_ = held; }
  // Logs a failure instead of throwing, and only the first of a run of failures.
  void FlushInBackground();
  void EraseForGood();

 private:
  bool ReadLines(std::string_view text);
  void SetFileAside();

  DataFolder& folder_;
  Settings::Values values_;
  bool changed_ = false;
  bool erased_ = false;
  bool failing_ = false;
  bool held_ = false;
};

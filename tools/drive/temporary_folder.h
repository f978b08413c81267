// A fresh folder that is removed, with all in it, when this goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/desktop/files.h"

// Ties a uniquely named folder's lifetime to one object through mkdtemp and remove_all.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
    std::string pattern = (parent / "orvia-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern becomes the real path only here.
    if (mkdtemp(pattern.data()) == nullptr) ThrowFileError("create", pattern);
    path_ = pattern;
  }
  // A copy's destructor would delete the folder while the other object still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // With an error_code, a failed removal doesn't throw, which would terminate the program from a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

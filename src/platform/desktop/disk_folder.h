// The data folder on a disk. One process at a time may hold it.
#pragma once

#include <filesystem>

#include "platform/desktop/files.h"
#include "platform/engine/data_folder.h"

class DiskFolder : public DataFolder {
 public:
  // Creates the folder. Throws std::runtime_error when it cannot be written or another process holds it.
  explicit DiskFolder(const std::filesystem::path& path);

  // "orvia2" under the XDG data home.
  static std::filesystem::path DefaultPath();

  // Made up on first use, and kept in the folder.
  std::string DeviceId();

  std::string Path() const override { return path_.string(); }
  std::optional<std::uint64_t> Size(const std::string& name) const override;
  std::optional<std::string> Read(const std::string& name) const override;
  void Write(const std::string& name, std::string_view bytes) override;
  void Append(const std::string& name, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& name) override;

 private:
  std::filesystem::path path_;
  OpenFile lock_;
};

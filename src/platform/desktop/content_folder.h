// The authored data on a disk.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ContentFolder {
 public:
  // The empty path means the content that was installed with the program, or else that of its source tree.
  // Throws std::runtime_error when there is no such folder.
  explicit ContentFolder(const std::filesystem::path& root = {});

  std::optional<std::string> Read(std::string_view name) const;
  // The paths of the files below a folder, from the content's root, sorted.
  std::vector<std::string> List(std::string_view folder) const;

 private:
  std::filesystem::path root_;
};

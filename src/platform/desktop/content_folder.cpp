/*
 * Settles on one content root at construction and resolves every later name against it. A given
 * root is made absolute and must be a folder; an empty one is looked for beside the running
 * program. Listed names are relative to that root, so they can be handed back to Read as they are.
 */
#include "platform/desktop/content_folder.h"

#include <algorithm>
#include <stdexcept>

#include "platform/desktop/files.h"

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

fs::path FindContent() {
  std::error_code ignored;
  // When the link cannot be read this is empty, and the places are tried from the working
  // directory.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  // Both are relative to the program, so that an installation or a checkout may be moved.
  for (const char* place : {ORVIA_INSTALLED_CONTENT, ORVIA_SOURCE_CONTENT}) {
    if (IsFolder(programFolder / place)) return (programFolder / place).lexically_normal();
  }
  throw std::runtime_error("Cannot find the game's content; name its folder with --content.");
}

}  // namespace

ContentFolder::ContentFolder(const fs::path& root)
    : root_(root.empty() ? FindContent() : fs::absolute(root)) {
  if (!IsFolder(root_)) throw std::runtime_error("There is no content folder " + root_.string() + ".");
}

std::optional<std::string> ContentFolder::Read(std::string_view name) const { return ReadFile(root_ / name); }

std::vector<std::string> ContentFolder::List(std::string_view folder) const {
  std::vector<std::string> names;
  if (!IsFolder(root_ / folder)) return names;
  // Joining "" ends the root with a separator: "/a/content/" has 11 characters, so
  // "/a/content/ui/x.png" is listed as "ui/x.png".
  const std::size_t rootLength = (root_ / "").native().size();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_ / folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().native().substr(rootLength));
  }
  std::sort(names.begin(), names.end());
  return names;
}

/*
 * Keeps the program's files in one folder and holds a lock on it for as long as the object lives.
 * The constructor creates the folder, checks that it can be written, and only then opens and locks
 * a file in it. The other methods take names relative to that folder and throw on failure, though
 * a missing file is an ordinary answer when reading, measuring or removing.
 */
#include "platform/desktop/disk_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "orvia2";
constexpr const char* kLockFile = "lock";
constexpr const char* kDeviceIdFile = "device_id";
constexpr std::string_view kIdDigits = "0123456789abcdef";
constexpr std::size_t kIdLength = 32;

fs::path CreateWritable(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // An existing folder is no error above, so the permissions are asked for separately: W_OK to add
  // files, X_OK to reach them.
  if (!error && access(path.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) {
    throw std::runtime_error("Cannot write the data folder " + path.string() + ": " + error.message() + ".");
  }
  return fs::absolute(path);
}

}  // namespace

DiskFolder::DiskFolder(const fs::path& path)
    : path_(CreateWritable(path)), lock_(path_ / kLockFile, O_RDWR | O_CREAT) {
  if (!lock_.TryLock()) {
    throw std::runtime_error("The game is already running on the data folder " + path_.string() + ".");
  }
}

fs::path DiskFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over as if it were unset.
  if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / kFolderName;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') throw std::runtime_error("There is no home folder; use --data-dir.");
  return fs::path(home) / ".local/share" / kFolderName;
}

std::string DiskFolder::DeviceId() {
  std::string id = Read(kDeviceIdFile).value_or("");
  // A missing file reads as empty and fails the length test. Capital letters fail the digit test,
  // and either way a new identifier is written.
  if (id.size() == kIdLength && id.find_first_not_of(kIdDigits) == std::string::npos) return id;
  std::random_device random;
  id.resize(kIdLength);
  // Sixteen divides the generator's range evenly, so no digit is favoured.
  for (char& digit : id) digit = kIdDigits[random() % kIdDigits.size()];
  Replace(kDeviceIdFile, id);
  return id;
}

std::optional<std::uint64_t> DiskFolder::Size(const std::string& name) const {
  const fs::path file = path_ / name;
  struct stat status {};
  if (stat(file.c_str(), &status) == 0) return status.st_size;
  if (errno != ENOENT) ThrowFileError("read", file);
  return std::nullopt;
}

std::optional<std::string> DiskFolder::Read(const std::string& name) const { return ReadFile(path_ / name); }

void DiskFolder::Write(const std::string& name, std::string_view bytes) {
  const OpenFile file(path_ / name, O_WRONLY | O_CREAT | O_TRUNC);
  file.WriteAll(bytes);
  // The bytes are on the disk before this returns, so a Rename that follows cannot get there ahead
  // of them.
  file.Sync();
}

void DiskFolder::Append(const std::string& name, std::string_view bytes) {
  // Unlike Write, this does not wait for the disk.
  OpenFile(path_ / name, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void DiskFolder::Rename(const std::string& from, const std::string& to) {
  const fs::path source = path_ / from;
  const fs::path target = path_ / to;
  if (std::rename(source.c_str(), target.c_str()) != 0) ThrowFileError("rename", source);
  // The new name is an entry of the folder, so the folder is what must be synced for the rename to
  // outlast a power cut.
  OpenFile(path_, O_RDONLY | O_DIRECTORY).Sync();
}

void DiskFolder::Remove(const std::string& name) {
  const fs::path file = path_ / name;
  if (unlink(file.c_str()) != 0 && errno != ENOENT) ThrowFileError("remove", file);
}

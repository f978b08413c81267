/*
 * Wraps POSIX descriptors so that each failure becomes an exception carrying the reason in errno.
 * OpenFile owns its descriptor and closes it when destroyed, which also releases a lock taken
 * through it. ReadFile and MappedFile each open one just long enough to do their work.
 */
#include "platform/desktop/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr std::size_t kReadChunkBytes = 16384;

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  // ENOTDIR means that a part of the path is a file, so nothing can lie below it. Other failures
  // are left for the opening to report.
  if (access(path.c_str(), F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  return OpenFile(path, O_RDONLY).ReadAll();
}

void ThrowFileError(const std::string& verb, const std::filesystem::path& path) {
  // Callers must come here before another call can change errno.
  const std::string reason = std::generic_category().message(errno);
  throw std::runtime_error("Cannot " + verb + " " + path.string() + ": " + reason + ".");
}

// O_CLOEXEC keeps started programs from inheriting the descriptor, and with it a lock that would
// outlast this process.
OpenFile::OpenFile(std::filesystem::path path, int flags)
    : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, kNewFileMode)) {
  if (descriptor_ < 0) ThrowFileError((flags & O_ACCMODE) == O_RDONLY ? "read" : "write", path_);
}

OpenFile::~OpenFile() { close(descriptor_); }

std::string OpenFile::ReadAll() const {
  std::string bytes;
  std::array<char, kReadChunkBytes> chunk{};
  // Zero is the end of the file. An interrupted read passes both tests below and is tried again.
  while (const ssize_t count = read(descriptor_, chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) ThrowFileError("read", path_);
    if (count > 0) bytes.append(chunk.data(), count);
  }
  return bytes;
}

void OpenFile::WriteAll(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) ThrowFileError("write", path_);
    // A write may take only a part, so the loop goes on with what is left.
    if (count > 0) bytes.remove_prefix(count);
  }
}

void OpenFile::Sync() const {
  // EINVAL is a file system that has nothing to sync, as some have for folders.
  if (fsync(descriptor_) != 0 && errno != EINVAL) ThrowFileError("write", path_);
}

bool OpenFile::TryLock() const {
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno != EWOULDBLOCK) ThrowFileError("lock", path_);
  return false;
}

MappedFile::MappedFile(const std::filesystem::path& path) {
  const OpenFile file(path, O_RDONLY);
  size_ = lseek(file.descriptor_, 0, SEEK_END);
  // The mapping stays valid after the descriptor closes at the end of the constructor. An empty
  // file throws, since mmap refuses a length of zero.
  data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file.descriptor_, 0);
  if (data_ == MAP_FAILED) ThrowFileError("read", path);
}

MappedFile::~MappedFile() { munmap(data_, size_); }

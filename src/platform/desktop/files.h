// Whole files of the machine's own file system.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// None for a missing file. Any other failure throws std::runtime_error.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Throws std::runtime_error, with the reason that errno gives.
[[noreturn]] void ThrowFileError(const std::string& verb, const std::filesystem::path& path);

// An open file descriptor. Every failure throws.
class OpenFile {
 public:
  OpenFile(std::filesystem::path path, int flags);
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile();

  std::string ReadAll() const;
  void WriteAll(std::string_view bytes) const;
  // Returns once the file is on the disk.
  void Sync() const;
  // False when another process holds the lock. It lasts until the file is closed.
  bool TryLock() const;

 private:
  friend class MappedFile;

  std::filesystem::path path_;
  int descriptor_;
};

// A large file as bytes in memory, of which the system reads only those that are looked at. Failure throws.
class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& path);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  const void* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

// The app's own files, by plain name. The host says where they live. A failure throws std::runtime_error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DataFolder {
 public:
  virtual ~DataFolder() = default;

  // For messages only.
  virtual std::string Path() const = 0;
  // Both give none for a missing file.
  virtual std::optional<std::uint64_t> Size(const std::string& name) const = 0;
  virtual std::optional<std::string> Read(const std::string& name) const = 0;
  // Creates or truncates the file, and returns once the bytes are on the disk.
  virtual void Write(const std::string& name, std::string_view bytes) = 0;
  // Not waited for: meant for journals.
  virtual void Append(const std::string& name, std::string_view bytes) = 0;
  // Atomic; replaces `to`.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // A missing file is no failure.
  virtual void Remove(const std::string& name) = 0;

  // Whatever happens, the file holds either its old bytes or the new ones.
  void Replace(const std::string& name, std::string_view bytes);

  // A file that could not be used is kept beside it for whoever wants to look at it: as name + ".damaged1",
  // the next one as ".damaged2", and so on. Beyond the ninth, the newest copy takes the last one's place.
  // Gives the copy's name.
  std::string SetAside(const std::string& name);
  void RemoveSetAside(const std::string& name);
};

// Lines appended to a file. At `maxBytes` the file becomes name + ".old" and a new one begins. Lines are
// buffered until Flush, destruction or a full buffer. A failed write loses its lines and never throws.
class CappedFile {
 public:
  CappedFile(DataFolder& folder, std::string name, std::uint64_t maxBytes);
  CappedFile(const CappedFile&) = delete;
  CappedFile& operator=(const CappedFile&) = delete;
  ~CappedFile();

  void AppendLine(std::string_view line);
  void Flush();

 private:
  DataFolder& folder_;
  std::string name_;
  std::uint64_t maxBytes_;
  std::string buffer_;
};

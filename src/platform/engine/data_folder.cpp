/*
 * Builds file replacement, numbered set-aside copies and a size-capped line file on a DataFolder's
 * basic operations. CappedFile gathers lines in memory, and Flush moves a file that would outgrow
 * its cap out of the way before it appends them.
 */
#include "platform/engine/data_folder.h"

#include <exception>
#include <utility>

namespace {

constexpr std::size_t kBufferBytes = 8192;
constexpr int kMostSetAsideCopies = 9;

std::string SetAsideName(const std::string& name, int copy) {
  return name + ".damaged" + std::to_string(copy);
}

}  // namespace

void DataFolder::Replace(const std::string& name, std::string_view bytes) {
  const std::string draft = name + ".tmp";
  // The draft is on the disk before the rename, so the real name never points to half-written
  // bytes.
  Write(draft, bytes);
  Rename(draft, name);
}

std::string DataFolder::SetAside(const std::string& name) {
  // The search stops at 9 without checking that copy; the rename then replaces it if it exists.
  int copy = 1;
  while (copy < kMostSetAsideCopies && Size(SetAsideName(name, copy)).has_value()) ++copy;
  std::string copyName = SetAsideName(name, copy);
  Rename(name, copyName);
  return copyName;
}

void DataFolder::RemoveSetAside(const std::string& name) {
  for (int copy = 1; copy <= kMostSetAsideCopies; ++copy) Remove(SetAsideName(name, copy));
}

CappedFile::CappedFile(DataFolder& folder, std::string name, std::uint64_t maxBytes)
    : folder_(folder), name_(std::move(name)), maxBytes_(maxBytes) {}

CappedFile::~CappedFile() { Flush(); }

void CappedFile::AppendLine(std::string_view line) {
  // Leaves a byte for the newline: with a cap of 100, a line keeps at most 99.
  line = line.substr(0, maxBytes_ - 1);
  if (buffer_.size() + line.size() >= maxBytes_) Flush();
  buffer_ += line;
  buffer_ += '\n';
  if (buffer_.size() >= kBufferBytes) Flush();
}

void CappedFile::Flush() {
  if (buffer_.empty()) return;
  try {
    if (folder_.Size(name_).value_or(0) + buffer_.size() > maxBytes_) folder_.Rename(name_, name_ + ".old");
    folder_.Append(name_, buffer_);
  } catch (const std::exception&) {
    // There is nowhere to report this: the log itself is such a file.
  }
  // Also reached after a failure, so that lines which cannot be written do not pile up.
  buffer_.clear();
}

/*
 * Keeps files in a map and injects disk failures by counting operations. Write, Rename and Remove
 * each pass through CountOperation, which throws while the running count lies between
 * firstFailure_ and lastFailure_, both included. Read, Size and Append are not counted.
 */
#include "support/memory_folder.h"

#include <limits>
#include <stdexcept>

void MemoryFolder::FailFromOperation(int n) {
  // The last failure lands exactly on the largest int; subtracting operations_ first keeps the sum
  // in FailOperations from overflowing.
  FailOperations(n, std::numeric_limits<int>::max() - operations_);
}

std::optional<std::uint64_t> MemoryFolder::Size(const std::string& name) const {
  if (!files.contains(name)) return std::nullopt;
  return files.at(name).size();
}

std::optional<std::string> MemoryFolder::Read(const std::string& name) const {
  if (!files.contains(name)) return std::nullopt;
  if (name == unreadable) throw std::runtime_error("Cannot read " + name + ".");
  return files.at(name);
}

void MemoryFolder::Write(const std::string& name, std::string_view bytes) {
  ++writes_;
  // Once the power has gone, nothing reaches the disk at all.
  const bool isCutOff = operations_ >= firstFailure_ && operations_ < lastFailure_;
  // The half goes in before the count, which may throw. With 4 operations done,
  // FailFromOperation(1) fails from the 5th: that Write leaves half, and later ones change
  // nothing.
  if (!isCutOff) files[name] = bytes.substr(0, bytes.size() / 2);
  CountOperation(name);
  files[name] = bytes;
}

void MemoryFolder::Append(const std::string& name, std::string_view bytes) { files[name] += bytes; }

void MemoryFolder::Rename(const std::string& from, const std::string& to) {
  // Counted before the map changes, so a failed rename leaves both files as they were.
  CountOperation(from);
  auto file = files.extract(from);
  if (file.empty()) throw std::runtime_error("There is no file " + from + ".");
  files[to] = std::move(file.mapped());
}

void MemoryFolder::Remove(const std::string& name) {
  CountOperation(name);
  files.erase(name);
}

void MemoryFolder::FailOperations(int first, int last) {
  firstFailure_ = operations_ + first;
  lastFailure_ = operations_ + last;
}

void MemoryFolder::CountOperation(const std::string& name) {
  ++operations_;
  if (operations_ >= firstFailure_ && operations_ <= lastFailure_) {
    throw std::runtime_error("The disk failed at " + name + ".");
  }
}

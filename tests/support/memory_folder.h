// A data folder in memory, which counts what is written and fails on request.
#pragma once

#include <map>
#include <string>

#include "platform/engine/data_folder.h"

class MemoryFolder : public DataFolder {
 public:
  using Files = std::map<std::string, std::string>;

  // Makes the n-th Write, Rename or Remove from now throw; 1 is the next one. A failed Write leaves half of
  // its bytes in the file, as a full disk would.
  void FailOperation(int n) { FailOperations(n, n); }
  // The same for that operation and every later one, as if the power had gone.
  void FailFromOperation(int n);
  void StopFailing() { FailOperations(0, 0); }

  // Calls of Write, Rename and Remove so far, failed ones included.
  int operations() const { return operations_; }
  // Calls of Write so far.
  int writes() const { return writes_; }

  std::string Path() const override { return "memory"; }
  std::optional<std::uint64_t> Size(const std::string& name) const override;
  std::optional<std::string> Read(const std::string& name) const override;
  void Write(const std::string& name, std::string_view bytes) override;
  void Append(const std::string& name, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& name) override;

  Files files;
  // Makes Read throw for the file of this name.
  std::string unreadable;

 private:
  void FailOperations(int first, int last);
  void CountOperation(const std::string& name);

  int operations_ = 0;
  int writes_ = 0;
  int firstFailure_ = 0;
  int lastFailure_ = 0;
};

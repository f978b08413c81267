// Where the entries of the engine log go: a size-capped file, the host, and the game's listeners.
#pragma once

#include <deque>
#include <functional>

#include "platform/engine/runtime.h"

class LogBook {
 public:
  explicit LogBook(Host& host);

  void Write(const LogEntry& entry);
  void Listen(std::function<void(const LogEntry&)> listener) { listeners_.push_back(std::move(listener)); }
  void Flush() { file_.Flush(); }

 private:
  Host& host_;
  CappedFile file_;
  // A deque, so that a running listener stays in place when it adds another.
  std::deque<std::function<void(const LogEntry&)>> listeners_;
  int nesting_ = 0;
};

#include "platform/engine/internal/launch.h"

#include <stdexcept>

#include "platform/engine/statics.h"

Launch::Launch(Host& host)
    : host(host),
      realSecondsAtStart(host.RealSeconds()),
      culture(host.Device().locale),
      log(host),
      settings(host.Data()),
      loader(graph),
      input(graph) {
  if (running_ != nullptr) throw std::logic_error("Only one app can run in a process at a time.");
  running_ = this;
}

// The whole engine still answers while the scenes and the statics go, since their callbacks may use it.
Launch::~Launch() {
  loader.Cancel();
  graph.DestroyAll();
  scheduler.DropEnded();
  graph.FreeDestroyed();
  ResetStatics();
  running_ = nullptr;
}

Launch& Launch::Current() {
  if (running_ == nullptr) throw std::logic_error("No app is running.");
  return *running_;
}

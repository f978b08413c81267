// A notification with subscribers. A copy of a signal has none.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/object.h"

template <class... Args>
class Signal {
 public:
  using Call = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) {}
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;

  // The subscription ends with `owner`.
  void Subscribe(const Object& owner, Call call) {
    std::erase_if(subscribers_, [](const Subscriber& subscriber) { return subscriber.HasEnded(); });
    subscribers_.push_back({owner, true, std::move(call)});
  }
  // The subscription lasts as long as the signal.
  void Subscribe(Call call) { subscribers_.push_back({nullptr, false, std::move(call)}); }
  void Clear() { subscribers_.clear(); }

  // A signal with the present subscribers.
  Signal Snapshot() const {
    Signal snapshot;
    snapshot.subscribers_ = subscribers_;
    return snapshot;
  }

  // Calls those who are subscribed now, in order. One that throws is logged and the others still run.
  void Raise(Args... args) const {
    const std::vector<Subscriber> subscribers = subscribers_;
    for (const Subscriber& subscriber : subscribers) {
      if (!subscriber.HasEnded()) Guarded([&] { subscriber.call(args...); });
    }
  }

 private:
  struct Subscriber {
    Handle<const Object> owner;
    bool owned;
    Call call;

    bool HasEnded() const { return owned && !owner; }
  };

  std::vector<Subscriber> subscribers_;
};

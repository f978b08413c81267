// The one mechanism that returns static state to its first value when the app shuts down.
#pragma once

#include <functional>
#include <utility>

void OnStaticsReset(std::function<void()> reset);
void ResetStatics();

// A static that lasts for one launch: `inline static PerLaunch<bool> Saving{false};`
// It reads and assigns as a T; `*` and `->` reach the value. A static Handle needs none of this, since it
// dies with its object.
template <class T>
class PerLaunch {
 public:
  PerLaunch() : value_() {
    OnStaticsReset([this] { value_ = T(); });
  }
  explicit PerLaunch(T initial) : value_(initial) {
    OnStaticsReset([this, initial] { value_ = initial; });
  }
  PerLaunch(const PerLaunch&) = delete;
  PerLaunch& operator=(const PerLaunch&) = delete;

  PerLaunch& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_;
};

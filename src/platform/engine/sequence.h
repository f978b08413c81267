// Timed sequences: coroutines that wait with `co_await Seconds(0.7f)`, `NextFrame()` or `EndOfFrame()`.
// A sequence outlives the call that starts it, so it takes its parameters by value and is never a lambda.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

enum class SequenceId : std::uint64_t { None = 0 };

struct Wait {
  enum class Until { Seconds, NextFrame, EndOfFrame };
  Until until = Until::NextFrame;
  float seconds = 0;
};

inline Wait Seconds(float seconds) { return {Wait::Until::Seconds, seconds}; }
inline Wait NextFrame() { return {Wait::Until::NextFrame}; }
// The end of the running frame; asked for during that end, the end of the next.
inline Wait EndOfFrame() { return {Wait::Until::EndOfFrame}; }

// Does nothing until it is given to Component::StartSequence.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr failure;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    static std::suspend_always initial_suspend() noexcept { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
  };

  Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Sequence() {
    if (coroutine_) coroutine_.destroy();
  }

  // Runs to the next wait; false once the sequence has ended. Passes on what the sequence throws.
  bool Step();
  const Wait& wait() const { return coroutine_.promise().wait; }

 private:
  explicit Sequence(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};

// Things that can die, and the checked handles through which code holds them.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

// Anything a Handle can point to. A copy of an object is a new object with a life of its own.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  bool IsAlive() const { return life_ != nullptr; }

 protected:
  // Kills every handle. The memory may stay until the frame ends, so that running callbacks are safe.
  void Expire() { life_.reset(); }

 private:
  template <class T>
  friend class Handle;
  std::shared_ptr<const char> life_ = std::make_shared<const char>();
};

[[noreturn]] void ThrowDeadHandle();

// Tests false when it is empty or its object is dead; using it then throws. T may be incomplete.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : object_(&object), life_(static_cast<const Object&>(object).life_) {}
  Handle(T* object) {
    if (object != nullptr) *this = Handle(*object);
  }

  explicit operator bool() const { return !life_.expired(); }
  T* Get() const { return life_.expired() ? nullptr : object_; }
  T* operator->() const {
    if (life_.expired()) ThrowDeadHandle();
    return object_;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const char> life_;
};

// Typed values that keep themselves in the settings store, and the base of single-instance components.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"

// Reads the store once, and writes every change to it at once.
template <class T>
class PersistentType {
 public:
  explicit PersistentType(std::string key, T initialValue = T())
      : key(std::move(key)), initialValue(std::move(initialValue)) {}
  virtual ~PersistentType() = default;

  const T& value() const {
    if (!cache_) cache_ = Deserialize();
    return *cache_;
  }
  operator const T&() const { return value(); }
  void SetValue(T value) {
    Serialize(value);
    cache_ = std::move(value);
  }
  // Deletes the key. A value that was read already stays in memory.
  virtual void Reset() { Settings::DeleteKey(key); }

  std::string key;
  T initialValue;

 protected:
  virtual void Serialize(const T& value) = 0;
  virtual T Deserialize() const = 0;
  void ForgetValue() { cache_.reset(); }

 private:
  mutable std::optional<T> cache_;
};

class PersistentBool : public PersistentType<bool> {
 public:
  using PersistentType::PersistentType;

  static int BoolToInt(bool value) { return value ? 1 : 0; }
  static bool IntToBool(int value) { return value > 0; }

 protected:
  void Serialize(const bool& value) override { Settings::SetInt(key, BoolToInt(value)); }
  bool Deserialize() const override { return IntToBool(Settings::GetInt(key, BoolToInt(initialValue))); }
};

// Stores an int, or an enumeration as its int.
template <class T>
class PersistentEnum : public PersistentType<T> {
 public:
  using PersistentType<T>::PersistentType;

 protected:
  void Serialize(const T& value) override { Settings::SetInt(this->key, static_cast<int>(value)); }
  T Deserialize() const override {
    return static_cast<T>(Settings::GetInt(this->key, static_cast<int>(this->initialValue)));
  }
};

using PersistentInt = PersistentEnum<int>;

class PersistentString : public PersistentType<std::string> {
 public:
  using PersistentType::PersistentType;

 protected:
  void Serialize(const std::string& value) override { Settings::SetString(key, value); }
  std::string Deserialize() const override { return Settings::GetString(key, initialValue); }
};

// Stored as one text, the items joined by ";". Reading throws when an item is not of its type.
template <class Item>
class PersistentList : public PersistentType<std::vector<Item>> {
 public:
  using PersistentType<std::vector<Item>>::PersistentType;

  void Add(Item item);
  // Removes its first occurrence.
  void Remove(const Item& item);

 protected:
  void Serialize(const std::vector<Item>& items) override;
  std::vector<Item> Deserialize() const override;
};

extern template class PersistentList<int>;
extern template class PersistentList<std::string>;
using PersistentListString = PersistentList<std::string>;

class PersistentListInt : public PersistentList<int> {
 public:
  using PersistentList::PersistentList;

  // The next read gives the initial list.
  void Reset() override {
    PersistentList::Reset();
    ForgetValue();
  }
};

template <class T>
class MonoSingleton : public Component {
 public:
  // The one created last, or else the first in the scene; empty when there is none.
  static Handle<T> instance() {
    if (!instance_) instance_ = Application::SceneRoot().GetInChildren<T>();
    return instance_;
  }

 protected:
  void OnCreate() final {
    instance_ = static_cast<T*>(this);
    OnAwake();
  }
  virtual void OnAwake() {}

 private:
  inline static Handle<T> instance_;
};

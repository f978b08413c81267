// A small map from names to values that keeps the order in which its entries were added.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Adding or erasing an entry invalidates references to the others.
template <class Value>
class OrderedMap {
 public:
  using value_type = std::pair<std::string, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) TryAdd(entry.first, entry.second);
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

  auto find(std::string_view key) { return std::find_if(begin(), end(), Named{key}); }
  auto find(std::string_view key) const { return std::find_if(begin(), end(), Named{key}); }
  bool contains(std::string_view key) const { return find(key) != end(); }
  void erase(std::string_view key) {
    if (const auto entry = find(key); entry != end()) entries_.erase(entry);
  }

  // Throws for a missing key.
  Value& at(std::string_view key) { return Existing(*this, key); }
  const Value& at(std::string_view key) const { return Existing(*this, key); }
  Value ValueOr(std::string_view key, Value fallback) const {
    const auto entry = find(key);
    return entry == end() ? fallback : entry->second;
  }
  // Adds an empty value for a missing key.
  Value& operator[](std::string_view key) {
    const auto entry = find(key);
    return entry == end() ? entries_.emplace_back(key, Value()).second : entry->second;
  }

  // False, and no change, when the key is taken.
  bool TryAdd(std::string_view key, Value value) {
    if (contains(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  // Throws when the key is taken.
  void Add(std::string_view key, Value value) {
    if (!TryAdd(key, std::move(value))) {
      throw std::invalid_argument("The name \"" + std::string(key) + "\" is used twice.");
    }
  }

  bool operator==(const OrderedMap&) const = default;

 private:
  struct Named {
    std::string_view key;
    bool operator()(const value_type& entry) const { return entry.first == key; }
  };

  static auto& Existing(auto& map, std::string_view key) {
    const auto entry = map.find(key);
    if (entry == map.end()) throw std::out_of_range("Nothing is named \"" + std::string(key) + "\".");
    return entry->second;
  }

  std::vector<value_type> entries_;
};

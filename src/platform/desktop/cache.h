// A cache with a budget of bytes, which forgets what was used longest ago.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

// Joins texts and plain values, which must have no padding, into a key.
template <class... Parts>
std::string CacheKey(const Parts&... parts) {
  std::string key;
  const auto append = [&key]<class Part>(const Part& part) {
    if constexpr (std::is_convertible_v<const Part&, std::string_view>) {
      key.append(std::string_view(part)).push_back('\0');
    } else {
      static_assert(std::is_trivially_copyable_v<Part>);
      // NOLINTNEXTLINE(bugprone-sizeof-expression): a pointer stands for itself, not for what it points to.
      key.append(reinterpret_cast<const char*>(&part), sizeof(Part));
    }
  };
  (append(parts), ...);
  return key;
}

// A Value tells its weight through Bytes().
template <class Value>
class Cache {
 public:
  explicit Cache(std::size_t budget) : budget_(budget) {}

  // The reference holds until the next call.
  template <class Make>
  const Value& Get(const std::string& key, const Make& make) {
    if (const auto found = index_.find(key); found != index_.end()) {
      entries_.splice(entries_.begin(), entries_, found->second);
      return entries_.front().value;
    }
    entries_.push_front({key, make()});
    index_.emplace(entries_.front().key, entries_.begin());
    bytes_ += entries_.front().Bytes();
    while (bytes_ > budget_ && entries_.size() > 1) {
      bytes_ -= entries_.back().Bytes();
      index_.erase(entries_.back().key);
      entries_.pop_back();
    }
    return entries_.front().value;
  }

  // Forgets everything.
  void Reset(std::size_t budget) {
    index_.clear();
    entries_.clear();
    bytes_ = 0;
    budget_ = budget;
  }

 private:
  struct Entry {
    std::size_t Bytes() const { return sizeof(Entry) + key.size() + value.Bytes(); }

    std::string key;
    Value value;
  };

  // Most recently used first.
  std::list<Entry> entries_;
  std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
  std::size_t bytes_ = 0;
  std::size_t budget_;
};

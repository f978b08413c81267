// Prints the save's record, for the driver, tests and bug reports.
#include <array>
#include <charconv>
#include <cmath>

#include "core/save/save_manager.h"
#include "core/save/saved_records.h"
#include "core/text_tools.h"

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string Quoted(std::string_view text) {
  std::string json = "\"";
  for (const char letter : AsValidUtf8(text)) {
    // The cast matters where char is signed: bytes of a multi-byte UTF-8 letter would be negative,
    // count as control characters and index kHexDigits below zero.
    if (static_cast<unsigned char>(letter) < ' ' || letter == '"' || letter == '\\') {
      json += {'\\', 'u', '0', '0', kHexDigits[letter / 16], kHexDigits[letter % 16]};
    } else {
      json += letter;
    }
  }
  return json + '"';
}

// The fewest digits that read back as the same number.
template <class Number>
std::string Digits(Number number) {
  // JSON has no notation for infinity or NaN.
  if (!std::isfinite(number)) return "null";
  // Enough for the longest results: 24 characters for a double and 20 for a 64-bit integer.
  std::array<char, 32> digits{};
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr};
}

void AddItem(std::string& items, const std::string& item) {
  if (!items.empty()) items += ',';
  items += item;
}

template <class T>
std::string Print(const T& value) {
  // bool and DateTime are primitives too, so both have to be caught before the general Primitive
  // branch, which prints digits.
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return Quoted(value.ToIso());
  } else if constexpr (std::is_enum_v<T>) {
    return Digits(static_cast<int>(value));
  } else if constexpr (Nrbf::Primitive<T>) {
    return Digits(value);
  } else if constexpr (Nrbf::String<T>) {
    return Quoted(value);
  } else if constexpr (Nrbf::Optional<T>) {
    return value ? Print(*value) : "null";
  } else if constexpr (Nrbf::List<T>) {
    std::string items;
    for (const auto& item : value) AddItem(items, Print(item));
    return '[' + items + ']';
  } else {
    std::string items;
    const auto add = [&items](std::string_view name, const auto& member) {
      AddItem(items, Quoted(name) + ':' + Print(member));
    };
    if constexpr (Nrbf::Map<T>) {
      for (const auto& [key, item] : value) add(key, item);
    } else {
      // Prints the members in stream order. The gaps of a life do not appear, as Members does not
      // visit them.
      Nrbf::VisitMembers(add, value);
    }
    return '{' + items + '}';
  }
}

}  // namespace

std::string SaveManager::ToJson(const PlayerData& data) { return Print(data); }

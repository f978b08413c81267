// Reading numbers and marks out of text, the same in every culture.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

template <class Number>
std::optional<Number> ParseExactly(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

// Each of these removes what it finds from the front of the text.

inline bool Take(std::string_view& text, std::string_view mark) {
  if (!text.starts_with(mark)) return false;
  text.remove_prefix(mark.size());
  return true;
}

inline std::string_view TakeDigits(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  text.remove_prefix(digits.size());
  return digits;
}

// Digits and the mark that follows them.
inline bool TakeField(std::string_view& text, int& field, std::string_view mark = {}) {
  const std::optional<int> value = ParseExactly<int>(TakeDigits(text));
  field = value.value_or(0);
  return value && Take(text, mark);
}

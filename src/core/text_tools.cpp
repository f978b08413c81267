#include "core/text_tools.h"

#include <algorithm>

#include "platform/engine/utf8.h"

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t cut = text.find(separator); cut != std::string_view::npos; cut = text.find(separator)) {
    pieces.push_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  pieces.push_back(text);
  return pieces;
}

void FillPlaceholder(std::string& text, std::string_view name, std::string_view value) {
  const std::string placeholder = "{" + std::string(name) + "}";
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

std::string AsValidUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
  if (std::ranges::all_of(text, isAscii)) return std::string(text);
  std::string valid;
  while (!text.empty()) utf8::Append(valid, utf8::TakeCharacter(text).value_or(kReplacement));
  return valid;
}

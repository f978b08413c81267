#include "platform/engine/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace utf8 {
namespace {

constexpr unsigned kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kContinuationMark = 0x80;
// By the number of continuation bytes.
constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> kLeadMarks{0, 0xC0, 0xE0, 0xF0};

bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & ~kPayloadMask) == kContinuationMark;
}

bool IsScalar(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

}  // namespace

std::optional<char32_t> TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < kContinuationMark) return lead;

  const std::size_t following = std::countl_one(lead) - 1;
  if (following == 0 || following >= kSmallest.size() || following > text.size()) return std::nullopt;
  char32_t character = lead & (kPayloadMask >> following);
  for (const char byte : text.substr(0, following)) {
    if (!IsContinuation(byte)) return std::nullopt;
    character = character << kPayloadBits | (static_cast<unsigned char>(byte) & kPayloadMask);
  }
  if (character < kSmallest.at(following) || !IsScalar(character)) return std::nullopt;
  text.remove_prefix(following);
  return character;
}

void Append(std::string& text, char32_t character) {
  std::size_t following = kSmallest.size() - 1;
  while (character < kSmallest.at(following)) --following;
  text += static_cast<char>(kLeadMarks.at(following) | character >> (kPayloadBits * following));
  while (following-- > 0) {
    text += static_cast<char>(kContinuationMark | (character >> (kPayloadBits * following) & kPayloadMask));
  }
}

std::size_t CountCharacters(std::string_view text) {
  return text.size() - std::count_if(text.begin(), text.end(), IsContinuation);
}

std::size_t Next(std::string_view text, std::size_t offset) {
  if (offset < text.size()) ++offset;
  while (offset < text.size() && IsContinuation(text[offset])) ++offset;
  return offset;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
  if (offset > 0) --offset;
  while (offset > 0 && IsContinuation(text[offset])) --offset;
  return offset;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace utf8

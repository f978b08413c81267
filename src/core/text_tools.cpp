/*
 * Cuts texts at a separator, fills in placeholders and makes texts fit to show on a line. The
 * functions that look at characters take them one by one off the front of a view, which shrinks
 * until it is empty. OnOneLine repairs its text with AsValidUtf8 before decoding it, while IsBlank
 * decodes the raw bytes and has to handle a failure itself. Both sort characters with the same
 * small predicates.
 */
#include "core/text_tools.h"

#include <algorithm>
#include <optional>

#include "platform/engine/utf8.h"

// Splitting "a,,b" at the comma gives "a", "" and "b", and an empty text gives one empty piece.
// The pieces are views into the caller's text, so they must not outlive it.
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
  // The search goes on behind the inserted value, so a value that holds the placeholder itself is
  // not filled again and cannot loop forever.
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

std::string AsValidUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  // Where char is signed, bytes from 0x80 up are negative and would pass as ASCII without the
  // cast.
  const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
  if (std::ranges::all_of(text, isAscii)) return std::string(text);
  std::string valid;
  while (!text.empty()) utf8::Append(valid, utf8::TakeCharacter(text).value_or(kReplacement));
  return valid;
}

namespace {

bool BreaksLineOrTabs(char32_t character) {
  switch (character) {
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case U'\x85':
    case U'\u2028':
    case U'\u2029':
      return true;
    default:
      return false;
  }
}

bool IsControl(char32_t character) {
  return character < U' ' || (character >= U'\x7F' && character < U'\u00A0');
}

// Format characters: they take no room on the line, so a name of them alone shows as nothing.
bool IsInvisible(char32_t character) {
  return character == U'\u00AD' || (character >= U'\u200B' && character <= U'\u200F') ||
         (character >= U'\u202A' && character <= U'\u202E') ||
         (character >= U'\u2060' && character <= U'\u206F') || character == U'\uFEFF';
}

bool IsWhiteSpace(char32_t character) {
  switch (character) {
    case U' ':
    case U'\u00A0':
    case U'\u1680':
    case U'\u202F':
    case U'\u205F':
    case U'\u3000':
      return true;
    default:
      return BreaksLineOrTabs(character) || (character >= U'\u2000' && character <= U'\u200A');
  }
}

}  // namespace

bool IsBlank(std::string_view text) {
  while (!text.empty()) {
    const std::optional<char32_t> character = utf8::TakeCharacter(text);
    // A byte that does not decode counts as something visible, so the text is not blank.
    if (!character || !(IsWhiteSpace(*character) || IsControl(*character) || IsInvisible(*character)))
      return false;
  }
  return true;
}

std::string OnOneLine(std::string_view text) {
  const std::string valid = AsValidUtf8(text);
  std::string line;
  for (std::string_view rest = valid; !rest.empty();) {
    const char32_t character = utf8::TakeCharacter(rest).value();
    // Tested before IsControl, because a tab or newline is a control character too and would
    // vanish, joining the words around it.
    if (BreaksLineOrTabs(character)) {
      // "a\r\nb" becomes "a b": the newline finds the space left by the carriage return and adds
      // none.
      if (!line.ends_with(' ')) line += ' ';
    } else if (!IsControl(character)) {
      utf8::Append(line, character);
    }
  }
  return std::string(utf8::Trim(line));
}

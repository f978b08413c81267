// Walking UTF-8 text character by character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace utf8 {

// Removes the first character of a text that is not empty. A byte that begins no valid character is removed
// alone, and gives none.
std::optional<char32_t> TakeCharacter(std::string_view& text);
void Append(std::string& text, char32_t character);
std::size_t CountCharacters(std::string_view text);
// The byte offset of the neighbouring character; each stops at its end of the text.
std::size_t Next(std::string_view text, std::size_t offset);
std::size_t Previous(std::string_view text, std::size_t offset);
// Without the spaces, tabs and line breaks at either end.
std::string_view Trim(std::string_view text);

}  // namespace utf8

// Cutting texts apart and filling in their placeholders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Replaces every "{name}".
void FillPlaceholder(std::string& text, std::string_view name, std::string_view value);

// Each byte that is no part of a UTF-8 character becomes the replacement character.
std::string AsValidUtf8(std::string_view text);

// Nothing but white space and control characters, or nothing at all.
bool IsBlank(std::string_view text);

// For a line that the player did not write in this launch, such as a name from a save: line breaks and tabs
// become spaces, other control characters go, and so do the spaces at either end.
std::string OnOneLine(std::string_view text);

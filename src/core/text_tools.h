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

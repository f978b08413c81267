// As much JSON as the game needs to read a store receipt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// None unless `json` is an object whose field of that name is a text.
std::optional<std::string> ReadJsonText(std::string_view json, const std::string& field);

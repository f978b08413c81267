// A life as the bytes of a save file, and as text.
#pragma once

#include <string>
#include <string_view>

#include "core/save/player_data.h"

namespace SaveManager {

std::string Encode(const PlayerData& data);
// Throws unless the bytes are a stream whose root is a PlayerData.
PlayerData Decode(std::string_view bytes);
// Each member under its name in the file. A number that is not finite is null.
std::string ToJson(const PlayerData& data);

}  // namespace SaveManager

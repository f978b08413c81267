// Moves a life between Master and the save's record. The way in is Master::CollectPlayerData.
#pragma once

#include "core/save/player_data.h"

namespace SaveManager {

// Authored rows that the record does not name keep their state.
void RestoreLife(Master& master, const PlayerData& data);

}  // namespace SaveManager

// A file can be readable and still hold what no life can go on from. These checks stand on both sides of it.
#pragma once

#include "core/save/player_data.h"

namespace SaveManager {

// Throws when the life is unusable: a list is absent, a number is not finite, a stock has no history.
// Numbers far beyond what play can reach are brought back to where the rules can handle them.
void PrepareForPlay(PlayerData& data);

// So that no save is written that would be refused: an infinite number becomes the largest one, and one that
// is not a number throws.
void PrepareForSaving(PlayerData& data);

}  // namespace SaveManager

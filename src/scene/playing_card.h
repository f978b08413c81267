// The template from which every playing card is copied.
#pragma once

#include "minigames/casino/card_table.h"

inline constexpr Vec2 kPlayingCardSize{220, 308};

PlayingCard& AddPlayingCardTemplate(Node& templates);

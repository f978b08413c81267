// What the business and the bank earned while the game was closed.
#pragma once

#include "core/master.h"

namespace SaveManager {

// Pays it, offers to double it, and lets the gates catch up. Less than a second, or a clock that went back,
// settles nothing.
void SettleTimeAway(Master& master, TimeSpan away);

}  // namespace SaveManager

#include "support/returning_player.h"

#include "support/test_game.h"

Settings::Values ReturningPlayerSettings(DateTime /*now*/) { return {}; }

void ClearTheWay(TestGame& /*game*/) {}

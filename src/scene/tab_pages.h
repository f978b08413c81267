// A screen that is split into pages, with a strip of tabs over them.
#pragma once

#include <vector>

#include "scene/stage.h"
#include "scene/theme.h"

// Each tab opens a menu, which is made here: an empty page from under the strip to `bottom` above the
// screen's lower edge. The first page opens along with the screen.
std::vector<Menu*> AddTabPages(Stage& stage, Menu& screen, const Placement& strip,
                               const std::vector<theme::TabLabel>& tabs, float bottom = 0);

// The screens that have much on them, and how to get to each.
#pragma once

#include <span>

#include "bench/disk_game.h"

struct BusyScreen {
  // Opens it, and lets it settle.
  void Open(DiskGame& game) const;

  const char* name;
  const char* action;
  const char* argument = "";
};

// In an order in which they can be opened one after the other.
std::span<const BusyScreen> BusyScreens();

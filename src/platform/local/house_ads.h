// What the offline ads service shows: cards for things that do not exist, each marked as a test ad.
#pragma once

#include <string>

#include "platform/engine/engine.h"

struct HouseAd {
  // Covers the whole canvas and takes every tap.
  Node& node;
  Button& picture;
  // Empty at first.
  Text& status;
  Button& close;
};

// The cards take turns as `number` counts up.
HouseAd OpenHouseAd(Node& parent, std::string name, int number);
// A strip along the bottom edge, whose only child is the ad.
Node& AddHouseBanner(Node& parent, float height, Color background);

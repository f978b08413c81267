// One launch of the real game on a headless host, with a player in front of it.
#pragma once

#include "app/app.h"
#include "drive/player.h"

class HeadlessGame {
 public:
  // Runs through the loading scene to the game scene's first frame. Faulty content throws.
  HeadlessGame(HeadlessHost& host, AppOptions options);

  Runtime& runtime() { return app_.runtime(); }
  Player& player() { return player_; }

 private:
  App app_;
  Player player_;
};

// Someone who has never played before. It takes its time: it reads each dialog for three seconds and acts
// every three seconds. It knows only what the game has told it, and does what the tutorials, the missions and
// the messages suggest.
#pragma once

#include <functional>

#include "play/bot.h"
#include "play/routines.h"

class Newcomer {
 public:
  static constexpr Pace kPace{.secondsPerAct = 3, .readingSeconds = 3};

  explicit Newcomer(TestGame& game) : bot(game, kPace), routines(game, bot), game_(game) {}

  // Throws when that takes more than `minutes` of further play.
  void PlayUntil(const std::function<bool()>& done, double minutes);

  Bot bot;
  Routines routines;

 private:
  void Step();
  // Each tells whether it acted.
  bool ClaimMission();
  bool TakePromotion();
  bool FollowMission();
  bool BuyBetterBed();
  bool EatWhenHungry();
  void Work();
  Master& master() const { return game_.master(); }

  TestGame& game_;
  // What the toasts have taught it.
  bool knowsTheBedHelps_ = false;
};

// A finger and a pair of eyes. It acts about once a second, and declines whatever interrupts it.
#pragma once

#include <string>
#include <vector>

#include "support/test_game.h"

// The buttons that lead from anywhere to the last one.
using Route = std::vector<std::string>;

// Something that happened, and after how much play.
struct Note {
  double minutes = 0;
  std::string what;
};

class Bot {
 public:
  static constexpr const char* kName = "Robin";

  explicit Bot(TestGame& game) : game_(game), start_(game.host().RealSeconds()) {}

  // Each first deals with the interruptions, and skips the steps that it is already past.
  void Tap(const Route& route);
  void Type(const Route& route, const std::string& text);
  // For a dialog or a sheet that is wanted: waits for the button, and declines nothing.
  void Press(const std::string& button);
  // Answers dialogs, sits out ads and follows tutorials until the screen is free.
  void Settle();
  void Wait(double seconds);

  // Without the time away.
  double Minutes() const { return (game_.host().RealSeconds() - start_) / 60; }
  // The title of each dialog that came up outside a tutorial, and kAd for each full-screen ad.
  const std::vector<Note>& interruptions() const { return interruptions_; }
  static constexpr const char* kAd = "Ad";

 private:
  Node& Reach(const Route& route);
  void Touch(Node& node);
  Node* Tappable(const std::string& name) const;
  // Each tells whether there was something to do.
  bool DealWithInterruption();
  bool SitOutAd();
  bool FollowTutorial();
  bool AnswerDialog();
  [[noreturn]] void GiveUp(const std::string& goal) const;

  TestGame& game_;
  double start_;
  std::vector<Note> interruptions_;
};

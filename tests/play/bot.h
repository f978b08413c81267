// A finger and a pair of eyes. It acts about once a second, or at the pace it is given, and declines whatever
// interrupts it.
#pragma once

#include <functional>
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

// How quickly someone plays.
struct Pace {
  double secondsPerAct = 1;
  // Spent on each dialog before the first tap on it.
  double readingSeconds = 0;
};

class Bot {
 public:
  static constexpr const char* kName = "Robin";

  explicit Bot(TestGame& game, Pace pace = {})
      : game_(game), pace_(pace), start_(game.host().RealSeconds()) {}

  // Each first deals with the interruptions, and skips the steps that it is already past.
  void Tap(const Route& route);
  void Type(const Route& route, const std::string& text);
  // For a dialog or a sheet that is wanted: waits for the button, and declines nothing.
  void Press(const std::string& button);
  // Answers dialogs, sits out ads and follows tutorials until the screen is free.
  void Settle();
  void Wait(double seconds);
  // Takes steps until it is done; throws when that takes more than `minutes` of further play.
  void PlayUntil(const std::function<bool()>& done, double minutes, const std::function<void()>& step);

  // Without the time away.
  double Minutes() const { return (game_.host().RealSeconds() - start_) / 60; }
  // The title of each dialog that came up outside a tutorial, and kAd for each full-screen ad.
  const std::vector<Note>& interruptions() const { return interruptions_; }
  static constexpr const char* kAd = "Ad";
  // The text of the last toast that a tap brought up, until the next tap.
  const std::string& toast() const { return toast_; }

 private:
  Node& Reach(const Route& route);
  void Touch(Node& node);
  // Before a first tap on what has just opened.
  void Read();
  Node* Tappable(const std::string& name) const;
  // Each tells whether there was something to do.
  bool DealWithInterruption();
  bool SitOutAd();
  bool FollowTutorial();
  bool AnswerDialog();
  [[noreturn]] void GiveUp(const std::string& goal) const;

  TestGame& game_;
  Pace pace_;
  double start_;
  std::vector<Note> interruptions_;
  std::string toast_;
  // What was last read, so that each dialog is read once.
  std::string read_;
};

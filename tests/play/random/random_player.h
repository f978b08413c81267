// Lives one life at random, by nothing but what a finger, a keyboard and the device can do. The seed decides
// everything, so a life that went wrong can be played again.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/offscreen.h"
#include "play/random/circumstances.h"
#include "play/random/inspector.h"
#include "play/random/reach.h"

class RandomPlayer {
 public:
  RandomPlayer(std::uint64_t seed, Reach& reach);

  // Throws GameFault at the first thing that is wrong.
  void Play(int inputs);
  // The circumstances and the last inputs.
  std::string Story() const;
  void SaveScreenshot(const std::string& file);

 private:
  // Controls that do the same, such as the rows of a list, are one kind and share its chance.
  struct Kind {
    double appeal = 1;
    bool leaves = false;
    int taps = 0;
    int onScreen = 0;
  };
  struct Candidate {
    Handle<Control> control;
    Kind* kind = nullptr;
    double weight = 0;
  };

  // --- Inputs: random_player.cpp ---
  void MakeInput();
  void TapControl();
  void DoubleTap();
  void TouchAnywhere();
  void HoldAndRelease();
  void DragAnywhere();
  void TurnWheel();
  void PressKey();
  void WaitBriefly();
  void WaitLong();
  void MoveClock();
  void PauseAndResume();
  void Restart();

  void Operate(Control& control);
  void Pass(double seconds);
  Vec2 AnyPoint();
  void Tell(std::string input);

  // --- Finding something to tap: choosing.cpp ---
  // Waits for one if need be. None when the game has quit, or has shut out a cheater.
  Control* AwaitControl();
  Control* NextControl();
  Control* ChooseControl();
  std::vector<Candidate> UncoveredControls();
  Kind& KindOf(const SeenNode& seen);
  void CheckNothingStays();

  Dice dice_;
  Circumstances circumstances_;
  TestGame game_;
  Inspector inspector_;
  Reach& reach_;
  Offscreen screen_;
  std::deque<std::string> lastInputs_;
  int inputsMade_ = 0;

  std::map<std::string, Kind> kinds_;
  std::unordered_map<const SeenNode*, std::pair<Handle<Control>, Kind*>> kindsOfControls_;
  Handle<Control> lastChosen_;
  int runLeft_ = 0;
  bool lingering_ = false;
  // The inputs at which each thing that must pass was last seen to be gone.
  int lastUncovered_ = 0;
  int lastUndimmed_ = 0;
  int lastOutOfFlow_ = 0;
};

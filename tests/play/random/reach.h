// How much of the game a run has seen: the menus, and the actions of the table that a button carries.
#pragma once

#include <map>
#include <set>
#include <string>

#include "support/test_game.h"

class Reach {
 public:
  // Takes stock of what there is to reach, and of the menus opened from now on.
  void NoteLaunch(TestGame& game);
  void NoteTap(const ActionList& authored);
  void NoteDialog(const std::string& title) { dialogs_.insert(title); }

  double ShareOfMenus() const { return ShareOf(menus_); }
  double ShareOfActions() const { return ShareOf(actions_); }
  // The counts, and by name what was missed.
  std::string Report() const;

 private:
  using Reached = std::map<std::string, bool>;

  static double ShareOf(const Reached& things);

  Reached menus_;
  Reached actions_;
  std::set<std::string> dialogs_;
};

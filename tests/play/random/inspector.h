// Looks at a running game after each input, and objects to whatever must never be.
#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "support/test_game.h"

class GameFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What is remembered of a node, so that a look at an unchanged screen costs little.
struct SeenNode {
  Handle<Node> node;
  Handle<Text> label;
  Handle<Control> control;
  std::string checkedText;
};

class Inspector {
 public:
  explicit Inspector(TestGame& game) : game_(game) {}

  // Each throws GameFault. The log and the files can be checked while the game is not running.
  void CheckGame();
  void CheckLog();
  void CheckFiles();

  // As of the last CheckGame, in drawing order.
  const std::vector<SeenNode*>& shown() const { return shown_; }

 private:
  void CheckNumbers() const;
  void Survey();
  void CheckText(SeenNode& seen) const;

  TestGame& game_;
  std::unordered_map<const Node*, SeenNode> seen_;
  std::vector<SeenNode*> shown_;
  std::string checkedSave_;
};

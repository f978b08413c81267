/*
 * Keeps count, over many launches and lives, of which menus and button actions have been reached.
 * NoteLaunch enters what there is to reach as not yet reached, and taps and opened menus then mark
 * it.
 */
#include "play/random/reach.h"

#include <algorithm>

#include "ui/menu.h"

namespace {

// Gives a line such as "2 of 3 menus; missed: Bank".
std::string Summary(const std::string& kind, const std::map<std::string, bool>& things) {
  std::string missed;
  int count = 0;
  for (const auto& [name, reached] : things) {
    if (reached) {
      ++count;
    } else {
      missed += " " + name;
    }
  }
  return std::to_string(count) + " of " + std::to_string(things.size()) + " " + kind +
         (missed.empty() ? "" : "; missed:" + missed) + "\n";
}

}  // namespace

void Reach::NoteLaunch(TestGame& game) {
  for (const Button* button : Application::SceneRoot().GetAllInChildren<Button>(/*activeOnly=*/false)) {
    // Unlike an assignment, emplace leaves an existing entry alone, so an action reached in an
    // earlier life stays reached.
    for (const Action& action : button->authored.actions) actions_.emplace(action.name, false);
  }
  for (const Handle<Menu>& menu : game.ui().menuObjects) menus_[menu->name()] |= menu->node().IsShown();
  // The subscription holds this object's address, so the Reach must outlive the game it listens
  // to.
  game.ui().OnOpenMenu.Subscribe([this](const Menu& menu) { menus_[menu.name()] = true; });
}

void Reach::NoteTap(const ActionList& authored) {
  for (const Action& action : authored.actions) actions_[action.name] = true;
}

double Reach::ShareOf(const Reached& things) {
  const auto count =
      std::count_if(things.begin(), things.end(), [](const auto& thing) { return thing.second; });
  // NoteLaunch must have filled the map first, as an empty one would give 0 divided by 0.
  return static_cast<double>(count) / static_cast<double>(things.size());
}

std::string Reach::Report() const {
  return Summary("menus", menus_) + Summary("actions", actions_) + std::to_string(dialogs_.size()) +
         " dialog titles\n";
}

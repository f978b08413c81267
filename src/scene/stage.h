// The game scene while it is being built: its layers, its two central controllers and the content.
#pragma once

#include <array>
#include <string>

#include "core/master.h"
#include "scene/content.h"
#include "ui/menu.h"
#include "ui/ui_handler.h"

// The tab that is lit while a screen is open.
enum class Tab { Work, Home, Store, Bank, Town, None };

class Stage {
 public:
  explicit Stage(Node& sceneRoot);

  // On a node of its own that is always shown. Controllers are created and started in the order of adding.
  template <class T>
  T& AddController(std::string name) {
    return controllers.AddChild(std::move(name)).Add<T>();
  }
  // A main menu that fills the room between the top bar and the tab bar.
  Menu& AddScreen(const std::string& name, Tab tab);
  // Hides the node and makes it a menu, by its name, that excludes the others of the same dependency.
  Menu& MakeMenu(Node& node, Node& dependency);
  // Opens `first` along with `screen`, unless a menu of its slot is open already: a screen's first tab.
  void OpenWith(Menu& screen, Menu& first);

  Content content;
  Node& root;
  Node& controllers;
  // Never shown: what is copied at run time, and rectangles that only lend their placement.
  Node& templates;

  // The layers, from the bottom up. The banner lifts `safeArea`, which holds the next five.
  Node& safeArea;
  Node& screens;
  Node& bars;
  // Popups and full-screen places that cover the bars.
  Node& panels;
  // Particles that play over everything of the game proper.
  Node& effects;
  // The tutorial's dim layer and blocker. Its copies and its hand come to lie over them.
  Node& dimming;
  Node& dialogs;
  Node& tapper;
  Node& toast;
  Node& blockers;
  Node& consent;

  UIHandler& ui;
  Master& master;
  std::array<Handle<Node>, 5> tabHighlights;
};

inline Action OpenMenuAction(std::string name) { return {"UIHandler.OpenMenu", std::move(name)}; }
inline Action CloseMenuAction(std::string name) { return {"UIHandler.CloseMenu", std::move(name)}; }
// For a panel that is no menu, by a tail of its path that only it has.
inline Action HideAction(std::string path) { return {"Node.Hide", std::move(path)}; }

// The one node of the game scene, shown or not, that has this tail; throws BadAction unless there is just
// one.
Node& UniqueNode(const Node& root, const std::string& tail);

// Enters an operation of Master that takes the name of a row, and refuses a name that `find` does not know.
template <class Record>
void AddRowAction(const std::string& name, Master& master, void (Master::*operation)(const std::string&),
                  Record* (Master::*find)(const std::string&)) {
  ActionTable::Add(name, [&master, operation, find](const std::string& row) {
    if ((master.*find)(row) == nullptr) throw BadAction("the content has no row \"" + row + "\"");
    (master.*operation)(row);
  });
}

// A pool of hidden particles, each of which plays the burst when it is shown.
Node& AddParticlePool(Stage& stage, Node& parent, const char* particleName, const Placement& placement,
                      const ParticleBurst& burst);

// Runs its actions each time its node becomes shown, once the game has started.
class WhenShown : public Component {
 public:
  explicit WhenShown(ActionList actions) : actions_(std::move(actions)) {}

 private:
  void OnStart() override;
  void OnShow() override;

  ActionList actions_;
  bool waitsForStart_ = false;
};

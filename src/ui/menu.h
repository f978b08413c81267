// A panel that UIHandler opens and closes.
#pragma once

#include "platform/engine/engine.h"

class Menu : public Component {
 public:
  const std::string& name() const { return node().name(); }
  // Only hides it: the list of open menus is UIHandler's.
  void Close();

  // Names the menu's slot: menus with the same dependency exclude each other.
  Handle<Node> dependency;
  Handle<Node> associatedHighlight;
  // A shared scroll view that shows this menu while it is open.
  Handle<ScrollView> associatedScrollRect;
  bool isMainMenu = false;
};

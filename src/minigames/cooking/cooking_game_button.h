// The door in the house that leads to the cooking event.
#pragma once

#include <vector>

#include "platform/engine/engine.h"

class CookingGameButton : public Component {
 public:
  Handle<Button> button;
  // Shown while the event runs or counts down.
  Handle<Node> container;
  // Gray until the event starts.
  std::vector<Handle<Image>> doorSprites;

 private:
  void OnCreate() override;
  void OnStart() override;
  void UpdateState() const;
  static void OnClick();
};

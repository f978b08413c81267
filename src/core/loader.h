// The loading scene's controller: loads the game scene and shows how far that is.
#pragma once

#include <string>

#include "platform/engine/engine.h"

class Loader : public Component {
 public:
  Handle<Image> loadingBar;
  std::string scene;

 protected:
  void OnStart() override;

 private:
  Sequence ShowProgress();
};

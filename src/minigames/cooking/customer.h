// The face that pops up behind the counter.
#pragma once

#include <vector>

#include "platform/engine/engine.h"

class Customer : public Component {
 public:
  // How far below its place a hidden face waits.
  static constexpr float DIST_HIDE = 360;

  void Init() const;
  void EnterNew() const;
  void Leave() const;

  Handle<Image> face;
  std::vector<Sprite> faces;
};

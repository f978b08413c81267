// Makes a label bob up and down.
#pragma once

#include "platform/engine/engine.h"

// It moves the node's pivot, which leaves the position to whatever else moves the node.
class TextWave : public Copyable<TextWave> {
 public:
  void Play(float seconds);

  // As a share of the node's height.
  float amplitude = 0.12f;
  float wavesPerSecond = 2.5f;
};

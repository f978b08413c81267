// A short text that floats up, fades and is gone.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"

// Its node has a Text, and may have a TextWave.
class TextFeedbackFX : public Copyable<TextFeedbackFX> {
 public:
  struct LevelSetting {
    Color colorBottom;
    Color colorTop;
    // One of them is shown; there must be one.
    std::vector<std::string> texts;
  };

  // The position is on the canvas.
  static TextFeedbackFX& Create(const TextFeedbackFX& prefab, const LevelSetting& setting, Vec2 position,
                                float rotation, Node& parent);
  void Init(const LevelSetting& setting);

  float duration = 1;
  float upMove = 0.1f;
  bool setColor = true;

 private:
  Sequence Destroy();
};

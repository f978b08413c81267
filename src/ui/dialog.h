// What a caller says to the dialog. Every text here may be a localization key or a plain text.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/graphics.h"

enum class BoxOrientation { Mid, Top, Bottom, MidSmall, TopSmall, BottomSmall };

struct DialogButton {
  std::string text;
  std::function<void()> action;
};

struct DialogOptions {
  bool showBlocker = false;
  BoxOrientation orientation = BoxOrientation::Mid;
  // Only a dialog of one or two buttons shows it.
  Sprite iconSprite = {};
  std::string warningText = {};
  Sprite warningSprite = {};
  // Only for the dialog with an input field.
  bool showCloseButton = false;
};

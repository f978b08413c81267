// Layout groups that spread their children evenly from one edge to the other. A single child is centred.
#pragma once

#include "platform/engine/engine.h"

class FillingHorizontalLayoutGroup : public Copyable<FillingHorizontalLayoutGroup> {
 private:
  void OnFrame() override;
};

class FillingVerticalLayoutGroup : public Copyable<FillingVerticalLayoutGroup> {
 public:
  enum class Direction { TopToBottom, BottomToTop };

  Direction direction = Direction::TopToBottom;

 private:
  void OnFrame() override;
};

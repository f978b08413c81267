// Finds the faults of a screen that can be told without looking at it.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop/sdl_painter.h"

struct Finding {
  // duplicatePath, overflow, overlap, missingSprite, smallText or smallControl.
  std::string kind;
  std::string path;
  std::string detail;
};

// Covers the shown nodes. The painter lends its fonts and pictures; nothing is drawn.
std::vector<Finding> AuditScreen(Runtime& runtime, SdlPainter& painter);

// Draws the eye to a bar by dipping it to half and back.
#pragma once

#include "platform/engine/engine.h"

// The bar starts from `level`, and is left at its last value, just short of it.
Sequence SweepBar(Handle<Image> bar, float level, float seconds);

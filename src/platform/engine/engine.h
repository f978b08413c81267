// Everything of the engine that game code uses.
#pragma once

#include "platform/engine/actions.h"
#include "platform/engine/controls.h"
#include "platform/engine/culture.h"
#include "platform/engine/device.h"
#include "platform/engine/graphics.h"
#include "platform/engine/log.h"
#include "platform/engine/node.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_loading.h"
#include "platform/engine/settings.h"
#include "platform/engine/signal.h"
#include "platform/engine/statics.h"
#include "platform/engine/time.h"
#include "platform/engine/tween.h"

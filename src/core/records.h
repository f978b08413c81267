// Every plain record of the game: the authored rows, and the values that a life is made of.
#pragma once

#include "core/records/content.h"
#include "core/records/life.h"
#include "core/records/purchases.h"
#include "core/records/rewards.h"

// The parts of the cooking event's scene that BuildCooking puts together.
#pragma once

#include "minigames/cooking/cooking_game_manager.h"
#include "scene/stage.h"
#include "scene/tables/cooking.h"

// The food, the plate and a kitchen for each meal.
void BuildKitchenTemplates(Node& templates, const CookingPlan& plan, CookingGameManager& manager);
// The ladder of rewards, and the medals on the profile.
void BuildPrizes(Stage& stage, CookingGameManager& manager);

// A style whose first inline sprite is the event's coin, or a clock.
inline TextStyle WithCoin(const TextStyle& style) { return style.WithSprites({"ui/coin"}); }
inline TextStyle WithClock(const TextStyle& style) { return style.WithSprites({"ui/clock"}); }
// A hidden, round tick.
Node& CheckBadge(Node& parent, std::string name, const Placement& placement);

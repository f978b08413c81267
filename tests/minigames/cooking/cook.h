// A player in the kitchen, who reads the orders and makes them by taps.
#pragma once

#include <string>
#include <vector>

#include "minigames/cooking/cooking_game_manager.h"
#include "support/test_game.h"

// The default launch falls on a Saturday noon; the event then runs until Monday begins.
inline constexpr double kSecondsToEventEnd = 36 * 3600;

inline CookingGameManager& Cooking() { return *CookingGameManager::instance; }
// The key under which the cooking event stores that part of its progress.
inline std::string CookingKey(const std::string& baseKey) { return baseKey + "_Cooking"; }

// One who has seen the tutorial, and stands in the kitchen.
TestGame GameInKitchen(GameOptions options = {});
void EnterKitchen(TestGame& game);
// Taps, and waits for the food to arrive.
void Move(TestGame& game, const std::string& node);
// Leaves it on the first free place mat.
void MakeDish(TestGame& game, const DishData& dish);
// Both need an empty kitchen, and leave one.
void ServeDish(TestGame& game, const DishData& dish);
void ServeCustomer(TestGame& game);
// The dishes that the present customer still waits for.
std::vector<const DishData*> OpenOrder();
